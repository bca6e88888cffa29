#include "catalogue/expression.h"

#include <cmath>

#include <muParser.h>

#include "shell/routine.h"

namespace zumora::catalogue {

Scope::Scope(const std::vector<std::string>& names) : parser_(std::make_unique<mu::Parser>()) {
  for (const auto& n : names) {
    auto [it, fresh] = values_.try_emplace(n, 0.0);
    if (fresh) parser_->DefineVar(n, &it->second);
  }
}

Scope::~Scope() = default;

void Scope::set(std::string_view name, double value) {
  if (auto it = values_.find(name); it != values_.end()) it->second = value;
}

std::optional<double> Scope::value(const Quantity& q, std::string* error) {
  if (q.expression.empty()) return q.constant;
  if (q.expression.size() > max_expression_length) {
    if (error) *error = "the expression is longer than " + std::to_string(max_expression_length) + " characters";
    return std::nullopt;
  }
  try {
    parser_->SetExpr(q.expression);
    const double v = parser_->Eval();
    if (!std::isfinite(v) || std::abs(v) >= max_drawing_number) {
      if (error) *error = "\"" + q.expression + "\" gives no number of drawing size";
      return std::nullopt;
    }
    return v;
  } catch (const mu::Parser::exception_type& e) {
    if (error) *error = "\"" + q.expression + "\": " + e.GetMsg();
    return std::nullopt;
  }
}

std::vector<std::string> names_of(const FittingType& type) {
  std::vector<std::string> names{"i"};
  for (const auto& p : type.parameters) names.push_back(p.key);
  for (const auto& o : type.options) names.push_back(o.key);
  return names;
}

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
