#pragma once
// What the 1/100 plan stream tests share: the layer paths and snap commands as the drafting
// rules write them, the layer step in either layer mode, a step list put together from
// pieces, and a table of cases run through one button of a dialog.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "dialog_cases.h"
#include "step_builders.h"

namespace zumora::test {

inline const std::string section = "LAYER 表示|建　具|建具/断面線";
inline const std::string outline = "LAYER 表示|建　具|建具/姿線・開き勝手";
inline const std::string arrow = "LAYER 表示|建　具|開き勝手　(矢印他）";
inline const std::string osnap_off = "-OSNAP OFF ";
inline const std::string osnap_back = "-OSNAP END,MID,INT,CEN,NOD,INS,PER ";

// The layer step and its pause as the routine sends them in either layer mode.
inline std::vector<Step> layer(bool designated, const std::string& path) {
  if (designated) return {menu(path), pause};
  return {pause};
}

// A step list from pieces: single steps and layer steps.
inline StepList list(std::initializer_list<std::vector<Step>> pieces, std::string error = {}) {
  StepList out{{}, std::move(error)};
  for (const auto& piece : pieces) out.steps.insert(out.steps.end(), piece.begin(), piece.end());
  return out;
}

struct Case {
  const char* name;
  std::vector<Entry> entries;
  bool designated;
  StepList expected;
};

inline void check(const char* dialog, const char* button, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StepList actual = run_button(dialog, button, c.entries, c.designated);
    EXPECT_EQ(dump(actual), dump(c.expected));
    EXPECT_EQ(actual.stopped(), c.expected.stopped());
  }
}

}  // namespace zumora::test
