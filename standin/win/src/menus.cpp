#include "menus.h"

#include <array>
#include <cstring>

#include <standin/win.h>

namespace standin::win {
namespace {

struct LayerItem {
  const char* submenu;
  const char* label;
};

// Submenus in menu order, each followed by its items.
constexpr std::array<LayerItem, 13> kLayerItems{{
    {"建　具", "建具/断面線"},
    {"建　具", "建具/姿線・開き勝手"},
    {"建　具", "建具（点線）"},
    {"建　具", "開き勝手　(一点鎖線）"},
    {"建　具", "開き勝手　(矢印他）"},
    {"壁", "壁：ＲＣ/鉄骨（下地）"},
    {"壁", "壁：ＲＣ/鉄骨（仕上）"},
    {"文字/記号", "書込み文字"},
    {"文字/記号", "レベル表示/レベル記号"},
    {"文字/記号", "キープラン記号"},
    {"通　芯", "通芯符号"},
    {"外部備品/雑金物", "雑金物（実線）"},
    {"仕　上", "仕上/屋内（仕上）"},
}};

HMENU create_file_menu() {
  HMENU m = CreatePopupMenu();
  AppendMenuA(m, MF_STRING, kFileOpenCommand, "開く(&O)...\tCtrl+O");
  AppendMenuA(m, MF_STRING | MF_GRAYED, kFileSaveCommand, "上書き保存(&S)\tCtrl+S");
  AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(m, MF_STRING, kFileExitCommand, "終了(&X)");
  return m;
}

HMENU create_layer_menu() {
  HMENU layer_menu = CreatePopupMenu();
  HMENU sub = nullptr;
  const char* sub_name = nullptr;
  for (UINT i = 0; i < kLayerItems.size(); ++i) {
    const LayerItem& item = kLayerItems[i];
    if (!sub_name || std::strcmp(sub_name, item.submenu) != 0) {
      sub = CreatePopupMenu();
      sub_name = item.submenu;
      AppendMenuA(layer_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), sub_name);
    }
    AppendMenuA(sub, MF_STRING, kFirstLayerCommand + i, item.label);
  }
  return layer_menu;
}

}  // namespace

HMENU create_menu_bar() {
  HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(create_file_menu()), "ﾌｧｲﾙ(&F)");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(create_layer_menu()), "LAYER 表示");
  return bar;
}

std::optional<std::string> layer_for_command(UINT id) {
  if (id < kFirstLayerCommand || id >= kFirstLayerCommand + kLayerItems.size()) return {};
  return layer_name_for_item(kLayerItems[id - kFirstLayerCommand].label);
}

std::vector<std::string> layer_menu_paths() {
  std::vector<std::string> paths;
  for (const LayerItem& item : kLayerItems) paths.push_back(std::string(item.submenu) + "|" + item.label);
  return paths;
}

std::string layer_name_for_item(const std::string& label) {
  // Full-width forms in CP932 of the ASCII characters a layer name may not hold.
  static const std::array<std::pair<char, const char*>, 12> kFullWidth{{
      {'<', "＜"}, {'>', "＞"}, {'/', "／"}, {'\\', "￥"}, {'"', "”"}, {':', "："},
      {';', "；"}, {'?', "？"}, {'*', "＊"}, {'|', "｜"}, {'=', "＝"}, {'`', "‘"},
  }};
  std::string out;
  for (size_t i = 0; i < label.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(label[i]);
    const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    if (lead && i + 1 < label.size()) {  // a double-byte character: its trail byte is no ASCII
      out += label.substr(i, 2);
      ++i;
      continue;
    }
    const char* replacement = nullptr;
    for (const auto& [ascii, wide] : kFullWidth)
      if (label[i] == ascii) replacement = wide;
    if (replacement)
      out += replacement;
    else
      out += label[i];
  }
  return out;
}

}  // namespace standin::win
