/*
 * Builds the expected entities and the shared row table for the geometry tests. Each of the four
 * factories fills one Want with only the fields its kind uses. Row groups register maker functions
 * through detail::add_rows during static initialisation, and all_rows runs every maker once on its
 * first call. on_wall derives a row's wall picks and expected angle from a direction and offsets,
 * rotating with turned.
 */
#include "geometry_rows.h"

#include <cmath>
#include <numbers>

namespace zumora::geometry {

Want line(std::string layer, double x1, double y1, double x2, double y2) {
  Want w;
  w.kind = Want::Kind::line;
  w.layer = std::move(layer);
  w.a = {x1, y1};
  w.b = {x2, y2};
  return w;
}

Want arc(std::string layer, double cx, double cy, double radius, double start_deg, double end_deg) {
  Want w;
  w.kind = Want::Kind::arc;
  w.layer = std::move(layer);
  w.centre = {cx, cy};
  w.radius = radius;
  w.start_deg = start_deg;
  w.end_deg = end_deg;
  return w;
}

Want circle(std::string layer, double cx, double cy, double radius) {
  Want w;
  w.kind = Want::Kind::circle;
  w.layer = std::move(layer);
  w.centre = {cx, cy};
  w.radius = radius;
  return w;
}

Want text(std::string layer, double x, double y, double height, std::string justify, std::string content,
          double rotation_deg) {
  Want w;
  w.kind = Want::Kind::text;
  w.layer = std::move(layer);
  w.at = {x, y};
  w.height = height;
  w.justify = std::move(justify);
  w.text = std::move(content);
  w.rotation_deg = rotation_deg;
  return w;
}

namespace {
// Groups add themselves during static initialisation; rows are built on first use.
std::vector<RowList (*)()>& makers() {
  // A function-local static exists before any group's static initialiser calls add_rows, whichever
  // translation unit runs first.
  static std::vector<RowList (*)()> all;
  return all;
}
}  // namespace

bool detail::add_rows(RowList (*make)()) {
  makers().push_back(make);
  // Returns true only so the macro can store the result in a static bool, which forces
  // registration at initialisation.
  return true;
}

Row lenient(Row row) {
  row.lenient = true;
  return row;
}

const RowList& all_rows() {
  // Built once and cached; a maker registered after the first call is never run.
  static const RowList rows = [] {
    RowList out;
    for (auto make : makers())
      for (Row& r : make()) {
        std::optional<Row> refused;
        // A lenient row is followed by its twin, for example "Wide" then "WideRefused": not
        // lenient, not live, required to stop, with no expected entities or features.
        if (r.lenient) {
          refused = r;
          refused->name += "Refused";
          refused->lenient = refused->live = false;
          refused->stops = true;
          refused->expected.clear();
          refused->features.reset();
        }
        out.push_back(std::move(r));
        if (refused) out.push_back(std::move(*refused));
      }
    return out;
  }();
  return rows;
}

Pt turned(Pt p, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  // Counter-clockwise rotation about the origin: (1,0) turned by 90 gives (0,1) up to rounding.
  return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

Row on_wall(Row row, double u_degrees, bool wall_on_left, double thickness, double width, WallPick::Gap gap,
            InWall in_wall) {
  const Pt p1{2000, 1000};
  const Pt u = turned({1, 0}, u_degrees);
  // The other face lies along side, which is u turned left or right; the across distances below
  // are measured along it.
  const Pt side = turned(u, wall_on_left ? 90 : -90);
  // Maps (along, across) in the wall's frame to world coordinates from P1.
  const auto at = [&](double along, double across) {
    return Pt{p1.x + along * u.x + across * side.x, p1.y + along * u.y + across * side.y};
  };
  // P2 lies 700 along the first face and P3 lies 300 along and thickness across; each jamb cut
  // runs from its jamb distance before 0 to the same distance beyond width.
  row.wall = WallPick{.p1 = p1,
                      .p2 = at(700, 0),
                      .p3 = at(300, thickness),
                      .gap = gap,
                      // The element's near face on P1's: its origin that far across.
                      .base = at(wall_on_left ? width : 0, in_wall.near_face),
                      .first_from = at(-in_wall.first_jamb, 0),
                      .first_to = at(width + in_wall.first_jamb, 0),
                      .other_from = at(-in_wall.other_jamb, thickness),
                      .other_to = at(width + in_wall.other_jamb, thickness)};
  // The picked direction is reversed when the wall is on the left, then folded into (-180, 180]: u
  // 30 on the left gives 210, so -150; u -200 on the right gives 160.
  double degrees = std::fmod(wall_on_left ? u_degrees + 180 : u_degrees, 360.0);
  if (degrees <= -180) degrees += 360;
  if (degrees > 180) degrees -= 360;
  row.degrees = degrees;
  return row;
}

}  // namespace zumora::geometry
