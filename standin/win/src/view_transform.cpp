/*
 * Computes a fit-to-window mapping between drawing units and client pixels. The constructor takes
 * a bounding box of the entities from extents_of and falls back to a 420 by 297 box when nothing
 * contributes. From that box it derives one uniform scale and the world and view centres. to_view
 * and to_world apply the mapping and its inverse, flipping y because window y grows downward.
 */
#include "view_transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace standin::win {
namespace {

struct Extents {
  // Starts inverted, with min at the largest double and max at the lowest, so the first add sets
  // all four and empty() stays true until then.
  double min_x = std::numeric_limits<double>::max(), min_y = min_x;
  double max_x = std::numeric_limits<double>::lowest(), max_y = max_x;
  bool empty() const { return min_x > max_x; }
  void add(Point p) {
    min_x = std::min(min_x, p.x);
    min_y = std::min(min_y, p.y);
    max_x = std::max(max_x, p.x);
    max_y = std::max(max_y, p.y);
  }
};

Extents extents_of(const std::vector<Entity>& entities) {
  Extents e;
  for (const Entity& en : entities) {
    switch (en.kind) {
      case Entity::Kind::Line:
        e.add(en.a);
        e.add(en.b);
        break;
      case Entity::Kind::Arc:
      case Entity::Kind::Circle:
        // An arc adds its whole circle's square, so its box can exceed the arc itself.
        e.add({en.center.x - en.radius, en.center.y - en.radius});
        e.add({en.center.x + en.radius, en.center.y + en.radius});
        break;
      case Entity::Kind::Text: {
        // Rough box: the insertion point and a run of square characters along the rotation.
        const double length = en.height * 0.5 * static_cast<double>(en.text.size());
        const double a = en.rotation_deg * std::numbers::pi / 180.0;
        e.add(en.insert);
        e.add({en.insert.x + length * std::cos(a), en.insert.y + length * std::sin(a)});
        // The third corner is the insertion point moved one height across the baseline, straight
        // up at rotation 0.
        e.add({en.insert.x - en.height * std::sin(a), en.insert.y + en.height * std::cos(a)});
        break;
      }
      case Entity::Kind::Insert:               // its entities follow it
      case Entity::Kind::AttributeDefinition:  // data, not picture
        break;
    }
  }
  return e;
}

}  // namespace

ViewTransform::ViewTransform(const std::vector<Entity>& entities, const RECT& client) {
  Extents e = extents_of(entities);
  if (e.empty()) {  // an empty drawing shows an A3 sheet's worth of units
    e.add({0, 0});
    e.add({420, 297});
  }
  // The 1e-6 and 1-pixel floors keep a single point, an axis-parallel line or a zero-sized client
  // from dividing by zero.
  const double width = std::max(e.max_x - e.min_x, 1e-6);
  const double height = std::max(e.max_y - e.min_y, 1e-6);
  const double view_w = std::max<LONG>(client.right - client.left, 1);
  const double view_h = std::max<LONG>(client.bottom - client.top, 1);
  // The tighter axis sets the scale, and 0.9 leaves 5% on each side: a 1000x500 client showing
  // 420x297 gives min(2.38, 1.68) = 1.68, then 1.515.
  scale_ = 0.9 * std::min(view_w / width, view_h / height);
  world_cx_ = (e.min_x + e.max_x) / 2;
  world_cy_ = (e.min_y + e.max_y) / 2;
  view_cx_ = client.left + view_w / 2;
  view_cy_ = client.top + view_h / 2;
}

// Subtracting the y offset puts larger world y higher on screen, and lround snaps to the nearest
// pixel.
POINT ViewTransform::to_view(Point w) const {
  return {static_cast<LONG>(std::lround(view_cx_ + (w.x - world_cx_) * scale_)),
          static_cast<LONG>(std::lround(view_cy_ - (w.y - world_cy_) * scale_))};
}

// Inverts to_view exactly except for that rounding, dividing by the scale the constructor derived
// from floored sizes.
Point ViewTransform::to_world(POINT v) const {
  return {world_cx_ + (v.x - view_cx_) / scale_, world_cy_ - (v.y - view_cy_) / scale_};
}

}  // namespace standin::win
