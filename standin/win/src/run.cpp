// Window class registration, start-up and the message loop of one stand-in.
#include <algorithm>
#include <string>

#include <cadline/picture.h>

#include "real_files.h"
#include "menus.h"
#include "session.h"
#include "windows_internal.h"

namespace standin::win {
namespace {

// Registers the window classes, builds the main and text windows for one session, types an
// optional script and writes an optional SVG picture, then runs the message loop until WM_QUIT.
// Each thread has its own session pointer, set for the whole of run and cleared on every return,
// so session() is usable only on a thread inside run. Typed input passes through type_input, which
// keeps the modal dialog in step with the interpreter and repaints when the options ask for it.
thread_local Session* current = nullptr;

// CP932 -> UTF-8 for the SVG picture, through UTF-16.
std::string utf8_from_cp932(std::string_view cp932) {
  // Empty input returns early rather than asking the converters for a zero length.
  if (cp932.empty()) return {};
  const int n = static_cast<int>(cp932.size());
  // Each conversion runs twice: once to size the buffer, once to fill it.
  const int wide_len = MultiByteToWideChar(932, 0, cp932.data(), n, nullptr, 0);
  std::wstring wide(static_cast<size_t>(wide_len), L'\0');
  MultiByteToWideChar(932, 0, cp932.data(), n, wide.data(), wide_len);
  const int len = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_len, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(len), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_len, out.data(), len, nullptr, nullptr);
  return out;
}

void register_class(const char* name, WNDPROC proc, HBRUSH background, HCURSOR cursor) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = cursor;
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  RegisterClassExA(&wc);  // fails harmlessly when a second stand-in thread registers again
}

void register_classes() {
  HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  register_class(kMainClass, main_window_proc, reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1), arrow);
  register_class(kDrawingClass, drawing_window_proc, nullptr, arrow);
  // The view classes have no cursor; view_proc sets one in WM_SETCURSOR.
  register_class(kStaticViewClass, view_proc, nullptr, nullptr);
  register_class(kViewClass, view_proc, nullptr, nullptr);
  register_class(kTextClass, text_window_proc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), arrow);
  register_class(kCommandLineClass, command_text_proc, nullptr, LoadCursor(nullptr, IDC_IBEAM));
  register_class(kHistoryClass, command_text_proc, nullptr, arrow);
  register_class(kDialogClass, dialog_proc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), arrow);
}

std::string product_title(Release r) { return is_lt(r) ? "AutoCAD LT" : "AutoCAD"; }

bool create_windows(Session& s) {
  const std::string title = product_title(s.options.release);
  const std::string caption = title + " - [" + s.options.drawing + "]";
  // Creating the main window runs its WM_CREATE, which makes the MDI client and the drawing child.
  HWND main = CreateWindowExA(0, kMainClass, caption.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 1024, 680,
                              nullptr, create_menu_bar(), GetModuleHandleA(nullptr), nullptr);
  if (!main) return false;
  const std::string text_caption = title + " ﾃｷｽﾄ ｳｨﾝﾄﾞｳ";
  s.windows.text = CreateWindowExA(0, kTextClass, text_caption.c_str(), WS_OVERLAPPEDWINDOW, 0, 690,
                                   1024, 300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!s.windows.text) {
    // Without a text window the main window is destroyed too, so no half-built set of windows is
    // left.
    DestroyWindow(main);
    return false;
  }
  s.windows.thread_id = GetCurrentThreadId();
  // Shown without activation, so the main window shown next ends up active.
  ShowWindow(s.windows.text, SW_SHOWNOACTIVATE);
  ShowWindow(main, SW_SHOW);
  UpdateWindow(main);
  return true;
}

// A script file typed in as it is: every line end is one Enter.
void type_script_file(Session& s) {
  const auto content = s.options.files.read(s.options.script);
  if (!content) return;
  std::string typed;
  for (size_t i = 0; i < content->size(); ++i) {
    const char c = (*content)[i];
    // A CRLF counts once: the '\r' is skipped when '\n' follows, then each '\n' becomes '\r'. So
    // 'A\r\nB\n' types 'A\rB\r', and a lone '\r' stays as it is.
    if (c == '\r' && i + 1 < content->size() && (*content)[i + 1] == '\n') continue;
    typed += c == '\n' ? '\r' : c;
  }
  // Typed straight into the cad, bypassing type_input, so run syncs the dialog and repaints
  // afterwards.
  s.cad.type(typed);
}

void message_loop() {
  MSG msg;
  // Stops on WM_QUIT, where GetMessage returns 0, and on a GetMessage error, where it returns -1.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (modal_dialog_escape(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace

// Valid only while run has set a session on the calling thread.
Session& session() { return *current; }
void set_session(Session* s) { current = s; }

bool is_lt(Release r) { return r != Release::R13 && r != Release::R14; }

void refresh_all() {
  const Windows& ws = session().windows;
  // Null handles are skipped, as when the text window has no children.
  for (HWND w : {ws.view, ws.command_line, ws.history})
    if (w) InvalidateRect(w, nullptr, FALSE);
}

void type_input(std::string_view bytes) {
  if (session().input_blocked()) return;
  session().cad.type(bytes);
  sync_file_dialog();
  if (session().options.repaint_after_input) refresh_all();
}

int run(const Options& options, const std::function<void(const Windows&)>& on_ready) {
  Options with_files = options;
  // Works on a copy, so the members the caller left empty get real file access without changing
  // the caller's options.
  with_files.files = with_real_files(options.files);
  Session s(with_files);
  set_session(&s);
  cadline::set_utf8_converter(utf8_from_cp932);
  register_classes();
  if (!create_windows(s)) {
    set_session(nullptr);
    return 1;
  }
  if (!options.script.empty()) {
    type_script_file(s);
    sync_file_dialog();
    refresh_all();
  }
  // The picture is written once before the loop, after any script has run, and again after the
  // loop ends.
  if (!options.svg_out.empty()) s.options.files.write(options.svg_out, to_svg(s.cad));
  if (options.modal_dialog) show_modal_dialog();
  // Called once the windows exist and any script has run.
  if (on_ready) on_ready(s.windows);
  message_loop();
  // The picture again, of the drawing as it was left.
  if (!options.svg_out.empty()) s.options.files.write(options.svg_out, to_svg(s.cad));
  // Windows still up (a quit message from elsewhere) must go while their session exists.
  close_modal_dialog();
  for (HWND w : {s.windows.text, s.windows.main})
    if (IsWindow(w)) DestroyWindow(w);
  set_session(nullptr);
  return 0;
}

void request_close(HWND main) { PostMessageA(main, WM_CLOSE, 0, 0); }

namespace {

BOOL CALLBACK close_if_standin(HWND w, LPARAM count) {
  char name[64] = {};
  GetClassNameA(w, name, sizeof name);
  // EnumWindows lists every top-level window, so a main window of this class matches whether or
  // not it belongs to this process.
  if (std::string_view(name) == kMainClass) {
    request_close(w);
    ++*reinterpret_cast<int*>(count);
  }
  // TRUE keeps the enumeration going.
  return TRUE;
}

}  // namespace

int close_running_standins() {
  int count = 0;
  EnumWindows(close_if_standin, reinterpret_cast<LPARAM>(&count));
  // The count is of close requests posted; the windows close later, on their own threads.
  return count;
}

}  // namespace standin::win
