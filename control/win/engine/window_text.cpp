/*
 * Reads a window's class name, its stored caption and the text the window reports itself, and
 * collects its descendants up to a limit. The search and link code in this engine matches windows
 * on these values. descendants stops enumerating once the limit is reached.
 */
#include "window_text.h"

#include <vector>

#include "orvessa/instances.h"
#include "orvex.h"

namespace orvessa::win {

std::string class_name(HWND w) {
  char buf[256] = {};
  const int n = ::GetClassNameA(w, buf, sizeof buf);
  // A zero or failed GetClassNameA result gives "".
  return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::string caption(HWND w) {
  char buf[256] = {};
  ::GetWindowTextA(w, buf, sizeof buf);
  return std::string(buf);  // lengths across processes are upper bounds: cut at the zero
}

std::string window_text(HWND w) {
  if (!::IsWindow(w)) throw OrvexError("The AutoCAD window to read no longer exists.");
  // WM_GETTEXTLENGTH may answer more than the text holds. The buffer gets one extra byte and a
  // forced last zero, and the string cuts at the first zero.
  const LRESULT length = ::SendMessageA(w, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return {};
  std::vector<char> buf(static_cast<std::size_t>(length) + 1, '\0');
  ::SendMessageA(w, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()));
  buf.back() = '\0';
  return std::string(buf.data());
}

namespace {
struct Collect {
  std::vector<HWND>* out;
  std::size_t limit;
};
BOOL CALLBACK collect_child(HWND w, LPARAM p) {
  auto* c = reinterpret_cast<Collect*>(p);
  // Returning FALSE stops EnumChildWindows, so at most limit handles are gathered; a limit of 0
  // gathers none.
  if (c->out->size() >= c->limit) return FALSE;
  c->out->push_back(w);
  return TRUE;
}
}  // namespace

std::vector<HWND> descendants(HWND parent, std::size_t limit) {
  std::vector<HWND> out;
  Collect c{&out, limit};
  ::EnumChildWindows(parent, collect_child, reinterpret_cast<LPARAM>(&c));
  return out;
}

bool is_autocad_window(HWND w) { return w && ::IsWindow(w) && is_autocad_caption(caption(w)); }

}  // namespace orvessa::win
