#pragma once
// The current texts of a dialog's boxes: what every routine reads afresh.
#include <map>
#include <string>
#include <string_view>

#include "form.h"

namespace zumora {

class Fields {
 public:
  // Every box of the form at its initial text.
  explicit Fields(const forms::Form& form);

  // The form the fields belong to (a routine shared by several forms tells them apart by it).
  const forms::Form& form() const { return *form_; }
  bool has(std::string_view box) const;
  // How the user knows the box: its label, or its name when it has none.
  std::string label(std::string_view box) const;
  // The text of a box; a box the form does not have reads as "".
  const std::string& text(std::string_view box) const;
  // False (and nothing changed) when the form has no such box.
  bool set(std::string_view box, std::string text);
  // An option button click: writes its value into the group's state box.
  // False when the form has no such group or index.
  bool choose(std::string_view group, int index);

 private:
  const forms::Form* form_;
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace zumora
