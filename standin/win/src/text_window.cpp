// The separate text window: the history ("MountTam") above the command line ("Headlands").
// Both keep those names as their window names; WM_GETTEXT asks for their live text.
#include <algorithm>
#include <cstring>
#include <string>

#include "gdi.h"
#include "session.h"
#include "windows_internal.h"

namespace standin::win {
namespace {

// Lays out two child windows inside the text window: the history above, and a fixed-height command
// line at the bottom. Both are served by command_text_proc. They paint the cad's live history or
// command line through a back buffer, and answer WM_GETTEXT with that live text. Each window
// remembers its last WM_GETTEXTLENGTH answer, so the WM_GETTEXT that follows can be told apart
// from a caption read. When in_process_caption_reads is set, a 256-byte read not sized from that
// answer gets the stored window name instead.
constexpr int kCommandLineHeight = 24;

std::string live_text(HWND w) {
  const Session& s = session();
  // Any window other than the history reads the command line.
  return w == s.windows.history ? s.cad.history() : s.cad.command_line();
}

HFONT text_font() {
  // Created once for the process on the first paint, and shared by both children.
  static GdiObject<HFONT> font([] {
    LOGFONTA lf{};
    lf.lfHeight = -14;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    return CreateFontIndirectA(&lf);
  }());
  return font.get();
}

void paint_text(HWND w) {
  PaintScope ps(w);
  RECT rc;
  GetClientRect(w, &rc);
  BackBuffer buffer(ps.dc(), rc.right, rc.bottom);
  HDC dc = buffer.dc();
  FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  Selection sel(dc, text_font());
  SetBkMode(dc, TRANSPARENT);
  const std::string text = live_text(w);
  RECT area = rc;
  InflateRect(&area, -4, -2);
  // The history shows its last lines: measure, then shift the text up to end at the bottom.
  RECT measure = area;
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &measure, DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK);
  // For example, text that measures 100 pixels in a 60-pixel area moves the top up by 40. The
  // first 40 pixels then fall outside the bitmap, and the last line meets the bottom.
  const int overflow = (measure.bottom - measure.top) - (area.bottom - area.top);
  if (overflow > 0) area.top -= overflow;
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area, DT_NOPREFIX | DT_WORDBREAK);
  buffer.present();
}

LengthRequest& length_request(HWND w) {
  Session& s = session();
  return w == s.windows.history ? s.history_length : s.command_line_length;
}

// A caption read made in this process: GetWindowTextA with a 256-byte buffer, no length asked.
bool is_in_process_caption_read(HWND w, WPARAM buffer_size) {
  LengthRequest& request = length_request(w);
  // A read whose buffer is exactly one more than the last answered length is sized from that
  // answer: a length of 10 followed by a buffer of 11 gets the live text.
  const bool follows_length = request.pending && static_cast<WPARAM>(request.answered) + 1 == buffer_size;
  // Cleared on every read, so only the WM_GETTEXT right after a length request is paired with it.
  request.pending = false;
  return session().options.in_process_caption_reads && buffer_size == 256 && !follows_length;
}

LRESULT copy_text(const std::string& text, WPARAM buffer_size, LPARAM buffer) {
  // buffer_size is at least 1 here. At most buffer_size - 1 bytes are copied, leaving room for the
  // zero: 300 bytes into a 256-byte buffer copies 255.
  const size_t n = std::min<size_t>(text.size(), buffer_size - 1);
  char* out = reinterpret_cast<char*>(buffer);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return static_cast<LRESULT>(n);
}

void layout(HWND text_window) {
  RECT rc;
  GetClientRect(text_window, &rc);
  const Windows& ws = session().windows;
  // The children exist only when text_children is set and both were created.
  if (!ws.history || !ws.command_line) return;
  // The history takes the height above the command line, less a 2-pixel gap, and never goes below
  // zero.
  MoveWindow(ws.history, 0, 0, rc.right, std::max<LONG>(rc.bottom - kCommandLineHeight - 2, 0), TRUE);
  MoveWindow(ws.command_line, 0, rc.bottom - kCommandLineHeight, rc.right, kCommandLineHeight, TRUE);
}

}  // namespace

LRESULT CALLBACK text_window_proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE: {
      // Without text_children the window stays empty, and its creation still succeeds.
      if (!session().options.text_children) return 0;
      Windows& ws = session().windows;
      ws.history = CreateWindowExA(WS_EX_CLIENTEDGE, kHistoryClass, "MountTam", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                   w, nullptr, GetModuleHandleA(nullptr), nullptr);
      ws.command_line = CreateWindowExA(WS_EX_CLIENTEDGE, kCommandLineClass, "Headlands", WS_CHILD | WS_VISIBLE, 0,
                                        0, 0, 0, w, nullptr, GetModuleHandleA(nullptr), nullptr);
      // Returning -1 fails the text window's creation if either child could not be made.
      return ws.history && ws.command_line ? 0 : -1;
    }
    case WM_SIZE:
      layout(w);
      return 0;
    case WM_CHAR:
      type_char(wp);
      return 0;
    case WM_CLOSE:
      ShowWindow(w, SW_HIDE);  // closing the text window only hides it, like F2 would
      return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

LRESULT CALLBACK command_text_proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_GETTEXTLENGTH: {
      const auto length = static_cast<LRESULT>(live_text(w).size());
      // Remembered so that the next WM_GETTEXT can be matched against it.
      length_request(w) = {true, length};
      return length;
    }
    case WM_GETTEXT:
      // A zero-size or null buffer gets nothing.
      if (wp == 0 || lp == 0) return 0;
      if (is_in_process_caption_read(w, wp)) break;  // DefWindowProc answers the stored name
      return copy_text(live_text(w), wp, lp);
    case WM_PAINT:
      paint_text(w);
      return 0;
    case WM_ERASEBKGND:
      // paint_text fills the whole area, so no erase is needed.
      return 1;
    case WM_LBUTTONDOWN:
      // Takes focus so that typed characters arrive here.
      SetFocus(w);
      return 0;
    case WM_CHAR:
      type_char(wp);
      return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

}  // namespace standin::win
