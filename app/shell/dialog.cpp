/*
 * Looks up a dialog's buttons, routines and converters by linear search over its tables, returning
 * nullptr when nothing matches. The role lookup walks the form's buttons in order and returns the
 * first one whose name also has a routine, so a button with that role but no routine is skipped.
 */
#include "dialog.h"

namespace zumora {

const forms::Button* Dialog::button(std::string_view name) const {
  for (const auto& b : form->buttons)
    if (b.name == name) return &b;
  return nullptr;
}

RoutineFn Dialog::routine(std::string_view name) const {
  for (const auto& r : routines)
    if (r.button == name) return r.run;
  return nullptr;
}

RoutineFn Dialog::routine(forms::ButtonRole role) const {
  for (const auto& b : form->buttons)
    if (b.role == role)
      if (RoutineFn run = routine(b.name)) return run;
  return nullptr;
}

ConvertFn Dialog::converter(std::string_view name) const {
  for (const auto& c : converters)
    if (c.button == name) return c.run;
  return nullptr;
}

const Dialog* find_dialog(std::string_view name) {
  for (const Dialog* d : all_dialogs())
    if (d->form->name == name) return d;
  return nullptr;
}

}  // namespace zumora
