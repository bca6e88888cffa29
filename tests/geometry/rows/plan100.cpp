// Windows and doors in plan at 1/100: x along the wall into the opening, the picking face at
// y 0 and the far face at y -D.
#include <string>
#include <tuple>

#include "geometry_rows.h"

namespace zumora::geometry {
namespace {

const std::string section = "建具/断面線";
const std::string outline = "建具/姿線・開き勝手";
const std::string arrow = "開き勝手　(矢印他）";

// Jambs, face lines and, where the window has one, the opening mark.
std::vector<Want> wall(double W, double D, bool mark) {
  std::vector<Want> out{line(section, 0, 0, 0, -D), line(section, W, 0, W, -D), line(outline, 0, 0, W, 0),
                        line(outline, W, -D, 0, -D)};
  if (mark) out.push_back(line(arrow, W / 2, D / 2 + 30, W / 2, -3 * D / 2 - 30));
  return out;
}

std::vector<Want> sliding(double W, double D) {
  auto out = wall(W, D, true);
  out.push_back(line(section, 0, -D / 2 + 20, W / 2 + 50, -D / 2 + 20));
  out.push_back(line(section, W / 2 - 50, -D / 2 - 20, W, -D / 2 - 20));
  return out;
}

std::vector<Want> fixed(double W, double D) {
  auto out = wall(W, D, true);
  out.push_back(line(section, 0, -D / 2, W, -D / 2));
  return out;
}

// The casement's and the single door's sash or leaf, hinged at x h (0 or W), with its
// swing from the other jamb's face point round to the tip.
std::vector<Want> hinged(double W, bool right) {
  const double h = right ? W : 0;
  return {line(outline, h, 0, h, W), right ? arc(outline, W, 0, W, 90, 180) : arc(outline, 0, 0, W, 0, 90)};
}

// Two half-width sashes or leaves at the jambs; a zero width draws their lines but no arcs
// (the CAD refuses a zero radius).
std::vector<Want> pair_of_leaves(double W) {
  std::vector<Want> out{line(outline, 0, 0, 0, W / 2), line(outline, W, W / 2, W, 0)};
  if (W > 0) {
    out.push_back(arc(outline, 0, 0, W / 2, 0, 90));
    out.push_back(arc(outline, W, 0, W / 2, 90, 180));
  }
  return out;
}

std::vector<Want> operator+(std::vector<Want> a, const std::vector<Want>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Want> casement(double W, double D, bool right) { return fixed(W, D) + hinged(W, right); }

std::vector<Want> double_casement(double W, double D) { return fixed(W, D) + pair_of_leaves(W); }

// The sash turned about the middle of the opening, a quarter swing on each side of the wall
// at opposite jambs.
std::vector<Want> pivot(double W, double D, bool right) {
  auto out = wall(W, D, false);
  out.push_back(line(section, 0, -D / 2, W, -D / 2));
  out.push_back(line(outline, W / 2, -D - W / 2, W / 2, W / 2));
  out.push_back(right ? arc(outline, W / 2, 0, W / 2, 0, 90) : arc(outline, W / 2, 0, W / 2, 90, 180));
  out.push_back(right ? arc(outline, W / 2, -D, W / 2, 180, 270) : arc(outline, W / 2, -D, W / 2, 270, 0));
  return out;
}

// A door opening: jambs and the opening mark from 120 outside the picking face, 2D+60 long.
std::vector<Want> door(double W, double D) {
  return {line(section, 0, 0, 0, -D), line(section, W, 0, W, -D), line(arrow, W / 2, 120, W / 2, 60 - 2 * D)};
}

Row row(std::string dialog, std::string name, std::vector<std::pair<std::string, std::string>> typed,
        std::vector<Want> expected, bool right_hinge = false) {
  Row r{.dialog = std::move(dialog), .name = std::move(name), .typed = std::move(typed), .expected = std::move(expected)};
  for (const auto& [box, text] : r.typed)
    if (box == "Text3") r.degrees = std::stod(text);
  if (right_hinge) r.clicks = {{"Option1", 1}};
  return r;
}

// The defaults, drawn live as well.
Row defaults(std::string dialog, std::vector<Want> expected) {
  Row r = row(std::move(dialog), "Defaults", {}, std::move(expected));
  r.live = true;
  return r;
}

// A width that is not a number as a whole stops the routine before anything is sent.
Row width_refused(std::string dialog, std::string name, std::string W) {
  Row r = row(std::move(dialog), std::move(name), {{"Text1", std::move(W)}}, {});
  r.stops = true;
  return r;
}

// W, D and the angle 30 typed.
Row turned_30(std::string dialog, std::string name, std::string W, std::string D, std::vector<Want> expected) {
  return {.dialog = std::move(dialog),
          .name = std::move(name),
          .typed = {{"Text1", std::move(W)}, {"Text2", std::move(D)}, {"Text3", "30"}},
          .degrees = 30,
          .expected = std::move(expected)};
}

}  // namespace
}  // namespace zumora::geometry

GEOMETRY_ROWS(plan100) {
  using namespace zumora::geometry;
  RowList rows = {
      turned_30("frmW1_10", "Defaults", "1800", "180", sliding(1800, 180)),
      turned_30("frmW1_10", "OddWidth", "1801", "175", sliding(1801, 175)),
      turned_30("frmW2_10", "Narrow", "600", "180", fixed(600, 180)),
      turned_30("frmW2_10", "OddWidth", "1801", "175", fixed(1801, 175)),
  };
  // LT 2000 types the wall thickness as given: a decimal, blanks around it, a thousands
  // separator are all read as the number they stand for.
  for (auto [name, D, d] : {std::tuple{"DecimalThickness", "180.0", 180.0}, std::tuple{"BlankedThickness", " 180 ", 180.0},
                            std::tuple{"SeparatedThickness", "1,200", 1200.0}}) {
    Row r = turned_30("frmW1_10", name, "1800", D, sliding(1800, d));
    r.releases = Releases::lt2000_only;
    r.layer_modes = LayerModes::current_only;
    rows.push_back(std::move(r));
  }
  // Other widths and angles; the point is typed in the turned system.
  rows.push_back(turned_30("frmW1_10", "Width1650", "1650", "150", sliding(1650, 150)));
  rows.push_back(turned_30("frmW2_10", "Width900", "900", "175", fixed(900, 175)));
  Row minus = turned_30("frmW1_10", "AngleMinus22_5", "1801", "175", sliding(1801, 175));
  minus.typed.back().second = "-22.5";
  minus.degrees = -22.5;
  rows.push_back(std::move(minus));
  // Typed with the input method on: full-width digits, minus and period are read as ASCII
  // ones, and LT 2000 types the wall thickness in ASCII.
  Row wide = turned_30("frmW1_10", "FullWidthDigits", "２４００", "１８０．５", sliding(2400, 180.5));
  wide.typed.back().second = "－３０";
  wide.degrees = -30;
  rows.push_back(std::move(wide));
  // A wall thickness that is not a number stops both LT 2000 routines before anything is
  // drawn.
  Row not_number = turned_30("frmW1_10", "WallNotNumber", "1800", "abc", {});
  not_number.stops = true;
  not_number.releases = Releases::lt2000_only;
  rows.push_back(std::move(not_number));
  for (Row& r : rows)
    r.live = (r.dialog == "frmW1_10" && (r.name == "Defaults" || r.name == "Width1650" || r.name == "AngleMinus22_5" ||
                                         r.name == "DecimalThickness" || r.name == "WallNotNumber")) ||
             (r.dialog == "frmW2_10" && r.name == "Width900");

  const std::vector<Row> swings = {
      defaults("frmW3_10", casement(800, 180, false)),
      row("frmW3_10", "RightHinge", {}, casement(800, 180, true), true),
      row("frmW3_10", "Turned30", {{"Text1", "1650"}, {"Text2", "150"}, {"Text3", "30"}}, casement(1650, 150, false)),
      row("frmW3_10", "RightHingeTurned30", {{"Text1", "801"}, {"Text3", "30"}}, casement(801, 180, true), true),
      width_refused("frmW3_10", "WidthWithUnit", "800mm"),
      // A width with a thousands separator draws at the width the numeric read gives, and
      // the sash still stands on the hinged jamb.
      lenient(row("frmW3_10", "SeparatedWidthRightHinge", {{"Text1", "1,200"}}, casement(1, 180, true), true)),

      defaults("frmW4_10", pivot(1200, 180, false)),
      row("frmW4_10", "RightHinge", {}, pivot(1200, 180, true), true),
      row("frmW4_10", "OddWidthTurned30", {{"Text1", "801"}, {"Text2", "175"}, {"Text3", "30"}}, pivot(801, 175, false)),
      row("frmW4_10", "RightHingeTurned30", {{"Text1", "900"}, {"Text3", "30"}}, pivot(900, 180, true), true),
      width_refused("frmW4_10", "EmptyWidth", ""),

      defaults("frmW5_10", double_casement(1200, 180)),
      row("frmW5_10", "OddWidthTurned30", {{"Text1", "801"}, {"Text3", "30"}}, double_casement(801, 180)),
      lenient(row("frmW5_10", "ZeroWidth", {{"Text1", "0"}}, double_casement(0, 180))),

      defaults("frmW6_10", door(800, 180) + hinged(800, false)),
      row("frmW6_10", "RightHinge", {}, door(800, 180) + hinged(800, true), true),
      row("frmW6_10", "Thickness150", {{"Text2", "150"}}, door(800, 150) + hinged(800, false)),
      lenient(row("frmW6_10", "ThicknessZero", {{"Text2", "0"}}, door(800, 0) + hinged(800, false))),
      row("frmW6_10", "RightHingeTurned30", {{"Text1", "901"}, {"Text3", "30"}}, door(901, 180) + hinged(901, true), true),
      width_refused("frmW6_10", "WidthWithUnit", "800mm"),

      defaults("frmW7_10", door(1200, 180) + pair_of_leaves(1200)),
      row("frmW7_10", "OddWidthTurned30", {{"Text1", "801"}, {"Text2", "150"}, {"Text3", "30"}},
          door(801, 150) + pair_of_leaves(801)),
  };
  rows.insert(rows.end(), swings.begin(), swings.end());

  // Placed on a wall by three points: the wall thickness and the angle come from the points,
  // the base point is P1 or, with the wall on the left of P1->P2, the opening's far end.
  const auto placed = [](std::string dialog, std::string name, std::vector<Want> expected) {
    return Row{.dialog = std::move(dialog), .name = std::move(name), .expected = std::move(expected)};
  };
  using Gap = WallPick::Gap;
  const std::vector<Row> on_walls = {
      on_wall(placed("frmW1_10", "OnWallAngle0", sliding(1800, 200)), 0, false, 200, 1800),
      on_wall(placed("frmW2_10", "OnWallLeftAngle30", fixed(600, 150)), -150, true, 150, 600),
      on_wall(placed("frmW3_10", "OnWallAngle90", casement(800, 180, false)), 90, false, 180, 800),
      on_wall(placed("frmW4_10", "OnWallAngleMinus135", pivot(1200, 210, false)), -135, false, 210, 1200),
      on_wall(placed("frmW5_10", "OnWallAngle30", double_casement(1200, 120)), 30, false, 120, 1200),
      on_wall(placed("frmW6_10", "OnWallLeftAngle90", door(800, 180) + hinged(800, false)), -90, true, 180, 800),
      on_wall(placed("frmW7_10", "OnWallLeftAngleMinus135", door(1200, 240) + pair_of_leaves(1200)), 45, true, 240, 1200),
      // A face with nothing at the opening's middle is left as it is; the rest is drawn.
      on_wall(placed("frmW1_10", "OnWallOtherFaceGap", sliding(1800, 180)), 30, false, 180, 1800, Gap::other_face),
      on_wall(placed("frmW6_10", "OnWallLeftFirstFaceGap", door(800, 150) + hinged(800, false)), 60, true, 150, 800,
              Gap::first_face),
  };
  rows.insert(rows.end(), on_walls.begin(), on_walls.end());
  return rows;
}
