#pragma once
// Texts that come from outside as bytes: batch files and lists in UTF-8 or Shift-JIS, and
// command-line words in UTF-8, turned into the system's CP932 with a clear reason when they
// cannot be.
#include <optional>
#include <string>
#include <string_view>

namespace zumora::exporter {

bool is_utf8(std::string_view bytes);

// A file's text in UTF-8: as it is when it is UTF-8 (a byte order mark dropped), else read
// as Shift-JIS (CP932). None when it is neither.
std::optional<std::string> file_text_as_utf8(std::string_view bytes);
// The same, taking the bytes over where they are UTF-8 already (a large file is not held twice).
std::optional<std::string> file_text_as_utf8(std::string&& bytes);

// A word given in UTF-8 as CP932.
struct Cp932Word {
  std::optional<std::string> text;  // none when it is not UTF-8 or has a character CP932 lacks
  std::string shown;                // CP932 for messages, "?" where a character cannot be shown
  std::string problem;              // why there is no text: "is not valid UTF-8 text", ...
};
Cp932Word utf8_word_to_cp932(std::string_view utf8);

}  // namespace zumora::exporter
