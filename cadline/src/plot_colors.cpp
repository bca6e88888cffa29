// Colour indexes as the CAD shows them on its black screen and as it plots them on white.
#include <algorithm>
#include <array>
#include <cmath>

#include "export.h"
#include "cadline/picture.h"

namespace cadline {

namespace {

double linear(std::uint32_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t rgb) {
  return 0.2126 * linear(rgb >> 16 & 0xFF) + 0.7152 * linear(rgb >> 8 & 0xFF) + 0.0722 * linear(rgb & 0xFF);
}

std::uint32_t scaled(std::uint32_t rgb, double k) {
  auto ch = [&](int shift) { return static_cast<std::uint32_t>(std::lround((rgb >> shift & 0xFF) * k)) << shift; };
  return ch(16) | ch(8) | ch(0);
}

// The lightest shade of the colour (same hue and saturation) that reads on white.
std::uint32_t on_white(std::uint32_t rgb) {
  constexpr std::uint32_t white = 0xFFFFFF;
  for (int step = 0; step < 255; ++step) {
    const std::uint32_t shade = scaled(rgb, 1 - step / 255.0);
    if (detail::contrast_ratio(shade, white) >= 3.0) return shade;
  }
  return 0;
}

}  // namespace

namespace detail {

double contrast_ratio(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace detail

std::uint32_t screen_rgb(int i) {
  static const std::uint32_t basic[] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                        0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
  if (i >= 0 && i <= 9) return basic[i];
  if (i >= 250 && i <= 255) {
    auto g = static_cast<std::uint32_t>(51 + (i - 250) * 40);
    return g << 16 | g << 8 | g;
  }
  if (i < 10 || i > 255) return 0xFFFFFF;
  // The rest of the index colours: hue in steps of 15 degrees, shade by the last digit.
  double hue = (i / 10 - 1) * 15.0;
  double value = 1.0 - (i % 10 / 2) * 0.2;
  double sat = i % 2 ? 0.5 : 1.0;
  auto channel = [&](double n) {
    double k = std::fmod(n + hue / 60, 6);
    double c = value - value * sat * std::max(0.0, std::min({k, 4 - k, 1.0}));
    return static_cast<std::uint32_t>(std::lround(c * 255));
  };
  return channel(5) << 16 | channel(3) << 8 | channel(1);
}

std::uint32_t plot_rgb(int i, Background background) {
  if (background == Background::dark) return screen_rgb(i);
  static const std::array<std::uint32_t, 256> plotted = [] {
    std::array<std::uint32_t, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = c == 7 ? 0 : on_white(screen_rgb(c));
    return table;
  }();
  return i >= 0 && i <= 255 ? plotted[i] : plotted[7];
}

}  // namespace cadline
