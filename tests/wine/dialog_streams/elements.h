// The geometry each element must have, written from its drawing rules in the element's own
// frame (origin at the picked point B), and placed into world coordinates.
#pragma once

#include <string>

#include "drawing.h"

namespace dialog_streams {

// Stair section: riser Rh, going T, N steps (the loop runs N rounded half to even times,
// the handrail uses N as given), nosing overlap K, handrail height Hh, dir 1 rising to the
// right, -1 to the left.
Drawing stair(double Rh, double T, double N, double K, double Hh, double dir);

// Grid-line bubble at scale 1:S, radius R mm on paper, centre one radius from B in the
// direction (ux, uy); the name in its middle (no text when the name is empty).
Drawing grid_bubble(double S, double R, double ux, double uy, const std::string& name);

// Level mark at scale 1:S: triangle on its apex at B, the level text at its upper right
// corner. The text is typed two spaces after the rotation, so it starts with a space.
Drawing level_mark(double S, const std::string& level);

// Fitting symbol at scale 1:S, radius R mm: circle about B, horizontal diameter, code above
// and number below (no text for an empty one).
Drawing fitting_symbol(double S, double R, const std::string& code, const std::string& number);

// Windows at 1/100 in plan: W the width of the opening, D the wall thickness.
Drawing sliding_window(double W, double D);
Drawing fixed_window(double W, double D);

// Every point turned by `degrees` about the origin, then moved by `base` (the point typed at
// the Id prompt, in a coordinate system turned by the same angle).
Drawing placed(Drawing d, Point base, double degrees = 0);

}  // namespace dialog_streams
