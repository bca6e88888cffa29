// The stair's step lists typed into the stand-in CAD: risers, treads and handrail land on the
// flight's geometry in world coordinates, for a base point away from the origin.
#include <gtest/gtest.h>

#include <cmath>

#include "cad_link.h"
#include "run_routine.h"

namespace zumora {
namespace {

using namespace test;

const char* const steps_layer = "仕上/屋内（仕上）";
const char* const handrail_layer = "雑金物（実線）";

struct Flight {
  double Rh, T, N, K, Hh, dir;
  int n;  // steps drawn
};

// Riser i from ((i-1)T+K, (i-1)Rh) to ((i-1)T, iRh); tread on to (iT+K, iRh); the handrail
// from Hh above the last nosing drawn, back by N-1 goings and risers. x mirrored for dir -1.
std::vector<Want> flight(const Flight& f) {
  std::vector<Want> out;
  for (int i = 1; i <= f.n; ++i) {
    out.push_back(line(steps_layer, ((i - 1) * f.T + f.K) * f.dir, (i - 1) * f.Rh, (i - 1) * f.T * f.dir, i * f.Rh));
    out.push_back(line(steps_layer, (i - 1) * f.T * f.dir, i * f.Rh, (i * f.T + f.K) * f.dir, i * f.Rh));
  }
  const double x = (f.n - 1) * f.T * f.dir, y = f.n * f.Rh + f.Hh;
  out.push_back(line(handrail_layer, x, y, x - (f.N - 1) * f.T * f.dir, y - (f.N - 1) * f.Rh));
  return out;
}

struct Case {
  const char* name;
  std::vector<Typed> typed;
  bool right_down;
  Flight expected;
};

TEST(CadStair, FlightLandsOnItsGeometryInBothReleases) {
  const std::vector<Case> cases = {
      {"defaults", {}, false, {180, 250, 5, 30, 900, 1, 5}},
      {"right-down", {}, true, {180, 250, 5, 30, 900, -1, 5}},
      {"N 4.5", {{"Text3", "4.5"}}, false, {180, 250, 4.5, 30, 900, 1, 4}},
      {"N 5.5 right-down", {{"Text3", "5.5"}}, true, {180, 250, 5.5, 30, 900, -1, 6}},
      {"N 0", {{"Text3", "0"}}, false, {180, 250, 0, 30, 900, 1, 0}},
      {"K 0", {{"Text4", "0"}}, false, {180, 250, 5, 0, 900, 1, 5}},
      {"odd sizes", {{"Text1", "172.5"}, {"Text2", "255.5"}, {"Text3", "12"}, {"Text4", "25"}, {"Text7", "850"}},
       false, {172.5, 255.5, 12, 25, 850, 1, 12}},
  };
  const standin::Point base{1234.5, -678};
  const Dialog& d = *find_dialog("frmStar");
  for (const auto release : {standin::Release::LT98, standin::Release::LT2000}) {
    for (const bool designated : {false, true}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(release == standin::Release::LT98 ? "LT98 " : "LT2000 ") +
                     (designated ? "designated " : "current ") + c.name);
        std::vector<Click> clicks{{"Option2", designated ? 1 : 0}};
        if (c.right_down) clicks.push_back({"Option1", 1});
        CadLink link(release, base);
        draw(d, release == standin::Release::LT98 ? "Command10" : "Command3", fields_after(d, clicks, c.typed), link);
        expect_drawing(link.cad(), flight(c.expected), base, designated);
      }
    }
  }
}

}  // namespace
}  // namespace zumora
