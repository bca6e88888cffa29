// The browser build's floating-point to_chars/from_chars against libstdc++'s: the page writes
// its numbers with the former and zumora-cli with the latter, and their files must be equal
// byte for byte.
#include "charconv_floating.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using std::chars_format;

// One form of to_chars: no format, a format, or a format and a precision.
struct Form {
  bool has_format;
  chars_format format;
  int precision;  // < 0: none
};

std::string text(std::to_chars_result r, const char* buf) {
  return r.ec == std::errc() ? std::string(buf, static_cast<const char*>(r.ptr)) : "error";
}

std::string native_text(double v, Form f) {
  char buf[1200];
  const auto end = buf + sizeof buf;
  if (!f.has_format) return text(std::to_chars(buf, end, v), buf);
  if (f.precision < 0) return text(std::to_chars(buf, end, v, f.format), buf);
  return text(std::to_chars(buf, end, v, f.format, f.precision), buf);
}

std::string compat_text(double v, Form f) {
  char buf[1200];
  const auto end = buf + sizeof buf;
  if (!f.has_format) return text(zumora::compat::to_chars(buf, end, v), buf);
  if (f.precision < 0) return text(zumora::compat::to_chars(buf, end, v, f.format), buf);
  return text(zumora::compat::to_chars(buf, end, v, f.format, f.precision), buf);
}

const Form kShortest{false, chars_format::general, -1};
const std::vector<Form> kShortestForms{kShortest,
                                       {true, chars_format::general, -1},
                                       {true, chars_format::fixed, -1},
                                       {true, chars_format::scientific, -1},
                                       {true, chars_format::hex, -1}};

std::vector<Form> precision_forms() {
  std::vector<Form> forms;
  for (chars_format f : {chars_format::fixed, chars_format::scientific, chars_format::general, chars_format::hex})
    for (int p : {0, 1, 2, 4, 6, 14, 16, 17, 20})
      forms.push_back({true, f, p});
  return forms;
}

// Counts the values whose text differs and reports the first few.
void expect_same(const std::vector<double>& values, const std::vector<Form>& forms) {
  int differ = 0;
  for (double v : values)
    for (const Form& f : forms) {
      const std::string want = native_text(v, f), got = compat_text(v, f);
      if (want == got) continue;
      if (++differ <= 10)
        ADD_FAILURE() << std::hexfloat << v << " (format " << static_cast<int>(f.format) << " precision "
                      << f.precision << "): libstdc++ " << want << ", compat " << got;
    }
  EXPECT_EQ(differ, 0);
}

// The numbers where shortest text is hardest: every power of two (the doubles below one lie
// closer together than those above it), powers of ten and their neighbours, the ends of the
// range, whole numbers around 2^53 and where fixed and scientific notation change places.
std::vector<double> edge_values() {
  std::vector<double> v{0.0, -0.0, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 0.1 + 0.2, 1.5, 100, 123456, 1e15, 1e16,
                        1e21, 1e22, 1e23, 9007199254740991.0, 9007199254740992.0, 9007199254740994.0,
                        123456789012345680000.0, 5e-324, DBL_MIN, DBL_MAX, DBL_EPSILON,
                        std::numeric_limits<double>::denorm_min(), std::nextafter(DBL_MIN, 0.0),
                        -5.684341886080802e-14, 999999999999999.9, -3.3e-5, 7e-12, 359.999999,
                        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (int e = -1074; e <= 1023; ++e) v.push_back(std::ldexp(1.0, e));
  for (int e = -323; e <= 308; ++e) {
    const double p = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
    v.insert(v.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY), 9 * p, 5 * p, 1.25 * p});
  }
  for (int k = 0; k < 64; ++k) {
    const double w = std::ldexp(1.0, 53) + 2.0 * k;
    v.insert(v.end(), {w, std::ldexp(1.0, 53) - k, static_cast<double>(k), k / 8.0, k / 10.0});
  }
  const std::size_t n = v.size();
  for (std::size_t i = 0; i < n; ++i) v.push_back(-v[i]);
  return v;
}

