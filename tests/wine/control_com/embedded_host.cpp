/*
 * Builds a visible top-level window holding an AtlAxWin child that creates the control from its
 * ProgID. It then pulls the control's IDispatch and its own window out of that host, and any
 * failed step leaves ok() false. atl.dll is loaded and initialised once per process through a
 * function-local static, and every host checks its ready flag before creating windows.
 */
#include "embedded_host.h"

#include <ole2.h>

namespace orvessa_test {
namespace {

using AtlAxWinInitFn = BOOL(WINAPI*)();
using AtlAxGetControlFn = HRESULT(WINAPI*)(HWND, IUnknown**);

// atl.dll stays loaded for the whole run: its window class is registered once.
struct Atl {
  HMODULE module = LoadLibraryW(L"atl.dll");
  AtlAxGetControlFn get_control = nullptr;
  bool ready = false;
  Atl() {
    if (!module) return;
    auto init = reinterpret_cast<AtlAxWinInitFn>(reinterpret_cast<void*>(GetProcAddress(module, "AtlAxWinInit")));
    get_control =
        reinterpret_cast<AtlAxGetControlFn>(reinterpret_cast<void*>(GetProcAddress(module, "AtlAxGetControl")));
    // init() runs only when both exports resolved, because && short-circuits; ready stays false if
    // any of the three steps fails.
    ready = init && get_control && init();
  }
};

const Atl& TheAtl() {
  static const Atl atl;
  return atl;
}

}  // namespace

EmbeddedHost::EmbeddedHost() {
  const Atl& atl = TheAtl();
  if (!atl.ready) return;
  frame_.reset(CreateWindowExW(0, L"STATIC", L"Orvessa host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
  if (!frame_) return;
  host_.reset(CreateWindowExW(0, L"AtlAxWin", L"Orvessa.OrvessaCtl", WS_CHILD | WS_VISIBLE, 10, 10, 300, 200,
                              frame_.get(), nullptr, GetModuleHandleW(nullptr), nullptr));
  if (!host_) return;
  ComPtr<IUnknown> unknown;
  // Only S_OK is accepted, so a success code such as S_FALSE also leaves ok() false.
  if (atl.get_control(host_.get(), &unknown) != S_OK) return;
  ComPtr<IDispatch> dispatch;
  ComPtr<IOleWindow> window;
  if (FAILED(unknown.As(&dispatch)) || FAILED(unknown.As(&window))) return;
  if (FAILED(window->GetWindow(&panel_))) return;
  control_ = std::make_unique<Control>(dispatch);
  PumpMessages();
}

EmbeddedHost::~EmbeddedHost() {
  // Teardown is the reverse of creation: the wrapper goes first, then the host window, then its
  // parent frame, and the final pump runs whatever the destruction queued.
  control_.reset();
  host_.reset();
  frame_.reset();
  PumpMessages();
}

void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

std::string PanelStatus(HWND panel) {
  static const UINT message = RegisterWindowMessageW(L"OrvessaCtl.PanelStatusText");
  char buffer[128] = {};
  LRESULT length = SendMessageW(panel, message, sizeof(buffer), reinterpret_cast<LPARAM>(buffer));
  return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace orvessa_test
