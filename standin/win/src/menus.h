// The main window's menu bar: a file menu (for menu matching: accelerator, tab shortcut,
// greyed item) and the "LAYER 表示" layer menu.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace standin::win {

// Builds the menu bar; the caller attaches it to the main window (which then owns it).
HMENU create_menu_bar();

// The layer a layer menu command makes current, or nothing for other commands.
std::optional<std::string> layer_for_command(UINT id);

}  // namespace standin::win
