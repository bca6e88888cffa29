// The shortest forms follow the standard's rule: the fewest digits that read back as the same
// double (the nearest to it of those), laid out in fixed or scientific notation, whichever is
// shorter (fixed on a tie);
// whole numbers past those digits in fixed notation are written exactly, as libstdc++ does.
// The forms with a precision are printf's.
#include "charconv_floating.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zumora::compat {

using namespace std;

namespace {

to_chars_result put(char* first, char* last, const string& text) {
  if (text.size() > static_cast<size_t>(last - first)) return {last, errc::value_too_large};
  memcpy(first, text.data(), text.size());
  return {first + text.size(), errc()};
}

string printed(const char* format, int precision, double value) {
  char buf[400];
  const int n = snprintf(buf, sizeof buf, format, precision, value);
  if (n >= 0 && static_cast<size_t>(n) < sizeof buf) return string(buf, static_cast<size_t>(n));
  string big(static_cast<size_t>(n) + 1, '\0');
  snprintf(big.data(), big.size(), format, precision, value);
  big.resize(static_cast<size_t>(n));
  return big;
}

// Adds one unit in the last place to a string of decimal digits (or takes one away), keeping
// its length: a carry out of the first digit or a borrow past it moves the exponent.
void step_last_digit(string& digits, int& exponent, int direction) {
  size_t i = digits.size();
  if (direction > 0) {
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[i - 1];
    }
  } else {
    while (i > 0 && digits[i - 1] == '0') digits[--i] = '9';
    --digits[i - 1];  // digits begin with a non-zero digit, so i > 0 here
    if (digits[0] == '0') {
      digits.erase(digits.begin());
      digits += '9';
      --exponent;
    }
  }
}

bool reads_back(const string& digits, int exponent, bool negative, double value) {
  string text = negative ? "-" : "";
  text += digits[0];
  text += "." + digits.substr(1) + "e" + to_string(exponent);
  return strtod(text.c_str(), nullptr) == value;
}

// The nearest string of `count` digits that reads back as value, if there is one.
bool digits_of_length(double value, int count, string& digits, int& exponent) {
  const string sci = printed("%.*e", count - 1, value);
  const size_t e = sci.find('e');
  string nearest;
  for (size_t i = 0; i < e; ++i)
    if (sci[i] >= '0' && sci[i] <= '9') nearest += sci[i];
  const int nearest_exponent = atoi(sci.c_str() + e + 1);
  const bool negative = signbit(value);
  digits = nearest;
  exponent = nearest_exponent;
  if (reads_back(digits, exponent, negative, value)) return true;
  // The string on value's other side is the only other candidate of this length: any farther
  // one lies beyond the one that failed or beyond that one.
  for (int direction : {1, -1}) {
    digits = nearest;
    exponent = nearest_exponent;
    step_last_digit(digits, exponent, direction);
    if (reads_back(digits, exponent, negative, value)) return true;
  }
  return false;
}

