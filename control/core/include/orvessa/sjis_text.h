// Byte-string helpers for CP932 (Shift-JIS) text. A lead byte (0x81-0x9F, 0xE0-0xFC) and
// the byte after it form one character; their trail byte may look like '|', '&', '\',
// '{', '}' or an ASCII letter, so searching and case folding walk characters, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvessa {

inline constexpr std::size_t npos = std::string_view::npos;

bool is_lead_byte(unsigned char c);
// Length in bytes of the character starting at `i` (1 or 2; 1 for a lead byte at the end).
std::size_t char_length(std::string_view s, std::size_t i);
bool is_char_boundary(std::string_view s, std::size_t i);

// Remove characters with codes up to 32.
std::string_view trim(std::string_view s);
std::string_view trim_right(std::string_view s);

bool starts_with(std::string_view s, std::string_view prefix);  // bytes

// First occurrence of `needle` that starts on a character boundary at or after `from`.
std::size_t find_text(std::string_view s, std::string_view needle, std::size_t from = 0);
// Last single-byte character that is one of `chars`, or npos.
std::size_t find_last_char(std::string_view s, std::string_view chars);
// First single-byte character `c` at or after `from`, or npos.
std::size_t find_char(std::string_view s, char c, std::size_t from = 0);

// ASCII letters upper-cased; double-byte characters left alone.
std::string to_upper_ascii(std::string_view s);
// Equal when the same after upper-casing ASCII letters (double-byte characters compare bytes).
bool equals_ignoring_case(std::string_view a, std::string_view b);

// The prompt matcher's "ends with": the pattern trimmed at both ends, the text at its right
// end, then the pattern compared with the same number of bytes at the end of the text,
// ignoring case. The match must start on a character boundary of the text.
bool ends_with_prompt(std::string_view text, std::string_view pattern);

}  // namespace orvessa