std::vector<double> random_bit_patterns(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<double> v;
  while (v.size() < count) {
    const double d = std::bit_cast<double>(random());
    if (std::isfinite(d)) v.push_back(d);
  }
  return v;
}

// Values as a drawing makes them: short decimals through sums, products and trigonometry.
std::vector<double> random_drawing_values(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int> mm(-200000, 200000), degrees(0, 3600);
  std::vector<double> v;
  while (v.size() < count) {
    const double a = mm(random) / 10.0, b = mm(random) / 100.0, t = degrees(random) / 10.0 * M_PI / 180;
    v.insert(v.end(), {a, a + b, a * std::cos(t) - b * std::sin(t), a / 3, a * 1e-9, b * 1e12});
  }
  v.resize(count);
  return v;
}

TEST(CharconvFloating, EdgeValuesInEveryFormAsLibstdcxx) {
  auto forms = kShortestForms;
  const auto more = precision_forms();
  forms.insert(forms.end(), more.begin(), more.end());
  expect_same(edge_values(), forms);
}

TEST(CharconvFloating, AMillionRandomDoublesShortestAsLibstdcxx) {
  expect_same(random_bit_patterns(1000000, 34), {kShortest});
}

TEST(CharconvFloating, RandomDrawingValuesInEveryFormAsLibstdcxx) {
  auto forms = kShortestForms;
  const auto more = precision_forms();
  forms.insert(forms.end(), more.begin(), more.end());
  expect_same(random_drawing_values(20000, 14), forms);
  expect_same(random_bit_patterns(20000, 9), kShortestForms);
}

TEST(CharconvFloating, TooSmallABufferIsRefusedAsLibstdcxx) {
  char buf[4];
  for (double v : {12345.0, -0.125, 1e-300}) {
    const auto want = std::to_chars(buf, buf + sizeof buf, v);
    const auto got = zumora::compat::to_chars(buf, buf + sizeof buf, v);
    EXPECT_EQ(got.ec, want.ec) << v;
    EXPECT_EQ(got.ptr, want.ptr) << v;
  }
}

// from_chars: the text written back, and texts as boxes and files hold them.
TEST(CharconvFloating, FromCharsReadsAsLibstdcxx) {
  std::vector<std::string> texts{"0", "-0", "1", "1.", ".5", "-.5", "5e", "5e+", "5e-3", "5E3", "1e400", "-1e400",
                                 "1e-400", "4e-324", "2e-324", "3e-324", "1e-310", "inf", "-INF", "infinity",
                                 "nan", "NaN(1)", "+1", " 1", "", "-", "abc", "12abc", "1,200", "0x10",
                                 "1.7976931348623157e308", "1.7976931348623159e308", "00012.5000",
                                 std::string(400, '9') + ".5", "0." + std::string(400, '0') + "1"};
  for (double v : random_drawing_values(2000, 3)) {
    char buf[64];
    texts.emplace_back(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
  }
  int differ = 0;
  for (const std::string& t : texts)
    for (chars_format f : {chars_format::general, chars_format::fixed, chars_format::scientific}) {
      double want = -1.25, got = -1.25;
      const auto w = std::from_chars(t.data(), t.data() + t.size(), want, f);
      const auto g = zumora::compat::from_chars(t.data(), t.data() + t.size(), got, f);
      const bool same = w.ec == g.ec && w.ptr == g.ptr &&
                        (std::bit_cast<std::uint64_t>(want) == std::bit_cast<std::uint64_t>(got) ||
                         (std::isnan(want) && std::isnan(got)));
      if (!same && ++differ <= 10)
        ADD_FAILURE() << '"' << t << "\" format " << static_cast<int>(f) << ": libstdc++ " << want << " ("
                      << static_cast<int>(w.ec) << ", " << (w.ptr - t.data()) << "), compat " << got << " ("
                      << static_cast<int>(g.ec) << ", " << (g.ptr - t.data()) << ")";
    }
  EXPECT_EQ(differ, 0);
}

}  // namespace
