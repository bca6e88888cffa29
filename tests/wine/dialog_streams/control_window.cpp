/*
 * Hosts the program's control in a visible top-level window and reads its state late-bound. The
 * constructor registers the class, creates the window, places the control through OrvessaHost and
 * pumps pending messages once. A failed step leaves ready() false, with failure() saying which
 * step failed. linked_count reaches the control through atl.dll's AtlAxGetControl on the AtlAxWin
 * child and reads AcCount through IDispatch. pause() gives dialogs a pacing pause that pumps this
 * window's messages.
 */
#include "control_window.h"

#include <oaidl.h>

#include "win_handles.h"

namespace dialog_streams {
namespace {

constexpr char window_class[] = "DialogStreamsHost";

bool register_class() {
  // The lambda runs once per process, so a failed registration is remembered and never retried.
  static const bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = window_class;
    return RegisterClassA(&wc) != 0;
  }();
  return registered;
}

using AtlAxGetControlFn = HRESULT(WINAPI*)(HWND, IUnknown**);

}  // namespace

ControlWindow::ControlWindow() {
  if (!register_class()) {
    failure_ = "cannot register the host window class";
    return;
  }
  window_.reset(CreateWindowExA(0, window_class, "dialog_streams", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 320,
                                160, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
  if (!window_) {
    failure_ = "cannot create the host window";
    return;
  }
  // Below the visible client area, as the dialogs place it.
  if (!host_.create(window_.get(), 0, 400)) {
    failure_ = "the control could not be placed: " + host_.failure_description();
    return;
  }
  run_events_once();
  ready_ = true;
}

long ControlWindow::linked_count() const {
  // Each step returns -1 on failure: no site window, atl.dll not loaded in this process, no such
  // export, or no IDispatch.
  HWND site = FindWindowExA(window_.get(), nullptr, "AtlAxWin", nullptr);
  HMODULE atl = GetModuleHandleA("atl.dll");
  if (!site || !atl) return -1;
  const auto get_control =
      reinterpret_cast<AtlAxGetControlFn>(reinterpret_cast<void*>(GetProcAddress(atl, "AtlAxGetControl")));
  IUnknown* unknown = nullptr;
  if (!get_control || FAILED(get_control(site, &unknown)) || !unknown) return -1;
  zumora::win::ComPtr<IUnknown> unknown_owner(unknown);
  IDispatch* raw = nullptr;
  if (FAILED(unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&raw))) || !raw) return -1;
  zumora::win::ComPtr<IDispatch> dispatch(raw);
  wchar_t name[] = L"AcCount";
  LPOLESTR names[] = {name};
  DISPID id = 0;
  if (FAILED(dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return -1;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  VARIANT result;
  VariantInit(&result);
  if (FAILED(dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result, nullptr,
                              nullptr)))
    return -1;
  long count = -1;
  // The property is converted in place to a 32-bit integer; a value that cannot be converted
  // leaves -1.
  if (SUCCEEDED(VariantChangeType(&result, &result, 0, VT_I4))) count = result.lVal;
  VariantClear(&result);
  return count;
}

bool ControlWindow::run_events_once() const {
  MSG msg;
  // Drains the queue without waiting; the result turns false once the window is destroyed, which
  // ends the pacing pause.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return window_ && IsWindow(window_.get());
}

zumora::Pause ControlWindow::pause() const {
  return [this] { return zumora::pacing_pause([this] { return run_events_once(); }); };
}

}  // namespace dialog_streams
