#pragma once
// Pieces of the 1/100 plan dialogs' pictures: swings drawn as chords (the form paints its
// lines before its shapes, so a circle with black masks would hide the wall lines under it),
// and the option buttons of the narrower frames.
#include <algorithm>
#include <array>
#include <cstddef>

#include "../shell/form.h"

namespace zumora::plan100::picture {

namespace detail {
// cos of a multiple of 15 degrees, times 10000.
constexpr int cos15(int deg) {
  constexpr int table[] = {10000, 9659, 8660, 7071, 5000, 2588, 0};
  deg = ((deg % 360) + 360) % 360;
  if (deg <= 90) return table[deg / 15];
  if (deg <= 180) return -table[(180 - deg) / 15];
  if (deg <= 270) return -table[(deg - 180) / 15];
  return table[(360 - deg) / 15];
}
constexpr int sin15(int deg) { return cos15(90 - deg); }
}  // namespace detail

// A quarter circle about (cx, cy) of radius r, counter-clockwise on the screen from
// `from_deg` (0 points right, 90 up), as six chords.
constexpr std::array<forms::Line, 6> quarter_arc(int cx, int cy, int r, int from_deg, forms::Colour c) {
  std::array<forms::Line, 6> out{};
  for (int k = 0; k < 6; ++k) {
    const int a = from_deg + 15 * k, b = a + 15;
    out[static_cast<std::size_t>(k)] = {cx + r * detail::cos15(a) / 10000, cy - r * detail::sin15(a) / 10000,
                                        cx + r * detail::cos15(b) / 10000, cy - r * detail::sin15(b) / 10000, c};
  }
  return out;
}

template <std::size_t... N>
constexpr auto join(const std::array<forms::Line, N>&... parts) {
  std::array<forms::Line, (N + ...)> out{};
  std::size_t i = 0;
  ((std::copy(parts.begin(), parts.end(), out.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
  return out;
}

// The LAYER group's buttons in a frame narrower than the usual 2295 twips.
inline constexpr forms::OptionButton narrow_layer_mode_buttons[] = {
    {"現在画層", "0", {90, 210, 990, 195}},
    {"指定画層", "1", {1095, 210, 990, 195}},
};

}  // namespace zumora::plan100::picture
