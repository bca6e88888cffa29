#include <gtest/gtest.h>

#include "orvessa/menu_path.h"

using namespace orvessa;
using std::string;

namespace {
string texts(const std::vector<MenuSegment>& segs) {
  string out;
  for (const auto& s : segs) out += (s.accelerator ? "&" : "") + s.text + "/";
  return out;
}
}  // namespace

TEST(MenuPath, Split) {
  struct Case {
    const char* path;
    const char* expected;  // nullptr: no path
  } cases[] = {
      {"LAYER 表示|建　具|建具/断面線", "LAYER 表示/建　具/建具/断面線/"},
      {"||a||b", "a/b/"},
      {"a|", nullptr},
      {"", nullptr},
      {"|", nullptr},
      {"&F|&O", "&F/&O/"},
      {"File(&F)|a&&b", "&F)/&b/"},
      {"a|&", nullptr},            // the last segment's text is empty
      // "ポ" (0x83 0x7C) ends in a "|" byte and "ャ" (0x83 0x26) in an "&" byte.
      {"ポ|ャ", "ポ/ャ/"},
      {"ポップ", "ポップ/"},
  };
  for (const auto& c : cases) {
    auto segs = split_menu_path(c.path);
    if (!c.expected) {
      EXPECT_FALSE(segs) << c.path;
      continue;
    }
    ASSERT_TRUE(segs) << c.path;
    EXPECT_EQ(texts(*segs), c.expected) << c.path;
  }
}

TEST(MenuPath, ItemTexts) {
  struct Case {
    const char* text;
    const char* label;
    const char* accelerator;
    const char* shortcut;
  } cases[] = {
      {"ファイル(&F)", "ファイル", "F", ""},
      {"(&F)ile", "ile", "F", ""},
      {"開く(&O)...\tCtrl+O", "開く", "O", "Ctrl+O"},
      {"&Open", "pen", "O", ""},  // the "&" first: the text after the accelerator
      {"Op&en", "Op", "e", ""},
      {"Open&", "Open&", "", ""}, // "&" last: no accelerator
      {"a(&bc)", "a(&bc)", "", ""},  // two characters but no ")": label kept, no accelerator
      {"a(&b", "a(", "b", ""},    // not "(&" with two characters: the "&" rule
      {"\tF1", "", "", "F1"},
      {"LAYER 表示", "LAYER 表示", "", ""},
      {"建具/断面線", "建具/断面線", "", ""},
      {"ャ(&Z)", "ャ", "Z", ""},  // "ャ" ends in an "&" byte
      {"図(&ア)", "図", "ア", ""},  // double-byte accelerator
  };
  for (const auto& c : cases) {
    auto item = parse_menu_item(c.text);
    EXPECT_EQ(item.label, c.label) << c.text;
    EXPECT_EQ(item.accelerator, c.accelerator) << c.text;
    EXPECT_EQ(item.shortcut, c.shortcut) << c.text;
  }
}

TEST(MenuPath, FindItem) {
  const std::vector<MenuItem> items = {
      {"建　具", true},
      {"", true},                      // separator
      {"建具/断面線", false},          // greyed
      {"建具/断面線", true},
      {"表示(&V)\tCtrl+V", true},
      {"&Zoom\tF3", true},
  };
  auto seg = [](const char* s) { return split_menu_path(s)->back(); };
  EXPECT_EQ(find_menu_item(items, seg("建　具")), 0u);
  EXPECT_EQ(find_menu_item(items, seg("建具/断面線")), 3u);  // the greyed one is skipped
  EXPECT_FALSE(find_menu_item(items, seg("建 具")));          // label compared byte for byte
  EXPECT_EQ(find_menu_item(items, seg("表示")), 4u);           // label without "(&V)" and the shortcut
  EXPECT_EQ(find_menu_item(items, seg("&v")), 4u);            // accelerator, any case
  EXPECT_EQ(find_menu_item(items, seg("&ctrl+v")), 4u);       // shortcut text, any case
  EXPECT_EQ(find_menu_item(items, seg("&z")), 5u);
  EXPECT_EQ(find_menu_item(items, seg("&f3")), 5u);
  EXPECT_FALSE(find_menu_item(items, seg("&Q")));
  EXPECT_FALSE(find_menu_item(items, seg("Zoom")));
  EXPECT_FALSE(find_menu_item({{"建具/断面線", false}}, seg("建具/断面線")));
}
