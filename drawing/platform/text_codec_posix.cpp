/*
 * Converts between CP932 and the terminal's encoding, using iconv for that. The terminal's code
 * set is read once from the environment's locale. Arguments go from that code set to UTF-8, then
 * to CP932 through utf8_word_to_cp932. Printing converts CP932 to the terminal's code set and
 * falls back to UTF-8.
 */
#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <memory>

#include <cadline/cad.h>
#include "request/text_bytes.h"
#include "platform/text_codec.h"

namespace zumora::exporter {
namespace {

// The terminal's encoding; the C locale's ASCII is taken as UTF-8, which every ASCII text is.
std::string terminal_codeset() {
  // The environment's locale is set only long enough to read its code set, then put back to "C"
  // for the rest of the program.
  std::setlocale(LC_CTYPE, "");
  std::string set = nl_langinfo(CODESET);
  std::setlocale(LC_CTYPE, "C");
  // With no locale set, glibc reports "ANSI_X3.4-1968", and that is taken as UTF-8.
  if (set.empty() || set == "ANSI_X3.4-1968" || set == "ASCII") return "UTF-8";
  return set;
}

const std::string& terminal() {
  static const std::string set = terminal_codeset();
  return set;
}

std::optional<std::string> convert(const char* to, const char* from, std::string_view text) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::unique_ptr<void, int (*)(iconv_t)> guard(cd, iconv_close);
  // Output room is four bytes per input byte plus 16, so 10 bytes get 56. Any iconv error,
  // including running out of room, gives none.
  std::string in(text), out(text.size() * 4 + 16, '\0');
  char* src = in.data();
  std::size_t src_left = in.size();
  char* dst = out.data();
  std::size_t dst_left = out.size();
  if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1)) return std::nullopt;
  // The call with no input writes any bytes that end a shift state.
  if (iconv(cd, nullptr, nullptr, &dst, &dst_left) == static_cast<std::size_t>(-1)) return std::nullopt;
  out.resize(out.size() - dst_left);
  return out;
}

}  // namespace

void install_text_codecs() {}  // iconv is built into the C library here

std::optional<std::string> utf8_to_cp932(std::string_view utf8) {
  // ASCII is the same bytes in both (a batch is mostly ASCII): no converter to open.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(utf8);
  return convert("CP932", "UTF-8", utf8);
}

std::string cp932_to_utf8(std::string_view cp932) { return cadline::cp932_to_utf8(cp932); }

std::vector<Argument> command_arguments(int argc, char** argv) {
  std::vector<Argument> out;
  for (int i = 1; i < argc; ++i) {
    Argument a{{}, std::filesystem::path(argv[i]), {}, {}};
    // On a UTF-8 terminal the bytes are taken as they are. Otherwise a failed conversion leaves
    // the text empty and shows "?".
    const auto utf8 = terminal() == "UTF-8" ? std::optional<std::string>(argv[i]) : convert("UTF-8", terminal().c_str(), argv[i]);
    if (utf8) {
      Cp932Word w = utf8_word_to_cp932(*utf8);
      a.text = std::move(w.text);
      a.shown = std::move(w.shown);
      a.problem = std::move(w.problem);
    } else {
      a.shown = "?";
      a.problem = "is not valid " + terminal() + " text";
    }
    out.push_back(std::move(a));
  }
  return out;
}

void print(std::FILE* stream, std::string_view cp932) {
  // Where the terminal's code set cannot take the text, UTF-8 is written instead.
  const auto text = convert(terminal().c_str(), "CP932", cp932);
  const std::string shown = text ? *text : cp932_to_utf8(cp932);
  std::fwrite(shown.data(), 1, shown.size(), stream);
}

}  // namespace zumora::exporter
