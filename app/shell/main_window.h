#pragma once
// The menu window MAIN and the About box as data: menu bar, buttons, fixed paths, identity.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "form.h"

namespace zumora::main_window {

inline constexpr std::string_view title = "Zumora";
inline constexpr int version_major = 1, version_minor = 0, version_revision = 1;
inline constexpr std::string_view caption = "Zumora   <Main MENU>";
inline constexpr int client_width = 3615, client_height = 690;  // twips

inline constexpr std::string_view lt2000_exe = "C:\\Program Files\\ACAD LT 2000\\aclt.exe";
inline constexpr std::string_view lt98_exe = "C:\\Program Files\\AutoCAD LT 98\\aclt.exe";
inline constexpr std::string_view calculator_exe = "calc.exe";
inline constexpr std::string_view help_file = "C:\\Program Files\\Zumora\\Zumodoc.hlp";
inline constexpr int help_context = 2;
// The installed user guide: opened instead where the help file or its viewer is missing
// (Windows since Vista has no viewer for that old format).
inline constexpr std::string_view guide_file = "C:\\Program Files\\Zumora\\guide\\index.html";
// Its entry in the Start menu, as the installer names it.
inline constexpr std::string_view guide_start_entry = "Zumora ユーザーガイド";
// What "ヘルプを開く" says when it could open neither: what the user can do instead.
// `guide_found`: the guide is there and only a program to show it was missing.
std::string help_unavailable_message(bool guide_found);

inline constexpr std::string_view second_instance_message =
    "このアプリケーションを複数起動することはできません。";

enum class Action {
  popup,      // opens `items`
  separator,
  launch_lt2000,
  launch_lt98,
  exit,
  load_layers,
  calculator,
  open_help,
  about,
  open_dialog,  // `dialog` names it
  open_catalogue,
};

struct MenuItem {
  std::string_view caption;
  Action action;
  std::string_view dialog = {};
  std::span<const MenuItem> items = {};
};

// MAIN's form: title, version, the two buttons ("レイヤ読込" Command2, "終了" Command1).
const forms::Form& main_form();
// The About box's form (frmAbout).
const forms::Form& about_form();
// Set at the About box's load: its caption and its version label.
std::string about_caption();   // "Zumoraのﾊﾞｰｼﾞｮﾝ情報"
std::string version_label();   // "ﾊﾞｰｼﾞｮﾝ 1.0.1"

// The menu bar, left to right.
std::span<const MenuItem> menu_bar();

// The fitting catalogue's entry, put at the end of the 作図 menu (menu_bar()[draw_menu_index])
// behind a separator by the Windows program. Kept out of menu_bar(), the dialogs' own menu.
inline constexpr std::size_t draw_menu_index = 1;
std::span<const MenuItem> catalogue_menu_items();

// Every drawing dialog the menu can open, in menu order, built or not.
struct DialogEntry {
  std::string_view dialog;
  std::string_view menu_entry;
};
std::span<const DialogEntry> dialog_entries();

}  // namespace zumora::main_window
