// Every drawing dialog's real step list, built by its own routine from its fields, handed by
// the program's executor to the real control placed as the dialogs place it, typed into the
// stand-in CAD in LT 98 or LT 2000 mode. The base point is typed at the stand-in's prompt as
// a user would; afterwards the stand-in must be idle with the running object snaps back, and
// its exported drawing must hold exactly the element's geometry in world coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <ostream>
#include <thread>
#include <utility>
#include <vector>

#include "control_window.h"
#include "drawing.h"
#include "elements.h"
#include "settings.h"
#include "shell/dialog.h"
#include "shell/executor.h"
#include "shell/fields.h"
#include "standin_cad.h"
#include "window_search.h"

#include <standin/win.h>

namespace dialog_streams {
namespace {

using winetest::point_prompt;
using winetest::StandinCad;
using winetest::wait_until;

enum class Release { lt98, lt2000 };

// Drawn on before each routine; with the layer mode "0" everything must land on it.
constexpr char current_layer[] = "作図";
// Running snaps before the routine (QUA) and the set every routine ends with
// (END 1, MID 2, CEN 4, NOD 8, INT 32, INS 64, PER 128).
constexpr char snaps_before[] = "16";
constexpr char snaps_restored[] = "239";

struct Case {
  const char* name;
  const char* dialog;
  Release release;
  const char* button;  // the draw button ("９８作図" or "２０００作図")
  std::vector<std::pair<const char*, const char*>> boxes;  // typed into the fields
  std::vector<std::pair<const char*, int>> options;        // option buttons clicked
  Point point;     // typed at the Id prompt
  double degrees;  // the angle the routine turns the coordinate system by
  // The element in its own frame; empty when the routine must stop before drawing.
  std::function<Drawing()> element;
  bool stops = false;
  // Layer mode "1": the layer each part lands on, by what it is. Empty: layer mode "0",
  // everything on the layer current before the routine.
  std::vector<LayerRule> layers = {};
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::string point_text(Point p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g,%.10g", p.x, p.y);
  return buf;
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      // Stair section: risers, treads, handrail.
      {"StairDefaults98", "frmStar", Release::lt98, "Command10", {}, {}, {1000, 2000}, 0,
       [] { return stair(180, 250, 5, 30, 900, 1); }},
      {"StairDefaults2000", "frmStar", Release::lt2000, "Command3", {}, {}, {1000, 2000}, 0,
       [] { return stair(180, 250, 5, 30, 900, 1); }},
      {"StairLeftHalfSteps98", "frmStar", Release::lt98, "Command10", {{"Text3", "4.5"}}, {{"Option1", 1}},
       {1500, 2500}, 0, [] { return stair(180, 250, 4.5, 30, 900, -1); }},
      {"StairLeftNoSteps2000", "frmStar", Release::lt2000, "Command3", {{"Text3", "0"}}, {{"Option1", 1}},
       {-800, 1200}, 0, [] { return stair(180, 250, 0, 30, 900, -1); }},
      {"StairVerticalRisers2000", "frmStar", Release::lt2000, "Command3",
       {{"Text1", "175"}, {"Text2", "260"}, {"Text3", "5.5"}, {"Text4", "0"}, {"Text7", "850"}}, {},
       {1000, 2000}, 0, [] { return stair(175, 260, 5.5, 0, 850, 1); }},
      {"StairVerticalRisers98", "frmStar", Release::lt98, "Command10",
       {{"Text1", "175"}, {"Text2", "260"}, {"Text3", "5.5"}, {"Text4", "0"}, {"Text7", "850"}}, {},
       {1000, 2000}, 0, [] { return stair(175, 260, 5.5, 0, 850, 1); }},

      // Grid-line bubble: circle and name.
      {"BubbleDefaults98", "frmK1", Release::lt98, "Command10", {}, {}, {1000, 2000}, 0,
       [] { return grid_bubble(50, 4, 0, -1, "X01"); }},
      {"BubbleDefaults2000", "frmK1", Release::lt2000, "Command3", {}, {}, {1000, 2000}, 0,
       [] { return grid_bubble(50, 4, 0, -1, "X01"); }},
      {"BubbleLeftLarge200th2000", "frmK1", Release::lt2000, "Command3", {},
       {{"Option1", 0}, {"Option2", 0}, {"Option3", 1}}, {3000, -1500}, 0,
       [] { return grid_bubble(200, 5, 1, 0, "X01"); }},
      {"BubbleBelow30thSpaces98", "frmK1", Release::lt98, "Command10", {{"Text1", "Y 12 A"}},
       {{"Option1", 3}, {"Option3", 3}}, {1000, 2000}, 0, [] { return grid_bubble(30, 4, 0, 1, "Y 12 A"); }},
      {"BubbleRightNoName2000", "frmK1", Release::lt2000, "Command3", {{"Text1", ""}}, {{"Option3", 2}},
       {1000, 2000}, 0, [] { return grid_bubble(50, 4, -1, 0, ""); }},
      {"BubbleNoName10th98", "frmK1", Release::lt98, "Command10", {{"Text1", ""}}, {{"Option1", 5}},
       {1000, 2000}, 0, [] { return grid_bubble(10, 4, 0, -1, ""); }},
      {"BubbleSpaces2000", "frmK1", Release::lt2000, "Command3", {{"Text1", "X 1 "}}, {{"Option1", 1}},
       {1000, 2000}, 0, [] { return grid_bubble(100, 4, 0, -1, "X 1 "); }},

      // Level mark: triangle and level text.
      {"LevelDefaults98", "frmK1", Release::lt98, "Command11", {}, {}, {1000, 2000}, 0,
       [] { return level_mark(50, "1FL"); }},
      {"LevelDefaults2000", "frmK1", Release::lt2000, "Command4", {}, {}, {1000, 2000}, 0,
       [] { return level_mark(50, "1FL"); }},
      {"Level30th98", "frmK1", Release::lt98, "Command11", {}, {{"Option1", 3}}, {-2500, 700}, 0,
       [] { return level_mark(30, "1FL"); }},
      {"Level200thSpaces2000", "frmK1", Release::lt2000, "Command4", {{"Text2", "GL +1 200"}}, {{"Option1", 0}},
       {1000, 2000}, 0, [] { return level_mark(200, "GL +1 200"); }},
      {"LevelEmpty2000", "frmK1", Release::lt2000, "Command4", {{"Text2", ""}}, {}, {1000, 2000}, 0,
       [] { return level_mark(50, ""); }},
      {"LevelEmpty98", "frmK1", Release::lt98, "Command11", {{"Text2", ""}}, {{"Option1", 4}}, {1000, 2000}, 0,
       [] { return level_mark(20, ""); }},

      // Fitting symbol: circle, diameter, code and number.
      {"FittingDefaults98", "frmK1", Release::lt98, "Command12", {}, {}, {1000, 2000}, 0,
       [] { return fitting_symbol(50, 4, "AW", "1"); }},
      {"FittingDefaults2000", "frmK1", Release::lt2000, "Command7", {}, {}, {1000, 2000}, 0,
       [] { return fitting_symbol(50, 4, "AW", "1"); }},
      {"FittingLarge200th98", "frmK1", Release::lt98, "Command12", {{"Text3", "SD"}, {"Text4", "12"}},
       {{"Option1", 0}, {"Option2", 0}}, {4000, 3000}, 0, [] { return fitting_symbol(200, 5, "SD", "12"); }},
      {"FittingNoCode20th2000", "frmK1", Release::lt2000, "Command7", {{"Text3", ""}, {"Text4", "W 3"}},
       {{"Option1", 4}}, {1000, 2000}, 0, [] { return fitting_symbol(20, 4, "", "W 3"); }},
      {"FittingNoNumber98", "frmK1", Release::lt98, "Command12", {{"Text3", "A W"}, {"Text4", ""}}, {},
       {1000, 2000}, 0, [] { return fitting_symbol(50, 4, "A W", ""); }},
      {"FittingNoNumber2000", "frmK1", Release::lt2000, "Command7", {{"Text3", "A W"}, {"Text4", ""}}, {},
       {1000, 2000}, 0, [] { return fitting_symbol(50, 4, "A W", ""); }},

      // Windows at 1/100, turned by 30 degrees; the point is typed in the turned system.
      {"SlidingAngle30_98", "frmW1_10", Release::lt98, "Command8",
       {{"Text1", "1650"}, {"Text2", "150"}, {"Text3", "30"}}, {}, {2000, 1000}, 30,
       [] { return sliding_window(1650, 150); }},
      {"SlidingAngle30_2000", "frmW1_10", Release::lt2000, "Command3",
       {{"Text1", "1801"}, {"Text2", "180.0"}, {"Text3", "30"}}, {}, {2000, 1000}, 30,
       [] { return sliding_window(1801, 180); }},
      {"SlidingAngleMinus22_5_98", "frmW1_10", Release::lt98, "Command8",
       {{"Text1", "1801"}, {"Text2", "175"}, {"Text3", "-22.5"}}, {}, {-700, 2500}, -22.5,
       [] { return sliding_window(1801, 175); }},
      {"FixedAngle30_98", "frmW2_10", Release::lt98, "Command8", {{"Text1", "900"}, {"Text2", "175"}, {"Text3", "30"}},
       {}, {2000, 1000}, 30, [] { return fixed_window(900, 175); }},
      {"FixedAngle30_2000", "frmW2_10", Release::lt2000, "Command3",
       {{"Text1", "900"}, {"Text2", "175"}, {"Text3", "30"}}, {}, {1200, -800}, 30,
       [] { return fixed_window(900, 175); }},
      // A wall thickness that is not a number stops both LT 2000 routines of the sliding
      // window before anything is drawn.
      {"SlidingWallNotNumber2000", "frmW1_10", Release::lt2000, "Command3",
       {{"Text1", "1800"}, {"Text2", "abc"}, {"Text3", "30"}}, {}, {2000, 1000}, 30, {}, true},
      // A flight longer than the step loop can count is refused before anything is sent: no
      // partial flight.
      {"StairTooManySteps98", "frmStar", Release::lt98, "Command10", {{"Text3", "40000"}}, {}, {1000, 2000}, 0,
       {}, true},
      {"StairTooManySteps2000", "frmStar", Release::lt2000, "Command3", {{"Text3", "32768"}}, {}, {1000, 2000}, 0,
       {}, true},
  };
  return all;
}

// Types the base point at the stand-in's point prompt, as the user does while the LT 98
// routine waits in AcCmd_Id on the test's thread. With no prompt in time it presses Escape,
// which ends that wait; a routine that still does not return gets its stand-in ended, so no
// wait outlives the test.
class BasePointTypist {
 public:
  BasePointTypist(StandinCad& cad, std::string point) : cad_(cad), point_(std::move(point)) {
    thread_ = std::thread([this] { run(); });
  }
  ~BasePointTypist() { finish(); }
  BasePointTypist(const BasePointTypist&) = delete;
  BasePointTypist& operator=(const BasePointTypist&) = delete;

