// Every dialog, every draw button: a box value the routine refuses sends none of the
// element's commands (the routine is checked whole before its first command goes out).
#include <gtest/gtest.h>

#include <string>

#include "shell/dialog.h"
#include "shell/fields.h"

namespace zumora {
namespace {

using forms::ButtonRole;

bool is_routine_button(ButtonRole role) {
  return role == ButtonRole::draw_98 || role == ButtonRole::draw_2000 || role == ButtonRole::base_point_2000;
}

TEST(RefusedValues, ARefusedRoutineSendsNothingAfterAcActive) {
  const std::string overflowing[] = {"1e308", "1e400", "-1e308", std::string(10000, '9'), "9.9e307"};
  int refusals = 0;
  for (const Dialog* d : all_dialogs()) {
    for (const forms::Button& button : d->form->buttons) {
      if (!is_routine_button(button.role)) continue;
      for (const forms::TextBox& box : d->form->boxes) {
        if (box.hidden) continue;  // state fields are set by the option buttons
        for (const std::string& value : overflowing) {
          Fields fields(*d->form);
          fields.set(box.name, value);
          const StepList list = d->routine(button.name)(fields);
          if (!list.stopped()) continue;
          ++refusals;
          for (const Step& step : list.steps)
            EXPECT_TRUE(step.kind == StepKind::activate || step.kind == StepKind::pause)
                << d->form->name << " " << button.name << " " << box.name << "=" << value.substr(0, 12) << ": "
                << dump(list);
        }
      }
    }
  }
  EXPECT_GT(refusals, 0) << "the values above are refused somewhere";
}

}  // namespace
}  // namespace zumora
