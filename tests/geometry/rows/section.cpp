// Section detail of the sliding window: x square to the wall (with the left wall face S 1 the
// exterior lies towards negative x; the right face S -1 mirrors every x about the base
// point), y upwards from the sill line; the frame's faces at x 62 and 62+D, the underside of
// the head at y H. Offsets built from D with rounded constants land within 1e-6 of these.
#include <string>
#include <utility>
#include <vector>

#include "geometry_rows.h"

namespace zumora::geometry {
namespace {

const std::string section = "建具/断面線";
const std::string outline = "建具/姿線・開き勝手";

std::vector<Want> sliding_section(double H, double D, double S) {
  // Where the sill's slope and drip land; the constants are the drafting rules' own.
  const double k1 = 0.741666666 * D - 19.91666667, k2 = 0.416666666 + 0.258333333 * D;
  const double k3 = 9.25 + 0.775 * D;
  const double t = (D - 19) / 2;  // one sash's thickness
  const double o = 75, m = 75 + t, i = 75 + 2 * t;  // the sashes' faces
  const double sill_x = 81.5 + k1;                  // the sill's upstand, 62+D-k2
  const double drip = sill_x + k2 + 20 - k3;        // 88.5 with D 70
  std::vector<Want> out = {
      // G1 flashing
      {line(section, -17, -102, -17, -87)}, {line(section, -17, -87, 78, -70)},
      // G2 sill, with the zero-length segments its chained points leave
      {line(section, 78, -70, 78, -60)}, {line(section, 78, -60, 78, -60)}, {line(section, 78, -60, 62, -60)},
      {line(section, 62, -60, 62, -60)}, {line(section, 62, -60, 62, -47.5)},
      {line(section, 72, -60, 72, -47.5)}, {line(section, 72, -47.5, 72, -47.5)},
      {line(section, 72, -47.5, 72 + k1, -45.5)}, {line(section, 72 + k1, -45.5, 72 + k1, -45.5)},
      {line(section, 72 + k1, -45.5, sill_x, -36)}, {line(section, sill_x, -36, sill_x, -36)},
      {line(section, sill_x, -36, sill_x, 12)},
      {line(section, sill_x, -10, sill_x + k2, -10)},
      {line(section, 56 + D, -45, 62 + D, -45)}, {line(section, 62 + D, -45, 62 + D, -45)},
      {line(section, 62 + D, -45, 62 + D, 0)}, {line(section, 62 + D, 0, 62 + D, 0)},
      {line(section, 62 + D, 0, 82 + D, 0)},
      {line(section, drip, -46.4688, drip, -23)},
      // G3 bottom rails
      {line(section, o, -39, o, 65)}, {line(section, o, 65, m, 65)}, {line(section, m, 65, m, -23)},
      {line(section, m, -23, o, -23)}, {line(section, m, 65, i, 65)}, {line(section, i, 65, i, -5)},
      {line(section, m, 12, i, 12)},
      // G4 head
      {line(section, 72, H + 40, 62, H + 40)}, {line(section, 62, H + 40, 62, H)},
      {line(section, 62, H + 25, 62 + D, H + 25)}, {line(section, 62 + D, H, 62 + D, H + 40)},
      {line(section, 62 + D, H + 40, 52 + D, H + 40)}, {line(section, o + t / 2, H, o + t / 2, H + 25)},
      {line(section, m + t / 2, H, m + t / 2, H + 25)}, {line(section, 62 + D, H + 15, 82 + D, H + 15)},
      // G5 top rails
      {line(section, o, H + 7, o, H - 40)}, {line(section, o, H - 40, m, H - 40)}, {line(section, m, H - 40, m, H + 7)},
      {line(section, m, H - 40, i, H - 40)}, {line(section, i, H - 40, i, H + 7)},
      {line(section, i, H - 23, m, H - 23)}, {line(section, m, H - 23, o, H - 23)},
      // G6 sash edges seen, G7 glass, G8 frame faces and interior trim seen
      {line(outline, o, 65, o, H - 40)}, {line(outline, m, 65, m, H - 40)}, {line(outline, i, 65, i, H - 40)},
      {line(section, m + t / 2, 65, m + t / 2, H - 40)}, {line(section, o + t / 2, 65, o + t / 2, H - 40)},
      {line(outline, 62, -47.5, 62, H)}, {line(outline, 62 + D, H, 62 + D, 0)},
      {line(outline, 82 + D, 0, 82 + D, H + 15)},
  };
  for (Want& w : out) {
    w.a.x *= S;
    w.b.x *= S;
  }
  return out;
}

Row row(std::string name, std::vector<std::pair<std::string, std::string>> typed, std::vector<Want> expected,
        std::vector<std::pair<std::string, int>> clicks = {}) {
  return {.dialog = "frmW1_50_3",
          .name = std::move(name),
          .clicks = std::move(clicks),
          .typed = std::move(typed),
          .expected = std::move(expected)};
}

}  // namespace
}  // namespace zumora::geometry

GEOMETRY_ROWS(section) {
  using namespace zumora::geometry;
  RowList rows = {
      row("Defaults", {}, sliding_section(1800, 70, 1)),
      row("RightWallFace", {}, sliding_section(1800, 70, -1), {{"Option1", 1}}),
      lenient(row("NoFrameDepth", {{"Text2", "0"}}, sliding_section(1800, 0, 1))),
      // Sash edges and glass run across the rails; the interior face seen has no length.
      lenient(row("NoHeight", {{"Text1", "0"}}, sliding_section(0, 70, 1))),
      row("OddSizesRightFace", {{"Text1", "1234.5"}, {"Text2", "83"}}, sliding_section(1234.5, 83, -1),
          {{"Option1", 1}}),
  };
  rows.front().live = true;
  return rows;
}
