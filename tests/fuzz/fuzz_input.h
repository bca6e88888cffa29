#pragma once
// Helpers shared by the fuzz targets: an input split into texts, and a check that ends the
// run (libFuzzer then keeps the input as a finding).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace fuzz {

// Fields of one input are separated by byte 0x01, a byte none of the parsers gives a meaning,
// so the corpus files stay readable and a mutation can move text between fields.
inline constexpr char kSeparator = '\x01';

inline std::vector<std::string_view> fields(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> out;
  while (out.size() + 1 < count) {
    const std::size_t at = rest.find(kSeparator);
    if (at == std::string_view::npos) break;
    out.push_back(rest.substr(0, at));
    rest.remove_prefix(at + 1);
  }
  out.push_back(rest);
  out.resize(count);
  return out;
}

[[noreturn]] inline void check_failed(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
  std::abort();
}

}  // namespace fuzz

#define FUZZ_CHECK(cond) ((cond) ? (void)0 : ::fuzz::check_failed(#cond, __FILE__, __LINE__))
