// CP932 -> UTF-8 for the SVG export: iconv where the C library has it (glibc), otherwise a
// converter set by the host (Windows: MultiByteToWideChar), otherwise ASCII only.
#include <memory>

#include "cadline/cad.h"
#include "text.h"

#if !defined(_WIN32)
#include <iconv.h>
#endif

namespace cadline {

namespace {

Utf8Converter g_converter = nullptr;

std::string ascii_only(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      if (detail::is_lead_byte(c)) ++i;
      out += '?';
    }
  }
  return out;
}

#if !defined(_WIN32)
std::string iconv_convert(std::string_view s) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return ascii_only(s);
  std::unique_ptr<void, int (*)(iconv_t)> guard(cd, iconv_close);
  std::string in(s), out(s.size() * 3 + 16, '\0');
  char* src = in.data();
  std::size_t src_left = in.size();
  char* dst = out.data();
  std::size_t dst_left = out.size();
  while (src_left > 0) {
    if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1)) {
      // An invalid byte: show it as "?" and go on after it.
      if (dst_left == 0) break;
      *dst++ = '?';
      --dst_left;
      ++src;
      --src_left;
    }
  }
  out.resize(out.size() - dst_left);
  return out;
}
#endif

}  // namespace

void set_utf8_converter(Utf8Converter converter) { g_converter = converter; }

std::string cp932_to_utf8(std::string_view cp932) {
  if (g_converter) return g_converter(cp932);
#if defined(_WIN32)
  return ascii_only(cp932);
#else
  return iconv_convert(cp932);
#endif
}

}  // namespace cadline