// The shortest digits that read back as value (value finite, not zero) and the decimal
// exponent of the first one; of several such, the nearest to value. printf's correctly rounded
// digits are the nearest of their length, but at a power of two the doubles below lie closer
// together than those above, so the nearest may read back as the double below while the next
// string up still reads back as value (2^-44: 5.684341886080802e-14, not ...801e-14).
void shortest_digits(double value, string& digits, int& exponent) {
  // If some count of digits reads back, every greater count does (add zeros); 17 always do.
  int low = 1, high = 17;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (digits_of_length(value, middle, digits, exponent))
      high = middle;
    else
      low = middle + 1;
  }
  digits_of_length(value, low, digits, exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

string scientific_text(bool negative, const string& digits, int exponent) {
  string s = negative ? "-" : "";
  s += digits[0];
  if (digits.size() > 1) s += "." + digits.substr(1);
  char e[16];
  snprintf(e, sizeof e, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  return s + e;
}

string fixed_text(bool negative, double value, const string& digits, int exponent) {
  const int n = static_cast<int>(digits.size());
  if (exponent >= n - 1) return printed("%.*f", 0, value);  // a whole number: every digit exact
  string s = negative ? "-" : "";
  if (exponent < 0) {
    s += "0." + string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    s += digits.substr(0, static_cast<size_t>(exponent) + 1) + "." + digits.substr(static_cast<size_t>(exponent) + 1);
  }
  return s;
}

string special(double value) {
  if (isnan(value)) return signbit(value) ? "-nan" : "nan";
  if (isinf(value)) return value < 0 ? "-inf" : "inf";
  return signbit(value) ? "-0" : "0";
}

// The shortest digits laid out: without a format in the shorter notation (fixed on a tie),
// as general in printf's %g way (scientific for exponents below -4 or from 6 on).
enum class Layout { shorter, general, fixed, scientific };

string shortest(double value, Layout layout) {
  if (!isfinite(value) || value == 0) {
    string s = special(value);
    if (value == 0 && layout == Layout::scientific) s += "e+00";
    return s;
  }
  string digits;
  int exponent = 0;
  shortest_digits(value, digits, exponent);
  const bool negative = value < 0;
  switch (layout) {
    case Layout::fixed:
      return fixed_text(negative, value, digits, exponent);
    case Layout::scientific:
      return scientific_text(negative, digits, exponent);
    case Layout::general:
      if (exponent < -4 || exponent >= 6) return scientific_text(negative, digits, exponent);
      return fixed_text(negative, value, digits, exponent);
    case Layout::shorter:
      break;
  }
  const string sci = scientific_text(negative, digits, exponent);
  const string fix = fixed_text(negative, value, digits, exponent);
  return fix.size() <= sci.size() ? fix : sci;
}

// printf's %a without its "0x".
string hex_text(string text) {
  const size_t x = text.find('x');
  if (x != string::npos) text.erase(x - 1, 2);
  return text;
}

}  // namespace

to_chars_result to_chars(char* first, char* last, double value) {
  return put(first, last, shortest(value, Layout::shorter));
}

to_chars_result to_chars(char* first, char* last, double value, chars_format fmt) {
  if (fmt == chars_format::hex) return put(first, last, hex_text(printed("%.*a", -1, value)));
  const Layout layout = fmt == chars_format::fixed        ? Layout::fixed
                        : fmt == chars_format::scientific ? Layout::scientific
                                                          : Layout::general;
  return put(first, last, shortest(value, layout));
}

to_chars_result to_chars(char* first, char* last, double value, chars_format fmt, int precision) {
  if (precision < 0) precision = 6;
  const char* format = fmt == chars_format::fixed ? "%.*f" : fmt == chars_format::scientific ? "%.*e" : "%.*g";
  if (fmt == chars_format::hex) format = "%.*a";
  const string text = printed(format, precision, value);
  return put(first, last, fmt == chars_format::hex ? hex_text(text) : text);
}

from_chars_result from_chars(const char* first, const char* last, double& value, chars_format fmt) {
  // The longest prefix that is a number in the asked form: [-]digits[.digits][e[+-]digits].
  const char* p = first;
  if (p != last && *p == '-') ++p;
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto letters = [&](const char* word) {
    const size_t n = strlen(word);
    if (static_cast<size_t>(last - p) < n) return false;
    for (size_t i = 0; i < n; ++i)
      if ((p[i] | 0x20) != word[i]) return false;
    return true;
  };
  const char* end;
  if (letters("inf") || letters("nan")) {
    end = p + 3;
    if (letters("infinity")) end = p + 8;
    if (letters("nan") && end != last && *end == '(') {  // nan(n-char-sequence)
      const char* q = end + 1;
      while (q != last && (isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
      if (q != last && *q == ')') end = q + 1;
    }
  } else {
    const char* q = p;
    size_t mantissa_digits = 0;
    while (q != last && is_digit(*q)) ++q, ++mantissa_digits;
    if (q != last && *q == '.') {
      ++q;
      while (q != last && is_digit(*q)) ++q, ++mantissa_digits;
    }
    if (mantissa_digits == 0) return {first, errc::invalid_argument};
    end = q;
    bool has_exponent = false;
    if (q != last && (*q == 'e' || *q == 'E') && fmt != chars_format::fixed) {
      const char* r = q + 1;
      if (r != last && (*r == '+' || *r == '-')) ++r;
      if (r != last && is_digit(*r)) {
        while (r != last && is_digit(*r)) ++r;
        end = r;
        has_exponent = true;
      }
    }
    if (fmt == chars_format::scientific && !has_exponent) return {first, errc::invalid_argument};
  }
  const string text(first, end);
  errno = 0;
  const double v = strtod(text.c_str(), nullptr);
  if (errno == ERANGE && (v == 0 || isinf(v))) return {end, errc::result_out_of_range};
  value = v;
  return {end, errc()};
}

}  // namespace zumora::compat
