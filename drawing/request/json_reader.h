#pragma once
// A small JSON reader for batch files: objects, arrays, strings, numbers, true/false/null.
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace zumora::exporter::json {

struct Value;
using Array = std::vector<Value>;
using Object = std::vector<std::pair<std::string, Value>>;  // in file order

struct Number {
  double value = 0;
  std::string text;  // as written, for values that are really texts of boxes
};

struct Value {
  std::variant<std::nullptr_t, bool, Number, std::string, std::shared_ptr<Array>, std::shared_ptr<Object>> data;
};

struct Parsed {
  Value value;
  std::string error;  // "" when the text is valid JSON; else where and what
};

Parsed parse(std::string_view utf8);

}  // namespace zumora::exporter::json
