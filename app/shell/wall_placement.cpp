#include "wall_placement.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "field_read.h"
#include "number_text.h"

namespace zumora::wall {
namespace {

constexpr double kPi = 3.14159265358979323846;

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

Point rotated(Point p, double deg) {
  const double r = deg * kPi / 180, c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Into (-180, 180].
double normalized(double deg) {
  double a = std::fmod(deg, 360.0);
  if (a <= -180) a += 360;
  if (a > 180) a -= 360;
  return a;
}

// Coordinates worked out with sines carry noise far below a millimetre's billionth ("-900,
// 1.1E-13" for a half turn): rounded away, so that the CAD is typed the plain number.
double cleaned(double v) {
  const double r = std::round(v * 1e9) / 1e9;
  return r == 0 ? 0 : r;
}

Span span(Point from, Point to) { return {from, to, (from + to) * 0.5}; }

// Where the routine asks for its base point: the LT 98 flow's AcCmd_Id, the LT 2000
// base-point flow's "Id " sent directly.
bool asks_base_point(const Step& step) {
  return step.kind == StepKind::pick || (step.kind == StepKind::direct && step.text == "Id ");
}

// The 1/50 windows: the exterior face (P1's) is crossed by the finish returns 15 outside the
// opening, the interior face by the casing boards' outer faces 40 outside it.
constexpr WallFit kDetailWindow{0, 15, 40};
// The 1/50 doors: frame and casing boards 40 outside the opening on both faces; the steel
// door's near wall face lies at its y -10 (the leaf's face, its origin, stands 10 out of the
// wall) and its far face where the casing boards end.
constexpr WallFit kSteelDoor{-10, 40, 40};
constexpr WallFit kWoodenDoor{0, 40, 40};

// The 1/100 plans' jambs lie on 0 and W.
constexpr WallBoxes kBoxes[] = {
    {"frmW1_10", "Text1", "Text3", "Text2"}, {"frmW2_10", "Text1", "Text3", "Text2"},
    {"frmW3_10", "Text1", "Text3", "Text2"}, {"frmW4_10", "Text1", "Text3", "Text2"},
    {"frmW5_10", "Text1", "Text3", "Text2"}, {"frmW6_10", "Text1", "Text3", "Text2"},
    {"frmW7_10", "Text1", "Text3", "Text2"},
    // The detail windows' depth box is the frame's depth, not the wall's: it keeps its text.
    {"frmW1_50", "Text1", "Text3", "", kDetailWindow},
    {"frmW2_50", "Text1", "Text3", "", kDetailWindow},
    {"frmW6_50", "Text1", "Text3", "Text5", kSteelDoor},
    {"frmW6_51", "Text1", "Text3", "Text5", kWoodenDoor},
};

// Below a millimetre nothing of a wall is meant; far from the origin a billionth of the
// coordinates is what typing them to a few decimals already moves them.
double shortest_meant(Point p1, Point p2, Point p3) {
  double largest = 0;
  for (const Point p : {p1, p2, p3}) largest = std::max({largest, std::fabs(p.x), std::fabs(p.y)});
  return std::max(1.0, largest * 1e-9);
}

}  // namespace

std::optional<Placement> place(Point p1, Point p2, Point p3, double width, const WallFit& fit, std::string* error) {
  const auto refuse = [&](const char* why) -> std::optional<Placement> {
    if (error) *error = why;
    return std::nullopt;
  };
  const Point along = p2 - p1;
  const double len = std::hypot(along.x, along.y);
  const double shortest = shortest_meant(p1, p2, p3);
  if (!(width > 0) || !std::isfinite(width)) return refuse("壁に合わせる：有効幅 W は正の数にしてください。");
  if (!std::isfinite(len) || !std::isfinite(shortest)) return refuse("壁に合わせる：点の座標が大きすぎます。");
  if (len < shortest)
    return refuse("壁に合わせる：P1 と P2 が近すぎて開口の向きが決まりません（1 mm 以上離して指示してください）。");
  const Point u = along * (1 / len);
  const double side = cross(u, p3 - p1);  // positive: P3 on the left of u
  const double depth = std::fabs(side);
  if (!(depth >= shortest) || !std::isfinite(depth))
    return refuse("壁に合わせる：P3 が P1・P2 の壁面から 1 mm 未満です（壁厚が決まりません）。反対側の壁面上を指示してください。");

  Placement p;
  p.depth = depth;
  p.wall_on_left = side > 0;
  const double direction = std::atan2(u.y, u.x) * 180 / kPi;
  // Square across the wall from P1's face towards P3's, of unit length.
  const Point across = p3 - (p1 + u * dot(p3 - p1, u));
  const Point into = across * (1 / depth);
  // The element's near face on P1's face: its origin lies that far out of the wall.
  p.base = (p.wall_on_left ? p1 + u * width : p1) + into * fit.near_face;
  p.angle_deg = normalized(p.wall_on_left ? direction + 180 : direction);
  // Each face from one outer jamb line to the other (the jambs stand alike at both ends).
  p.first_face = span(p1 + u * -fit.first_jamb, p1 + u * (width + fit.first_jamb));
  p.other_face = span(p1 + u * -fit.other_jamb + across, p1 + u * (width + fit.other_jamb) + across);
  return p;
}

const WallBoxes* wall_boxes(std::string_view dialog) {
  for (const WallBoxes& b : kBoxes)
    if (b.dialog == dialog) return &b;
  return nullptr;
}

std::vector<BoxWrite> box_writes(const WallBoxes& boxes, const Placement& placement) {
  std::vector<BoxWrite> writes{{boxes.angle, number_text(placement.angle_deg)}};
  if (!boxes.thickness.empty()) writes.push_back({boxes.thickness, number_text(placement.depth)});
  return writes;
}

Fields placed_fields(Fields fields, const WallBoxes& boxes, const Placement& placement) {
  for (const BoxWrite& w : box_writes(boxes, placement)) fields.set(w.box, w.text);
  return fields;
}

std::string point_text(Point p) { return number_text(cleaned(p.x)) + "," + number_text(cleaned(p.y)); }

std::string break_select_text(const Span& face) { return "BREAK " + point_text(face.pick) + " "; }

std::string break_points_text(const Span& face) {
  return "F " + point_text(face.from) + " " + point_text(face.to) + " ";
}

std::vector<Step> cut_steps(const Placement& placement) {
  const auto cut = [](const Span& face, const char* note) {
    return Step{StepKind::cut, break_select_text(face) + "\t" + break_points_text(face) + "\t" + note};
  };
  return {
      {StepKind::snaps_off, ""},
      cut(placement.first_face, first_face_not_cut),
      cut(placement.other_face, other_face_not_cut),
      {StepKind::snaps_back, ""},
  };
}

StepList placed_routine(StepList routine, const Placement& placement) {
  if (routine.stopped()) return routine;  // nothing of the drawing would be sent: nor the cut
  StepList out;
  auto it = routine.steps.begin();
  if (it != routine.steps.end() && it->kind == StepKind::activate) out.steps.push_back(*it++);
  for (Step& s : cut_steps(placement)) out.steps.push_back(std::move(s));
  bool based = false;
  for (; it != routine.steps.end(); ++it) {
    if (!based && asks_base_point(*it)) {
      // The routine has turned the UCS by the angle about its origin before it asks.
      out.steps.push_back({StepKind::direct, "Id " + point_text(rotated(placement.base, -placement.angle_deg)) + " "});
      based = true;
    } else {
      out.steps.push_back(std::move(*it));
    }
  }
  out.error = std::move(routine.error);
  return out;
}

std::optional<Point> point_from_text(std::string_view text) {
  double v[3] = {0, 0, 0};
  std::size_t n = 0;
  while (n < 3) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v[n]);
    if (ec != std::errc() || !std::isfinite(v[n])) return std::nullopt;
    ++n;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty()) break;
    if (text.front() != ',') return std::nullopt;
    text.remove_prefix(1);
  }
  if (n < 2 || !text.empty()) return std::nullopt;
  return Point{v[0], v[1]};
}

