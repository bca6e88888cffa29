/*
 * Implements the plane geometry that geometry.h declares: point arithmetic, angle normalising,
 * arcs built from a radius or from three points, hit tests and extents. The function outline turns
 * an entity into points: two for a line, 73 for a circle or arc, and the insertion point for the
 * other kinds. The functions inside and crosses test those points and the segments between them
 * against a box. widen grows an optional box one entity at a time, counting a text by the rotated
 * corners of text_box, and extents runs widen over a whole list.
 */
#include "geometry.h"

#include <algorithm>
#include <cmath>

#include "text.h"

namespace cadline::detail {

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
double length(Point v) { return std::hypot(v.x, v.y); }
double distance(Point a, Point b) { return length(a - b); }

// Turns counter-clockwise by degrees. A zero angle returns v untouched, so unrotated points keep
// their exact coordinates instead of picking up rounding from cos and sin.
Point rotate(Point v, double deg) {
  if (deg == 0) return v;
  double r = deg * kPi / 180, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// fmod keeps the sign of deg, so -30 becomes -30 + 360 = 330. The second test catches a tiny
// negative remainder that rounds to exactly 360 when 360 is added, and maps it to 0.
double normalize_deg(double deg) {
  double d = std::fmod(deg, 360.0);
  if (d < 0) d += 360;
  if (d >= 360) d -= 360;
  return d;
}

// atan2 gives (-180, 180]. For example, from (0,0) to (0,-1) it gives -90, which is normalised to
// 270.
double angle_deg(Point from, Point to) {
  return normalize_deg(std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi);
}

// The centre lies on the chord's perpendicular bisector, h = sqrt(r² - chord²/4) from the
// midpoint. For start (0,0), end (2,0) and radius 2: h is about 1.732, left is (0,1) and the
// centre is (1,1.732). A radius of -2 gives (1,-1.732). Coincident points, or a radius shorter
// than half the chord by more than the tolerance, give none. The max(0, ...) keeps the square root
// from a slightly negative value.
std::optional<Circle> arc_center_from_radius(Point start, Point end, double radius) {
  double chord = distance(start, end);
  double r = std::fabs(radius);
  if (chord < 1e-12 || r < chord / 2 - 1e-9 * std::max(1.0, r)) return std::nullopt;
  double h = std::sqrt(std::max(0.0, r * r - chord * chord / 4));
  Point mid = (start + end) * 0.5;
  Point dir = (end - start) * (1 / chord);
  Point left{-dir.y, dir.x};  // the centre of a minor counter-clockwise arc lies on this side
  if (radius < 0) h = -h;
  return Circle{mid + left * h, r};
}

// d is twice the triangle's signed area. It is compared against scale², so the collinear test
// follows the size of the points. For a (0,0), b (2,0) and c (0,2): d = 8, the centre is (8/8,
// 8/8) = (1,1) and the radius is about 1.414.
std::optional<Circle> circle_through(Point a, Point b, Point c) {
  double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  double scale = std::max({1.0, length(b - a), length(c - a)});
  if (std::fabs(d) < 1e-12 * scale * scale) return std::nullopt;
  double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  Point center{(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
               (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
  return Circle{center, distance(center, a)};
}

// Both angles are measured counter-clockwise from the start. For start 350 and end 10 the sweep is
// 20, and 5 gives 15, which lies inside. When start equals end the sweep is 0, so only the start
// angle (within 1e-9) counts.
bool angle_within(double deg, double start_deg, double end_deg) {
  double sweep = normalize_deg(end_deg - start_deg);
  return normalize_deg(deg - start_deg) <= sweep + 1e-9;
}

Box box_of(Point a, Point b) {
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

std::vector<Point> outline(const Entity& e) {
  std::vector<Point> pts;
  switch (e.kind) {
    case Entity::Kind::Line:
      pts = {e.a, e.b};
      break;
    case Entity::Kind::Circle:
    case Entity::Kind::Arc: {
      double start = e.kind == Entity::Kind::Arc ? e.start_deg : 0;
      // An arc with equal start and end angles is drawn as a full turn here, while angle_within
      // gives it a zero sweep.
      double sweep = e.kind == Entity::Kind::Arc ? normalize_deg(e.end_deg - e.start_deg) : 360;
      if (sweep == 0) sweep = 360;
      // 72 steps give 73 points, first and last included. A circle's points lie 5 degrees apart.
      const int n = 72;
      for (int i = 0; i <= n; ++i)
        pts.push_back(e.center + rotate({e.radius, 0}, start + sweep * i / n));
      break;
    }
    case Entity::Kind::Text:
    case Entity::Kind::Insert:
    case Entity::Kind::AttributeDefinition:
      pts = {e.insert};
      break;
  }
  return pts;
}

static double point_segment_distance(Point p, Point a, Point b) {
  Point ab = b - a;
  double len2 = ab.x * ab.x + ab.y * ab.y;
  // A zero-length segment measures to its single point. Otherwise the projection parameter is
  // clamped to [0,1], so points beyond an end measure to that end.
  if (len2 == 0) return distance(p, a);
  double t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0, 1.0);
  return distance(p, a + ab * t);
}

double distance_to(const Entity& e, Point p) {
  switch (e.kind) {
    case Entity::Kind::Line:
      return point_segment_distance(p, e.a, e.b);
    case Entity::Kind::Circle:
      return std::fabs(distance(p, e.center) - e.radius);
    case Entity::Kind::Arc: {
      if (angle_within(angle_deg(e.center, p), e.start_deg, e.end_deg))
        return std::fabs(distance(p, e.center) - e.radius);
      // Outside the sweep, the nearest point of the arc is one of its two end points.
      Point s = e.center + rotate({e.radius, 0}, e.start_deg);
      Point t = e.center + rotate({e.radius, 0}, e.end_deg);
      return std::min(distance(p, s), distance(p, t));
    }
    case Entity::Kind::Text:
    case Entity::Kind::Insert:
    case Entity::Kind::AttributeDefinition:
      return distance(p, e.insert);
  }
  return 1e300;
}

bool inside(const Entity& e, const Box& box) {
  auto pts = outline(e);
  return std::all_of(pts.begin(), pts.end(), [&](Point p) { return box.contains(p); });
}

static bool segments_cross(Point p1, Point p2, Point q1, Point q2) {
  auto cross = [](Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  // Each value's sign tells which side of one segment an end of the other lies on. Strictly
  // opposite signs on both pairs mean a proper crossing.
  double d1 = cross(q1, q2, p1), d2 = cross(q1, q2, p2), d3 = cross(p1, p2, q1), d4 = cross(p1, p2, q2);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  auto on = [](Point a, Point b, Point p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
  };
  // Touching and collinear cases: a zero cross product with the point inside the other segment's
  // bounding rectangle counts as a crossing.
  return (d1 == 0 && on(q1, q2, p1)) || (d2 == 0 && on(q1, q2, p2)) || (d3 == 0 && on(p1, p2, q1)) ||
         (d4 == 0 && on(p1, p2, q2));
}

bool crosses(const Entity& e, const Box& box) {
  auto pts = outline(e);
  // First test: any outline point in the box, edges included. A text's single-point outline has no
  // segments, so only this test can be true for it.
  for (Point p : pts)
    if (box.contains(p)) return true;
  Point c[4] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
  // Second test: each outline segment against each of the box's four edges, taken in turn around
  // the corners.
  for (std::size_t i = 0; i + 1 < pts.size(); ++i)
    for (int k = 0; k < 4; ++k)
      if (segments_cross(pts[i], pts[i + 1], c[k], c[(k + 1) % 4])) return true;
  return false;
}

double text_width(const Entity& text) {
  double w = 0;
  for (std::size_t i = 0; i < text.text.size(); ++i) {
    // A lead byte and the trail byte after it count 1.0, any other byte 0.6. "AB" at height 10 is
    // 12 wide.
    if (is_lead_byte(static_cast<unsigned char>(text.text[i]))) {
      w += 1.0;
      ++i;
    } else {
      w += 0.6;
    }
  }
  return w * text.height;
}

TextBox text_box(const Entity& text) {
  const std::string& j = text.justify;
  const double w = text_width(text), h = text.height;
  // The letters after a vertical one (T, M, B) place it across; C, M and R alone are on the baseline.
  const char across = j == "C" || j == "M" ? 'C' : j == "R" ? 'R' : j.size() == 2 ? j[1] : 'L';
  const char up = j == "M" ? 'M' : j.size() == 2 ? j[0] : 'A';
  TextBox box;
  // For "TR" at width 12 and height 10: across 'R' gives left -12 and right 0, and up 'T' gives
  // bottom -10 and top 0. An empty justification gives 'L' and 'A', so the box starts at the
  // point.
  box.left = across == 'C' ? -w / 2 : across == 'R' ? -w : 0;
  box.right = box.left + w;
  box.bottom = up == 'T' ? -h : up == 'M' ? -h / 2 : 0;
  box.top = box.bottom + h;
  return box;
}

void widen(std::optional<Box>& box, const Entity& e) {
  auto add = [&](Point p) {
    if (!box) {
      // The first point seeds the box. Later points only push min and max outward.
      box = Box{p, p};
      return;
    }
    box->min = {std::min(box->min.x, p.x), std::min(box->min.y, p.y)};
    box->max = {std::max(box->max.x, p.x), std::max(box->max.y, p.y)};
  };
  if (e.kind == Entity::Kind::Line) {  // its outline, without making one
    add(e.a);
    add(e.b);
  } else if (e.kind == Entity::Kind::Circle) {
    // A whole circle is counted by its bounding square. Arcs fall through to their 73 sampled
    // points, and inserts and attribute definitions fall through to their insertion point.
    add(e.center - Point{e.radius, e.radius});
    add(e.center + Point{e.radius, e.radius});
  } else if (e.kind == Entity::Kind::Text) {
    const TextBox t = text_box(e);
    for (Point corner : {Point{t.left, t.bottom}, Point{t.right, t.bottom}, Point{t.left, t.top}, Point{t.right, t.top}})
      add(e.insert + rotate(corner, e.rotation_deg));
  } else {
    for (Point p : outline(e)) add(p);
  }
}

std::optional<Box> extents(const std::vector<Entity>& entities) {
  std::optional<Box> box;
  for (const Entity& e : entities) widen(box, e);
  return box;
}

}  // namespace cadline::detail
