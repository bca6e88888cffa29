#pragma once
// Records of a CSV text (RFC 4180: "," between fields, double quotes around a field that holds
// a comma, a quote ("" inside) or a line break), each with the line it starts on. Lines end
// with LF, CR LF or CR alone (a CR alone inside quotes becomes LF).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zumora::schedule {

struct CsvRecord {
  std::size_t line = 0;  // 1-based line of the text where the record starts
  std::vector<std::string> fields;
};

struct CsvText {
  std::vector<CsvRecord> records;  // blank lines left out
  std::string error;               // an unterminated quote, with its line
};

CsvText read_csv(std::string_view text);

}  // namespace zumora::schedule
