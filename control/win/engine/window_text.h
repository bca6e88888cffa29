// Reading windows: class names, stored captions, live texts and descendants.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace orvessa::win {

std::string class_name(HWND w);
// The stored window name (GetWindowTextA), at most 255 bytes.
std::string caption(HWND w);
// What the window itself answers to WM_GETTEXT. Throws OrvexError when the window is gone.
std::string window_text(HWND w);
// Descendants in the order EnumChildWindows yields them, at most `limit`.
std::vector<HWND> descendants(HWND parent, std::size_t limit);
// A text starting "AutoCAD" of a window that still exists.
bool is_autocad_window(HWND w);

}  // namespace orvessa::win
