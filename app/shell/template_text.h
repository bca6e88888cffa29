#pragma once
// Command templates written as the drafting rules write them: "LINE @{W},[Text2] @0,{-D} ".
//   {name}   the number text of the value bound to `name` (names are the expressions
//            themselves, e.g. "-D", "D/2+20", so a template reads like its rule);
//   [TextN]  the text of box TextN (or the form bound for it, see Bindings::insert_as);
//   anything else, spaces and "\r" included, is sent as it stands.
// Templates are CP932 byte strings; the two bytes of a double-byte character are skipped
// together so a trail byte equal to "[" or "{" is never taken for a placeholder.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zumora {

class Fields;

class Bindings {
 public:
  Bindings& set(std::string name, double value);
  // What [box] inserts instead of the box's text.
  Bindings& insert_as(std::string box, std::string text);

  const double* value(std::string_view name) const;
  const std::string* inserted(std::string_view box) const;

 private:
  // Flat lists searched in turn: a routine binds a few dozen names at most, and a node of a
  // map for every value cost an allocation each, thousands in a batch.
  std::vector<std::pair<std::string, double>> values_;
  std::vector<std::pair<std::string, std::string>> inserts_;
};

struct Expansion {
  std::string text;   // the command string, when error is empty
  std::string error;  // CP932 message for the user
  // The box whose text went in at the greatest length, to name when the command is too long.
  std::string longest_box;
  std::size_t longest_box_bytes = 0;
  bool ok() const { return error.empty(); }
};

// True for a CP932 lead byte (the first of a double-byte character).
bool is_cp932_lead(unsigned char byte);

Expansion expand(std::string_view tmpl, const Bindings& bindings, const Fields& fields);

}  // namespace zumora
