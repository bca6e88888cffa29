// The main window's menu bar: a file menu (for menu matching: accelerator, tab shortcut,
// greyed item) and the "LAYER 表示" layer menu, read from the shipped menu source.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace standin::win {

// Builds the menu bar; the caller attaches it to the main window (which then owns it).
HMENU create_menu_bar();

// The full path of a layer menu command ("LAYER 表示|建　具|建具/断面線"), or nothing for
// other commands.
std::optional<std::string> layer_path_for_command(UINT id);

}  // namespace standin::win
