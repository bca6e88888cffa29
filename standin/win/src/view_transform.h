// World to view mapping of the drawing view: zoom to the extents of the drawing, y up.
#pragma once

#include <windows.h>

#include <vector>

#include <standin/win.h>

namespace standin::win {

class ViewTransform {
 public:
  // Fits the extents of `entities` (or a default sheet when there are none) into the
  // client rectangle with a margin.
  ViewTransform(const std::vector<Entity>& entities, const RECT& client);

  POINT to_view(Point world) const;
  Point to_world(POINT view) const;
  double scale() const { return scale_; }  // pixels per drawing unit

 private:
  double scale_ = 1;
  double world_cx_ = 0, world_cy_ = 0;
  double view_cx_ = 0, view_cy_ = 0;
};

}  // namespace standin::win
