/*
 * Evaluates catalogue quantities with muParser over a fixed set of named variables that a Scope
 * holds. The constructor fixes the names at 0, set() changes their values in place, and value()
 * evaluates a quantity against whatever values were last set. Each parser reads the variables
 * through addresses into values_, so nothing is rebound between set() and value(). The file also
 * lists a type's names and finds a type's views and parameters.
 */
#include "catalogue/expression.h"

#include <cmath>

#include <muParser.h>

#include "shell/routine.h"

namespace zumora::catalogue {

Scope::Scope(const std::vector<std::string>& names, Parsing parsing) : parsing_(parsing) {
  // try_emplace keeps one variable when a name is listed twice.
  for (const auto& n : names) values_.try_emplace(n, 0.0);
  // A kept scope builds no parser here; parser_for builds one for each distinct expression the
  // first time it is asked for.
  if (parsing_ == Parsing::one_off) parser_ = new_parser();
}

Scope::~Scope() = default;

std::unique_ptr<mu::Parser> Scope::new_parser() {
  auto parser = std::make_unique<mu::Parser>();
  // Binds each parser to the map's own doubles, so a later set() is seen by every parser without
  // parsing again.
  for (auto& [name, value] : values_) parser->DefineVar(name, &value);
  return parser;
}

mu::Parser& Scope::parser_for(const std::string& expression) {
  if (parsing_ == Parsing::one_off) {
    parser_->SetExpr(expression);
    return *parser_;
  }
  auto it = kept_.find(expression);
  if (it == kept_.end()) {
    it = kept_.emplace(expression, new_parser()).first;
    it->second->SetExpr(expression);
  }
  return *it->second;
}

void Scope::set(std::string_view name, double value) {
  // A name the scope was not built with is ignored rather than added, since no parser holds its
  // address.
  if (auto it = values_.find(name); it != values_.end()) it->second = value;
}

std::optional<double> Scope::value(const Quantity& q, std::string* error) {
  // A quantity without an expression is its constant, and no parser is involved.
  if (q.expression.empty()) return q.constant;
  if (q.expression.size() > max_expression_length) {
    if (error) *error = "the expression is longer than " + std::to_string(max_expression_length) + " characters";
    return std::nullopt;
  }
  try {
    const double v = parser_for(q.expression).Eval();
    // NaN, infinities and magnitudes of at least max_drawing_number are refused with a message,
    // just as parse errors are.
    if (!std::isfinite(v) || std::abs(v) >= max_drawing_number) {
      if (error) *error = "\"" + q.expression + "\" gives no number of drawing size";
      return std::nullopt;
    }
    return v;
  } catch (const mu::Parser::exception_type& e) {
    kept_.erase(q.expression);  // parsed afresh next time, as a one-off parser would be
    if (error) *error = "\"" + q.expression + "\": " + e.GetMsg();
    return std::nullopt;
  }
}

std::vector<std::string> names_of(const FittingType& type) {
  // `i` is the repeat counter of shapes; like every other name it starts at 0 in a Scope.
  std::vector<std::string> names{"i"};
  for (const auto& p : type.parameters) names.push_back(p.key);
  for (const auto& o : type.options) names.push_back(o.key);
  return names;
}

// The first view of that kind, or null when the type has none; parameter() below scans the same
// way by key.
const View* FittingType::view(ViewKind k) const {
  for (const auto& v : views)
    if (v.kind == k) return &v;
  return nullptr;
}

const Parameter* FittingType::parameter(std::string_view key) const {
  for (const auto& p : parameters)
    if (p.key == key) return &p;
  return nullptr;
}

}  // namespace zumora::catalogue
