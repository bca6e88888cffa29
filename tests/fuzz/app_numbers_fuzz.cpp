// Numbers in both directions: box texts read as numbers (leading part, whole text, as typed)
// and values written as command-line text, which must read back as the same value.
#include <cmath>
#include <cstring>
#include <string>

#include "fuzz_input.h"
#include "orvessa/command_helpers.h"
#include "shell/field_read.h"
#include "shell/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)zumora::numeric_read(text);
  (void)orvessa::read_number(text);
  if (const auto whole = zumora::text_to_number(text)) {
    FUZZ_CHECK(std::isfinite(*whole));
    const std::string typed = zumora::number_as_typed(text);
    FUZZ_CHECK(typed.find_first_of(" ,") == std::string::npos);
    const auto again = zumora::text_to_number(typed);
    FUZZ_CHECK(again && *again == *whole);
  }

  // The first eight bytes as a double (every bit pattern, NaN and infinities included).
  double value = 0;
  if (size > 0) std::memcpy(&value, data, size < sizeof value ? size : sizeof value);
  const std::string written = zumora::number_text(value);
  if (!std::isfinite(value)) {
    FUZZ_CHECK(written.empty());
    return 0;
  }
  FUZZ_CHECK(!written.empty() && written.find_first_not_of("-.0123456789") == std::string::npos);
  FUZZ_CHECK(written != "-0" && written.back() != '.');
  const auto back = zumora::text_to_number(written);
  if (!back) {
    // Only the top of the range: 15 significant digits of a value beyond the largest
    // 15-digit decimal below DBL_MAX round up past DBL_MAX, and that text reads as out of
    // range (refused, as any box holding it would be), never as some other number.
    FUZZ_CHECK(std::fabs(value) > 1.79769313486231e308);
    FUZZ_CHECK(std::isinf(zumora::numeric_read(written)));
    return 0;
  }
  FUZZ_CHECK(std::fabs(*back - value) <= 1e-14 * std::fabs(value) + 1e-300);
  FUZZ_CHECK(zumora::numeric_read(written) == *back);
  return 0;
}
