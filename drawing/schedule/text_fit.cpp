/*
 * Measures CP932 text in multiples of the text height and breaks texts into lines that fit a
 * width. fit_lines walks each text one character at a time, with char_size keeping a lead byte and
 * its trail byte together. It starts a new line when the next character would overflow, keeps only
 * `max_lines` lines, and shortens the last one until the ellipsis fits after it.
 */
#include "schedule/text_fit.h"

#include "shell/template_text.h"

namespace zumora::schedule {
namespace {

constexpr double single_byte = 0.6, double_byte = 1.0;
constexpr std::string_view ellipsis = "…";

std::size_t char_size(std::string_view s, std::size_t i) {
  // A lead byte at the string's end counts as one byte, so a walk never reads past the string.
  return is_cp932_lead(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

}  // namespace

double text_width(std::string_view s, double height) {
  double w = 0;
  for (std::size_t i = 0; i < s.size(); i += char_size(s, i)) w += (char_size(s, i) == 2 ? double_byte : single_byte) * height;
  return w;
}

FittedLines fit_lines(const std::vector<std::string>& texts, double height, double width, std::size_t max_lines) {
  FittedLines out;
  for (const auto& text : texts) {
    std::string line;
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t n = char_size(text, i);
      const std::string_view ch(text.data() + i, n);
      // An empty line always takes the character, so a character wider than `width` still gets a
      // line of its own.
      if (!line.empty() && text_width(line, height) + text_width(ch, height) > width) {
        out.lines.push_back(std::move(line));
        line.clear();
        if (ch == " ") {  // a break at a blank takes the blank
          i += n;
          continue;
        }
      }
      line += ch;
      i += n;
    }
    if (!line.empty()) out.lines.push_back(std::move(line));
  }
  if (out.lines.size() > max_lines) {
    out.lines.resize(max_lines);
    out.cut = true;
    if (max_lines == 0) return out;
    std::string& last = out.lines.back();
    // Whole characters are dropped from the end, one per pass, by finding where the last one
    // starts; if the line runs out, the ellipsis stands alone.
    while (!last.empty() && text_width(last, height) + text_width(ellipsis, height) > width) {
      std::size_t start = 0, i = 0;
      while (i < last.size()) {
        start = i;
        i += char_size(last, i);
      }
      last.resize(start);
    }
    last += ellipsis;
  }
  return out;
}

}  // namespace zumora::schedule
