/*
 * read_csv reads one record per pass of its outer loop and tracks whether the current field is
 * inside quotes; a record ends at the first line break outside quotes. An unclosed quote stops
 * reading and reports the line where that record starts, keeping the records already read.
 */
#include "schedule/csv_records.h"

namespace zumora::schedule {

CsvText read_csv(std::string_view text) {
  CsvText out;
  std::size_t line = 1, i = 0;
  while (i < text.size()) {
    CsvRecord record{line, {}};
    std::string field;
    bool quoted = false, was_quoted = false, ended = false;
    for (; i < text.size() && !ended; ++i) {
      // A carriage return alone ends a line too (old Mac files); before a line feed it is
      // part of the CR LF.
      const bool lone_cr = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
      const char c = lone_cr ? '\n' : text[i];
      if (c == '\n') ++line;
      if (quoted) {
        if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else if (c == '"') {
          quoted = false;
        } else {
          field += c;
        }
      } else if (c == '"' && field.empty() && !was_quoted) {
        // A quote opens only at the start of a field, and only once: in a"b the quote stays as
        // text, and "ab"c gives abc.
        quoted = was_quoted = true;
      } else if (c == ',') {
        record.fields.push_back(std::move(field));
        field.clear();
        was_quoted = false;
      } else if (c == '\n') {
        ended = true;
      } else if (c != '\r') {
        field += c;
      }
    }
    if (quoted) {
      out.error = "line " + std::to_string(record.line) + ": a double quote is not closed";
      return out;
    }
    record.fields.push_back(std::move(field));
    bool blank = true;
    for (const auto& f : record.fields)
      if (f.find_first_not_of(" \t") != std::string::npos) blank = false;
    if (!blank) out.records.push_back(std::move(record));
  }
  return out;
}

}  // namespace zumora::schedule
