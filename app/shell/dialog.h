#pragma once
// A drawing dialog: its form table and the routine behind each of its drawing buttons.
#include <span>
#include <string_view>

#include "fields.h"
#include "form.h"
#include "steps.h"

namespace zumora {

using RoutineFn = StepList (*)(const Fields&);

struct ButtonRoutine {
  std::string_view button;  // "Command3"
  RoutineFn run;
};

struct Dialog {
  const forms::Form* form;
  std::string_view menu_entry;  // MAIN's "作図" entry that opens it
  std::span<const ButtonRoutine> routines;

  const forms::Button* button(std::string_view name) const;
  // The routine of a button, or nullptr for buttons the frame handles itself.
  RoutineFn routine(std::string_view button) const;
  // The routine of the first button with this role (draw_2000, draw_98, base_point_2000).
  RoutineFn routine(forms::ButtonRole role) const;
};

// Every dialog built so far, in MAIN's menu order.
std::span<const Dialog* const> all_dialogs();
const Dialog* find_dialog(std::string_view name);

}  // namespace zumora
