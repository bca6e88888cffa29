#include "main_window.h"

namespace zumora::main_window {
namespace {

constexpr MenuItem separator{"-", Action::separator};

constexpr MenuItem file_menu[] = {
    {"LT2000起動", Action::launch_lt2000}, separator, {"LT98起動", Action::launch_lt98}, separator,
    {"Exit(&E)", Action::exit},
};

constexpr MenuItem plan100[] = {
    {"1/100 引違窓", Action::open_dialog, "frmW1_10"},   {"1/100 FIX窓", Action::open_dialog, "frmW2_10"},
    {"1/100 片開き窓", Action::open_dialog, "frmW3_10"}, {"1/100 回転窓", Action::open_dialog, "frmW4_10"},
    {"1/100 両開窓", Action::open_dialog, "frmW5_10"},   separator,
    {"1/100 片開き扉", Action::open_dialog, "frmW6_10"}, {"1/100 両開扉", Action::open_dialog, "frmW7_10"},
};

constexpr MenuItem plan50[] = {
    {"1/50 引違窓", Action::open_dialog, "frmW1_50"},
    {"1/50 FIX窓", Action::open_dialog, "frmW2_50"},
    separator,
    {"1/50 片開き扉(SD)", Action::open_dialog, "frmW6_50"},
    {"1/50 片開き扉(WD)", Action::open_dialog, "frmW6_51"},
};

constexpr MenuItem elevations[] = {
    {"引違窓 姿図", Action::open_dialog, "frmW1_50_2"},   {"FIX窓 姿図", Action::open_dialog, "frmW2_50_2"},
    {"片開き窓 姿図", Action::open_dialog, "frmW3_50_2"}, {"回転窓 姿図", Action::open_dialog, "frmW4_50_2"},
    {"両開窓 姿図", Action::open_dialog, "frmW5_50_2"},   separator,
    {"片開き扉 姿図", Action::open_dialog, "frmW6_50_2"}, {"両開扉 姿図", Action::open_dialog, "frmW7_50_2"},
    {"引き戸 姿図", Action::open_dialog, "frmW8_50_2"},
};

constexpr MenuItem sections[] = {
    {"引き違窓 断面図", Action::open_dialog, "frmW1_50_3"},
};

constexpr MenuItem draw_menu[] = {
    {"1/100 建具", Action::popup, {}, plan100},
    {"1/50 建具", Action::popup, {}, plan50},
    separator,
    {"建具 姿図", Action::popup, {}, elevations},
    separator,
    {"建具 断面図", Action::popup, {}, sections},
    separator,
    {"階段", Action::open_dialog, "frmStar"},
    {"建築記号", Action::open_dialog, "frmK1"},
};

constexpr MenuItem tools_menu[] = {
    {"画層の読込み", Action::load_layers}, separator, {"電卓", Action::calculator},
};

constexpr MenuItem help_menu[] = {
    {"ヘルプを開く", Action::open_help}, {"ﾊﾞｰｼﾞｮﾝ情報", Action::about},
};

constexpr MenuItem bar[] = {
    {"ﾌｧｲﾙ(&F)", Action::popup, {}, file_menu},
    {"作図(&D)", Action::popup, {}, draw_menu},
    {"ﾂｰﾙ(&T)", Action::popup, {}, tools_menu},
    {"ﾍﾙﾌﾟ(&H)", Action::popup, {}, help_menu},
};

constexpr MenuItem catalogue_items[] = {separator, {"建具カタログ…", Action::open_catalogue}};

constexpr DialogEntry entries[] = {
    {"frmW1_10", "1/100 引違窓"},       {"frmW2_10", "1/100 FIX窓"},
    {"frmW3_10", "1/100 片開き窓"},     {"frmW4_10", "1/100 回転窓"},
    {"frmW5_10", "1/100 両開窓"},       {"frmW6_10", "1/100 片開き扉"},
    {"frmW7_10", "1/100 両開扉"},       {"frmW1_50", "1/50 引違窓"},
    {"frmW2_50", "1/50 FIX窓"},         {"frmW6_50", "1/50 片開き扉(SD)"},
    {"frmW6_51", "1/50 片開き扉(WD)"},  {"frmW1_50_2", "引違窓 姿図"},
    {"frmW2_50_2", "FIX窓 姿図"},       {"frmW3_50_2", "片開き窓 姿図"},
    {"frmW4_50_2", "回転窓 姿図"},      {"frmW5_50_2", "両開窓 姿図"},
    {"frmW6_50_2", "片開き扉 姿図"},    {"frmW7_50_2", "両開扉 姿図"},
    {"frmW8_50_2", "引き戸 姿図"},      {"frmW1_50_3", "引き違窓 断面図"},
    {"frmStar", "階段"},                {"frmK1", "建築記号"},
};

using namespace forms;

constexpr Colour button_face = 0xC0C0C0, blue = 0x0000FF, shadow_grey = 0x808080;
constexpr Font title_font(int points_x100) { return {"Times New Roman", points_x100, true, true}; }

constexpr Label main_labels[] = {
    {"lblShadow", "Zumora", {690, 45, 1500, 405}, colour::red, button_face, true, title_font(1575)},
    {"lblName", "Zumora", {660, 15, 1500, 405}, blue, button_face, true, title_font(1575)},
    {"lblVer", "Ver 1.0.1", {720, 420, 1200, 225}, blue, button_face, true, Font{}},
};

constexpr Button main_buttons[] = {
    {"Command2", "レイヤ読込", "LTに画層を読み込む", {2280, 75, 1215, 270}, ButtonRole::load_layers},
    {"Command1", "終了", "終了する", {2280, 375, 1215, 270}, ButtonRole::quit, true},
};

constexpr Line etched_top[] = {
    {0, 0, 3615, 0, shadow_grey}, {0, 15, 3615, 15, colour::white},
};

constexpr Form main{
    .name = "MAIN", .caption = caption, .client_width = client_width,
    .client_height = client_height, .back = button_face, .labels = main_labels,
    .buttons = main_buttons, .lines = etched_top, .show_icon = true, .icon_left = 120, .icon_top = 105,
};

constexpr Label about_labels[] = {
    {"lblShadow", "Zumora", {1230, 150, 2400, 495}, colour::red, button_face, true, title_font(1800)},
    {"lblName", "Zumora", {1200, 120, 2400, 495}, blue, button_face, true, title_font(1800)},
    {"lblVer", "Ver 1.0.1", {1260, 645, 1800, 225}, blue, button_face, true, Font{}},
    {"lblFor", "for", {1260, 885, 600, 225}, colour::black, button_face, true, Font{}},
    {"lblCad", "AutoCAD LT98 / LT2000", {1260, 1110, 3000, 225}, colour::black, button_face, true, Font{}},
    {"lblNote", "Zumora Ver1.00 for AutoCAD LT98", {240, 1620, 3000, 195}, shadow_grey, button_face, true,
     Font{"ＭＳ Ｐゴシック", 750, true, true}},
    {"lblTitle", "", {240, 2400, 1500, 225}, colour::black, button_face, true, Font{}, Align::left, true},
    {"lblVersion", "", {1800, 2400, 1500, 225}, colour::black, button_face, true, Font{}, Align::left, true},
};

constexpr Button about_buttons[] = {
    {"cmdOK", "OK", "Main画面に戻る", {3480, 1650, 1095, 375}, ButtonRole::close, true, true},
};

constexpr Line etched_rule[] = {
    {240, 1470, 4545, 1470, shadow_grey}, {240, 1485, 4545, 1485, colour::white},
};

constexpr Form about{
    .name = "frmAbout", .caption = "", .client_width = 4785, .client_height = 2175,
    .back = button_face, .labels = about_labels, .buttons = about_buttons, .lines = etched_rule,
    .show_icon = true, .icon_left = 240, .icon_top = 240,
};

}  // namespace

const forms::Form& main_form() { return main; }
const forms::Form& about_form() { return about; }

std::string help_unavailable_message(bool guide_found) {
  const std::string guide(guide_file);
  if (guide_found)
    return "ユーザーガイドを表示できません（HTML ファイルを開くブラウザーが設定されていません）。\n"
           "スタートメニューの「" + std::string(guide_start_entry) + "」から開くか、ブラウザーで次のファイルを開いてください。\n" +
           guide;
  return "ユーザーガイドが見つかりません: " + guide + "\nZumora をインストールし直してください。";
}

std::string about_caption() { return std::string(title) + "のﾊﾞｰｼﾞｮﾝ情報"; }

std::string version_label() {
  return "ﾊﾞｰｼﾞｮﾝ " + std::to_string(version_major) + "." + std::to_string(version_minor) + "." +
         std::to_string(version_revision);
}

std::span<const MenuItem> menu_bar() { return bar; }
std::span<const MenuItem> catalogue_menu_items() { return catalogue_items; }
std::span<const DialogEntry> dialog_entries() { return entries; }

}  // namespace zumora::main_window
