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
  rows.front().live = true;
  return rows;
}
