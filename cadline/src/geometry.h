// Plane geometry of the stand-in: the user coordinate system, arcs, hit tests, extents.
#pragma once

#include <optional>
#include <vector>

#include "cadline/cad.h"

namespace cadline::detail {

constexpr double kPi = 3.14159265358979323846;

Point operator+(Point a, Point b);
Point operator-(Point a, Point b);
Point operator*(Point a, double k);
double length(Point v);
double distance(Point a, Point b);
Point rotate(Point v, double deg);
double angle_deg(Point from, Point to);   // 0..360, counter-clockwise from +x
double normalize_deg(double deg);         // into [0, 360)

// A user coordinate system: rotated by angle_deg about Z, origin in world coordinates.
struct Ucs {
  Point origin;
  double angle_deg = 0;
  Point to_world(Point ucs) const { return origin + rotate(ucs, angle_deg); }
  Point vector_to_world(Point v) const { return rotate(v, angle_deg); }
  Point to_ucs(Point world) const { return rotate(world - origin, -angle_deg); }
};

struct Circle {
  Point center;
  double radius = 0;
};

// The counter-clockwise arc from start to end with the given radius: the minor arc for a
// positive radius, the major one for a negative radius. None when no such arc exists.
std::optional<Circle> arc_center_from_radius(Point start, Point end, double radius);
// The circle through three points; none when they are on one line.
std::optional<Circle> circle_through(Point a, Point b, Point c);
// Whether the counter-clockwise sweep from start_deg to end_deg contains deg.
bool angle_within(double deg, double start_deg, double end_deg);

struct Box {
  Point min, max;
  bool contains(Point p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};
Box box_of(Point a, Point b);

// The entity as points along it (lines exact, arcs and circles as polylines, text: its point).
std::vector<Point> outline(const Entity& e);
double distance_to(const Entity& e, Point p);
bool inside(const Entity& e, const Box& box);
bool crosses(const Entity& e, const Box& box);   // inside or cutting the box's edge

// Where a text's letters lie around its point, before its rotation: the rough width across
// from its justification, the height up from the baseline (top, middle or bottom letters: from
// the point down, round it or up).
struct TextBox {
  double left = 0, bottom = 0, right = 0, top = 0;
};
TextBox text_box(const Entity& text);

// Extents of the drawing; none for an empty one. Texts count by their box with a rough width.
std::optional<Box> extents(const std::vector<Entity>& entities);
void widen(std::optional<Box>& box, const Entity& e);  // by one entity, as extents counts it
// A rough width of a text (half-width characters 0.6 of the height, full-width 1.0).
double text_width(const Entity& text);

}  // namespace cadline::detail
