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

// A value so near zero that it is written with hundreds of zeros makes a command too long to
// send: the refusal names the box it came from, whose own text is short.
TEST(RefusedValues, ANumberTooNearZeroToWriteNamesItsBox) {
  int named = 0;
  for (const Dialog* d : all_dialogs()) {
    for (const forms::Button& button : d->form->buttons) {
      if (!is_routine_button(button.role)) continue;
      for (const forms::TextBox& box : d->form->boxes) {
        if (box.hidden) continue;
        for (const char* value : {"1e-320", "-1e-300"}) {
          Fields fields(*d->form);
          fields.set(box.name, value);
          const StepList list = d->routine(button.name)(fields);
          if (!list.stopped() || list.error.find("バイト") == std::string::npos) continue;
          ++named;
          EXPECT_EQ(list.error.find(fields.label(box.name) + " の「" + value + "」"), 0u)
              << d->form->name << " " << button.name << " " << box.name << "=" << value << ": " << list.error;
        }
      }
    }
  }
  EXPECT_GT(named, 0) << "a tiny W makes some command too long";
}

}  // namespace
}  // namespace zumora
