// A modal dialog as a CAD shows one for a file: the main window is disabled while it is up,
// and Escape (or its cancel button) closes it.
#include "session.h"
#include "windows_internal.h"

namespace standin::win {
namespace {

// Shows one dialog at a time, owned by the main window, which stays disabled until
// close_modal_dialog enables it again. The dialog is either opened by the user or raised by
// sync_file_dialog to mirror the interpreter's file dialog, which dialog_from_cad marks. Closing a
// mirrored dialog also cancels the interpreter's dialog. The message loop hands Escape key-downs
// to modal_dialog_escape before translating them.
constexpr int kCancelId = IDCANCEL;

}  // namespace

HWND show_modal_dialog() {
  Session& s = session();
  // A second request returns the dialog that is already up.
  if (s.modal_dialog) return s.modal_dialog;
  RECT main_rc;
  GetWindowRect(s.windows.main, &main_rc);
  s.modal_dialog = CreateWindowExA(WS_EX_DLGMODALFRAME, kDialogClass, "図面を開く", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                   main_rc.left + 120, main_rc.top + 120, 360, 160, s.windows.main, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
  // If creation fails, the main window stays enabled.
  if (!s.modal_dialog) return nullptr;
  EnableWindow(s.windows.main, FALSE);
  ShowWindow(s.modal_dialog, SW_SHOW);
  SetForegroundWindow(s.modal_dialog);
  SetFocus(s.modal_dialog);
  return s.modal_dialog;
}

void close_modal_dialog() {
  Session& s = session();
  if (!s.modal_dialog) return;
  if (s.dialog_from_cad && s.cad.dialog_open()) {
    s.cad.type("\x1b");  // cancels the interpreter's file dialog
    refresh_all();
  }
  EnableWindow(s.windows.main, TRUE);  // before destroying, so activation returns to the main window
  // The state is cleared before DestroyWindow, so code that runs during the destruction sees no
  // dialog.
  HWND dialog = s.modal_dialog;
  s.modal_dialog = nullptr;
  s.dialog_from_cad = false;
  DestroyWindow(dialog);
}

void sync_file_dialog() {
  Session& s = session();
  // Only mirrored dialogs are closed here; one the user opened stays up until it is dismissed.
  if (s.cad.dialog_open() && !s.modal_dialog) {
    if (show_modal_dialog()) s.dialog_from_cad = true;
  } else if (!s.cad.dialog_open() && s.modal_dialog && s.dialog_from_cad) {
    close_modal_dialog();
  }
}

bool modal_dialog_escape(const MSG& msg) {
  HWND dialog = session().modal_dialog;
  if (!dialog || msg.message != WM_KEYDOWN || msg.wParam != VK_ESCAPE) return false;
  // Escape aimed at the dialog or one of its controls, such as the focused cancel button, closes
  // the dialog; other windows get the key as usual.
  if (msg.hwnd != dialog && !IsChild(dialog, msg.hwnd)) return false;
  close_modal_dialog();
  return true;
}

LRESULT CALLBACK dialog_proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE:
      CreateWindowExA(0, "STATIC", "図面ファイルを選択してください.", WS_CHILD | WS_VISIBLE, 16, 16, 320, 24, w,
                      nullptr, GetModuleHandleA(nullptr), nullptr);
      CreateWindowExA(0, "BUTTON", "ｷｬﾝｾﾙ", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 240, 72, 96, 28, w,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCancelId)), GetModuleHandleA(nullptr), nullptr);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wp) == kCancelId) close_modal_dialog();
      return 0;
    case WM_CHAR:
      // 27 is the Escape character.
      if (wp == 27) close_modal_dialog();
      return 0;
    case WM_CLOSE:
      close_modal_dialog();
      return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

}  // namespace standin::win
