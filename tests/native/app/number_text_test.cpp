/*
 * Checks number_text, which writes a double as command-line text. The text is plain decimal with
 * no exponent and has no sign on any zero. As the cases show, values round to fifteen significant
 * digits, so 0.1 + 0.2 gives "0.3" and 1/3 gives "0.333333333333333". Infinities and NaN give an
 * empty string.
 */
#include "shell/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace zumora {
namespace {

struct Case {
  double value;
  const char* text;
};

class NumberTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(NumberTextTest, WritesTheCommandLineForm) {
  EXPECT_EQ(number_text(GetParam().value), GetParam().text);
}

// -180 * 0.0 is a negative zero produced by arithmetic, kept beside the literal -0.0; both must
// lose their sign.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    ::testing::Values(Case{1800, "1800"}, Case{-90, "-90"}, Case{0, "0"}, Case{-0.0, "0"},
                      Case{-180 * 0.0, "0"}, Case{902.5, "902.5"}, Case{0.5, "0.5"},
                      Case{-0.25, "-0.25"}, Case{0.1 + 0.2, "0.3"}, Case{950.5, "950.5"},
                      Case{-900.5, "-900.5"}, Case{107.5, "107.5"}, Case{1.0 / 3, "0.333333333333333"},
                      Case{-2.0 / 3, "-0.666666666666667"}, Case{123456.789, "123456.789"},
                      Case{999999999999999, "999999999999999"},  // 15 digits, kept whole
                      Case{1234567890123456789.0, "1234567890123460000"},
                      Case{1e20, "100000000000000000000"}, Case{0.0001, "0.0001"},
                      Case{0.000012345, "0.000012345"}, Case{2.0000000000000004, "2"},
                      Case{-1e-20, "-0.00000000000000000001"}));

// No spelled-out word is written for these values; the empty text is the whole result.
TEST(NumberText, NonFiniteValuesHaveNoText) {
  EXPECT_EQ(number_text(std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(number_text(-std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(number_text(std::numeric_limits<double>::quiet_NaN()), "");
}

}  // namespace
}  // namespace zumora
