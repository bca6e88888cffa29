#pragma once
// Floating-point std::to_chars and std::from_chars for the browser build: the libc++ of
// Debian's emscripten (3.1.6) has only the integer ones. Put in front of every unit of that
// build (-include). The work is done by zumora::compat's functions, which compile natively
// too, so that a native test holds them to libstdc++'s text byte for byte (the page's bytes
// are compared with zumora-cli's in tests/web).
#include <charconv>

namespace zumora::compat {

std::to_chars_result to_chars(char* first, char* last, double value);
std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format fmt);
std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format fmt, int precision);
std::from_chars_result from_chars(const char* first, const char* last, double& value,
                                  std::chars_format fmt = std::chars_format::general);

}  // namespace zumora::compat

#if defined(__EMSCRIPTEN__)
namespace std {

inline to_chars_result to_chars(char* first, char* last, double value) {
  return zumora::compat::to_chars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt) {
  return zumora::compat::to_chars(first, last, value, fmt);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt, int precision) {
  return zumora::compat::to_chars(first, last, value, fmt, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format fmt = chars_format::general) {
  return zumora::compat::from_chars(first, last, value, fmt);
}

}  // namespace std
#endif
