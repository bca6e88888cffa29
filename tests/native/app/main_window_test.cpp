#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/dialog.h"

namespace zumora::main_window {
namespace {

void collect_dialogs(std::span<const MenuItem> items, std::vector<std::string>& out) {
  for (const auto& item : items) {
    if (item.action == Action::popup) collect_dialogs(item.items, out);
    if (item.action == Action::open_dialog)
      out.push_back(std::string(item.dialog) + "=" + std::string(item.caption));
  }
}

std::vector<std::string> captions(std::span<const MenuItem> items) {
  std::vector<std::string> out;
  for (const auto& item : items) out.emplace_back(item.caption);
  return out;
}

TEST(MainMenu, BarAndItsPlainMenus) {
  const auto bar = menu_bar();
  EXPECT_EQ(captions(bar), (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "作図(&D)", "ﾂｰﾙ(&T)", "ﾍﾙﾌﾟ(&H)"}));
  EXPECT_EQ(captions(bar[0].items), (std::vector<std::string>{"LT2000起動", "-", "LT98起動", "-", "Exit(&E)"}));
  EXPECT_EQ(captions(bar[1].items), (std::vector<std::string>{"1/100 建具", "1/50 建具", "-", "建具 姿図", "-",
                                                              "建具 断面図", "-", "階段", "建築記号"}));
  EXPECT_EQ(captions(bar[2].items), (std::vector<std::string>{"画層の読込み", "-", "電卓"}));
  EXPECT_EQ(captions(bar[3].items), (std::vector<std::string>{"ヘルプを開く", "ﾊﾞｰｼﾞｮﾝ情報"}));
  EXPECT_EQ(captions(bar[1].items[0].items),
            (std::vector<std::string>{"1/100 引違窓", "1/100 FIX窓", "1/100 片開き窓", "1/100 回転窓",
                                      "1/100 両開窓", "-", "1/100 片開き扉", "1/100 両開扉"}));
}

TEST(MainMenu, TheCatalogueComesAfterTheDrawMenusEntriesBehindASeparator) {
  EXPECT_EQ(menu_bar()[draw_menu_index].caption, "作図(&D)");
  EXPECT_EQ(captions(catalogue_menu_items()), (std::vector<std::string>{"-", "建具カタログ…"}));
  EXPECT_EQ(catalogue_menu_items()[0].action, Action::separator);
  EXPECT_EQ(catalogue_menu_items()[1].action, Action::open_catalogue);
}

TEST(MainMenu, OpensEachOfThe22DialogsOnceAndTheBuiltOnesAgree) {
  std::vector<std::string> from_menu, from_catalogue;
  collect_dialogs(menu_bar(), from_menu);
  for (const auto& e : dialog_entries())
    from_catalogue.push_back(std::string(e.dialog) + "=" + std::string(e.menu_entry));
  EXPECT_EQ(from_menu.size(), 22u);
  EXPECT_EQ(from_menu, from_catalogue);
  for (const Dialog* d : all_dialogs()) {
    const std::string entry = std::string(d->form->name) + "=" + std::string(d->menu_entry);
    EXPECT_NE(std::find(from_menu.begin(), from_menu.end(), entry), from_menu.end()) << entry;
  }
}

}  // namespace
}  // namespace zumora::main_window

namespace zumora::main_window {
namespace {

TEST(AboutBox, CaptionAndVersionAreMadeFromTheProgramIdentity) {
  EXPECT_EQ(about_caption(), "Zumoraのﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(version_label(), "ﾊﾞｰｼﾞｮﾝ 1.0.1");
}

TEST(MainForm, ButtonsAndTheirRoles) {
  const auto& buttons = main_form().buttons;
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0].caption, "レイヤ読込");
  EXPECT_EQ(buttons[0].tooltip, "LTに画層を読み込む");
  EXPECT_EQ(buttons[0].role, forms::ButtonRole::load_layers);
  EXPECT_EQ(buttons[1].caption, "終了");
  EXPECT_EQ(buttons[1].tooltip, "終了する");
  EXPECT_TRUE(buttons[1].is_default);
  EXPECT_EQ(main_form().caption, "Zumora   <Main MENU>");
  const auto& ok = about_form().buttons[0];
  EXPECT_TRUE(ok.is_default && ok.is_cancel);
  EXPECT_EQ(ok.tooltip, "Main画面に戻る");
}

// With neither the help file nor a way to show the guide, the message says what to do:
// where the guide is and how else to open it, or that it is missing.
TEST(MainWindow, HelpUnavailableSaysWhatTheUserCanDo) {
  const std::string no_browser = help_unavailable_message(true), no_guide = help_unavailable_message(false);
  for (const std::string& said : {no_browser, no_guide})
    EXPECT_NE(said.find("C:\\Program Files\\Zumora\\guide\\index.html"), std::string::npos) << said;
  EXPECT_NE(no_browser.find("スタートメニューの「Zumora ユーザーガイド」"), std::string::npos) << no_browser;
  EXPECT_NE(no_guide.find("インストールし直して"), std::string::npos) << no_guide;
  EXPECT_EQ(no_browser.find("Zumodoc.hlp"), std::string::npos);
}

}  // namespace
}  // namespace zumora::main_window
