#pragma once
// What the 1/50 sliding and fixed windows share, in the element frame of both (origin on the
// exterior face of the wall in line with the left jamb's inner face, x into the opening, the
// wall on the negative y side): the frame 40 wide at each jamb, set F+60 behind the exterior
// face, D deep; a casing board 25 wide behind each jamb down to y -230; the opening mark;
// and the wall's finish and substrate lines at both jambs.
#include <string_view>

#include "../shell/flows.h"

namespace zumora::plan50 {

// W (Text1), D (Text2) and the finish allowance F (Text4), all read numerically.
struct WindowSizes {
  double W, D, F;
};
WindowSizes read_window(const Routine& r);

// The values the shared command groups name.
Bindings window_values(const WindowSizes& s);

// From the left jamb's stub end to the right jamb's (W+40, -D-F-60), repeating LINE.
inline constexpr std::string_view right_jamb =
    "LINE @{W+40},{D} @40,0   @-40,{-D} @40,0   @-20,{D} @0,{-D}   @20,{D} @0,-20   @0,{40-D} @0,-20   ";
// From the left casing board's foot (-15, -230) to the right one's (W+40, -230).
inline constexpr std::string_view right_casing_board =
    "LINE @{W+30},{170-D-F} @0,{D-170+F}   @25,{170-D-F} @0,{D-170+F}   @-25,0 @25,0   ";

// The finish and substrate lines at both jambs, starting from the opening mark's lower end,
// each group on its layer after its pause. The last group is returned, not sent, so that the
// flow closes the drawing with it.
flows::LastCommand wall_lines(Routine& r, const Bindings& b, StepKind last_delivery);

}  // namespace zumora::plan50
