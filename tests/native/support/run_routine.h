#pragma once
// Runs a button's routine on the dialog's defaults after some option clicks and typed boxes,
// and builds expected step lists from pieces.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "shell/dialog.h"
#include "shell/fields.h"
#include "step_builders.h"

namespace zumora::test {

struct Click {
  std::string group;
  int index;
};

struct Typed {
  std::string box;
  std::string text;
};

inline Fields fields_after(const Dialog& d, const std::vector<Click>& clicks, const std::vector<Typed>& typed) {
  Fields fields(*d.form);
  for (const auto& c : clicks) EXPECT_TRUE(fields.choose(c.group, c.index)) << c.group << " " << c.index;
  for (const auto& t : typed) EXPECT_TRUE(fields.set(t.box, t.text)) << t.box;
  return fields;
}

inline StepList run_routine(std::string_view dialog, std::string_view button, const std::vector<Click>& clicks,
                            const std::vector<Typed>& typed) {
  const Dialog* d = find_dialog(dialog);
  EXPECT_NE(d, nullptr) << dialog;
  if (!d) return {};
  const RoutineFn run = d->routine(button);
  EXPECT_NE(run, nullptr) << button;
  return run ? run(fields_after(*d, clicks, typed)) : StepList{};
}

// A layer step with its pause, as sent in either layer mode.
inline std::vector<Step> layer(bool designated, const std::string& path) {
  if (designated) return {menu(path), pause};
  return {pause};
}

inline StepList list(std::initializer_list<std::vector<Step>> pieces, std::string error = {}) {
  StepList out{{}, std::move(error)};
  for (const auto& piece : pieces) out.steps.insert(out.steps.end(), piece.begin(), piece.end());
  return out;
}

inline const std::string osnap_off = "-OSNAP OFF ";
inline const std::string osnap_back = "-OSNAP END,MID,INT,CEN,NOD,INS,PER ";

}  // namespace zumora::test
