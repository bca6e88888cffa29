// The shipped Plus.scr and menu run in the stand-in CAD, in LT 98 and LT 2000: the script
// makes every layer of the table with its colour and linetype and ends at the command prompt;
// each menu item makes its layer current.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "layer_set/layer_set.h"
#include <cadline/cad.h>

namespace layer_set {
namespace {

using cadline::Release;

constexpr const char* kScriptPath = "C:\\Program Files\\Zumora\\Plus.scr";

cadline::Cad cad_with_plus(Release release) {
  return cadline::Cad(release, cadline::FileAccess{.read = [](const std::string& path) -> std::optional<std::string> {
                                                     if (path != kScriptPath) return std::nullopt;
                                                     return std::string(plus_script());
                                                   },
                                                   .write = {}});
}

// What "レイヤ読込" has the control type.
void run_plus(cadline::Cad& cad) {
  cad.type("\x1b\x1b" "filedia 0\r");
  cad.type(std::string("_script\r\"") + kScriptPath + "\"\r");
}

const cadline::Layer* find(const cadline::Cad& cad, const std::string& name) {
  const auto& t = cad.layer_table();
  auto it = std::find_if(t.begin(), t.end(), [&](const cadline::Layer& l) { return l.name == name; });
  return it == t.end() ? nullptr : &*it;
}

void expect_no_complaint(const cadline::Cad& cad) {
  for (const char* complaint : {"無効", "見つかりません", "使用できません", "不明"})
    EXPECT_EQ(cad.history().find(complaint), std::string::npos) << complaint << " in\n" << cad.history();
}

class PlusScript : public ::testing::TestWithParam<Release> {};

TEST_P(PlusScript, MakesEveryLayerAndEndsAtTheCommandPrompt) {
  cadline::Cad cad = cad_with_plus(GetParam());
  run_plus(cad);
  for (const Layer& l : layers()) {
    SCOPED_TRACE(l.name);
    const cadline::Layer* made = find(cad, l.name);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->color, l.color);
    EXPECT_EQ(made->linetype, l.linetype);
  }
  EXPECT_EQ(cad.layer_table().size(), layers().size() + 1);  // and "0"
  expect_no_complaint(cad);
  EXPECT_TRUE(cad.idle()) << cad.command_line();
  EXPECT_EQ(cad.current_layer(), "0");
  EXPECT_EQ(cad.variable("FILEDIA"), "1");
  EXPECT_EQ(cad.variable("EXPERT"), "0");
}

TEST_P(PlusScript, RunsAgainOverItsOwnLayers) {
  cadline::Cad cad = cad_with_plus(GetParam());
  run_plus(cad);
  cad.type("LINE 0,0 ");  // and a command left running
  run_plus(cad);
  expect_no_complaint(cad);
  EXPECT_TRUE(cad.idle()) << cad.command_line();
  EXPECT_EQ(cad.layer_table().size(), layers().size() + 1);
  EXPECT_TRUE(cad.entities().empty());
}

TEST_P(PlusScript, EachMenuItemCancelsAndMakesItsLayerCurrent) {
  cadline::Cad cad = cad_with_plus(GetParam());
  run_plus(cad);
  for (const Layer& l : layers()) {
    SCOPED_TRACE(l.path);
    cad.type("LINE 0,0 ");
    ASSERT_TRUE(cad.menu_item(l.path));
    EXPECT_TRUE(cad.idle()) << cad.command_line();
    EXPECT_EQ(cad.current_layer(), l.name);
    EXPECT_EQ(find(cad, l.name)->linetype, l.linetype);  // left as the script made it
  }
  cad.type("LINE 0,0 10,0  ");
  ASSERT_EQ(cad.entities().size(), 1u);
  EXPECT_EQ(cad.entities()[0].layer, layers().back().name);
  expect_no_complaint(cad);
}

TEST_P(PlusScript, MenuItemWithoutTheScriptMakesTheLayerInItsColour) {
  cadline::Cad cad(GetParam());
  const Layer& l = layers().front();
  ASSERT_TRUE(cad.menu_item(l.path));
  EXPECT_EQ(cad.current_layer(), l.name);
  EXPECT_EQ(find(cad, l.name)->color, l.color);
  EXPECT_TRUE(cad.idle());
}

// The menu's items are looked up in a table made once: every enabled item must still type
// exactly the keys of its macro as the menu source has it, into any drawing.
TEST_P(PlusScript, EachMenuItemTypesTheKeysOfItsMacro) {
  std::size_t enabled = 0;
  for (const MenuItem& item : parse_menu(menu_source())) {
    if (item.greyed) continue;
    SCOPED_TRACE(item.path);
    ++enabled;
    cadline::Cad by_menu(GetParam()), by_keys(GetParam());
    for (cadline::Cad* cad : {&by_menu, &by_keys}) cad->type("LINE 0,0 ");
    ASSERT_TRUE(by_menu.menu_item(item.path));
    by_keys.type(macro_keys(item.macro));
    EXPECT_EQ(by_menu.history(), by_keys.history());
    EXPECT_EQ(by_menu.current_layer(), by_keys.current_layer());
    EXPECT_EQ(by_menu.layers(), by_keys.layers());
  }
  EXPECT_EQ(enabled, layers().size());
}

TEST_P(PlusScript, PathsThatAreNoItemTypeNothing) {
  cadline::Cad cad(GetParam());
  cad.type("LINE 0,0 ");
  const std::string before = cad.history() + cad.command_line();
  for (const char* path : {"LAYER 表示|建　具", "LAYER 表示", "LAYER 表示|建　具|無い項目", "LAYER 表示|建具|建具/断面線",
                           "建　具|建具/断面線", ""})
    EXPECT_FALSE(cad.menu_item(path)) << path;
  EXPECT_EQ(cad.history() + cad.command_line(), before);
}

INSTANTIATE_TEST_SUITE_P(Releases, PlusScript, ::testing::Values(Release::LT98, Release::LT2000),
                         [](const auto& info) { return info.param == Release::LT98 ? "LT98" : "LT2000"; });

}  // namespace
}  // namespace layer_set
