/*
 * Keeps the DLL's instance handle and an atomic count of live objects and server locks;
 * ModuleInUse is true while that count is nonzero.
 */
#include "module.h"

#include <atomic>

namespace orvessa_com {
namespace {
HINSTANCE g_module = nullptr;
std::atomic<long> g_refs{0};
}  // namespace

HINSTANCE ModuleHandle() { return g_module; }
void SetModuleHandle(HINSTANCE module) { g_module = module; }

std::wstring ModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = GetModuleFileNameW(g_module, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    // A result equal to the buffer size means the path was cut short, so the buffer doubles, for
    // example from 260 to 520, and the call repeats.
    path.resize(path.size() * 2);
  }
}

void AddModuleRef() { ++g_refs; }
void ReleaseModuleRef() { --g_refs; }
bool ModuleInUse() { return g_refs.load() != 0; }

}  // namespace orvessa_com
