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
  // Every name starts at 0.
  explicit Scope(const std::vector<std::string>& names);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  void set(std::string_view name, double value);
  // The quantity's value; nothing, with why in `error` (ASCII), when it cannot be worked out.
  std::optional<double> value(const Quantity& q, std::string* error);

 private:
  std::map<std::string, double, std::less<>> values_;  // nodes stay put: muParser holds their addresses
  std::unique_ptr<mu::Parser> parser_;
};

// The names every type's expressions may use: its parameters' and options' keys, and `i`.
std::vector<std::string> names_of(const FittingType& type);

}  // namespace zumora::catalogue
