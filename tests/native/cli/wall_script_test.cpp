// A wall placement's script replayed over walls that are not as it expects: whatever lies at
// the points, its cut touches no object but the face it chose and leaves the commands after it
// to draw the element, each part on its layer, in either release.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli_test_support.h"
#include "writers/drawing_export.h"
#include "export_job.h"

namespace zumora::exporter::test {
namespace {

using Segment = std::pair<cadline::Point, cadline::Point>;

cadline::Entity line_on_0(Segment s) {
  cadline::Entity e;
  e.layer = "0";
  e.a = s.first;
  e.b = s.second;
  return e;
}

std::string typed(Segment s) {
  return "LINE " + std::to_string(s.first.x) + "," + std::to_string(s.first.y) + " " + std::to_string(s.second.x) +
         "," + std::to_string(s.second.y) + "  ";
}

struct Replay {
  const char* name;
  const char* dialog;
  std::vector<Segment> before;  // drawn on layer 0 before the script runs
  std::vector<Segment> after;   // what of them the script must leave
};

// The wall's faces y = 1000 (P1 (2000,1000), P2 further along +x) and y = 800 (P3): the base
// point is P1, the opening runs from x 2000 over W 1800 to 3800 and is chosen at x 2900.
const std::array<cadline::Point, 3> kPoints{{{2000, 1000}, {3000, 1000}, {2500, 800}}};

const Replay kReplays[] = {
    // A 1/50 window: the exterior face cut between the finish returns (15 outside the opening),
    // the interior face between the casing boards' outer faces (40 outside).
    {"DetailWindowCutBetweenItsOuterJambLines",
     "frmW1_50",
     {{{0, 1000}, {6000, 1000}}, {{0, 800}, {6000, 800}}},
     {{{0, 1000}, {1985, 1000}}, {{3815, 1000}, {6000, 1000}}, {{0, 800}, {1960, 800}}, {{3840, 800}, {6000, 800}}}},
    // No wall at all, an unrelated line elsewhere: nothing to cut, nothing else touched.
    {"NoFaceAtEitherPick", "frmW1_10", {{{0, 0}, {500, 0}}}, {{{0, 0}, {500, 0}}}},
    // A diagonal (a hatch line, a stair line) through P1 and the far jamb's other face point,
    // with no face drawn: it keeps its whole length.
    {"DiagonalThroughP1",
     "frmW1_10",
     {{{1600, 600}, {2400, 1400}}, {{3400, 400}, {4200, 1200}}},
     {{{1600, 600}, {2400, 1400}}, {{3400, 400}, {4200, 1200}}}},
    // The near face ends inside the opening before its middle: left as it is; the far face is cut.
    {"FaceEndingBeforeTheMiddle",
     "frmW1_10",
     {{{0, 1000}, {2300, 1000}}, {{0, 800}, {6000, 800}}},
     {{{0, 1000}, {2300, 1000}}, {{0, 800}, {2000, 800}}, {{3800, 800}, {6000, 800}}}},
    // ... and past its middle: chosen there and cut back to the jamb.
    {"FaceEndingPastTheMiddle",
     "frmW1_10",
     {{{0, 1000}, {3300, 1000}}, {{0, 800}, {6000, 800}}},
     {{{0, 1000}, {2000, 1000}}, {{0, 800}, {2000, 800}}, {{3800, 800}, {6000, 800}}}},
};

void PrintTo(const Replay& c, std::ostream* out) { *out << c.name; }

class WallScriptReplay : public ::testing::TestWithParam<Replay> {};

TEST_P(WallScriptReplay, CutsOnlyTheFaceItChoseAndDrawsTheElementAfter) {
  const Replay& c = GetParam();
  for (const auto& [flow, release] :
       {std::pair{"lt98", cadline::Release::LT98}, std::pair{"lt2000", cadline::Release::LT2000}}) {
    SCOPED_TRACE(flow);
    TempFolder tmp;
    const CliRun r = run_cli(tmp, std::string("draw ") + c.dialog +
                                      " --option LAYER=1 --wall 2000,1000 3000,1000 2500,800 --flow " + flow +
                                      " -o element.scr");
    ASSERT_EQ(r.code, 0) << r.err;

    auto script = std::make_shared<std::string>(read_file(tmp.file("element.scr")));
    cadline::Cad cad(release, {.read = [script](const std::string&) { return std::optional(*script); }, .write = {}});
    for (const Segment& s : c.before) cad.type(typed(s));
    cad.type("filedia 0\r_script\r\"element.scr\"\r");
    EXPECT_TRUE(cad.idle()) << cad.command_line();

    ElementRequest request;
    request.dialog = c.dialog;
    request.options = {{"LAYER", "1"}};
    request.wall = kPoints;
    const Drawing d = draw_elements({request}, release == cadline::Release::LT98 ? Flow::lt98 : Flow::lt2000);
    ASSERT_TRUE(d.live) << d.error;
    std::vector<cadline::Entity> expected = with_cad_layers(d.live->cad().entities());
    for (const Segment& s : c.after) expected.push_back(line_on_0(s));
    expect_same_entities(cad.entities(), expected);
    // The script's own refusals aside (a point typed where a command is asked), nothing it
    // typed met a prompt it did not mean.
    EXPECT_EQ(cad.history().find("*無効な選択*"), std::string::npos) << cadline::cp932_to_utf8(cad.history());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WallScriptReplay, ::testing::ValuesIn(kReplays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zumora::exporter::test
