/*
 * Checks, case by case, the text helpers that drive a CAD command line. They look up object snap
 * and selection keywords, build the command strings that use them, read a variable's value out of
 * a prompt or a read-only history line, and parse integers leniently. Each table fixes exact
 * outputs, so it also states the matching rules.
 */
#include <gtest/gtest.h>

#include "orvessa/command_helpers.h"

using namespace orvessa;
using std::string;

// Case and surrounding blanks are ignored, and underscores inside the word are dropped, so
// "_i_n_t" gives "_int". Short forms resolve to one keyword, such as "i" to "_ins" and "n" to
// "_non". Text beginning with "@" is trimmed and upper-cased. Text containing a brace is returned
// unchanged, including a leading blank.
TEST(CommandHelpers, ObjectSnapKeywords) {
  struct Case {
    const char* in;
    const char* keyword;  // nullptr: none
  } cases[] = {
      {"end", "_endp"}, {"_END", "_endp"}, {"  e  ", "_endp"}, {"X", nullptr}, {"", nullptr}, {"   ", nullptr},
      {"app", "_appint"}, {"cen", "_cen"}, {"from", "_from"}, {"int", "_int"}, {"ins", "_ins"},
      {"i", "_ins"}, {"_i_n_t", "_int"}, {"mid", "_mid"}, {"nea", "_nea"}, {"nod", "_nod"}, {"non", "_non"},
      {"n", "_non"}, {"per", "_per"}, {"quick", "_quick"}, {"qua", "_quick"}, {"q", "_qua"}, {"QX", "_qua"}, {"tracking", "_tracking"},
      {"tan", "_tan"}, {"@10,0", "@10,0"}, {" @abc", "@ABC"}, {"端点", nullptr},
      {"{ESC}end", "{ESC}end"}, {" _x{", " _x{"},
  };
  for (const auto& c : cases) {
    auto k = object_snap_keyword(c.in);
    if (c.keyword) {
      ASSERT_TRUE(k) << c.in;
      EXPECT_EQ(*k, c.keyword) << c.in;
    } else {
      // On failure the message shows the keyword that was wrongly found.
      EXPECT_FALSE(k) << c.in << " -> " << k.value_or("");
    }
  }
}

// The result keeps each mode's mixed-case form, underscores are dropped ("W_P"), and "a" is Add
// while "au" is AUto.
TEST(CommandHelpers, SelectionKeywords) {
  struct Case {
    const char* in;
    const char* keyword;
  } cases[] = {
      {"all", "ALL"}, {"w", "Window"}, {"wp", "WPolygon"}, {"W_P", "WPolygon"}, {"au", "AUto"}, {"a", "Add"},
      {"box", "BOX"}, {"cp", "CPolygon"}, {"c", "Crossing"}, {"fence", "Fence"}, {"l", "Last"},
      {"m", "Multiple"}, {"p", "Previous"}, {"r", "Remove"}, {"si", "SIngle"}, {"u", "Undo"},
      {"x", nullptr}, {"", nullptr}, {"{ENTER}", "{ENTER}"},
  };
  for (const auto& c : cases) {
    auto k = selection_keyword(c.in);
    if (c.keyword) {
      ASSERT_TRUE(k) << c.in;
      EXPECT_EQ(*k, c.keyword) << c.in;
    } else {
      EXPECT_FALSE(k) << c.in;
    }
  }
}

// An unresolved snap or an empty selection keyword yields the bare command with its single CR and
// no keyword line.
TEST(CommandHelpers, CommandTexts) {
  EXPECT_EQ(pick_point_command("end"), "'_Id\r_endp\r");
  EXPECT_EQ(pick_point_command("X"), "'_Id\r");
  EXPECT_EQ(select_command("all"), "\x1b_Select\rALL\r");
  EXPECT_EQ(select_command(""), "\x1b_Select\r");
  EXPECT_EQ(set_variable_command("LASTPOINT"), "'_Setvar\rLASTPOINT\r");
}

// The value is the trimmed text between "<" and ">". It runs to the end when ">" is missing, and
// it is empty when there is no "<".
TEST(CommandHelpers, SetVariableReplies) {
  EXPECT_EQ(current_value_in_prompt("OSMODE の新しい値 <4133>: "), "4133");
  EXPECT_EQ(current_value_in_prompt("LASTPOINT の新しい値 < 10.0000,20.0000,0.0000 >:"), "10.0000,20.0000,0.0000");
  EXPECT_EQ(current_value_in_prompt("CLAYER の新しい値 <建具/断面線"), "建具/断面線");  // no ">": to the end
  EXPECT_EQ(current_value_in_prompt("変数名を入力:"), "");
  EXPECT_EQ(current_value_in_prompt(""), "");

  const string h = "ｺﾏﾝﾄﾞ: '_Setvar\r\n変数名を入力 または [?]: DWGNAME\r\nDWGNAME = \"Drawing1.dwg\" (読み込み専用)\r\nｺﾏﾝﾄﾞ: \r\n";
  // The last line is the prompt: the history does not end with the read-only mark.
  EXPECT_EQ(read_only_value(h), "");
  const string ro = "ｺﾏﾝﾄﾞ: '_Setvar\r\n変数名を入力 または [?]: DWGNAME\r\nDWGNAME = \"Drawing1.dwg\" (読み込み専用)  \r\n";
  EXPECT_EQ(read_only_value(ro), "\"Drawing1.dwg\"");
  // The value is read after the last "=" on the marked line, so "a=b" yields "b". A mark with no
  // "=" yields empty.
  EXPECT_EQ(read_only_value("X = a=b (読み込み専用)"), "b");
  EXPECT_EQ(read_only_value("(読み込み専用)"), "");
  EXPECT_EQ(read_only_value("変数名を入力 または [?]: FOO\r\n変数名が不明です。\r\n"), "");
}

// Decimals are truncated toward zero, exponents are accepted, and results are clamped to the int32
// range. "$" reads a 32-bit hex pattern, so "$FFFFFFFF" is -1, while nine digits give 0. Trailing
// junk, "0x", inf and nan all give 0.
TEST(CommandHelpers, ReadNumber) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"5", 5}, {" 12 \r\n", 12}, {"-7", -7}, {"+3", 3}, {"3.9", 3}, {"-3.9", -3}, {"1e3", 1000}, {".5", 0},
      {"$1F", 31}, {"$ff", 255}, {"$", 0}, {"$G1", 0}, {"$FFFFFFFF", -1}, {"$123456789", 0},
      {"", 0}, {"abc", 0}, {"5 個", 0}, {"0x10", 0}, {"inf", 0}, {"nan", 0}, {"1,000", 0},
      {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(read_number(c.text), c.value) << c.text;
}
