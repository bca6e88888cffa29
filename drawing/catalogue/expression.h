#pragma once
// The expressions of catalogue files ("W/2-D", "i*W/n", "swing==0"), evaluated by muParser
// over the names a type defines. An expression has no loops, calls or definitions of its own,
// so every evaluation ends; a result that is not a finite number of drawing size is refused.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/fitting_type.h"

namespace mu {
class Parser;
}

namespace zumora::catalogue {

inline constexpr std::size_t max_expression_length = 500;

class Scope {
 public:
  // One-off: each expression is parsed whenever its value is asked for (a file's check).
  // Kept: each expression's parsed form is kept for the next time, bound to the same names,
  // so that a scope drawing the same view again only evaluates (a dialog's drawings).
  enum class Parsing { one_off, kept };
  // Every name starts at 0.
  explicit Scope(const std::vector<std::string>& names, Parsing parsing = Parsing::one_off);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  void set(std::string_view name, double value);
  // The quantity's value; nothing, with why in `error` (ASCII), when it cannot be worked out.
  std::optional<double> value(const Quantity& q, std::string* error);

 private:
  mu::Parser& parser_for(const std::string& expression);
  std::unique_ptr<mu::Parser> new_parser();

  std::map<std::string, double, std::less<>> values_;  // nodes stay put: muParser holds their addresses
  Parsing parsing_;
  std::unique_ptr<mu::Parser> parser_;  // one-off
  std::map<std::string, std::unique_ptr<mu::Parser>, std::less<>> kept_;  // by expression
};

// The names every type's expressions may use: its parameters' and options' keys, and `i`.
std::vector<std::string> names_of(const FittingType& type);

}  // namespace zumora::catalogue
