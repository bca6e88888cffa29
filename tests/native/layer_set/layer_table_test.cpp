// The layer table: the shipped one is sound, and a broken one is refused with its line.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "layer_set/layer_set.h"

namespace layer_set {
namespace {

const std::string header = "menu_path\tlayer\tcolor\tlinetype\tweight\n";

TEST(LayerTable, ShippedTableIsSoundAndNamesWorkInBothReleases) {
  // An empty error string is how parse reports success, and the parsed row count must match the
  // shipped layers().
  const Table t = parse(table_source());
  ASSERT_EQ(t.error, "");
  ASSERT_EQ(t.layers.size(), layers().size());
  for (const Layer& l : layers()) {
    SCOPED_TRACE(l.path);
    EXPECT_TRUE(valid_layer_name(l.name)) << l.name;
    EXPECT_EQ(by_path(l.path), &l);
    EXPECT_EQ(by_name(l.name), &l);
    EXPECT_EQ(by_item(l.path.substr(l.path.rfind('|') + 1)), &l);
  }
  // The menu path keeps an ASCII "/" while the layer name uses the fullwidth "／", so each lookup
  // must match only its own form.
  const Layer* section = by_path("LAYER 表示|建　具|建具/断面線");
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->name, "建具／断面線");
  EXPECT_EQ(section->weight, Weight::heavy);
  EXPECT_EQ(by_path("LAYER 表示|建　具|建具／断面線"), nullptr);  // the dialogs' form is the key
  EXPECT_EQ(by_name("建具/断面線"), nullptr);
}

TEST(LayerTable, LineWeightsFollowTheLinetypes) {
  for (const Layer& l : layers()) {
    // Only non-CONTINUOUS linetypes are held to thin; CONTINUOUS layers may carry any weight.
    if (l.linetype != "CONTINUOUS") {
      EXPECT_EQ(l.weight, Weight::thin) << l.name << " is " << l.linetype;
    }
  }
}

TEST(LayerTable, CRLFAndBlankLinesAreRead) {
  // CRLF endings and a trailing blank line: the "\r" must not stay on the weight cell, and the
  // blank line must add no row.
  const Table t = parse("menu_path\tlayer\tcolor\tlinetype\tweight\r\nM|S|壁/仕上\t壁／仕上\t4\tHIDDEN\tthin\r\n\r\n");
  ASSERT_EQ(t.error, "");
  ASSERT_EQ(t.layers.size(), 1u);
  EXPECT_EQ(t.layers[0].path, "M|S|壁/仕上");
  EXPECT_EQ(t.layers[0].name, "壁／仕上");
  EXPECT_EQ(t.layers[0].color, 4);
  EXPECT_EQ(t.layers[0].linetype, "HIDDEN");
  EXPECT_EQ(t.layers[0].weight, Weight::thin);
}

TEST(LayerTable, BadRowsAreRefusedWithTheirLine) {
  const std::string good = "M|S|a\tA\t1\tCONTINUOUS\tthin\n";
  struct Case {
    std::string text;
    std::string error;
  };
  // Each case breaks one rule of otherwise valid text; the expected error only has to begin the
  // message parse returns.
  const Case cases[] = {
      {"", "line 1: header"},
      {"path\tlayer\n" + good, "line 1: header"},
      {header + good + "M|S|b\tB\t1\tCONTINUOUS\n", "line 3: expected 5 tab-separated cells, found 4"},
      {header + "M|a\tA\t1\tCONTINUOUS\tthin\n", "line 2: menu path"},
      {header + "M||a\tA\t1\tCONTINUOUS\tthin\n", "line 2: menu path"},
      {header + "M|S|a\t建具/断面線\t1\tCONTINUOUS\tthin\n", "line 2: invalid layer name"},
      {header + "M|S|a\t開き勝手　(矢印他）\t1\tCONTINUOUS\tthin\n", "line 2: invalid layer name"},
      {header + "M|S|a\tＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ\t1\tCONTINUOUS\tthin\n", "line 2: invalid layer name"},
      {header + "M|S|a\tA\t0\tCONTINUOUS\tthin\n", "line 2: colour"},
      {header + "M|S|a\tA\t256\tCONTINUOUS\tthin\n", "line 2: colour"},
      {header + "M|S|a\tA\t7x\tCONTINUOUS\tthin\n", "line 2: colour"},
      {header + "M|S|a\tA\t7\thidden\tthin\n", "line 2: invalid linetype"},
      {header + "M|S|a\tA\t7\tCONTINUOUS\tbold\n", "line 2: weight"},
      {header + good + good, "line 3: menu path listed twice"},
      {header + good + "M|S|b\tA\t1\tCONTINUOUS\tthin\n", "line 3: layer listed twice"},
      {header + good + "M|T|a\tB\t1\tCONTINUOUS\tthin\n", "line 3: menu item \"a\" listed twice"},
  };
  // A refused table must also come back with no layers, not just the rows read before the bad one.
  for (const Case& c : cases) {
    const Table t = parse(c.text);
    EXPECT_EQ(t.error.rfind(c.error, 0), 0u) << c.text << "\n-> " << t.error;
    EXPECT_TRUE(t.layers.empty()) << c.text;
  }
}

// The 15-character fullwidth name passes while the 16-character one below is refused.
TEST(LayerTable, LayerNamesValidInBothReleases) {
  for (const char* ok : {"0", "A-1_$", "建具／断面線", "開き勝手　（矢印他）", "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯ"})
    EXPECT_TRUE(valid_layer_name(ok)) << ok;
  // "/" and the other marks, spaces, over 31 bytes, a lead byte cut off.
  for (const char* bad : {"", "a/b", "a b", "a(b)", "a.b", "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ", "\x8c"})
    EXPECT_FALSE(valid_layer_name(bad)) << bad;
}

}  // namespace
}  // namespace layer_set
