#include "field_read.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "template_text.h"

namespace zumora {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

double parse_plain(const std::string& plain) {
  // `plain` holds only sign, digits, "." and exponent, as checked by the callers.
  if (plain.empty()) return 0.0;
  errno = 0;
  return std::strtod(plain.c_str(), nullptr);
}

}  // namespace

std::string ascii_number_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (!is_cp932_lead(lead) || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const auto trail = static_cast<unsigned char>(text[++i]);
    if (lead == 0x82 && trail >= 0x4F && trail <= 0x58) out += static_cast<char>('0' + (trail - 0x4F));  // ０..９
    else if (lead == 0x81 && trail == 0x7C) out += '-';  // －
    else if (lead == 0x81 && trail == 0x44) out += '.';  // ．
    else if (lead == 0x81 && trail == 0x40) out += ' ';  // the ideographic space
    else out += text.substr(i - 1, 2);
  }
  return out;
}

double numeric_read(std::string_view text) { return leading_number(text).value; }

LeadingNumber leading_number(std::string_view typed) {
  const std::string ascii = ascii_number_text(typed);
  const std::string_view text = ascii;
  std::string plain;
  bool any_digit = false, seen_point = false;
  std::size_t i = 0;
  auto skip_blanks = [&] {
    while (i < text.size() && is_blank(text[i])) ++i;
  };
  skip_blanks();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
  for (;; ++i) {
    skip_blanks();
    if (i >= text.size()) break;
    const char c = text[i];
    if (is_digit(c)) {
      plain += c;
      any_digit = true;
    } else if (c == '.' && !seen_point) {
      plain += c;
      seen_point = true;
    } else {
      break;
    }
  }
  if (!any_digit) return {};
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    while (j < text.size() && is_blank(text[j])) ++j;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    bool exponent_digit = false;
    for (;; ++j) {
      while (j < text.size() && is_blank(text[j])) ++j;
      if (j >= text.size() || !is_digit(text[j])) break;
      exponent += text[j];
      exponent_digit = true;
    }
    if (exponent_digit) {
      plain += exponent;
      i = j;
    }
  }
  return {parse_plain(plain), i == text.size()};
}

std::optional<double> text_to_number(std::string_view typed) {
  const std::string ascii = ascii_number_text(typed);
  const std::string_view text = ascii;
  std::size_t begin = 0, end = text.size();
  while (begin < end && is_blank(text[begin])) ++begin;
  while (end > begin && is_blank(text[end - 1])) --end;
  const std::string_view body = text.substr(begin, end - begin);

  std::string plain;
  std::size_t i = 0;
  if (i < body.size() && (body[i] == '+' || body[i] == '-')) plain += body[i++];
  bool whole_digits = false, fraction_digits = false;
  for (; i < body.size(); ++i) {
    const char c = body[i];
    if (is_digit(c)) {
      plain += c;
      whole_digits = true;
    } else if (c == ',' && whole_digits && i + 1 < body.size() && is_digit(body[i + 1])) {
      continue;  // thousands separator, only between digits
    } else {
      break;
    }
  }
  if (i < body.size() && body[i] == '.') {
    plain += body[i++];
    for (; i < body.size() && is_digit(body[i]); ++i) {
      plain += body[i];
      fraction_digits = true;
    }
  }
  if (!whole_digits && !fraction_digits) return std::nullopt;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    plain += body[i++];
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) plain += body[i++];
    bool exponent_digit = false;
    for (; i < body.size() && is_digit(body[i]); ++i) {
      plain += body[i];
      exponent_digit = true;
    }
    if (!exponent_digit) return std::nullopt;
  }
  if (i != body.size()) return std::nullopt;
  const double value = parse_plain(plain);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::string number_as_typed(std::string_view text) {
  std::string typed;
  for (char c : ascii_number_text(text))
    if (!is_blank(c) && c != ',') typed += c;
  return typed;
}

std::string shown_in_message(std::string_view text) {
  constexpr std::size_t keep = 40;
  if (text.size() <= keep + 3) return std::string(text);
  std::size_t cut = 0;
  while (cut < text.size()) {
    const std::size_t next = cut + (is_cp932_lead(static_cast<unsigned char>(text[cut])) ? 2 : 1);
    if (next > keep) break;
    cut = next;
  }
  return std::string(text.substr(0, cut)) + "…";
}

}  // namespace zumora
