// Menu-bar paths ("LAYER 表示|建　具|建具/断面線") and matching them against item texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvessa {

struct MenuSegment {
  std::string text;
  bool accelerator = false;  // the segment held "&": match the accelerator or the shortcut
};

// Segments split at "|" (never at a trail byte). Empty segments before the last are
// skipped; an empty path or an empty last segment gives nothing.
std::optional<std::vector<MenuSegment>> split_menu_path(std::string_view path);

struct MenuItemText {
  std::string label;
  std::string accelerator;  // empty when the item has none
  std::string shortcut;     // the text after the tab, if any
};
MenuItemText parse_menu_item(std::string_view text);

struct MenuItem {
  std::string text;     // "" for separators
  bool usable = true;   // false when greyed or disabled
};

// Position of the first item that the segment names.
std::optional<std::size_t> find_menu_item(const std::vector<MenuItem>& items, const MenuSegment& segment);

}  // namespace orvessa
