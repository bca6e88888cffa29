#pragma once
// Runs a dialog's button routine on its defaults with a few boxes changed, for table tests.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/dialog.h"
#include "shell/fields.h"

namespace zumora::test {

struct Entry {
  std::string box;
  std::string text;
};

inline StepList run_button(std::string_view dialog, std::string_view button,
                           const std::vector<Entry>& entries, bool designated_layers) {
  const Dialog* d = find_dialog(dialog);
  EXPECT_NE(d, nullptr) << dialog;
  if (!d) return {};
  Fields fields(*d->form);
  // The layer mode changes only through its option button (in the frame captioned
  // "LAYER"), as in the dialog.
  std::string_view layer_group;
  for (const auto& g : d->form->option_groups)
    if (g.frame_caption == "LAYER") layer_group = g.name;
  EXPECT_TRUE(fields.choose(layer_group, designated_layers ? 1 : 0));
  for (const auto& e : entries) EXPECT_TRUE(fields.set(e.box, e.text)) << e.box;
  const RoutineFn run = d->routine(button);
  EXPECT_NE(run, nullptr) << button;
  return run ? run(fields) : StepList{};
}

}  // namespace zumora::test
