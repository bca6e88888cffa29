// Byte-string helpers for CP932 text: double-byte aware case folding, trimming, numbers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cadline::detail {

bool is_lead_byte(unsigned char c);
// Upper-cases ASCII letters only, never a trail byte of a double-byte character.
std::string upper(std::string_view s);
bool iequals(std::string_view a, std::string_view b);
// A hash of upper(s), made without the copy: names equal under iequals hash alike.
std::size_t folded_hash(std::string_view s);
// For hashed tables keyed by a name any case finds, looked up by a view.
struct FoldedHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return folded_hash(s); }
};
struct FoldedEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return iequals(a, b); }
};
std::string_view trim(std::string_view s);
// Removes the last whole character (both bytes of a double-byte one).
void erase_last_char(std::string& s);
bool is_ascii(std::string_view s);

// A plain decimal number as the command line takes it ("12", "-0.5", "+3", "1e3").
std::optional<double> parse_number(std::string_view s);
std::optional<int> parse_int(std::string_view s);
// Fixed notation with 4 decimals, never "-0.0000".
std::string fixed4(double v);
// Shortest text that reads back as the same double (DXF, SVG), never "-0".
std::string shortest(double v);
// The same written into `buf`, for writers that put out many numbers: a view into `buf`.
std::string_view shortest(double v, char (&buf)[64]);

// Strips one "_" (international name) in front of a keyword or command name.
std::string_view strip_underscore(std::string_view s);

}  // namespace cadline::detail

namespace cadline::detail {
// A file name as typed: surrounding double quotes removed, doubled quotes inside made single.
std::string unquote(std::string_view s);
}  // namespace cadline::detail
