#pragma once
// An element written as words, the same on the command line and in a batch file:
//   DIALOG [BOX=VALUE ...] [--option GROUP=INDEX ...] [--at X,Y] [--angle A] [--button NAME]
//          [--mark AW1 [--mark-side in|out] [--room NAME]]
// and batch files: one element a line in that form, or a JSON array of such strings or of
// objects {"dialog", "fields", "options", "at", "angle", "button", "mark", "mark_side", "room"}.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "request/element_request.h"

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
std::optional<MarkSide> parse_mark_side(std::string_view text);  // in | out

// UTF-8 text -> CP932; none when not representable.
using ToCp932 = std::function<std::optional<std::string>(std::string_view)>;

struct ParsedBatch {
  std::vector<ElementRequest> elements;
  std::string error;  // CP932, with the line or entry it is about
};

ParsedBatch parse_batch(std::string_view utf8, const ToCp932& to_cp932);

// The elements of a batch one at a time, so that a long batch is never held whole as
// requests (a JSON array is read whole, its elements handed over one at a time). The text
// must outlive the reader.
class BatchReader {
 public:
  BatchReader(std::string_view utf8, ToCp932 to_cp932);
  // The next element; none at the end, or at a bad line, which error() then names.
  std::optional<ElementRequest> next();
  // "" or why the batch cannot be drawn (CP932, with the line or entry it is about; "the
  // batch has no elements" once the end is reached without any).
  const std::string& error() const { return error_; }

 private:
  std::optional<ElementRequest> end();

  ToCp932 to_cp932_;
  std::string_view rest_;
  std::size_t line_no_ = 0, given_ = 0;
  bool from_json_ = false;
  std::vector<ElementRequest> json_;
  std::size_t json_next_ = 0;
  std::string error_;
};

// A line split into words at blanks; double quotes group (and are removed), "\" escapes
// a quote or a backslash inside them; "#" at the start of a word begins a comment.
std::optional<std::vector<std::string>> split_words(std::string_view line);

}  // namespace zumora::exporter
