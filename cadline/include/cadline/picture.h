// The drawing as a picture for people: colours as a CAD plots them on white paper (or its
// screen colours on black), line weights by layer and dashed linetypes drawn, all sized in
// paper millimetres at the drawing's scale, as a print of it would look.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cadline/cad.h"

namespace cadline {

enum class Background {
  light,  // white paper: light colours darkened until they stand out, white drawn black
  dark,   // the CAD's screen: its own colours on black
};

enum class LineWeight { thin, medium, heavy };

// How one layer is drawn. Its linetype serves where the drawing's layer has none of its own
// (CONTINUOUS); empty is solid.
struct LayerLook {
  LineWeight weight = LineWeight::medium;
  std::string linetype;
};

// The look of a layer by its name (CP932); none for a layer it does not know.
using LayerLooks = std::function<std::optional<LayerLook>(std::string_view layer)>;

struct PictureStyle {
  Background background = Background::light;
  double scale = 50;  // the drawing's scale 1:scale; pens and dashes are paper millimetres
  LayerLooks looks;   // unset, or a layer it does not know: medium, the drawing layer's linetype
};

// RGB (0xRRGGBB) of colour index 1..255: the CAD's screen colour (7 white).
std::uint32_t screen_rgb(int color_index);
// The colour as drawn on the background: on light, a colour that contrasts less than 3:1
// with white keeps its hue and is darkened until it does (7 becomes black); on dark, the
// screen colour.
std::uint32_t plot_rgb(int color_index, Background background);

// Pen width in paper millimetres.
double pen_width_mm(LineWeight weight);
// Dash pattern in paper millimetres (dash, gap, dash, gap, ...); empty for a solid line.
// Knows the usual names (DASHED, HIDDEN, DOT, CENTER, DASHDOT, PHANTOM, DIVIDE, with their
// half "2" and double "X2" sizes); any other name draws solid.
std::vector<double> dash_pattern_mm(std::string_view linetype);

// The DXF (see to_dxf in cadline/cad.h) drawn as the picture draws its lines: $LTSCALE the
// scale, so that the dash patterns (paper millimetres) come out as in the picture, and a
// layer without a linetype of its own given the look's. Background does not apply.
std::string to_dxf(const Cad& cad, const PictureStyle& style);

// How a picture draws one layer's entities, in drawing units at the style's scale: its
// colour as plotted on the background (texts are filled with it), pen width and dash
// pattern (empty: solid). Shared by the SVG and other pictures so that they look alike.
struct PlotPen {
  std::uint32_t rgb = 0;
  double width = 0;
  std::vector<double> dashes;
};
PlotPen plot_pen(const std::vector<Layer>& layers, std::string_view layer, const PictureStyle& style);

// The part of the drawing a picture shows: its extent with a margin of 5 % of its larger
// side round it (drawing units, y up).
struct PictureFrame {
  double left = 0, top = 0, width = 0, height = 0;
};
PictureFrame picture_frame(const Cad& cad);

// A standalone UTF-8 picture, y up, fitted to the drawing.
std::string to_svg(const Cad& cad, const PictureStyle& style = {});

}  // namespace cadline
