#pragma once
// The outline every window elevation begins with: the four sides of the opening, the frame
// line 15 outside it (its bottom on the opening's) and the trim line 40 outside it and 25
// below, all on the outline layer, each command after a pause. The frame is the element's:
// origin at the picked lower left corner of the opening, x along the wall, y upwards.
#include <string_view>

#include "../shell/flows.h"

namespace zumora::elevation {

struct WindowSteps {
  // LT 2000 sends the first side by script, its line end closing LINE; LT 98 sends it direct
  // with the three spaces every other command ends with.
  bool lt2000 = false;
  // Layer step before every outline-layer command, or before the first one only (the others
  // then take the pause alone).
  bool layer_each_command = true;
};

// W and H and the values the outline commands name.
Bindings window_values(double W, double H);

// Outline commands 1 to 6; the last point is left at (-40,-25).
void window_outline(Routine& r, const Bindings& b, const WindowSteps& steps);

// A further command on the outline layer (the glass or sash lines), sent as commands 2 to 6.
void outline_command(Routine& r, const Bindings& b, const WindowSteps& steps, std::string_view tmpl);

// The glass line 40 inside the opening on all four sides (casement and pivot windows); the
// last point is left at (40,40).
inline constexpr std::string_view glass_inside_40 =
    "LINE @80,65 @0,{H-80}   @0,0 @{W-80},0   @0,0 @0,{-H+80}   @0,0 @{-W+80},0   ";
void glass_inside_40_values(Bindings& b, double W, double H);

// A window elevation's element: W and H numeric reads (never failing), the outline, the
// window's own outline-layer command, then its mark after a layer step onto `mark_layer`.
struct WindowElement {
  // Values of the window's own commands, added to window_values() (further boxes read here).
  void (*values)(Routine& r, Bindings& b, double W, double H);
  std::string_view glass;
  std::string_view mark_layer;
  // The mark (or label) that closes the drawing, per release.
  flows::LastCommand (*mark)(bool lt2000);
};

flows::Element window_element(const WindowElement& window, const WindowSteps& steps);

}  // namespace zumora::elevation