  // The routine has returned; what went wrong on the typist's side, if anything.
  std::string finish() {
    returned_ = true;
    if (thread_.joinable()) thread_.join();
    return failure_;
  }

 private:
  void run() {
    const bool asked = wait_until([&] { return returned_ || cad_.shows(point_prompt); }, 60);
    if (returned_) {
      failure_ = "the routine returned without the stand-in asking for a point";
      return;
    }
    // A person reads the prompt before typing. The control's wait compares the texts with
    // those it reads once it has sent Id and searched again; an answer typed within that
    // instant is a change it never sees, which no one at a keyboard can make.
    if (asked) Sleep(1000);
    if (!asked) {
      failure_ = "no point prompt within 60 s (command line \"" + cad_.command_line() + "\"); Escape pressed";
      cad_.type("\x1b");
    } else if (!cad_.type(point_ + " ")) {
      failure_ = "typing the point \"" + point_ + "\" was not taken";
    }
    if (!wait_until([&] { return returned_.load(); }, 60)) {
      failure_ += std::string(failure_.empty() ? "" : "; ") +
                  "the routine did not return within 60 s of the point: the stand-in was ended";
      cad_.terminate();
    }
  }

  StandinCad& cad_;
  std::string point_;
  std::atomic<bool> returned_{false};
  std::string failure_;  // read only after the join
  std::thread thread_;
};

// Builds the case's step lists, links the control to `cad`, runs them as the buttons do, and
// checks the stand-in's state and drawing afterwards.
void draw_and_check(const Case& c, StandinCad& cad, const std::string& drawing_name) {
  const zumora::Dialog* dialog = zumora::find_dialog(c.dialog);
  ASSERT_NE(dialog, nullptr) << c.dialog << " is not registered";
  const zumora::forms::Button* button = dialog->button(c.button);
  ASSERT_NE(button, nullptr) << c.dialog << " has no " << c.button;
  const auto role = c.release == Release::lt98 ? zumora::forms::ButtonRole::draw_98
                                               : zumora::forms::ButtonRole::draw_2000;
  ASSERT_EQ(button->role, role) << c.button << " is not a draw button of this release";

  zumora::Fields fields(*dialog->form);
  for (const auto& [box, text] : c.boxes) ASSERT_TRUE(fields.set(box, text)) << "no box " << box;
  for (const auto& [group, index] : c.options)
    ASSERT_TRUE(fields.choose(group, index)) << "no option " << group << "(" << index << ")";
  const zumora::StepList draw = dialog->routine(c.button)(fields);
  zumora::StepList base_point;
  if (c.release == Release::lt2000) base_point = dialog->routine(zumora::forms::ButtonRole::base_point_2000)(fields);
  ASSERT_EQ(draw.stopped(), c.stops) << zumora::dump(draw);

  ASSERT_TRUE(cad.type(std::string("-LAYER M ") + current_layer + "  ")) << "the stand-in refused typed input";
  ASSERT_TRUE(cad.idle()) << cad.command_line() << "\n" << cad.history_tail();
  ASSERT_TRUE(cad.type(std::string("OSMODE ") + snaps_before + " "));
  ASSERT_EQ(cad.osmode(), snaps_before) << cad.history_tail();

  ControlWindow host;
  ASSERT_TRUE(host.ready()) << host.failure();
  ASSERT_TRUE(host.control().AcSerch()) << host.control().failure_description();
  ASSERT_EQ(host.linked_count(), 1) << "the search must find exactly the stand-in started here";

  const std::string point = point_text(c.point);
  zumora::Outcome outcome;
  const bool picks = std::any_of(draw.steps.begin(), draw.steps.end(),
                                 [](const zumora::Step& st) { return st.kind == zumora::StepKind::pick; });
  if (c.release == Release::lt98 && !picks) {
    outcome = zumora::execute(draw, host.control(), host.pause());
  } else if (c.release == Release::lt98) {
    BasePointTypist typist(cad, point);
    outcome = zumora::execute(draw, host.control(), host.pause());
    const std::string typing = typist.finish();
    EXPECT_TRUE(typing.empty()) << typing << "\n" << cad.history_tail();
  } else {
    const zumora::Outcome picked = zumora::execute(base_point, host.control(), host.pause());
    ASSERT_EQ(picked.error, base_point.error) << zumora::dump(base_point);
    ASSERT_EQ(picked.steps_done, base_point.steps.size());
    if (!base_point.stopped()) {
      ASSERT_TRUE(wait_until([&] { return cad.shows(point_prompt); }, 30))
          << "\"２０００基点\" left no point prompt; command line \"" << cad.command_line() << "\"\n"
          << cad.history_tail();
      ASSERT_TRUE(cad.type(point + " ")) << cad.history_tail();
      ASSERT_TRUE(wait_until([&] { return cad.idle(); }, 30))
          << "Id did not end; command line \"" << cad.command_line() << "\"";
    }
    outcome = zumora::execute(draw, host.control(), host.pause());
  }
  EXPECT_FALSE(outcome.abandoned);
  EXPECT_EQ(outcome.error, draw.error) << "steps handed over: " << outcome.steps_done << "\n" << zumora::dump(draw);
  EXPECT_EQ(outcome.steps_done, draw.steps.size());

  if (!wait_until([&] { return cad.idle(); }, 30)) {
    ADD_FAILURE() << "a command was left running after the routine: command line \"" << cad.command_line()
                  << "\"\n" << cad.history_tail();
    // Cancelled, so that the snaps and the drawing can still be looked at.
    cad.type("\x1b\x1b");
    ASSERT_TRUE(cad.idle()) << "Escape did not end it: \"" << cad.command_line() << "\"";
  }
  EXPECT_EQ(cad.osmode(), c.stops ? snaps_before : snaps_restored)
      << "running object snaps after the routine\n" << cad.history_tail();

  const std::string dxf = settings().out + "\\" + drawing_name + ".dxf";
  ASSERT_TRUE(cad.export_dxf(dxf)) << "DXFOUT wrote nothing to " << dxf << "\n" << cad.history_tail();
  const Drawing drawn = read_dxf(dxf);
  ASSERT_TRUE(drawn.error.empty()) << drawn.error;

  const Drawing expected = c.element ? on_layers(placed(c.element(), c.point, c.degrees), c.layers) : Drawing{};
  const std::vector<std::string> misses = compare(expected, drawn);
  for (const std::string& miss : misses) ADD_FAILURE() << miss;
  if (c.layers.empty())
    for (const std::string& wrong : not_on_layer(drawn, current_layer)) ADD_FAILURE() << "not on the current layer: " << wrong;
  if (!misses.empty()) ADD_FAILURE() << "steps:\n" << zumora::dump(draw) << "stand-in history:\n" << cad.history_tail(60);
}

// The stand-in in a process of its own, as AutoCAD LT runs beside the program.
class DialogStream : public ::testing::TestWithParam<Case> {};

TEST_P(DialogStream, DrawsTheElementWhereItsRulesPutIt) {
  const Case& c = GetParam();
  StandinCad cad(c.release == Release::lt98 ? settings().lt98 : settings().lt2000,
                 "--drawing " + std::string(c.name) + ".dwg");
  ASSERT_TRUE(cad.ready()) << cad.failure();
  draw_and_check(c, cad, c.name);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogStream, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Designated layers: each group of commands lands on the layer of its menu path. Wine serves
// a menu only to the process that owns it, so here the stand-in runs on a thread of the test's
// own process; the control reaches it by the same search and messages.
constexpr char finish_layer[] = "仕上／屋内（仕上）";
constexpr char handrail_layer[] = "雑金物（実線）";
constexpr char section_layer[] = "建具／断面線";
constexpr char outline_layer[] = "建具／姿線・開き勝手";
constexpr char arrow_layer[] = "開き勝手　(矢印他）";

const std::vector<Case>& designated_cases() {
  static const std::vector<Case> all = {
      {"StairLayers98", "frmStar", Release::lt98, "Command10", {}, {{"Option2", 1}}, {1000, 2000}, 0,
       [] { return stair(180, 250, 5, 30, 900, 1); }, false,
       {{"riser", finish_layer}, {"tread", finish_layer}, {"handrail", handrail_layer}}},
      {"StairLayers2000", "frmStar", Release::lt2000, "Command3", {}, {{"Option2", 1}, {"Option1", 1}},
       {1000, 2000}, 0, [] { return stair(180, 250, 5, 30, 900, -1); }, false,
       {{"riser", finish_layer}, {"tread", finish_layer}, {"handrail", handrail_layer}}},
      {"BubbleLayers2000", "frmK1", Release::lt2000, "Command3", {}, {{"Option4", 1}}, {1000, 2000}, 0,
       [] { return grid_bubble(50, 4, 0, -1, "X01"); }, false, {{"bubble", "通芯符号"}}},
      {"BubbleLayers98", "frmK1", Release::lt98, "Command10", {}, {{"Option4", 1}}, {1000, 2000}, 0,
       [] { return grid_bubble(50, 4, 0, -1, "X01"); }, false, {{"bubble", "通芯符号"}}},
      {"LevelLayers98", "frmK1", Release::lt98, "Command11", {}, {{"Option4", 1}}, {1000, 2000}, 0,
       [] { return level_mark(50, "1FL"); }, false, {{"level", "レベル表示／レベル記号"}}},
      {"LevelLayers2000", "frmK1", Release::lt2000, "Command4", {}, {{"Option4", 1}}, {1000, 2000}, 0,
       [] { return level_mark(50, "1FL"); }, false, {{"level", "レベル表示／レベル記号"}}},
      {"FittingLayers2000", "frmK1", Release::lt2000, "Command7", {}, {{"Option4", 1}}, {1000, 2000}, 0,
       [] { return fitting_symbol(50, 4, "AW", "1"); }, false, {{"fitting", "キープラン記号"}}},
      {"FittingLayers98", "frmK1", Release::lt98, "Command12", {}, {{"Option4", 1}}, {1000, 2000}, 0,
       [] { return fitting_symbol(50, 4, "AW", "1"); }, false, {{"fitting", "キープラン記号"}}},
      {"SlidingLayers2000", "frmW1_10", Release::lt2000, "Command3",
       {{"Text1", "1650"}, {"Text2", "150"}, {"Text3", "30"}}, {{"Option1", 1}}, {2000, 1000}, 30,
       [] { return sliding_window(1650, 150); }, false,
       {{"left jamb", section_layer}, {"right jamb", section_layer}, {"face line", outline_layer},
        {"first sash", section_layer}, {"second sash", section_layer}, {"opening mark", arrow_layer}}},
      {"SlidingLayers98", "frmW1_10", Release::lt98, "Command8",
       {{"Text1", "1650"}, {"Text2", "150"}, {"Text3", "30"}}, {{"Option1", 1}}, {2000, 1000}, 30,
       [] { return sliding_window(1650, 150); }, false,
       {{"left jamb", section_layer}, {"right jamb", section_layer}, {"face line", outline_layer},
        {"first sash", section_layer}, {"second sash", section_layer}, {"opening mark", arrow_layer}}},
      {"FixedLayers98", "frmW2_10", Release::lt98, "Command8", {{"Text1", "900"}, {"Text2", "175"}, {"Text3", "30"}},
       {{"Option1", 1}}, {2000, 1000}, 30, [] { return fixed_window(900, 175); }, false,
       {{"left jamb", section_layer}, {"right jamb", section_layer}, {"face line", outline_layer},
        {"glass line", section_layer}, {"opening mark", arrow_layer}}},
      {"FixedLayers2000", "frmW2_10", Release::lt2000, "Command3",
       {{"Text1", "900"}, {"Text2", "175"}, {"Text3", "30"}}, {{"Option1", 1}}, {2000, 1000}, 30,
       [] { return fixed_window(900, 175); }, false,
       {{"left jamb", section_layer}, {"right jamb", section_layer}, {"face line", outline_layer},
        {"glass line", section_layer}, {"opening mark", arrow_layer}}},
  };
  return all;
}

class DesignatedLayers : public ::testing::TestWithParam<Case> {};

TEST_P(DesignatedLayers, EachGroupLandsOnItsLayer) {
  const Case& c = GetParam();
  standin::win::Options options;
  options.release = c.release == Release::lt98 ? standin::Release::LT98 : standin::Release::LT2000;
  options.drawing = std::string(c.name) + ".dwg";
  standin::win::Background background(options);
  ASSERT_TRUE(background.started()) << "the stand-in's windows could not be created";
  const standin::win::Windows& w = background.windows();
  StandinCad cad(w.main, w.command_line, w.history);
  ASSERT_TRUE(cad.ready()) << cad.failure();
  draw_and_check(c, cad, c.name);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DesignatedLayers, ::testing::ValuesIn(designated_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A dialog registered later must bring its cases here: every draw button of every dialog is
// drawn by at least one case that draws.
TEST(DialogStreamCases, CoverEveryDrawButtonOfEveryRegisteredDialog) {
  for (const zumora::Dialog* dialog : zumora::all_dialogs()) {
    for (const zumora::ButtonRoutine& routine : dialog->routines) {
      const zumora::forms::Button* button = dialog->button(routine.button);
      ASSERT_NE(button, nullptr);
      if (button->role != zumora::forms::ButtonRole::draw_98 && button->role != zumora::forms::ButtonRole::draw_2000)
        continue;
      bool covered = false;
      for (const Case& c : cases())
        covered = covered || (c.dialog == dialog->form->name && routine.button == c.button && !c.stops);
      EXPECT_TRUE(covered) << dialog->form->name << " " << routine.button << " \"" << button->caption
                           << "\" has no case here";
    }
  }
}

}  // namespace
}  // namespace dialog_streams
