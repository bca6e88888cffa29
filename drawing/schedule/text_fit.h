#pragma once
// Texts fitted to the width they have on the sheet. Widths are those of the CAD's fixed-pitch
// Japanese font: a double-byte character one text height wide, a single-byte one a little
// over half of it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zumora::schedule {

double text_width(std::string_view cp932, double height);

struct FittedLines {
  std::vector<std::string> lines;  // CP932
  bool cut = false;                // the last line ends in "…": more did not fit
};

// Breaks the texts (each one starting a new line) into at most `max_lines` lines of at most
// `width`, whole characters only.
FittedLines fit_lines(const std::vector<std::string>& texts, double height, double width, std::size_t max_lines);

}  // namespace zumora::schedule