Outcome run_on_wall(RoutineFn routine, const WallBoxes& boxes, const Fields& fields, ControlCalls& control,
                    const Pause& pause, std::vector<BoxWrite>& written) {
  Outcome out;
  const auto failed = [&](const char* member) {
    out.error = std::string("OrvessaCtl の ") + member + " が失敗しました。";
    if (const std::string why = control.failure_description(); !why.empty()) out.error += "\n" + why;
    return out;
  };
  if (!control.AcActive()) return failed("AcActive");
  Point points[3];
  for (int i = 0; i < 3; ++i) {
    if (!control.AcCommand(std::string("'MODEMACRO ") + point_requests[i] + " ")) return failed("AcCommand");
    const auto picked = control.AcCmd_Id_point("");
    if (!picked) return failed("AcCmd_Id");
    const auto p = point_from_text(*picked);
    if (!p) {  // Escape, or nothing linked
      control.AcCommand("'MODEMACRO . ");
      out.error = point_cancelled;
      return out;
    }
    points[i] = *p;
  }
  if (!control.AcCommand("'MODEMACRO . ")) return failed("AcCommand");
  std::string why;
  const auto placed =
      place(points[0], points[1], points[2], numeric_read(fields.text(boxes.width)), boxes.fit, &why);
  if (!placed) {
    out.error = why;
    return out;
  }
  written = box_writes(boxes, *placed);
  return execute(placed_routine(routine(placed_fields(fields, boxes, *placed)), *placed), control, pause);
}

}  // namespace zumora::wall
