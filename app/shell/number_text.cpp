#include "number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zumora {

std::string number_text(double value) {
  if (!std::isfinite(value)) return {};
  // Let the C library do the rounding to 15 significant digits, then lay the digits out
  // in fixed notation ourselves (printf's %f would show binary noise or drop digits).
  char sci[40];
  std::snprintf(sci, sizeof sci, "%.14e", value);
  const char* p = sci;
  const bool negative = *p == '-';
  if (negative) ++p;
  std::string digits;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;

  std::string whole, fraction;
  if (exponent < 0) {
    whole = "0";
    fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
    whole = digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    whole = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
    fraction = digits.substr(static_cast<std::size_t>(exponent) + 1);
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

  if (fraction.empty() && whole.find_first_not_of('0') == std::string::npos) return "0";
  std::string text = negative ? "-" : "";
  text += whole;
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

}  // namespace zumora
