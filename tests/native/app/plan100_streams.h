#pragma once
// What the 1/100 plan stream tests share: the layer paths as the drafting rules write them
// and a table of cases run through one button of a dialog (layer steps, snap commands and
// step lists from pieces come from run_routine.h, as for the other groups).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "dialog_cases.h"
#include "run_routine.h"
#include "step_builders.h"

#include <optional>

#include "shell/routine.h"

namespace zumora::test {

inline const std::string section = "LAYER 表示|建　具|建具/断面線";
inline const std::string outline = "LAYER 表示|建　具|建具/姿線・開き勝手";
inline const std::string arrow = "LAYER 表示|建　具|開き勝手　(矢印他）";

struct Case {
  const char* name;
  std::vector<Entry> entries;
  bool designated;
  StepList expected;
  // Read as zumora-cli --lenient reads (what is no number as the number it begins with, a
  // size of 0 drawn as given); read as typed, the routine must stop before the first command.
  bool lenient = false;
};

inline void check(const char* dialog, const char* button, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<LenientNumberReading> lenient;
    if (c.lenient) {
      const StepList as_typed = run_button(dialog, button, c.entries, c.designated);
      EXPECT_TRUE(as_typed.stopped());
      for (const Step& s : as_typed.steps) EXPECT_EQ(s.kind, StepKind::activate) << s.text;
      lenient.emplace();
    }
    const StepList actual = run_button(dialog, button, c.entries, c.designated);
    EXPECT_EQ(dump(actual), dump(c.expected));
    EXPECT_EQ(actual.stopped(), c.expected.stopped());
  }
}

}  // namespace zumora::test
