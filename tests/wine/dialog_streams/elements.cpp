/*
 * Builds the geometry each drawing element is expected to have, as a Drawing of labelled lines,
 * circles and texts in the element's own frame. Each element function starts from an empty Drawing
 * and appends to its lists, and the two windows build on the same frame from window_frame. placed
 * then moves every point of a finished Drawing into world coordinates.
 */
#include "elements.h"

#include <cfenv>
#include <cmath>

namespace dialog_streams {
namespace {

std::string nth(const char* what, int i) { return std::string(what) + " " + std::to_string(i); }

// Rounds half to even, as the step loop counts.
double half_to_even(double v) {
  // The caller's rounding mode is saved and restored, so only this call rounds to nearest. For
  // example, 2.5 gives 2 and 3.5 gives 4.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(v);
  std::fesetround(mode);
  return r;
}

}  // namespace

Drawing stair(double Rh, double T, double N, double K, double Hh, double dir) {
  Drawing d;
  const double n = half_to_even(N);
  // Step i starts at height (i-1)*Rh. For i 1, the riser runs from (dir*K, 0) up to (0, Rh), and
  // the tread runs from (0, Rh) to (dir*(T+K), Rh).
  for (int i = 1; i <= static_cast<int>(n); ++i) {
    // The riser leans back by K from its foot to the nosing; the tread runs K past the next
    // riser's top.
    d.lines.push_back({{dir * ((i - 1) * T + K), (i - 1) * Rh}, {dir * ((i - 1) * T), i * Rh}, nth("riser", i)});
    d.lines.push_back({{dir * ((i - 1) * T), i * Rh}, {dir * (i * T + K), i * Rh}, nth("tread", i)});
  }
  // The handrail starts Hh above the top tread's back end and falls N-1 steps. With N equal to n,
  // it ends at (0, Rh+Hh), which is Hh above the first tread.
  const Point start{dir * ((n - 1) * T), n * Rh + Hh};
  d.lines.push_back({start, {start.x - dir * (N - 1) * T, start.y - (N - 1) * Rh}, "handrail"});
  return d;
}

Drawing grid_bubble(double S, double R, double ux, double uy, const std::string& name) {
  Drawing d;
  // When (ux, uy) has unit length, the circle passes through B.
  const Point centre{S * R * ux, S * R * uy};
  d.circles.push_back({centre, S * R, "bubble circle"});
  if (!name.empty()) d.texts.push_back({centre, "M", 3 * S, 0, name, "bubble name"});
  return d;
}

Drawing level_mark(double S, const std::string& level) {
  Drawing d;
  const Point apex{0, 0};
  const Point left{-1.5 * S, 2.59807621 * S};
  const Point right{1.5 * S, 2.59807621 * S};
  d.lines.push_back({apex, left, "level mark left side"});
  d.lines.push_back({left, right, "level mark upper side"});
  d.lines.push_back({right, apex, "level mark right side"});
  d.texts.push_back({right, "ML", 2.5 * S, 0, " " + level, "level text"});
  return d;
}

Drawing fitting_symbol(double S, double R, const std::string& code, const std::string& number) {
  Drawing d;
  d.circles.push_back({{0, 0}, S * R, "fitting circle"});
  d.lines.push_back({{-S * R, 0}, {S * R, 0}, "fitting diameter"});
  // The code sits half a radius above B and the number half a radius below, both 2.5*S high.
  if (!code.empty()) d.texts.push_back({{0, S * R / 2}, "M", 2.5 * S, 0, code, "fitting code"});
  if (!number.empty()) d.texts.push_back({{0, -S * R / 2}, "M", 2.5 * S, 0, number, "fitting number"});
  return d;
}

namespace {

// What both windows share: jambs, face lines and the opening mark.
Drawing window_frame(double W, double D) {
  Drawing d;
  d.lines.push_back({{0, 0}, {0, -D}, "left jamb"});
  d.lines.push_back({{W, 0}, {W, -D}, "right jamb"});
  d.lines.push_back({{0, 0}, {W, 0}, "face line, picking side"});
  d.lines.push_back({{W, -D}, {0, -D}, "face line, far side"});
  // The mark runs down the middle of the opening, reaching D/2+30 beyond each face line.
  d.lines.push_back({{W / 2, D / 2 + 30}, {W / 2, -3 * D / 2 - 30}, "opening mark"});
  return d;
}

}  // namespace

Drawing sliding_window(double W, double D) {
  Drawing d = window_frame(W, D);
  // The sashes sit 20 on either side of the wall's middle and overlap by 100 about the opening's
  // centre, from W/2-50 to W/2+50.
  d.lines.push_back({{0, -D / 2 + 20}, {W / 2 + 50, -D / 2 + 20}, "first sash"});
  d.lines.push_back({{W / 2 - 50, -D / 2 - 20}, {W, -D / 2 - 20}, "second sash"});
  return d;
}

Drawing fixed_window(double W, double D) {
  Drawing d = window_frame(W, D);
  d.lines.push_back({{0, -D / 2}, {W, -D / 2}, "glass line"});
  return d;
}

Drawing placed(Drawing d, Point base, double degrees) {
  const double a = degrees * std::acos(-1.0) / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  // Each point is shifted by base first, and the sum is then turned about the origin. For example,
  // at 90 degrees with base (0, 0), the point (1, 0) becomes (0, 1).
  const auto world = [&](Point p) {
    const double x = p.x + base.x, y = p.y + base.y;
    return Point{x * c - y * s, x * s + y * c};
  };
  for (Line& l : d.lines) {
    l.from = world(l.from);
    l.to = world(l.to);
  }
  for (Circle& ci : d.circles) ci.centre = world(ci.centre);
  for (Text& t : d.texts) {
    t.at = world(t.at);
    // A text keeps its own angle and adds the placement's angle to it.
    t.rotation += degrees;
  }
  return d;
}

}  // namespace dialog_streams
