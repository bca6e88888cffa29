// Numbers in scripts and JSON: fixed notation that reads back as the same double.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

#include "writers/number_format.h"

namespace zumora::exporter {
namespace {

// The cases pin the edges: both zeros, a tiny negative such as -4e-10 and NaN all print as "0",
// while 1e-7 keeps its digits as "0.0000001" and 1e21 is written out in full with no exponent.
TEST(ExactNumber, FixedNotationWithoutExponentOrNegativeZero) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, "0"}, {-0.0, "0"}, {1800, "1800"}, {-90, "-90"}, {0.5, "0.5"}, {1e-7, "0.0000001"}, {-4e-10, "0"},
               {1e21, "1000000000000000000000"}, {2.5e-5, "0.000025"}, {NAN, "0"}};
  for (const auto& c : cases) EXPECT_EQ(exact_number(c.value), c.text) << c.value;
  EXPECT_EQ(exact_point(1000, -2000.25), "1000,-2000.25");
}

// A fixed seed of 7 gives the same 2000 values on every run; each must print without an exponent
// and parse back through from_chars to the identical double.
TEST(ExactNumber, ReadsBackAsTheSameDouble) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> any(-1e6, 1e6);
  for (int i = 0; i < 2000; ++i) {
    const double v = any(random);
    const std::string text = exact_number(v);
    ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, v) << text;
  }
}

}  // namespace
}  // namespace zumora::exporter
