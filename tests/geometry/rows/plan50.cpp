// Detail plans at 1/50. Windows: origin on the exterior face of the wall in line with the
// left jamb's inner face, x into the opening, the wall on the negative y side, F the tile
// allowance (0 sprayed, 45 tiled). Doors: origin on the leaf's face towards which the door
// opens, in line with the left jamb's stop, the door opening towards positive y.
#include <string>
#include <utility>
#include <vector>

#include "geometry_rows.h"

namespace zumora::geometry {
namespace {

const std::string section = "建具/断面線";
const std::string outline = "建具/姿線・開き勝手";
const std::string arrow = "開き勝手　(矢印他）";
const std::string finish = "壁：ＲＣ/鉄骨（仕上）";
const std::string substrate = "壁：ＲＣ/鉄骨（下地）";

using Lines = std::vector<Want>;

void add(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }

// What both windows share: the jambs, the casing boards, the frame lines seen, the opening
// mark and the wall lines.
Lines window_frame(double W, double D, double F) {
  Lines out;
  for (double x0 : {-40.0, W}) {  // each jamb: faces, centre line, stubs on the wall side
    const double outer = x0 == W ? W + 40 : -40;
    add(out, {line(section, x0, -F - 60, x0 + 40, -F - 60), line(section, x0, -D - F - 60, x0 + 40, -D - F - 60),
              line(section, x0 + 20, -F - 60, x0 + 20, -D - F - 60), line(section, outer, -F - 60, outer, -F - 80),
              line(section, outer, -D - F - 40, outer, -D - F - 60)});
  }
  for (double x0 : {-40.0, W + 15}) {  // casing boards
    add(out, {line(section, x0, -D - F - 60, x0, -230), line(section, x0 + 25, -D - F - 60, x0 + 25, -230),
              line(section, x0, -230, x0 + 25, -230)});
  }
  add(out, {line(outline, 0, -F - 60, W, -F - 60), line(outline, 0, -D - F - 60, W, -D - F - 60),
            line(arrow, W / 2, 70 - F, W / 2, -260 - F)});
  add(out, {line(finish, -15, 0, -15, -F - 45), line(finish, W + 15, 0, W + 15, -F - 45),
            line(substrate, -15, -F - 45, -60, -F - 45), line(substrate, -60, -F - 45, -60, -180),
            line(substrate, W + 15, -F - 45, W + 60, -F - 45), line(substrate, W + 60, -F - 45, W + 60, -180)});
  return out;
}

Lines sliding(double W, double D, double F) {
  Lines out = window_frame(W, D, F);
  add(out, {
               // outer sash's stile at the left jamb
               line(section, -20, -F - 65, 40, -F - 65), line(section, -20, -D / 2 - F - 60, 40, -D / 2 - F - 60),
               line(section, 40, -F - 65, 40, -D / 2 - F - 60),
               // meeting stiles
               line(section, W / 2 - 20, -F - 65, W / 2 + 20, -F - 65),
               line(section, W / 2 - 20, -D / 2 - F - 60, W / 2 + 20, -D / 2 - F - 60),
               line(section, W / 2 - 20, -D - F - 55, W / 2 + 20, -D - F - 55),
               line(section, W / 2 - 20, -F - 65, W / 2 - 20, -D - F - 55),
               line(section, W / 2 + 20, -F - 65, W / 2 + 20, -D - F - 55),
               // inner sash's stile at the right jamb
               line(section, W - 40, -D / 2 - F - 60, W + 20, -D / 2 - F - 60),
               line(section, W - 40, -D - F - 55, W + 20, -D - F - 55),
               line(section, W - 40, -D / 2 - F - 60, W - 40, -D - F - 55),
               // glass
               line(section, 40, -D / 4 - F - 62.5, W / 2 - 20, -D / 4 - F - 62.5),
               line(section, W / 2 + 20, -3 * D / 4 - F - 57.5, W - 40, -3 * D / 4 - F - 57.5),
               // sash rails seen
               line(outline, 40, -F - 65, W / 2 - 20, -F - 65),
               line(outline, 40, -D / 2 - F - 60, W / 2 - 20, -D / 2 - F - 60),
               line(outline, W / 2 + 20, -D / 2 - F - 60, W - 40, -D / 2 - F - 60),
               line(outline, W / 2 + 20, -D - F - 55, W - 40, -D - F - 55),
           });
  return out;
}

Lines fixed(double W, double D, double F) {
  Lines out = window_frame(W, D, F);
  add(out, {
               line(section, -20, -F - 70, 15, -F - 70), line(section, -20, -D - F - 50, 15, -D - F - 50),
               line(section, 15, -D - F - 50, 15, -F - 70),
               line(section, W + 20, -F - 70, W - 15, -F - 70), line(section, W + 20, -D - F - 50, W - 15, -D - F - 50),
               line(section, W - 15, -F - 70, W - 15, -D - F - 50),
               line(section, 15, -F - 90, W - 15, -F - 90),
           });
  return out;
}

// The opened leaf from the hinge point (P-15, 0) and its arc of radius L, counter-clockwise
// from (W+15, P) to (-15, L-P): a quarter about the hinge.
Lines swing(double W, bool right_hinge) {
  const double L = W + 30, P = right_hinge ? L : 0;
  return {line(outline, P - 15, 0, P - 15, L),
          right_hinge ? arc(outline, W + 15, 0, L, 90, 180) : arc(outline, -15, 0, L, 0, 90)};
}

Lines steel_door(double W, double D, double B, bool right_hinge) {
  Lines out = {
      // left jamb and casing board
      line(section, -40, -35, -40, 10), line(section, -40, 10, -15, 10), line(section, -15, 10, -15, -40),
      line(section, -15, -40, 0, -40), line(section, 0, -40, 0, 10 - D), line(section, 0, 10 - D, -40, 10 - D),
      line(section, -40, 10 - D, -40, 30 - D),
      line(section, -15, 10 - D, -15, -B - 10), line(section, -15, -B - 10, -40, -B - 10),
      line(section, -40, -B - 10, -40, 10 - D),
      // right jamb and casing board
      line(section, W + 40, 30 - D, W + 40, 10 - D), line(section, W + 40, 10 - D, W, 10 - D),
      line(section, W, 10 - D, W, -40), line(section, W, -40, W + 15, -40), line(section, W + 15, -40, W + 15, 10),
      line(section, W + 15, 10, W + 40, 10), line(section, W + 40, 10, W + 40, -35),
      line(section, W + 40, 10 - D, W + 40, -B - 10), line(section, W + 40, -B - 10, W + 15, -B - 10),
      line(section, W + 15, -B - 10, W + 15, 10 - D),
      // closed leaf, frame lines seen, opening mark
      line(section, W + 15, -40, -15, -40), line(section, -15, 0, W + 15, 0),
      line(outline, W + 15, 10, -15, 10), line(outline, 0, 10 - D, W, 10 - D),
      line(arrow, W / 2, 200 - D, W / 2, -200 - D),
  };
  add(out, swing(W, right_hinge));
  return out;
}

Lines wooden_door(double W, double D, bool right_hinge) {
  Lines out = {
      line(section, -40, 10, -15, 10), line(section, -15, 10, -15, -30), line(section, -15, -30, 0, -30),
      line(section, 0, -30, 0, -45), line(section, 0, -45, -15, -45), line(section, -15, -45, -15, -D - 10),
      line(section, -15, -D - 10, -40, -D - 10), line(section, -40, -D - 10, -40, 10),
      line(section, W + 40, 10, W + 40, -D - 10), line(section, W + 40, -D - 10, W + 15, -D - 10),
      line(section, W + 15, -D - 10, W + 15, -45), line(section, W + 15, -45, W, -45), line(section, W, -45, W, -30),
      line(section, W, -30, W + 15, -30), line(section, W + 15, -30, W + 15, 10), line(section, W + 15, 10, W + 40, 10),
      line(section, W + 15, -30, -15, -30), line(section, -15, 0, W + 15, 0),
      line(arrow, W / 2, 165, W / 2, -235),
  };
  add(out, swing(W, right_hinge));
  return out;
}

using Typed = std::vector<std::pair<std::string, std::string>>;

// The boxes typed, with the angle 30 (Text3 on every plan here).
Row turned_30(std::string dialog, std::string name, Typed typed, Lines expected,
              std::vector<std::pair<std::string, int>> clicks = {}) {
  typed.push_back({"Text3", "30"});
  return {.dialog = std::move(dialog),
          .name = std::move(name),
          .clicks = std::move(clicks),
          .typed = std::move(typed),
          .degrees = 30,
          .expected = std::move(expected)};
}

const std::pair<std::string, int> tiled{"Option1", 1};
const std::pair<std::string, int> right_hinge{"Option1", 1};

}  // namespace
}  // namespace zumora::geometry

