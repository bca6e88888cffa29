#pragma once
// A drawing dialog: its form table and the routine behind each of its drawing buttons.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fields.h"
#include "form.h"
#include "steps.h"

namespace zumora {

using RoutineFn = StepList (*)(const Fields&);

struct ButtonRoutine {
  std::string_view button;  // "Command3"
  RoutineFn run;
};

// What a converter button (role convert) writes, box by box in this order. A refused
// conversion writes nothing and says why (CP932, for a message box).
struct BoxWrite {
  std::string_view box;
  std::string text;
  bool operator==(const BoxWrite&) const = default;
};

struct Conversion {
  std::vector<BoxWrite> writes;
  std::string error;
  bool refused() const { return !error.empty(); }
};

using ConvertFn = Conversion (*)(const Fields&);

struct ButtonConverter {
  std::string_view button;
  ConvertFn run;
};

struct Dialog {
  const forms::Form* form;
  std::string_view menu_entry;  // MAIN's "作図" entry that opens it
  std::span<const ButtonRoutine> routines;
  std::span<const ButtonConverter> converters = {};

  const forms::Button* button(std::string_view name) const;
  // The routine of a button, or nullptr for buttons the frame handles itself.
  RoutineFn routine(std::string_view button) const;
  // The routine of the first button with this role (draw_2000, draw_98, base_point_2000).
  RoutineFn routine(forms::ButtonRole role) const;
  // The converter of a button, or nullptr.
  ConvertFn converter(std::string_view button) const;
};

// Every dialog built so far, in MAIN's menu order.
std::span<const Dialog* const> all_dialogs();
const Dialog* find_dialog(std::string_view name);

}  // namespace zumora
