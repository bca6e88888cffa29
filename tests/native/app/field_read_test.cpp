#include "shell/field_read.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zumora {
namespace {

struct NumericCase {
  const char* text;
  double value;
};

class NumericReadTest : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericReadTest, TakesTheLeadingNumber) {
  EXPECT_DOUBLE_EQ(numeric_read(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumericReadTest,
    ::testing::Values(NumericCase{"1800", 1800}, NumericCase{"1800mm", 1800}, NumericCase{"", 0},
                      NumericCase{"abc", 0}, NumericCase{" 1 2", 12}, NumericCase{"-3.5e2x", -350},
                      NumericCase{"1,800", 1}, NumericCase{"  -22.5", -22.5}, NumericCase{"+7", 7},
                      NumericCase{"- 5", -5}, NumericCase{"\t180\t", 180}, NumericCase{"1.2.3", 1.2},
                      NumericCase{".5", 0.5}, NumericCase{"5.", 5}, NumericCase{"-", 0},
                      NumericCase{".", 0}, NumericCase{"--1", 0}, NumericCase{"1e", 1},
                      NumericCase{"1e+", 1}, NumericCase{"2E3", 2000}, NumericCase{"1 e 2", 100},
                      NumericCase{"12abc34", 12}, NumericCase{"１８００", 1800},  // full-width digits
                      NumericCase{"180.0", 180}, NumericCase{"-0", 0},
                      // typed with the input method on: full-width minus, period and space
                      NumericCase{"－２２．５", -22.5}, NumericCase{"１　８００", 1800}, NumericCase{"１８００ｍｍ", 1800},
                      NumericCase{"ー２２", 0}));  // a long vowel mark is no minus

TEST(NumericRead, HugeExponentIsInfiniteNotAFailure) {
  EXPECT_TRUE(std::isinf(numeric_read("1e999")));
}

struct TextCase {
  const char* text;
  double value;
};

class TextToNumberTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextToNumberTest, ConvertsTheWholeText) {
  const auto value = text_to_number(GetParam().text);
  ASSERT_TRUE(value.has_value()) << '"' << GetParam().text << '"';
  EXPECT_DOUBLE_EQ(*value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, TextToNumberTest,
    ::testing::Values(TextCase{"180", 180}, TextCase{"180.0", 180}, TextCase{" 180 ", 180},
                      TextCase{"1,800", 1800}, TextCase{"1,234,567.5", 1234567.5},
                      TextCase{"-22.5", -22.5}, TextCase{"+5", 5}, TextCase{".5", 0.5},
                      TextCase{"5.", 5}, TextCase{"1.8e2", 180}, TextCase{"1E-1", 0.1},
                      TextCase{"\t-0\t", 0}, TextCase{"１８０", 180}, TextCase{"　－１８００．５　", -1800.5}));

class TextNotANumberTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TextNotANumberTest, HasNoValue) { EXPECT_FALSE(text_to_number(GetParam()).has_value()); }

INSTANTIATE_TEST_SUITE_P(
    Texts, TextNotANumberTest,
    ::testing::Values("", "   ", "abc", "180mm", "1 80", "1..8", "1.8.0", ",180", "180,", "1,,800",
                      "1.000,5", "-", ".", "e5", "1e", "1e+", "--1", "1e999", "１８０ｍｍ", "１ ８０"));

// Whether a numeric read took the whole text: what the dialogs refuse when it did not.
TEST(LeadingNumber, TellsWhetherTheWholeTextWasANumber) {
  const struct {
    const char* text;
    double value;
    bool whole;
  } cases[] = {
      {"1800", 1800, true},    {" 1 2 ", 12, true},  {"-3.5e2", -350, true}, {"5.", 5, true},
      {"２４００", 2400, true}, {"－９０", -90, true}, {"１．５　", 1.5, true},
      {"", 0, false},          {"   ", 0, false},    {"abc", 0, false},      {"12abc", 12, false},
      {"1,200", 1, false},     {"1e", 1, false},     {"1.2.3", 1.2, false},  {"-", 0, false},
      {"２，４００", 2, false}, {"ｘ", 0, false},
  };
  for (const auto& c : cases) {
    const LeadingNumber read = leading_number(c.text);
    EXPECT_DOUBLE_EQ(read.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(read.whole, c.whole) << '"' << c.text << '"';
  }
}

TEST(AsciiNumberText, TurnsOnlyFullWidthDigitsMinusPeriodAndSpace) {
  EXPECT_EQ(ascii_number_text("－１２３４５６７８９０．　"), "-1234567890. ");
  // Other double-byte characters stay whole, even where a trail byte is an ASCII digit or
  // letter ("ー" is 81 5B, "ｍ" 82 8D, "表" 95 5C).
  EXPECT_EQ(ascii_number_text("ー表ｍ1"), "ー表ｍ1");
  EXPECT_EQ(ascii_number_text("\x82"), "\x82") << "a lead byte at the end is kept";
}

TEST(NumberAsTyped, KeepsTheDigitsAndDropsWhatWouldBreakACoordinate) {
  EXPECT_EQ(number_as_typed("180.0"), "180.0");
  EXPECT_EQ(number_as_typed(" 180 "), "180");
  EXPECT_EQ(number_as_typed("1,800"), "1800");
  EXPECT_EQ(number_as_typed("\t-1.8e2 "), "-1.8e2");
  EXPECT_EQ(number_as_typed("　１８００．０ "), "1800.0") << "the command gets ASCII";
}

}  // namespace
}  // namespace zumora
