#pragma once
// The program's control, as zumora-cli plays it into a cadline interpreter, with the "user"
// picking the base point whenever a point is asked for.
#include <gtest/gtest.h>

#include <string>

#include "live/cad_control.h"
#include "layer_set/layer_set.h"
#include "shell/dialog.h"
#include "shell/executor.h"
#include <cadline/cad.h>

namespace zumora::test {

class CadLink : public exporter::CadControl {
 public:
  CadLink(cadline::Release release, cadline::Point base)
      : CadControl(release,
                   [base](cadline::Cad& cad) {
                     cad.pick(base);
                     return std::string();
                   }),
        base_(base) {}

  void pick_base() {
    ASSERT_TRUE(cad().wants_point()) << cad().command_line();
    cad().pick(base_);
  }

 private:
  cadline::Point base_;
};

inline void run(const StepList& steps, CadLink& link) {
  ASSERT_FALSE(steps.stopped()) << steps.error;
  const Outcome out = execute(steps, link, [] { return true; });
  ASSERT_TRUE(out.error.empty()) << out.error;
  ASSERT_EQ(out.steps_done, steps.steps.size());
  ASSERT_TRUE(link.missed_menu_paths().empty()) << "no such layer menu item: " << link.missed_menu_paths().front();
}

// The layer the shipped menu item of that name makes current.
inline std::string shipped_layer(const std::string& item) {
  const layer_set::Layer* l = layer_set::by_item(item);
  return l ? l->name : "(no menu item " + item + ")";
}

}  // namespace zumora::test
