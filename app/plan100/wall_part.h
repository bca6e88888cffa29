#pragma once
// What the 1/100 plan windows and doors share: the values their templates name, the
// jambs, the window's face and glass lines, the opening marks, the hinge offset and the
// element of each release built round the dialog's own part.
#include <string_view>

#include "../shell/flows.h"
#include "../shell/routine.h"
#include "../shell/template_text.h"

namespace zumora::plan100 {

// Every value the templates of these dialogs name, from the width W, the wall thickness D
// and h, the x of the hinged jamb (0 or W).
Bindings plan_values(double W, double D, double h = 0);

// h of a hinged sash or leaf: the side box ("0" left, "1" right) times the width. Both boxes
// are text-read, so a width that is not a number as a whole stops the routine here. The
// width that multiplies is the one the rest of the drawing uses (the numeric read), so the
// sash always stands on a jamb even when the width was typed as 1,200.
double hinge_offset(Routine& r, std::string_view side_box);

// Section layer, pause, the left jamb from the base point and the right one from its foot.
// LT 2000 sends the left jamb by script; LT 98 sends it directly with LINE ended, and some
// dialogs pause before the right jamb there.
void jambs_2000(Routine& r, const Bindings& b);
void jambs_98(Routine& r, const Bindings& b, bool pause_before_right = false);

// A window's two face lines (outline layer) and its glass line on the wall's centre line
// (section layer), each with its layer step and pause. Ends at the right end of the glass.
void faces_and_glass(Routine& r, const Bindings& b);

// From the right end of the glass line: the window's opening mark, D/2+30 beyond each face.
inline constexpr std::string_view window_mark = "LINE @{-W/2},{D+30} @0,{-(D+30)*2}  ";
// From the foot of the right jamb: the door's opening mark, 120 outside the picking face.
inline constexpr std::string_view door_mark = "LINE @{-W/2},{D+120} @0,{-(D+30)*2}  ";

// The opening mark on the arrow layer, then the closing command (a sash or leaf with its
// swing) after a layer step onto the outline layer; each layer step with its pause.
flows::LastCommand mark_then_outline(Routine& r, const Bindings& b, std::string_view mark, std::string_view last);

// An opening's element in each release: the dialog's read, the jambs, then its own part
// (`rest`), which returns the command that closes the drawing.
using OpeningRead = Bindings (*)(Routine&);
using OpeningRest = flows::LastCommand (*)(Routine&, const Bindings&);
flows::Element opening_element_2000(OpeningRead read, OpeningRest rest);
flows::Element opening_element_98(OpeningRead read, OpeningRest rest, bool pause_before_right = false);

}  // namespace zumora::plan100