GEOMETRY_ROWS(plan50) {
  using namespace zumora::geometry;
  RowList rows = {
      turned_30("frmW1_50", "Defaults", {}, sliding(1800, 70, 0)),
      turned_30("frmW1_50", "Tiled", {{"Text1", "1800"}, {"Text2", "70"}}, sliding(1800, 70, 45), {tiled}),
      turned_30("frmW1_50", "QuarterDepth", {{"Text2", "75"}}, sliding(1800, 75, 0)),
      // The casing boards run from the frame's back towards the exterior.
      turned_30("frmW1_50", "DeepFrameTiled", {{"Text2", "150"}}, sliding(1800, 150, 45), {tiled}),
      // Glass and rails drawn backwards over the stiles.
      turned_30("frmW1_50", "Narrow", {{"Text1", "100"}}, sliding(100, 70, 0)),
      lenient(turned_30("frmW1_50", "NoWidth", {{"Text1", ""}}, sliding(0, 70, 0))),
      lenient(turned_30("frmW1_50", "SeparatedWidthReadsOne", {{"Text1", "1,800"}}, sliding(1, 70, 0))),
      turned_30("frmW2_50", "Defaults", {}, fixed(1800, 70, 0)),
      turned_30("frmW2_50", "TiledDeep", {{"Text2", "100"}}, fixed(1800, 100, 45), {tiled}),
      // Stiles D-20 deep drawn inside out.
      turned_30("frmW2_50", "ShallowFrame", {{"Text1", "1200"}, {"Text2", "15"}}, fixed(1200, 15, 0)),
      turned_30("frmW6_50", "Defaults", {}, steel_door(800, 100, 205, false)),
      turned_30("frmW6_50", "RightHinge", {}, steel_door(800, 100, 205, true), {right_hinge}),
      turned_30("frmW6_50", "HalfMillimetreWidth", {{"Text1", "800.5"}}, steel_door(800.5, 100, 205, false)),
      turned_30("frmW6_50", "SeparatedWidth", {{"Text1", "1,800"}}, steel_door(1800, 100, 205, true), {right_hinge}),
      // The casing boards run from the frame's back towards the front.
      turned_30("frmW6_50", "WallThinnerThanFrame", {{"Text2", "150"}, {"Text5", "100"}},
                steel_door(800, 150, 100, false)),
      lenient(turned_30("frmW6_50", "NoFrameDepth", {{"Text2", "0"}}, steel_door(800, 0, 205, false))),
      turned_30("frmW6_51", "Defaults", {}, wooden_door(800, 70, false)),
      turned_30("frmW6_51", "RightHinge", {{"Text1", "900"}}, wooden_door(900, 70, true), {right_hinge}),
      lenient(turned_30("frmW6_51", "NoWall", {{"Text5", "0"}}, wooden_door(800, 0, false))),
      turned_30("frmW6_51", "SeparatedWidth", {{"Text1", "1,800"}}, wooden_door(1800, 70, false)),
  };
  // A width that is not a number stops both door routines before anything is sent.
  for (const char* dialog : {"frmW6_50", "frmW6_51"})
    for (auto [name, width] : {std::pair{"LetterWidth", "abc"}, std::pair{"EmptyWidth", ""}})
      rows.push_back({.dialog = dialog, .name = name, .typed = {{"Text1", width}}, .stops = true});
  for (Row& r : rows)
    if (r.name == "Defaults" || (r.dialog == "frmW6_50" && r.name == "RightHinge")) r.live = true;

  // Placed on a wall by three points: the windows keep their frame depth (the wall's thickness
  // only cuts), the doors take it into their wall thickness box. Each face ends at the
  // element's outermost lines across it: the windows' exterior face at the finish returns (15
  // outside the opening), their interior face at the casing boards (40 outside); the doors'
  // faces at the frame and casing boards (40 outside). The steel door's faces are its y -10
  // (its origin on the leaf's face stands 10 out of the wall) and -B-10 (where the casing
  // boards end).
  const auto placed = [](std::string dialog, std::string name, Lines expected,
                          std::vector<std::pair<std::string, int>> clicks = {}) {
    return Row{.dialog = std::move(dialog), .name = std::move(name), .clicks = std::move(clicks),
               .expected = std::move(expected)};
  };
  using Gap = WallPick::Gap;
  const InWall window{0, 15, 40}, steel{-10, 40, 40}, wooden{0, 40, 40};
  rows.push_back(on_wall(placed("frmW1_50", "OnWallLeftAngle0", sliding(1800, 70, 0)), 180, true, 200, 1800,
                         Gap::none, window));
  rows.push_back(on_wall(placed("frmW2_50", "OnWallAngle30", fixed(1800, 70, 0)), 30, false, 250, 1800, Gap::none,
                         window));
  rows.push_back(on_wall(placed("frmW6_50", "OnWallAngle90", steel_door(800, 100, 250, false)), 90, false, 250, 800,
                         Gap::none, steel));
  rows.push_back(on_wall(placed("frmW6_50", "OnWallLeftAngleMinus30", steel_door(800, 100, 205, true), {right_hinge}),
                         150, true, 205, 800, Gap::none, steel));
  rows.push_back(on_wall(placed("frmW6_51", "OnWallLeftAngleMinus135", wooden_door(800, 120, false)), 45, true, 120,
                         800, Gap::none, wooden));
  return rows;
}
