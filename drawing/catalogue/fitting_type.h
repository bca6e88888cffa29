#pragma once
// A fitting type of the catalogue as its file defines it: sizes and parameters with their
// labels, defaults and limits, option groups, checks, and the shapes of each view written as
// expressions of those names. Texts are CP932 (read from UTF-8 files); expressions ASCII.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zumora::catalogue {

// Where something stands in its file, for messages: "FILE:LINE:COLUMN".
struct Place {
  std::filesystem::path file;
  std::size_t line = 0, column = 0;
};

// A number as written: a constant, or an expression of the type's names.
struct Quantity {
  double constant = 0;
  std::string expression;  // empty: the constant
  Place place;
};

struct PointQ {
  Quantity x, y;
};

struct Parameter {
  std::string key;    // "W", "P": the name expressions and `KEY=VALUE` use
  std::string label;  // "Ｗ：有効幅"
  double initial = 0, min = 0, max = 0;
  bool integer = false;  // a count (leaves, bars)
};

struct Option {
  std::string key;    // "swing": its value in expressions is the chosen index
  std::string label;  // "開き表現"
  std::vector<std::string> choices;
  int initial = 0;
};

// A condition the values must meet, with what the user is told otherwise.
struct Check {
  Quantity condition;  // non-zero: met
  std::string message;
};

enum class ShapeKind { line, arc, circle, text };

struct Shape {
  ShapeKind kind = ShapeKind::line;
  std::string layer;       // a layer role ("frame") or a layer menu path
  Quantity when;           // drawn where non-zero (default 1)
  Quantity repeat;         // drawn this many times, `i` counting from 0 (default 1)
  std::vector<PointQ> points;  // line: two or more (a chain); arc and circle: the centre
  Quantity radius, start, sweep;  // arc: degrees, counter-clockwise from start
  Quantity height, angle;         // text
  std::string text, align;        // text: CP932; align as TEXT's J option ("M", "BL", ...)
  Place place;
};

enum class ViewKind { plan100, plan50, elevation };
inline constexpr const char* view_names[] = {"plan100", "plan50", "elevation"};

struct View {
  ViewKind kind = ViewKind::plan100;
  std::vector<Shape> shapes;
};

enum class FittingKind { door, window, opening };
inline constexpr const char* fitting_kind_names[] = {"door", "window", "opening"};

struct FittingType {
  std::string id;        // ASCII
  std::string name;      // "引違い戸"
  FittingKind kind = FittingKind::door;
  std::string operation;  // 開閉形式 for schedules ("引違い"), may be empty
  std::vector<Parameter> parameters;  // W, H and D first, then the type's own
  std::vector<Option> options;
  std::vector<Check> checks;
  std::vector<View> views;
  std::filesystem::path file;  // where it was read from

  const View* view(ViewKind kind) const;
  const Parameter* parameter(std::string_view key) const;
};

}  // namespace zumora::catalogue
