#include "fields.h"

namespace zumora {

Fields::Fields(const forms::Form& form) : form_(&form) {
  for (const auto& box : form.boxes) texts_.emplace(std::string(box.name), std::string(box.initial));
}

bool Fields::has(std::string_view box) const { return texts_.find(box) != texts_.end(); }

std::string Fields::label(std::string_view box) const {
  for (const auto& b : form_->boxes)
    if (b.name == box && !b.label.empty()) return std::string(b.label);
  return std::string(box);
}

const std::string& Fields::text(std::string_view box) const {
  static const std::string empty;
  auto it = texts_.find(box);
  return it == texts_.end() ? empty : it->second;
}

bool Fields::set(std::string_view box, std::string text) {
  auto it = texts_.find(box);
  if (it == texts_.end()) return false;
  it->second = std::move(text);
  return true;
}

bool Fields::choose(std::string_view group, int index) {
  for (const auto& g : form_->option_groups) {
    if (g.name != group) continue;
    if (index < 0 || static_cast<std::size_t>(index) >= g.buttons.size()) return false;
    const auto& button = g.buttons[static_cast<std::size_t>(index)];
    if (!g.second_state_box.empty()) set(g.second_state_box, std::string(button.second_value));
    return set(g.state_box, std::string(button.value));
  }
  return false;
}

}  // namespace zumora
