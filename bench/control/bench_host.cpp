#include "bench_host.h"

#include <psapi.h>

#include <cstdio>

namespace bench {

bool register_control(const std::string& dll_path) {
  HMODULE dll = LoadLibraryA(dll_path.c_str());
  if (!dll) {
    std::fprintf(stderr, "cannot load %s\n", dll_path.c_str());
    return false;
  }
  using RegisterFn = HRESULT(STDAPICALLTYPE*)();
  // A DLL without the DllRegisterServer export counts as E_FAIL.
  auto reg = reinterpret_cast<RegisterFn>(reinterpret_cast<void*>(GetProcAddress(dll, "DllRegisterServer")));
  const HRESULT hr = reg ? reg() : E_FAIL;
  if (FAILED(hr)) std::fprintf(stderr, "DllRegisterServer of %s failed: 0x%08lx\n", dll_path.c_str(), hr);
  // The module stays loaded: the host creates the control from it right after.
  return SUCCEEDED(hr);
}

Memory memory_now() {
  Memory m;
  HANDLE heaps[256];
  // Only the first 256 heap handles are walked; GetProcessHeaps returns the full count, which may
  // be larger.
  const DWORD count = GetProcessHeaps(256, heaps);
  for (DWORD i = 0; i < count && i < 256; ++i) {
    // A heap that cannot be locked is left out of the sum.
    if (!HeapLock(heaps[i])) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heaps[i], &entry))
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) m.heap_bytes += entry.cbData;
    HeapUnlock(heaps[i]);
  }
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  // The working set stays 0 if the call fails.
  if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) m.working_set = counters.WorkingSetSize;
  GetProcessHandleCount(GetCurrentProcess(), &m.handles);
  m.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  m.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  return m;
}

bool Standins::start(int count, winetest::Release release, const std::string& options) {
  for (int i = 0; i < count; ++i) {
    // Drawing names continue from those already started: start(1) then start(9) gives bench1.dwg
    // and then bench2 to bench10.
    std::string args = "--drawing bench" + std::to_string(cads_.size() + 1) + ".dwg";
    if (!options.empty()) args += " " + options;
    cads_.push_back(std::make_unique<winetest::StandinCad>(winetest::installed_standin(release), args));
    if (!cads_.back()->ready()) {
      std::fprintf(stderr, "stand-in %zu did not come up: %s\n", cads_.size(), cads_.back()->failure().c_str());
      return false;
    }
  }
  return true;
}

bool LinkedControl::start(const std::string& dll_path, bool alone, const std::string& standin_options) {
  if (!register_control(dll_path) || !cads_.start(1, winetest::Release::lt98, standin_options)) return false;
  host_.emplace();
  if (!host_->ok()) {
    std::fprintf(stderr, "the control could not be embedded\n");
    return false;
  }
  const long found = control().Call(L"AcSerch").value.AsLong();
  // With alone, exactly one CAD must be found; without it, at least one.
  if (alone && found != 1) {
    std::fprintf(stderr, "AcSerch did not find the one stand-in\n");
    return false;
  }
  if (found < 1) {
    std::fprintf(stderr, "AcSerch found no stand-in\n");
    return false;
  }
  return true;
}

void bring_to_front(HWND window) {
  // If the platform refuses the switch, there is no wait.
  if (!SetForegroundWindow(window)) return;
  const DWORD start = GetTickCount();
  while (GetForegroundWindow() != window && GetTickCount() - start < 5000) Sleep(0);
}

OwnWindow::OwnWindow()
    : window_(CreateWindowExA(0, "STATIC", "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr)) {}
OwnWindow::~OwnWindow() {
  if (window_) DestroyWindow(window_);
}

std::wstring wide(const std::string& cp932) {
  // Two passes: the first measures the wide length and the second converts. An empty or
  // unconvertible input gives an empty string.
  const int n = MultiByteToWideChar(932, 0, cp932.data(), static_cast<int>(cp932.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(932, 0, cp932.data(), static_cast<int>(cp932.size()), out.data(), n);
  return out;
}

}  // namespace bench
