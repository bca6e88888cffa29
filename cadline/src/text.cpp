#include "text.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>

namespace cadline::detail {

bool is_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::string upper(std::string_view s) {
  std::string out(s);
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    if (is_lead_byte(c)) {
      ++i;  // keep the trail byte as it is
    } else if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
    }
  }
  return out;
}

bool iequals(std::string_view a, std::string_view b) {
  // upper(a) == upper(b), byte by byte, each side keeping its own trail bytes as they are.
  if (a.size() != b.size()) return false;
  if (a == b) return true;  // the usual case: a name typed as it was made
  bool trail_a = false, trail_b = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    const auto fa = !trail_a && ca >= 'a' && ca <= 'z' ? ca - 'a' + 'A' : ca;
    const auto fb = !trail_b && cb >= 'a' && cb <= 'z' ? cb - 'a' + 'A' : cb;
    if (fa != fb) return false;
    trail_a = !trail_a && is_lead_byte(ca);
    trail_b = !trail_b && is_lead_byte(cb);
  }
  return true;
}

std::size_t folded_hash(std::string_view s) {
  // FNV-1a over the bytes with bit 0x20 cleared: upper() only ever clears that bit, so names
  // equal under iequals hash alike (some others do too; the table compares them).
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : s) h = (h ^ (static_cast<unsigned char>(c) & 0xDFu)) * 1099511628211ull;
  return static_cast<std::size_t>(h ^ (h >> 32));  // both halves count in a 32-bit size_t
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

void erase_last_char(std::string& s) {
  std::size_t last = 0, i = 0;
  while (i < s.size()) {
    last = i;
    i += is_lead_byte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
  }
  s.resize(s.empty() ? 0 : last);
}

bool is_ascii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

std::optional<double> parse_number(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+') return std::nullopt;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> parse_int(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::string fixed4(double v) {
  if (std::fabs(v) < 0.00005) v = 0;
  char buf[400];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4);
  if (ec == std::errc() && end - buf < 64) return std::string(buf, end);
  // A number too long for the 63 characters this text has always been cut to.
  std::snprintf(buf, 64, "%.4f", v);
  return buf;
}

std::string_view shortest(double v, char (&buf)[64]) {
  if (v == 0) v = 0;  // no "-0"
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return "0";
  return std::string_view(buf, static_cast<std::size_t>(end - buf));
}

std::string shortest(double v) {
  char buf[64];
  return std::string(shortest(v, buf));
}

std::string_view strip_underscore(std::string_view s) {
  if (!s.empty() && s.front() == '_') s.remove_prefix(1);
  return s;
}

}  // namespace cadline::detail

namespace cadline::detail {
std::string unquote(std::string_view s) {
  s = trim(s);
  if (s.size() < 2 || s.front() != '"') return std::string(s);
  s.remove_prefix(1);
  if (!s.empty() && s.back() == '"') s.remove_suffix(1);
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    out += s[i];
    if (s[i] == '"' && i + 1 < s.size() && s[i + 1] == '"') ++i;
  }
  return out;
}
}  // namespace cadline::detail
