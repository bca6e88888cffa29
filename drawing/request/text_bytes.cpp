/*
 * Checks and converts texts that arrive as bytes. utf8_sequence measures one strict UTF-8 sequence
 * and is shared by is_utf8, which steps through a whole text, and by utf8_word_to_cp932, which
 * falls back to it sequence by sequence to build a shown text with "?" and a reason.
 * file_text_as_utf8 accepts UTF-8 as it is and otherwise reads the bytes as CP932.
 */
#include "request/text_bytes.h"

#include <cstdio>

#include "platform/text_codec.h"

namespace zumora::exporter {
namespace {

// The length of the UTF-8 sequence at the start of `s`, 0 when it is not one (overlong
// forms, surrogates and code points beyond U+10FFFF are not).
std::size_t utf8_sequence(std::string_view s) {
  // Expects s to be non-empty, because byte(0) is read unchecked; every caller passes a suffix
  // that starts inside the text.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(0);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  // The narrowed ranges follow the UTF-8 standard: E0 needs A0..BF (no overlong form), ED needs
  // 80..9F (no surrogate), F0 needs 90..BF and F4 needs 80..8F (nothing beyond U+10FFFF).
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c == 0xE0) n = 3, low = 0xA0;
  else if (c == 0xED) n = 3, high = 0x9F;
  else if (c >= 0xE1 && c <= 0xEF) n = 3;
  else if (c == 0xF0) n = 4, low = 0x90;
  else if (c == 0xF4) n = 4, high = 0x8F;
  else if (c >= 0xF1 && c <= 0xF3) n = 4;
  else return 0;
  if (s.size() < n || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if ((byte(k) & 0xC0) != 0x80) return 0;
  return n;
}

char32_t code_point(std::string_view seq) {
  const auto c = static_cast<unsigned char>(seq[0]);
  // The lead byte keeps 7, 5, 4 or 3 bits, by length; for C3 A9 it keeps 3, and (3 << 6) | 0x29 =
  // 0xE9.
  char32_t v = seq.size() == 1 ? c : seq.size() == 2 ? c & 0x1F : seq.size() == 3 ? c & 0x0F : c & 0x07;
  for (std::size_t k = 1; k < seq.size(); ++k) v = (v << 6) | (static_cast<unsigned char>(seq[k]) & 0x3F);
  return v;
}

std::string code_point_name(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

}  // namespace

bool is_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = utf8_sequence(s.substr(i));
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::optional<std::string> file_text_as_utf8(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
  if (is_utf8(bytes)) return std::string(bytes);
  std::string utf8 = cp932_to_utf8(bytes);
  // A CP932 reading is kept only if converting it back yields exactly the input bytes.
  if (utf8_to_cp932(utf8) != std::optional<std::string>(bytes)) return std::nullopt;
  return utf8;
}

std::optional<std::string> file_text_as_utf8(std::string&& bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return std::move(bytes.erase(0, 3));
  if (is_utf8(bytes)) return std::move(bytes);
  return file_text_as_utf8(std::string_view(bytes));
}

Cp932Word utf8_word_to_cp932(std::string_view utf8) {
  Cp932Word out;
  if (is_utf8(utf8)) out.text = utf8_to_cp932(utf8);
  if (out.text) {
    out.shown = *out.text;
    return out;
  }
  // Character by character, to show the rest and name the first character that fails.
  bool valid = true;
  std::optional<char32_t> lacking;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t n = utf8_sequence(utf8.substr(i));
    // Skips one byte only, so the next byte is tried as the start of a sequence.
    if (n == 0) {
      valid = false;
      out.shown += '?';
      ++i;
      continue;
    }
    const std::string_view seq = utf8.substr(i, n);
    if (const auto c = utf8_to_cp932(seq)) {
      out.shown += *c;
    } else {
      out.shown += '?';
      if (!lacking) lacking = code_point(seq);
    }
    i += n;
  }
  out.problem = !valid ? "is not valid UTF-8 text" : "has a character that CP932 lacks (" + code_point_name(lacking.value_or(0)) + ")";
  return out;
}

}  // namespace zumora::exporter
