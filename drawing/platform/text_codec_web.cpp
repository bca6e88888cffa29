// The browser's side of the text boundary: the page hands UTF-8 words and reads UTF-8
// messages; CP932 is converted by tables taken from the native build's iconv (cp932_table.py),
// since this C library's iconv knows Shift_JIS but not CP932's extra characters.
#include <algorithm>
#include <cstdint>

#include <cadline/cad.h>
#include "request/text_bytes.h"
#include "platform/text_codec.h"

namespace zumora::exporter {
namespace cp932_table {
extern const std::uint32_t decode[][2];
extern const std::size_t decode_size;
extern const std::uint32_t encode[][2];
extern const std::size_t encode_size;
}  // namespace cp932_table

namespace {

std::optional<std::uint32_t> find(const std::uint32_t (*table)[2], std::size_t size, std::uint32_t key) {
  const auto* end = table + size;
  const auto* it = std::lower_bound(table, end, key, [](const std::uint32_t(&row)[2], std::uint32_t k) { return row[0] < k; });
  if (it == end || (*it)[0] != key) return std::nullopt;
  return (*it)[1];
}

void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | cp >> 6);
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | cp >> 12);
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// One code point of strict UTF-8 (no overlong forms, no surrogates), or none.
std::optional<std::uint32_t> next_code_point(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  std::size_t n;
  std::uint32_t cp, min;
  if (c < 0x80) { ++i; return c; }
  if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; min = 0x80; }
  else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; min = 0x800; }
  else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; min = 0x10000; }
  else return std::nullopt;
  for (std::size_t k = 1; k <= n; ++k) {
    if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) return std::nullopt;
    cp = cp << 6 | (byte(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return std::nullopt;
  i += n + 1;
  return cp;
}

// As the native converter does: a byte that starts no character becomes "?" and the rest goes on.
std::string decode_cp932(std::string_view cp932) {
  std::string out;
  out.reserve(cp932.size() * 3 / 2);
  for (std::size_t i = 0; i < cp932.size();) {
    const auto c = static_cast<unsigned char>(cp932[i]);
    if (const auto one = find(cp932_table::decode, cp932_table::decode_size, c)) {
      append_utf8(out, *one);
      ++i;
      continue;
    }
    if (i + 1 < cp932.size()) {
      const std::uint32_t code = std::uint32_t(c) << 8 | static_cast<unsigned char>(cp932[i + 1]);
      if (const auto two = find(cp932_table::decode, cp932_table::decode_size, code)) {
        append_utf8(out, *two);
        i += 2;
        continue;
      }
    }
    out += '?';
    ++i;
  }
  return out;
}

}  // namespace

void install_text_codecs() { cadline::set_utf8_converter(decode_cp932); }

std::optional<std::string> utf8_to_cp932(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto cp = next_code_point(utf8, i);
    if (!cp) return std::nullopt;
    const auto code = find(cp932_table::encode, cp932_table::encode_size, *cp);
    if (!code) return std::nullopt;
    if (*code > 0xFF) out += static_cast<char>(*code >> 8);
    out += static_cast<char>(*code & 0xFF);
  }
  return out;
}

std::string cp932_to_utf8(std::string_view cp932) { return decode_cp932(cp932); }

// The page's words are UTF-8, as on a Linux terminal.
std::vector<Argument> command_arguments(int argc, char** argv) {
  std::vector<Argument> out;
  for (int i = 1; i < argc; ++i) {
    Argument a{{}, std::filesystem::path(argv[i]), {}, {}};
    Cp932Word w = utf8_word_to_cp932(argv[i]);
    a.text = std::move(w.text);
    a.shown = std::move(w.shown);
    a.problem = std::move(w.problem);
    out.push_back(std::move(a));
  }
  return out;
}

void print(std::FILE* stream, std::string_view cp932) {
  const std::string shown = decode_cp932(cp932);
  std::fwrite(shown.data(), 1, shown.size(), stream);
}

}  // namespace zumora::exporter
