#include "number_text.h"

#include <charconv>
#include <cmath>

namespace zumora {

std::string number_text(double value) {
  if (!std::isfinite(value)) return {};
  // Whole numbers below 1e15 have at most 15 digits: exact, and the most common case.
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value));
    return std::string(buf, end);  // -0.0 became 0: never "-0"
  }
  // Rounded to 15 significant digits as printf's %.14e rounds, then laid out in fixed notation
  // here (%f would show binary noise or drop digits).
  char sci[40];
  const auto [sci_end, ec] = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14);
  const char* p = sci;
  const bool negative = *p == '-';
  if (negative) ++p;
  char digits[16];
  std::size_t n = 0;
  for (; p != sci_end && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits[n++] = *p;
  int exponent = 0;
  if (p != sci_end) {
    const char* e = p + 1;
    if (*e == '+') ++e;
    std::from_chars(e, sci_end, exponent);
  }
  while (n > 0 && digits[n - 1] == '0') --n;  // trailing zeros of the fraction (and of a whole number, put back below)
  if (n == 0) return "0";

  std::string text;
  text.reserve(static_cast<std::size_t>(std::abs(exponent)) + 20);
  if (negative) text += '-';
  if (exponent < 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text.append(digits, n);
  } else if (static_cast<std::size_t>(exponent) + 1 >= n) {
    text.append(digits, n);
    text.append(static_cast<std::size_t>(exponent) + 1 - n, '0');
  } else {
    text.append(digits, static_cast<std::size_t>(exponent) + 1);
    text += '.';
    text.append(digits + exponent + 1, n - static_cast<std::size_t>(exponent) - 1);
  }
  return text;
}

}  // namespace zumora
