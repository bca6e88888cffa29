/*
 * Builds the menu bar from a fixed file menu and the layer items parsed from the shipped menu
 * source, and maps command ids back to those items. Each layer item's path is split on '|' into
 * nested popups, each popup created once, with the last segment as the item itself. The item's
 * command id is kFirstLayerCommand plus its index in the parsed list, which layer_path_for_command
 * reverses.
 */
#include "menus.h"

#include <string>
#include <utility>
#include <vector>

#include "layer_set/layer_set.h"

#include <standin/win.h>

namespace standin::win {
namespace {

// The items of the shipped layer menu; command ids are kFirstLayerCommand + index.
const std::vector<layer_set::MenuItem>& layer_items() {
  // Parsed once, on first use, and kept for the rest of the process.
  static const std::vector<layer_set::MenuItem> items = layer_set::parse_menu(layer_set::menu_source());
  return items;
}

std::vector<std::string> path_segments(const std::string& path) {
  std::vector<std::string> out;
  std::string part;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(path[i]);
    // A CP932 lead byte and its trail byte are kept together, so a trail byte equal to '|' does
    // not split the path. A lead byte in the last position is kept alone.
    if (((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && i + 1 < path.size()) {
      part += path.substr(i++, 2);
    } else if (c == '|') {
      out.push_back(part);
      part.clear();
    } else {
      part += path[i];
    }
  }
  // The last part always ends the list: 'A|B' gives A and B, and an empty path gives one empty
  // segment.
  out.push_back(part);
  return out;
}

HMENU create_file_menu() {
  HMENU m = CreatePopupMenu();
  AppendMenuA(m, MF_STRING, kFileOpenCommand, "開く(&O)...\tCtrl+O");
  AppendMenuA(m, MF_STRING | MF_GRAYED, kFileSaveCommand, "上書き保存(&S)\tCtrl+S");
  AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(m, MF_STRING, kFileExitCommand, "終了(&X)");
  return m;
}

// The pull-downs of the shipped menu source, with their submenus in source order.
void append_layer_menus(HMENU bar) {
  std::vector<std::pair<std::string, HMENU>> popups;  // full path of each popup made so far
  const auto popup = [&](const std::string& path, HMENU parent, const std::string& label) {
    // Popups are looked up by full path, so equal labels under different parents get separate
    // popups.
    for (const auto& [p, m] : popups)
      if (p == path) return m;
    HMENU m = CreatePopupMenu();
    AppendMenuA(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(m), label.c_str());
    popups.emplace_back(path, m);
    return m;
  };
  for (UINT i = 0; i < layer_items().size(); ++i) {
    const auto& item = layer_items()[i];
    const auto segments = path_segments(item.path);
    HMENU parent = bar;
    std::string path;
    for (std::size_t k = 0; k + 1 < segments.size(); ++k) {
      path += segments[k] + "|";
      // For 'A|B|C' this makes or reuses the popups 'A|' and 'A|B|', and then C is appended as an
      // item under the second.
      parent = popup(path, parent, segments[k]);
    }
    AppendMenuA(parent, MF_STRING | (item.greyed ? MF_GRAYED : 0u), kFirstLayerCommand + i, segments.back().c_str());
  }
}

}  // namespace

HMENU create_menu_bar() {
  HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(create_file_menu()), "ﾌｧｲﾙ(&F)");
  append_layer_menus(bar);
  return bar;
}

std::optional<std::string> layer_path_for_command(UINT id) {
  if (id < kFirstLayerCommand || id >= kFirstLayerCommand + layer_items().size()) return {};
  return layer_items()[id - kFirstLayerCommand].path;
}

std::vector<std::string> layer_menu_paths() {
  std::vector<std::string> paths;
  // Drops the first segment. For a path without '|', find returns npos and npos + 1 is 0, so the
  // path is kept whole.
  for (const auto& item : layer_items()) paths.push_back(item.path.substr(item.path.find('|') + 1));
  return paths;
}

std::string layer_name_for_item(const std::string& label) {
  const layer_set::Layer* l = layer_set::by_item(label);
  // Returns empty when no layer matches the label.
  return l ? l->name : std::string();
}

}  // namespace standin::win
