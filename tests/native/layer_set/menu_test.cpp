// The shipped "LAYER 表示" menu: read as AutoCAD LT reads a menu source, it holds one item per
// row of the layer table, and every layer path any dialog can send leads to one of them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "layer_set/layer_set.h"
#include "shell/dialog.h"
#include "shell/fields.h"

namespace layer_set {
namespace {

TEST(LayerMenu, ReadsPullDownsSubmenusSeparatorsAndGreyedItems) {
  // Trail bytes: "ソ" is 83 5C ("\\"), "‐" is 81 5D ("]"); neither ends a label.
  const std::string source =
      "// comment\r\n"
      "***MENUGROUP=T\r\n"
      "***POP1\r\n"
      "**ALIAS\r\n"
      "ID_A   [上]\r\n"
      "ID_B   [->ソ]\r\n"
      "ID_C     [項目]^C^C_LINE;\r\n"
      "         [--]\r\n"
      "         [->奥]\r\n"
      "ID_D       [<-<-~深い\x81\x5d]LINE\r\n"
      "ID_E   [外]CIRCLE\r\n"
      "***POP2\r\n"
      "       [次]\r\n"
      "       [項]X\r\n"
      "***HELPSTRINGS\r\n"
      "ID_C   [help]\r\n";
  const std::vector<MenuItem> items = parse_menu(source);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].path, "上|ソ|項目");
  EXPECT_EQ(items[0].macro, "^C^C_LINE;");
  EXPECT_EQ(items[1].path, "上|ソ|奥|深い\x81\x5d");
  EXPECT_TRUE(items[1].greyed);
  EXPECT_EQ(items[2].path, "上|外");
  EXPECT_FALSE(items[2].greyed);
  EXPECT_EQ(items[3].path, "次|項");
}

TEST(LayerMenu, MacroKeys) {
  EXPECT_EQ(macro_keys("^C^C_-LAYER;_M;表示;;"), "\x1b\x1b_-LAYER\r_M\r表示\r\r");
  EXPECT_EQ(macro_keys("^c;a b"), std::string("\x1b\ra b"));
  EXPECT_EQ(macro_keys("\x95\x5c;"), "\x95\x5c\r");  // 表: its trail byte is no "\"
}

TEST(LayerMenu, OneItemPerTableRowMakingItsLayerCurrent) {
  const std::vector<MenuItem> items = parse_menu(menu_source());
  ASSERT_EQ(items.size(), layers().size());
  for (const MenuItem& item : items) {
    SCOPED_TRACE(item.path);
    const Layer* l = by_path(item.path);
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(item.greyed);
    EXPECT_EQ(item.macro, "^C^C_-LAYER;_M;" + l->name + ";_C;" + std::to_string(l->color) + ";;;");
  }
}

// The layer-mode option group is the one in the frame captioned "LAYER".
const zumora::forms::OptionGroup* layer_group(const zumora::forms::Form& form) {
  for (const auto& g : form.option_groups)
    if (g.frame_caption == "LAYER") return &g;
  return nullptr;
}

// Every menu path a routine sends with designated layers, under each option of each group.
std::set<std::string> menu_paths(const zumora::Dialog& d) {
  std::set<std::string> paths;
  const auto* layers = layer_group(*d.form);
  if (!layers) return paths;
  const auto collect = [&](const zumora::Fields& fields) {
    for (const auto& r : d.routines)
      for (const auto& step : r.run(fields).steps)
        if (step.kind == zumora::StepKind::menu) paths.insert(step.text);
  };
  zumora::Fields base(*d.form);
  base.choose(layers->name, 1);
  collect(base);
  for (const auto& group : d.form->option_groups) {
    if (&group == layers) continue;
    for (int i = 0; i < static_cast<int>(group.buttons.size()); ++i) {
      zumora::Fields f = base;
      f.choose(group.name, i);
      collect(f);
    }
  }
  return paths;
}

TEST(LayerMenu, EveryPathOfEveryDialogLeadsToAnItem) {
  std::set<std::string> shipped;
  for (const MenuItem& item : parse_menu(menu_source())) shipped.insert(item.path);
  ASSERT_EQ(zumora::all_dialogs().size(), 22u) << "the program's dialogs, every one checked";
  for (const zumora::Dialog* d : zumora::all_dialogs()) {
    SCOPED_TRACE(std::string(d->form->name));
    ASSERT_NE(layer_group(*d->form), nullptr);
    const std::set<std::string> paths = menu_paths(*d);
    EXPECT_FALSE(paths.empty()) << "no layer step with designated layers";
    for (const std::string& path : paths) EXPECT_TRUE(shipped.count(path)) << path;
  }
}

}  // namespace
}  // namespace layer_set
