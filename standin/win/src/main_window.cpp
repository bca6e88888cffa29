// The main (MDI frame) window: menu bar, typed input by copy-data and WM_CHAR, menu log.
#include <cstring>

#include "menus.h"
#include "session.h"
#include "windows_internal.h"

namespace standin::win {
namespace {

// Runs the MDI frame. It creates an MDI client that holds the one drawing child, keeps both sized
// to the frame, and feeds typed input from WM_CHAR and WM_COPYDATA into type_input. Menu commands
// do one of three things: send a layer menu path to the cad, open the modal dialog, or close the
// window. Private messages let a caller show the dialog, read its handle, close the text window or
// run code against the cad on this thread. When a menu log is set, the messages is_menu_message
// accepts are recorded before they are handled.
constexpr ULONG_PTR kCopyDataTypedInput = 1;

bool is_menu_message(UINT msg) {
  switch (msg) {
    case WM_ENTERMENULOOP:
    case WM_INITMENU:
    case WM_ENTERIDLE:
    case WM_CAPTURECHANGED:
    case WM_MENUSELECT:
    case WM_EXITMENULOOP:
    case WM_COMMAND:
    case WM_NCACTIVATE:
    case WM_MOUSEMOVE:
    case WM_SETCURSOR:
      return true;
  }
  return false;
}

// Copy-data kind 1: zero-terminated CP932 bytes, typed as they are. Returns TRUE once
// everything they started (a script included) has run.
LRESULT copy_data(const COPYDATASTRUCT* cds) {
  // Other kinds, a null pointer, and input while our own dialog is up are all answered FALSE
  // without typing anything.
  if (!cds || cds->dwData != kCopyDataTypedInput || session().input_blocked()) return FALSE;
  const char* bytes = static_cast<const char*>(cds->lpData);
  // A null data pointer types nothing but still answers TRUE.
  size_t n = bytes ? cds->cbData : 0;
  // A zero byte inside the block ends the input there: cbData 6 holding LINE, a zero and one more
  // byte types only the 4 letters. Without a zero byte, all cbData bytes are typed.
  if (n && std::memchr(bytes, '\0', n)) n = std::strlen(bytes);
  type_input(std::string_view(bytes ? bytes : "", n));
  return TRUE;
}

void command(HWND w, UINT id) {
  if (auto path = layer_path_for_command(id)) {
    // Only layer commands are blocked; the File menu items still work while our dialog is up.
    if (session().input_blocked()) return;
    session().cad.menu_item(*path);
    // A layer menu item may open or close the interpreter's file dialog, so ours is brought into
    // step with it.
    sync_file_dialog();
    refresh_all();
  } else if (id == kFileOpenCommand) {
    show_modal_dialog();
  } else if (id == kFileExitCommand) {
    // Posted, so the close runs after this command handler has returned.
    PostMessageA(w, WM_CLOSE, 0, 0);
  }
}

void create_children(HWND w) {
  Session& s = session();
  CLIENTCREATESTRUCT ccs{};
  ccs.idFirstChild = 0xFF00;
  s.windows.mdi_client =
      CreateWindowExA(WS_EX_CLIENTEDGE, "MDIClient", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE | MDIS_ALLCHILDSTYLES,
                      0, 0, 0, 0, w, nullptr, GetModuleHandleA(nullptr), &ccs);
  // Without the client there is no drawing child, and WM_CREATE then fails the frame.
  if (!s.windows.mdi_client) return;
  MDICREATESTRUCTA mcs{};
  mcs.szClass = kDrawingClass;
  mcs.szTitle = s.options.drawing.c_str();
  mcs.hOwner = GetModuleHandleA(nullptr);
  mcs.x = mcs.y = 0;
  // The frame's WM_SIZE later stretches the child over the MDI client, replacing this size.
  mcs.cx = mcs.cy = 100;
  mcs.style = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_CLIPCHILDREN;
  s.windows.drawing = reinterpret_cast<HWND>(SendMessageA(s.windows.mdi_client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
}

}  // namespace

void type_char(WPARAM ch) {
  if (ch > 0xFF) {  // a double-byte character delivered whole: lead byte first
    // For example, 0x82A0 is typed as 0x82 followed by 0xA0.
    const char bytes[2] = {static_cast<char>((ch >> 8) & 0xFF), static_cast<char>(ch & 0xFF)};
    type_input(std::string_view(bytes, 2));
  } else if (ch != 0) {
    const char byte = static_cast<char>(ch);
    type_input(std::string_view(&byte, 1));
  }
}

LRESULT CALLBACK main_window_proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  Session& s = session();
  // Logged before the switch, so messages handled below are recorded too.
  if (s.options.menu_log && is_menu_message(msg)) s.options.menu_log->add({msg, wp, lp});
  switch (msg) {
    case WM_CREATE:
      s.windows.main = w;
      create_children(w);
      // Returning -1 makes the frame's creation fail when the drawing child could not be made.
      return s.windows.drawing ? 0 : -1;
    case WM_SIZE: {
      if (s.windows.mdi_client && s.windows.drawing) {
        RECT rc;
        GetClientRect(w, &rc);
        MoveWindow(s.windows.mdi_client, 0, 0, rc.right, rc.bottom, TRUE);
        // The drawing child fills the MDI client's inner area, which is smaller than the frame's
        // because of the client edge.
        GetClientRect(s.windows.mdi_client, &rc);
        MoveWindow(s.windows.drawing, 0, 0, rc.right, rc.bottom, TRUE);
      }
      return 0;
    }
    case WM_COPYDATA:
      return copy_data(reinterpret_cast<const COPYDATASTRUCT*>(lp));
    case WM_CHAR:
      if (!s.input_blocked()) type_char(wp);
      return 0;
    case WM_COMMAND:
      // Acts only on menu commands: notification code 0 and no control handle. The break still
      // passes the message on to DefFrameProc.
      if (HIWORD(wp) == 0 && lp == 0) command(w, LOWORD(wp));
      break;
    case kShowModalDialog:
      return reinterpret_cast<LRESULT>(show_modal_dialog());
    case kModalDialogWindow:
      return reinterpret_cast<LRESULT>(s.modal_dialog);
    case kCloseTextWindow: {
      // Returns 1 only when a text window existed and was destroyed. Its children die with it, so
      // their handles are cleared as well.
      const bool was_there = s.windows.text && DestroyWindow(s.windows.text);
      s.windows.text = s.windows.command_line = s.windows.history = nullptr;
      return was_there ? 1 : 0;
    }
    case kWithCad:
      (*reinterpret_cast<const std::function<void(const Cad&)>*>(lp))(s.cad);
      return 0;
    case WM_CLOSE:
      // The dialog goes first so the main window is enabled again. The text window has no parent,
      // so it is destroyed on its own.
      close_modal_dialog();
      DestroyWindow(s.windows.text);
      DestroyWindow(w);
      return 0;
    case WM_DESTROY:
      // Ends message_loop in run.
      PostQuitMessage(0);
      return 0;
  }
  return DefFrameProcA(w, s.windows.mdi_client, msg, wp, lp);
}

LRESULT CALLBACK drawing_window_proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  Session& s = session();
  switch (msg) {
    case WM_CREATE: {
      // These two releases get the static view class; both view classes share view_proc.
      const bool static_view = s.options.release == Release::LT95 || s.options.release == Release::R13;
      s.windows.view = CreateWindowExA(0, static_view ? kStaticViewClass : kViewClass, nullptr, WS_CHILD | WS_VISIBLE,
                                       0, 0, 0, 0, w, nullptr, GetModuleHandleA(nullptr), nullptr);
      if (!s.windows.view) return -1;
      break;
    }
    case WM_SIZE: {
      RECT rc;
      GetClientRect(w, &rc);
      MoveWindow(s.windows.view, 0, 0, rc.right, rc.bottom, TRUE);
      break;  // DefMDIChildProc must see WM_SIZE too
    }
    case WM_CHAR:
      type_char(wp);
      return 0;
  }
  return DefMDIChildProcA(w, msg, wp, lp);
}

}  // namespace standin::win
