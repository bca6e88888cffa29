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

}  // namespace

std::span<const MenuItem> menu_bar() { return bar; }
std::span<const DialogEntry> dialog_entries() { return entries; }

}  // namespace zumora::main_window
