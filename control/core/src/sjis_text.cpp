/*
 * Byte-string helpers that respect Shift_JIS. Each search walks from the start one character at a
 * time with char_length, so the second byte of a double-byte character is never taken for an ASCII
 * character, and case folding touches only single-byte a to z.
 */
#include "orvessa/sjis_text.h"

namespace orvessa {

bool is_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::size_t char_length(std::string_view s, std::size_t i) {
  // A lead byte in the last position has no partner and counts as one byte.
  return is_lead_byte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

// Walks from the start, so the cost grows with i.
bool is_char_boundary(std::string_view s, std::size_t i) {
  std::size_t p = 0;
  while (p < i) p += char_length(s, p);
  return p == i;
}

// Every byte up to 32, meaning control characters and space, counts as blank.
std::string_view trim_right(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
  return s;
}

std::string_view trim(std::string_view s) {
  s = trim_right(s);
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
  return s;
}

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::size_t find_text(std::string_view s, std::string_view needle, std::size_t from) {
  if (needle.empty()) return npos;
  // The scan starts at 0 even when from is larger, so character starts stay aligned; an empty
  // needle never matches.
  for (std::size_t i = 0; i < s.size(); i += char_length(s, i)) {
    if (i >= from && s.compare(i, needle.size(), needle) == 0) return i;
  }
  return npos;
}

std::size_t find_last_char(std::string_view s, std::string_view chars) {
  std::size_t found = npos;
  for (std::size_t i = 0; i < s.size(); i += char_length(s, i)) {
    // A trail byte equal to one of chars, such as 0x5C, is not reported.
    if (char_length(s, i) == 1 && chars.find(s[i]) != std::string_view::npos) found = i;
  }
  return found;
}

std::size_t find_char(std::string_view s, char c, std::size_t from) {
  for (std::size_t i = 0; i < s.size(); i += char_length(s, i)) {
    if (i >= from && char_length(s, i) == 1 && s[i] == c) return i;
  }
  return npos;
}

std::string to_upper_ascii(std::string_view s) {
  std::string out(s);
  for (std::size_t i = 0; i < out.size(); i += char_length(out, i)) {
    if (char_length(out, i) == 1 && out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 'a' + 'A');
  }
  return out;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && to_upper_ascii(a) == to_upper_ascii(b);
}

bool ends_with_prompt(std::string_view text, std::string_view pattern) {
  pattern = trim(pattern);
  text = trim_right(text);
  // The pattern is trimmed on both sides but the text only on the right. The match must start on a
  // character boundary and ignores ASCII case, so "Select objects: " ends with "OBJECTS:".
  if (pattern.size() > text.size()) return false;
  const std::size_t start = text.size() - pattern.size();
  if (!is_char_boundary(text, start)) return false;
  return equals_ignoring_case(text.substr(start), pattern);
}

}  // namespace orvessa
