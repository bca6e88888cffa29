#include <gtest/gtest.h>

#include "orvessa/sjis_text.h"

using namespace orvessa;

// "表" is 0x95 0x5C: its trail byte is a backslash. "ボ" is 0x83 0x7B ("{"), "ポ" 0x83 0x7C ("|").
TEST(SjisText, TrailBytesAreNotCharacters) {
  const std::string hyo = "表";
  ASSERT_EQ(hyo, "\x95\x5c");
  EXPECT_EQ(find_char(hyo, '\\'), npos);
  EXPECT_EQ(find_char("表\\", '\\'), 2u);
  EXPECT_EQ(find_last_char("a\\表", "\\"), 1u);
  EXPECT_FALSE(is_char_boundary(hyo, 1));
  EXPECT_EQ(find_text("ポ|", "|"), 2u);
}

TEST(SjisText, UpperCaseLeavesDoubleByteCharactersAlone) {
  // "ア" in a full-width form whose trail byte is a lower-case ASCII letter: 0x83 0x61 ("ヂ").
  const std::string s = "ab\x83\x61z";
  EXPECT_EQ(to_upper_ascii(s), "AB\x83\x61Z");
  EXPECT_TRUE(equals_ignoring_case("Enter", "eNTER"));
  EXPECT_FALSE(equals_ignoring_case("\x83\x61", "\x83\x41"));
}

TEST(SjisText, TrimRemovesControlsAndSpacesOnly) {
  EXPECT_EQ(trim(" \t\r\nabc \x01"), "abc");
  EXPECT_EQ(trim_right("  x  "), "  x");
  EXPECT_EQ(trim("　x"), "　x");  // a full-width space is text, not blank
}

TEST(SjisText, EndsWithPrompt) {
  struct Case {
    const char* text;
    const char* pattern;
    bool expected;
  } cases[] = {
      {"ｺﾏﾝﾄﾞ: 点を指定:  \r\n", ":", true},          // text trimmed at its right end
      {"abc", "  bc ", true},                          // pattern trimmed at both ends
      {"続行するには[ENTER]を押してください:", "続行するには[Enter]を押してください:", true},
      {"ここはどこの", "どこの", true},
      {"non", "NON", true},
      {"\x83NON", "NON", false},  // "\x83N" is one character: the tail would start on its trail byte
      {"\x83NON", "ON", true},
      {"", "*", false},
      {"*", "*", true},
      {"ab", "xab", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ends_with_prompt(c.text, c.pattern), c.expected) << c.text << " / " << c.pattern;
}
