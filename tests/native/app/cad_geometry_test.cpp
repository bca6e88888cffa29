// The dialogs' step lists typed into the stand-in CAD's interpreter, as the control would
// deliver them: the lines must land where the drafting rules put them, in world
// coordinates, for a base point away from the origin and a turned element.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "shell/dialog.h"
#include "shell/executor.h"
#include "standin/cad.h"
#include "cad_link.h"

namespace zumora {
namespace {

// The control's calls played into the stand-in's interpreter, shared with the symbol tests.
using test::CadLink;

// One expected line in the element's own frame, before World::at turns and shifts it; layer is
// only compared when the run uses designated layers, otherwise the line is looked for on layer
// "0".
struct Segment {
  double x1, y1, x2, y2;  // element frame
  const char* layer;      // last item of the menu path
};

// Compared byte for byte with the drawn entity's layer, so the full-width spaces and brackets in
// arrow must stay exactly as written.
const char* const section = "建具/断面線";
const char* const outline = "建具/姿線・開き勝手";
const char* const arrow = "開き勝手　(矢印他）";

// Jambs at x 0 and W, faces at y 0 and -D, two sashes 20 either side of the wall's middle
// overlapping by 100 about W/2, and the arrow line crossing at W/2 that runs D/2+30 past each
// face; with W 1800 and D 180 the sashes lie at y -70 from 0 to 950 and y -110 from 850 to 1800,
// the arrow from (900,120) to (900,-300).
std::vector<Segment> sliding(double W, double D) {
  return {{0, 0, 0, -D, section},
          {W, 0, W, -D, section},
          {0, 0, W, 0, outline},
          {W, -D, 0, -D, outline},
          {0, -D / 2 + 20, W / 2 + 50, -D / 2 + 20, section},
          {W / 2 - 50, -D / 2 - 20, W, -D / 2 - 20, section},
          {W / 2, D / 2 + 30, W / 2, -3 * D / 2 - 30, arrow}};
}

// Same jambs, faces and arrow as sliding, with a single glass line along the middle; W 600 and D
// 180 put it at y -90 from x 0 to 600.
std::vector<Segment> fixed(double W, double D) {
  return {{0, 0, 0, -D, section},        {W, 0, W, -D, section},
          {0, 0, W, 0, outline},         {W, -D, 0, -D, outline},
          {0, -D / 2, W, -D / 2, section}, {W / 2, D / 2 + 30, W / 2, -3 * D / 2 - 30, arrow}};
}

// Turns (x,y) anticlockwise by angle_deg about the element's origin, then adds base; at 30° with
// base (1000,2000), (100,0) lands near (1086.6025,2050).
struct World {
  standin::Point base;
  double angle_deg;
  standin::Point at(double x, double y) const {
    const double a = angle_deg * std::numbers::pi / 180;
    return {base.x + x * std::cos(a) - y * std::sin(a), base.y + x * std::sin(a) + y * std::cos(a)};
  }
};

// An absolute tolerance on each coordinate, not a distance.
bool near(standin::Point p, standin::Point q) { return std::abs(p.x - q.x) < 1e-6 && std::abs(p.y - q.y) < 1e-6; }

std::string describe(const standin::Entity& e) {
  return e.layer + " (" + std::to_string(e.a.x) + "," + std::to_string(e.a.y) + ")-(" + std::to_string(e.b.x) +
         "," + std::to_string(e.b.y) + ")";
}

// Every expected line drawn exactly once (either direction), nothing else drawn.
void expect_lines(const standin::Cad& cad, const std::vector<Segment>& expected, const World& world,
                  bool designated) {
  // A copy, so each match can be erased: an expected line consumes one entity, so a line drawn
  // twice leaves one behind to be reported.
  std::vector<standin::Entity> drawn = cad.entities();
  for (const auto& s : expected) {
    const auto a = world.at(s.x1, s.y1), b = world.at(s.x2, s.y2);
    // In current-layer mode every expected line is looked for on layer "0", whatever its own
    // layer.
    const std::string layer = designated ? s.layer : "0";
    auto it = std::find_if(drawn.begin(), drawn.end(), [&](const standin::Entity& e) {
      return e.kind == standin::Entity::Kind::Line && e.layer == layer &&
             ((near(e.a, a) && near(e.b, b)) || (near(e.a, b) && near(e.b, a)));
    });
    if (it == drawn.end()) {
      ADD_FAILURE() << "missing line (" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
      // A missing line is recorded and the remaining expected lines are still matched.
      continue;
    }
    drawn.erase(it);
  }
  // Whatever is left, lines or any other kind of entity, was drawn without being expected.
  for (const auto& e : drawn) ADD_FAILURE() << "unexpected " << describe(e);
}

// One combination to draw; width and thickness are kept as the text typed into the boxes, so
// differently written numbers can be tried.
struct Run {
  const char* dialog;
  standin::Release release;
  bool designated;
  const char* width;
  const char* thickness;
};

void draw(const Run& run, const std::vector<Segment>& expected) {
  SCOPED_TRACE(std::string(run.dialog) + (run.release == standin::Release::LT98 ? " LT98" : " LT2000") +
               (run.designated ? " designated layers" : " current layer") + " W " + run.width + " D " +
               run.thickness);
  // A base away from the origin and a 30° turn, so a wrong translation or rotation shows in the
  // coordinates; the same turn is typed into the angle box below.
  const World world{{1000, 2000}, 30};
  const Dialog& d = *find_dialog(run.dialog);
  Fields fields(*d.form);
  fields.set("Text1", run.width);
  fields.set("Text2", run.thickness);
  fields.set("Text3", "30");
  fields.choose("Option1", run.designated ? 1 : 0);
  CadLink link(run.release, world.base);
  const auto no_pause = [] { return true; };
  // LT2000 runs the base-point routine, picks the base, then runs the draw routine; LT98 has only
  // its draw routine.
  if (run.release == standin::Release::LT2000) {
    const Outcome base = execute(d.routine(forms::ButtonRole::base_point_2000)(fields), link, no_pause);
    // A failing ASSERT returns from draw only; the calling test goes on with its next run.
    ASSERT_TRUE(base.error.empty()) << base.error;
    link.pick_base();
    const Outcome out = execute(d.routine(forms::ButtonRole::draw_2000)(fields), link, no_pause);
    ASSERT_TRUE(out.error.empty()) << out.error;
  } else {
    const Outcome out = execute(d.routine(forms::ButtonRole::draw_98)(fields), link, no_pause);
    ASSERT_TRUE(out.error.empty()) << out.error;
  }
  expect_lines(link.cad(), expected, world, run.designated);
  // Back at the command prompt, world UCS, running snaps restored.
  EXPECT_TRUE(link.cad().idle()) << link.cad().command_line();
  EXPECT_EQ(link.cad().variable("OSMODE").value_or("?"), "239");  // END,MID,INT,CEN,NOD,INS,PER
  // World UCS again: a point picked now reads back in world coordinates.
  link.cad().type("_id ");
  link.cad().pick({10, 20});
  double x = 0, y = 0;
  // value_or("") makes a missing LASTPOINT fail the parse instead of being read; both numbers of
  // the "x,y" form must be read.
  ASSERT_EQ(std::sscanf(link.cad().variable("LASTPOINT").value_or("").c_str(), "%lf,%lf", &x, &y), 2);
  EXPECT_NEAR(x, 10, 1e-9);
  EXPECT_NEAR(y, 20, 1e-9);
}

// Both releases and both layer modes at two sizes, the second odd so halves are not whole; the
// last three runs expect "180.0" and " 180 " to be read as 180 and "1,200" as 1200.
TEST(CadGeometry, SlidingWindow) {
  for (auto release : {standin::Release::LT98, standin::Release::LT2000}) {
    for (bool designated : {false, true}) {
      draw({"frmW1_10", release, designated, "1800", "180"}, sliding(1800, 180));
      draw({"frmW1_10", release, designated, "1801", "175"}, sliding(1801, 175));
    }
  }
  draw({"frmW1_10", standin::Release::LT2000, false, "1800", "180.0"}, sliding(1800, 180));
  draw({"frmW1_10", standin::Release::LT2000, false, "1800", " 180 "}, sliding(1800, 180));
  draw({"frmW1_10", standin::Release::LT2000, false, "1800", "1,200"}, sliding(1800, 1200));
}

// The same grid of releases and layer modes for the fixed window, at a narrow and an odd size.
TEST(CadGeometry, FixedWindow) {
  for (auto release : {standin::Release::LT98, standin::Release::LT2000}) {
    for (bool designated : {false, true}) {
      draw({"frmW2_10", release, designated, "600", "180"}, fixed(600, 180));
      draw({"frmW2_10", release, designated, "1801", "175"}, fixed(1801, 175));
    }
  }
}

}  // namespace
}  // namespace zumora
