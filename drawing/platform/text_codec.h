#pragma once
// The boundary between the system's CP932 texts and the outside: command-line arguments and
// terminal output in the terminal's encoding (UTF-8 on Linux, the ANSI/console code page on
// Windows), files for other programs in UTF-8. One implementation per platform.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumora::exporter {

// Sets up the converters the exports need (the SVG's UTF-8 text on Windows).
void install_text_codecs();

std::optional<std::string> utf8_to_cp932(std::string_view utf8);  // none: not representable
std::string cp932_to_utf8(std::string_view cp932);

struct Argument {
  std::optional<std::string> text;  // CP932; none when it is not valid text or has characters CP932 lacks
  std::filesystem::path path;       // the same argument as a file name, unconverted
  std::string shown;                // CP932 for messages, "?" where a character cannot be shown
  std::string problem;              // why there is no text ("is not valid UTF-8 text", ...)
};
std::vector<Argument> command_arguments(int argc, char** argv);

// Writes CP932 text for a person to read on this terminal.
void print(std::FILE* stream, std::string_view cp932);

}  // namespace zumora::exporter
