#pragma once
// A dialog's picture drawn from the element's own geometry: millimetres of the element frame
// mapped onto twips of the form (y turned downwards), so the picture keeps the proportions
// the drafting rules give.
#include <array>

#include "form.h"

namespace zumora::forms {

struct Picture {
  int origin_x = 0, origin_y = 0;  // twips of the element's (0,0)
  double twips_per_mm = 1;

  static constexpr int round(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }
  constexpr int x(double mm) const { return round(origin_x + mm * twips_per_mm); }
  constexpr int y(double mm) const { return round(origin_y - mm * twips_per_mm); }

  constexpr Line line(double x1, double y1, double x2, double y2, Colour c, int width_px = 1) const {
    return {x(x1), y(y1), x(x2), y(y2), c, width_px};
  }
  // The filled square that ends a dimension line, centred on the point.
  constexpr Shape dimension_end(double mx, double my, Colour c = colour::green) const {
    return {ShapeKind::square, {x(mx) - 45, y(my) - 45, 90, 90}, c, true, c};
  }
  // The magenta cross that marks the base point (the element's origin), 240 twips across.
  constexpr std::array<Line, 2> base_cross() const {
    return {{{x(0) - 120, y(0), x(0) + 120, y(0), colour::magenta, 2},
             {x(0), y(0) - 120, x(0), y(0) + 120, colour::magenta, 2}}};
  }
};

inline constexpr Colour cyan = 0x00FFFF;

}  // namespace zumora::forms
