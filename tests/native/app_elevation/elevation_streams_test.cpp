// The elevations' step lists where their shape matters beyond the geometry they draw: which
// steps go by script, where the layer steps and pauses fall in each release, and the ends of
// the texts that decide whether a command is left running.
#include <gtest/gtest.h>

#include <optional>

#include <map>
#include <string>
#include <vector>

#include "run_routine.h"
#include "shell/routine.h"

namespace zumora {
namespace {

using namespace test;

const std::string outline = "LAYER 表示|建　具|建具/姿線・開き勝手";
const std::string arrow = "LAYER 表示|建　具|開き勝手　(矢印他）";
const std::string text_layer = "LAYER 表示|文字/記号|書込み文字";
const std::string dashed = "LAYER 表示|建　具|建具（点線）";
const std::string dash_dot = "LAYER 表示|建　具|開き勝手　(一点鎖線）";

const char* elevations[] = {"frmW1_50_2", "frmW2_50_2", "frmW3_50_2", "frmW4_50_2",
                            "frmW5_50_2", "frmW6_50_2", "frmW7_50_2", "frmW8_50_2"};

// The layer mode group of each dialog.
const std::map<std::string, std::string> layer_group = {
    {"frmW1_50_2", "Option1"}, {"frmW2_50_2", "Option1"}, {"frmW3_50_2", "Option2"}, {"frmW4_50_2", "Option1"},
    {"frmW5_50_2", "Option1"}, {"frmW6_50_2", "Option3"}, {"frmW7_50_2", "Option2"}, {"frmW8_50_2", "Option2"},
};

StepList run(const std::string& dialog, const char* button, bool designated, std::vector<Click> clicks = {},
             std::vector<Typed> typed = {}) {
  clicks.push_back({layer_group.at(dialog), designated ? 1 : 0});
  return run_routine(dialog, button, clicks, typed);
}

// One letter a step: a AcActive, i AcCmd_Id, p pause, d direct, s script; layer steps by
// their layer: O outline, A arrow, T text, D dashed, C dash-dot.
std::string shape(const StepList& list) {
  const std::map<std::string, char> layers = {
      {outline, 'O'}, {arrow, 'A'}, {text_layer, 'T'}, {dashed, 'D'}, {dash_dot, 'C'}};
  std::string out;
  for (const Step& s : list.steps) {
    switch (s.kind) {
      case StepKind::activate: out += 'a'; break;
      case StepKind::pick: out += 'i'; break;
      case StepKind::pause: out += 'p'; break;
      case StepKind::direct: out += 'd'; break;
      case StepKind::script: out += 's'; break;
      case StepKind::menu: out += layers.count(s.text) ? layers.at(s.text) : '?'; break;
      default: out += 'w'; break;
    }
  }
  return out;
}

std::string without_layer_steps(const std::string& shape) {
  std::string out;
  for (char c : shape)
    if (c < 'A' || c > 'Z') out += c;
  return out;
}

TEST(ElevationStreams, LayerStepsPausesAndDeliveries) {
  struct Case {
    const char* dialog;
    const char* button;
    std::vector<Click> clicks;
    const char* designated;  // the shape with the layer mode at 1
  };
  const std::vector<Case> cases = {
      // Windows: the outline's first side by script in LT 2000; LT 98 takes the outline layer
      // once in the sliding, casement and pivot windows, before every command in the others.
      {"frmW1_50_2", "Command3", {}, "adOpsOpdOpdOpdOpdOpdOpdApdd"},
      {"frmW1_50_2", "Command8", {}, "adiOpdpdpdpdpdpdpdApdd"},
      {"frmW2_50_2", "Command3", {}, "adOpsOpdOpdOpdOpdOpdOpdTpsd"},
      {"frmW2_50_2", "Command8", {}, "adiOpdOpdOpdOpdOpdOpdOpdTpdd"},
      {"frmW3_50_2", "Command3", {}, "adOpsOpdOpdOpdOpdOpdOpdCpdd"},
      {"frmW3_50_2", "Command8", {}, "adiOpdpdpdpdpdpdpdCpdd"},
      {"frmW4_50_2", "Command3", {}, "adOpsOpdOpdOpdOpdOpdOpdCpdd"},
      {"frmW4_50_2", "Command8", {}, "adiOpdpdpdpdpdpdpdCpdd"},
      {"frmW5_50_2", "Command3", {}, "adOpsOpdOpdOpdOpdOpdOpdCpdd"},
      {"frmW5_50_2", "Command8", {}, "adiOpdOpdOpdOpdOpdOpdOpdCpdd"},
      // Swing doors: the dashed layer's step and pause stay when there is no door outline.
      {"frmW6_50_2", "Command3", {}, "adDpOpdOpdCpdd"},
      {"frmW6_50_2", "Command8", {}, "adiDpOpdOpdCpdd"},
      {"frmW6_50_2", "Command3", {{"Option2", 1}}, "adDpdOpdOpdCpdd"},
      {"frmW6_50_2", "Command8", {{"Option2", 1}}, "adiDpdOpdOpdCpdd"},
      {"frmW7_50_2", "Command3", {}, "adDpOpsOpdOpdCpdd"},
      {"frmW7_50_2", "Command8", {}, "adiDpOpdOpdOpdCpdd"},
      {"frmW7_50_2", "Command3", {{"Option1", 1}}, "adDpdOpsOpdOpdCpdd"},
      // Sliding door: LT 2000 pauses twice between the opening and the frame line.
      {"frmW8_50_2", "Command3", {}, "adOpdpOpdDpdDpdApdd"},
      {"frmW8_50_2", "Command8", {}, "adiOpdOpdDpdDpdApdd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + c.button);
    EXPECT_EQ(shape(run(c.dialog, c.button, true, c.clicks)), c.designated);
    // The current layer: no menu call at all, every pause still taken.
    EXPECT_EQ(shape(run(c.dialog, c.button, false, c.clicks)), without_layer_steps(c.designated));
  }
}

TEST(ElevationStreams, SlidingWindowLt98AsTheDraftingRulesGiveIt) {
  const StepList expected =
      list({{activate, direct(osnap_off), pick, menu(outline), pause, direct("LINE @0,0 @0,1800   "), pause,
             direct("LINE @0,0 @1800,0   "), pause, direct("LINE @0,0 @0,-1800   "), pause,
             direct("LINE @0,0 @-1800,0   "), pause,
             direct("LINE @-15,0 @0,1815   @0,0 @1830,0   @0,0 @0,-1815   @0,0 @-1830,0   "), pause,
             direct("LINE @-25,-25 @0,1865   @0,0 @1880,0   @0,0 @0,-1865   @0,0 @-1880,0   "), pause,
             direct("LINE @80,65 @0,1720   @0,0 @840,0   @0,40 @0,-1800   @0,40 @-840,0   @880,0 @0,1720   "
                    "@0,0 @840,0   @0,0 @0,-1720   @0,0 @-840,0   "),
             menu(arrow), pause, direct("LINE @-120,910 @-100,-50   @0,0 @400,0   @0,0 @-100,-50  "),
             direct(osnap_back)}});
  EXPECT_EQ(dump(run("frmW1_50_2", "Command8", true)), dump(expected));
}

TEST(ElevationStreams, ReleaseDependentTexts) {
  // The outline's first side: by script its line end closes LINE; direct it needs the spaces.
  // (An empty height, read leniently, shows it with both points at the last point.)
  std::optional<LenientNumberReading> lenient(std::in_place);
  const StepList w1_2000 = run("frmW1_50_2", "Command3", false, {}, {{"Text2", ""}});
  lenient.reset();
  ASSERT_GE(w1_2000.steps.size(), 4u);
  EXPECT_EQ(w1_2000.steps[3], script("LINE @0,0 @0,0 "));
  const StepList w7_2000 = run("frmW7_50_2", "Command3", false);
  ASSERT_GE(w7_2000.steps.size(), 5u);
  EXPECT_EQ(w7_2000.steps[4], script("LINE @-15,0 @0,1815   @0,0 @1630,0   @0,0 @0,-1815 "));
  const StepList w7_98 = run("frmW7_50_2", "Command8", false);
  ASSERT_GE(w7_98.steps.size(), 6u);
  EXPECT_EQ(w7_98.steps[5], direct("LINE @-15,0 @0,1815   @0,0 @1630,0   @0,0 @0,-1815   "));
}

// The FIX label's TEXT must end before the snaps are restored: LT 98 takes one line, LT 2000
// asks for lines until an empty one, also inside the script that carries the label.
TEST(ElevationStreams, FixLabelEndsTextInEachRelease) {
  const StepList lt2000 = run("frmW2_50_2", "Command3", false);
  ASSERT_GE(lt2000.steps.size(), 2u);
  EXPECT_EQ(lt2000.steps[lt2000.steps.size() - 2], script("TEXT J BL @60,0 125 0 FIX\r\r"));
  EXPECT_EQ(lt2000.steps.back(), direct(osnap_back));
  const StepList lt98 = run("frmW2_50_2", "Command8", false);
  ASSERT_GE(lt98.steps.size(), 2u);
  EXPECT_EQ(lt98.steps[lt98.steps.size() - 2], direct("TEXT J BL @60,0 125 0 FIX\r"));
}

// The single swing door's outline comes back to the base point and ends LINE there, in both
// routines, as the double swing door's does.
TEST(ElevationStreams, DoorOutlineEndsLineAtTheBasePoint) {
  for (const char* button : {"Command3", "Command8"}) {
    SCOPED_TRACE(button);
    const StepList single = run("frmW6_50_2", button, false, {{"Option2", 1}});
    const StepList twin = run("frmW7_50_2", button, false, {{"Option1", 1}});
    const auto outline_of = [](const StepList& l) {
      for (const Step& s : l.steps)
        if (s.text.rfind("LINE @0,0 @0,", 0) == 0) return s;
      return Step{StepKind::pause, "none"};
    };
    EXPECT_EQ(outline_of(single), direct("LINE @0,0 @0,1800   @0,0 @800,0   @0,0 @0,-1800   @-800,0  "));
    EXPECT_EQ(outline_of(twin), direct("LINE @0,0 @0,1800   @0,0 @1600,0   @0,0 @0,-1800   @-1600,0  "));
  }
}

// No elevation turns the UCS: the base-point button only lets the user pick.
TEST(ElevationStreams, BasePointOnlyPicksAndNoRoutineTurnsTheUcs) {
  for (const char* d : elevations) {
    SCOPED_TRACE(d);
    EXPECT_EQ(dump(run(d, "Command7", false)), dump(list({{activate, direct("Id ")}})));
    for (const char* button : {"Command3", "Command8"})
      for (const Step& s : run(d, button, true).steps) EXPECT_EQ(s.text.find("UCS"), std::string::npos) << s.text;
  }
}

}  // namespace
}  // namespace zumora
