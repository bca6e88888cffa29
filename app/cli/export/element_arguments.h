#pragma once
// An element written as words, the same on the command line and in a batch file:
//   DIALOG [BOX=VALUE ...] [--option GROUP=INDEX ...] [--at X,Y] [--angle A] [--button NAME]
// and batch files: one element a line in that form, or a JSON array of such strings or of
// objects {"dialog", "fields", "options", "at", "angle", "button"}.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "element_request.h"

namespace zumora::exporter {

struct ParsedElement {
  ElementRequest request;
  std::string error;  // CP932
};

// Words are CP932. Options may be written "--at X,Y" or "--at=X,Y".
ParsedElement parse_element(const std::vector<std::string>& words);

std::optional<double> parse_number(std::string_view text);   // whole text, finite
std::optional<cadline::Point> parse_point(std::string_view text);  // "X,Y"
std::optional<Flow> parse_flow(std::string_view text);        // lt98 | lt2000

// UTF-8 text -> CP932; none when not representable.
using ToCp932 = std::function<std::optional<std::string>(std::string_view)>;

struct ParsedBatch {
  std::vector<ElementRequest> elements;
  std::string error;  // CP932, with the line or entry it is about
};

ParsedBatch parse_batch(std::string_view utf8, const ToCp932& to_cp932);

// A line split into words at blanks; double quotes group (and are removed), "\" escapes
// a quote or a backslash inside them; "#" at the start of a word begins a comment.
std::optional<std::vector<std::string>> split_words(std::string_view line);

}  // namespace zumora::exporter
