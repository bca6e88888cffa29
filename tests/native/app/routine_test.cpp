/*
 * Tests Routine, which gathers the steps a dialog button sends, reading boxes from a Fields
 * object. It stops at the first value it cannot read or text it cannot send, keeping the steps
 * gathered before that and dropping every later call. The error names the box label and the text
 * typed. Also tests the flows built on Routine, which wrap an element's read and draw in set-up
 * and wind-down: snaps off and back, and for the plan variant a UCS turn by the angle box and a
 * world UCS appended to the last command.
 */
#include "shell/routine.h"

#include <gtest/gtest.h>

#include "shell/field_read.h"
#include "shell/flows.h"
#include "step_builders.h"

namespace zumora {
namespace {

using namespace test;

// Text5 is hidden and has no label; each Routine takes it as its layer mode box. The other labels
// are what error messages quote.
constexpr forms::TextBox boxes[] = {
    {"Text1", "1800", {}, forms::Align::right, "", false, "Ｗ：有効幅"},
    {"Text2", "180", {}, forms::Align::right, "", false, "Ｄ：壁厚"},
    {"Text3", "0", {}, forms::Align::right, "", false, "角度"},
    {"Text5", "0", {}, forms::Align::right, "", true, ""},
};
constexpr forms::Form form{.name = "frmTest", .boxes = boxes};

class RoutineTest : public ::testing::Test {
 protected:
  Fields fields{form};
};

TEST_F(RoutineTest, LayerStepCallsTheMenuOnlyWhenTheModeReadsAsOne) {
  struct Case {
    const char* mode;
    bool menu;
  };
  // The mode must read as the number 1 as a whole: a leading space, a plus sign and "1.0" pass,
  // but "1abc", "0.5", "-1" and "" do not, and then layer adds no menu step.
  for (const Case c : {Case{"1", true}, Case{" 1", true}, Case{"1.0", true}, Case{"+1", true},
                       Case{"0", false}, Case{"2", false}, Case{"-1", false}, Case{"abc", false},
                       Case{"", false}, Case{"1abc", false}, Case{"0.5", false}}) {
    ASSERT_TRUE(fields.set("Text5", c.mode));
    Routine r(fields, "Text5");
    r.layer("LAYER 表示|建　具|建具/断面線");
    r.pause();
    const StepList expected = c.menu ? steps({menu("LAYER 表示|建　具|建具/断面線"), pause})
                                     : steps({pause});
    // finish is reached through std::move, so each Routine here is finished once and not used
    // again.
    EXPECT_EQ(dump(std::move(r).finish()), dump(expected)) << "mode \"" << c.mode << '"';
  }
}

TEST_F(RoutineTest, TextReadThatIsNotANumberStopsAndKeepsWhatWasAlreadyThere) {
  fields.set("Text2", "abc");
  Routine r(fields, "Text5");
  r.activate();
  // "abc" is no number: from here on direct, pause and menu add nothing, leaving only activate.
  r.text_number("Text2");
  r.direct("LINE ");
  r.pause();
  r.menu("LAYER 表示|壁");
  const StepList list = std::move(r).finish();
  EXPECT_EQ(list.steps, steps({activate}).steps);
  ASSERT_TRUE(list.stopped());
  EXPECT_NE(list.error.find("Ｄ：壁厚"), std::string::npos) << list.error;
  EXPECT_NE(list.error.find("abc"), std::string::npos) << list.error;
}

TEST_F(RoutineTest, DirectTextsAreLimitedTo255BytesScriptsAreNot) {
  const std::string longest(255, 'x');
  const std::string too_long(256, 'x');
  {
    Routine r(fields, "Text5");
    r.direct(longest);
    r.wait(longest);
    r.script(too_long);
    EXPECT_EQ(std::move(r).finish(), steps({direct(longest), wait(longest), script(too_long)}));
  }
  // For both direct and wait, 256 bytes stops the routine and the pause after it is dropped, while
  // script above passed 256.
  for (auto send : {&Routine::direct, &Routine::wait}) {
    Routine r(fields, "Text5");
    r.pause();
    (r.*send)(too_long, {});
    r.pause();
    const StepList list = std::move(r).finish();
    EXPECT_EQ(list.steps, steps({pause}).steps);
    EXPECT_TRUE(list.stopped());
  }
}

TEST_F(RoutineTest, AHugeNumberStopsTheRoutineInsteadOfBeingTyped) {
  Routine r(fields, "Text5");
  // The value read from "1e999" cannot be written as a number, so expansion fails and the routine
  // stops rather than typing it.
  r.direct("LINE @{W} ", Bindings().set("W", numeric_read("1e999")));
  EXPECT_TRUE(std::move(r).finish().stopped());
}

TEST(StepDump, OneStepALineWithVisibleEndsAndEscapes) {
  const StepList list = steps({activate, script("UCS Z 0"), direct("Id "), menu("LAYER 表示|壁"), pause,
                               pick, wait("TEXT \"a\\b\"\r")},
                              "止まりました");
  // Each line holds a kind, then quoted text with backslash, quote and carriage return escaped;
  // the error follows "stop" unquoted.
  EXPECT_EQ(dump(list),
            "activate\n"
            "script \"UCS Z 0\"\n"
            "direct \"Id \"\n"
            "menu \"LAYER 表示|壁\"\n"  // 表 ends in the byte "\": left alone
            "pause\n"
            "pick\n"
            "wait \"TEXT \\\"a\\\\b\\\"\\r\"\n"
            "stop 止まりました\n");
}

// The flows with a small element of our own, so set-up and wind-down show alone.
flows::Element one_line() {
  // Text2 defaults to 180, so -D binds -180. draw returns its last command as a script, leaving
  // the flow to add any world UCS.
  return {
      .read = [](Routine& r) { return Bindings().set("-D", -r.text_number("Text2")); },
      .draw =
          [](Routine& r, const Bindings&) {
            r.layer("P");
            r.pause();
            return flows::LastCommand{"LINE @ @0,{-D}  ", StepKind::script};
          },
  };
}

TEST_F(RoutineTest, SimpleFlowsNeitherTurnTheUcsNorRestoreIt) {
  const flows::DialogFrame simple{flows::Variant::simple, "Text5"};
  fields.set("Text5", "1");
  // Text5 is 1, so layer P sends its menu. draw_98 alone adds a pick after snaps off and before
  // the layer.
  EXPECT_EQ(dump(flows::base_point_2000(fields, simple)), dump(steps({activate, direct("Id ")})));
  EXPECT_EQ(dump(flows::draw_2000(fields, simple, one_line())),
            dump(steps({activate, direct("-OSNAP OFF "), menu("P"), pause, script("LINE @ @0,-180  "),
                        direct("-OSNAP END,MID,INT,CEN,NOD,INS,PER ")})));
  EXPECT_EQ(dump(flows::draw_98(fields, simple, one_line())),
            dump(steps({activate, direct("-OSNAP OFF "), pick, menu("P"), pause,
                        script("LINE @ @0,-180  "), direct("-OSNAP END,MID,INT,CEN,NOD,INS,PER ")})));
}

TEST_F(RoutineTest, PlanFlowsTurnTheUcsAndAppendTheWorldUcsToTheLastCommand) {
  const flows::DialogFrame plan{flows::Variant::plan, "Text5"};
  fields.set("Text3", "30deg");
  // Text5 keeps its default 0 here, so no menu is sent.
  const LenientNumberReading lenient;  // "30deg" read as the 30 it begins with
  // base_point_2000 scripts the turn before activate; draw_98 sends it as direct text before the
  // pick; draw_2000 sends no turn.
  EXPECT_EQ(dump(flows::base_point_2000(fields, plan)),
            dump(steps({script("UCS Z 30"), activate, direct("Id ")})));
  EXPECT_EQ(dump(flows::draw_2000(fields, plan, one_line())),
            dump(steps({activate, direct("-OSNAP OFF "), pause, script("LINE @ @0,-180  _UCS W "),
                        direct("-OSNAP END,MID,INT,CEN,NOD,INS,PER ")})));
  EXPECT_EQ(dump(flows::draw_98(fields, plan, one_line())),
            dump(steps({activate, direct("-OSNAP OFF "), direct("UCS Z 30 "), pick, pause,
                        script("LINE @ @0,-180  _UCS W "), direct("-OSNAP END,MID,INT,CEN,NOD,INS,PER ")})));
}

TEST_F(RoutineTest, AFailedReadStopsEveryFlowBeforeAnythingIsDrawn) {
  // An empty Text2 fails one_line's read in every variant.
  fields.set("Text2", "");
  for (auto variant : {flows::Variant::plan, flows::Variant::simple}) {
    const flows::DialogFrame frame{variant, "Text5"};
    const StepList d2000 = flows::draw_2000(fields, frame, one_line());
    const StepList d98 = flows::draw_98(fields, frame, one_line());
    EXPECT_EQ(d2000.steps, steps({activate}).steps);
    EXPECT_EQ(d98.steps, steps({activate}).steps);
    EXPECT_TRUE(d2000.stopped());
    EXPECT_TRUE(d98.stopped());
  }
  // base_point_2000 stops with no step at all, not even activate.
  const StepList base = flows::base_point_2000(fields, {flows::Variant::plan, "Text5"});
  EXPECT_TRUE(base.steps.empty());
  EXPECT_TRUE(base.stopped());
}

}  // namespace
}  // namespace zumora
