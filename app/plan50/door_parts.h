#pragma once
// What the 1/50 steel and wooden doors share, in the element frame of both (origin on the
// face of the closed leaf towards which the door opens, in line with the left jamb's stop;
// x into the opening; the door opens towards positive y): the leaf L = W + 30 wide, hinged at
// (P-15, 0) with P = L × R (R 0 hinges it on the left, 1 on the right), and its swing.
#include <string_view>

#include "../shell/flows.h"

namespace zumora::plan50 {

struct DoorSizes {
  double W, L, P;
};

// The width (Text1) converted as a whole, so "1,800" is 1800 and a width that is empty or
// not a number stops the routine; the hinge side (Text4) text-read the same way.
DoorSizes read_door(Routine& r);

// The values the swing names, with W, L and -L.
Bindings door_values(const DoorSizes& s);

// The opened leaf from the hinge point square to the wall and its arc, counter-clockwise
// from (W+15, P) to (-15, L-P); the first point is taken `from_mark` above the opening
// mark's lower end.
std::string swing(std::string_view from_mark);

}  // namespace zumora::plan50
