/*
 * Gives the 1/100 plan openings their shared steps. plan_values turns W, D and h into the named
 * values the templates substitute. The jamb and mark helpers send command groups onto the section,
 * outline and arrow layers. The two element builders wrap a dialog's read and its own part, so the
 * jambs are always drawn first and the part's closing command is returned.
 */
#include "wall_part.h"

#include "../shell/command_group.h"
#include "layers.h"

namespace zumora::plan100 {

// Keys are the literal placeholder texts, so each derived expression a template writes, such as
// {2*D-60}, needs its own entry; with D 180 that one is 300.
Bindings plan_values(double W, double D, double h) {
  Bindings b;
  b.set("W", W).set("-W", -W).set("W/2", W / 2).set("-W/2", -W / 2);
  b.set("D", D).set("-D", -D).set("D/2", D / 2).set("D+30", D + 30).set("-(D+30)*2", -(D + 30) * 2);
  b.set("D+120", D + 120).set("2*D-60", 2 * D - 60).set("D+30+D/2", D + 30 + D / 2);
  b.set("W+D", W + D).set("-W/2-D/2", -W / 2 - D / 2).set("-W/2-D", -W / 2 - D);
  b.set("h-W/2", h - W / 2).set("W-h", W - h).set("h-W", h - W).set("W-2*h", W - 2 * h);
  b.set("h/2", h / 2).set("-h/2", -h / 2).set("W/2-h", W / 2 - h);
  return b;
}

// With side 1 and W 1200 this returns 1200, the right jamb; side 0 gives 0.
double hinge_offset(Routine& r, std::string_view side_box) {
  r.text_number("Text1");
  const double side = r.text_number(side_box);
  return side * r.numeric("Text1");
}

void jambs_2000(Routine& r, const Bindings& b) {
  command_group(r, layers::section, "LINE @0,0 @0,{-D} ", b, StepKind::script);
  // The right jamb starts from the left jamb's foot at (0,-D), so @{W},{D} lands at (W,0) before
  // running D down.
  r.direct("LINE @{W},{D} @0,{-D}  ", b);
}

void jambs_98(Routine& r, const Bindings& b, bool pause_before_right) {
  command_group(r, layers::section, "LINE @0,0 @0,{-D}  ", b);
  if (pause_before_right) r.pause();
  r.direct("LINE @{W},{D} @0,{-D}  ", b);
}

void faces_and_glass(Routine& r, const Bindings& b) {
  command_group(r, layers::outline, "LINE @{-W},{D} @{W},0   @0,{-D} @{-W},0  ", b);
  command_group(r, layers::section, "LINE @0,{D/2} @{W},0  ", b);
}

flows::LastCommand mark_then_outline(Routine& r, const Bindings& b, std::string_view mark, std::string_view last) {
  command_group(r, layers::arrow, mark, b);
  r.layer(layers::outline);
  r.pause();
  return {std::string(last)};
}

flows::Element opening_element_2000(OpeningRead read, OpeningRest rest) {
  // The lambda captures rest by value, so the element keeps the pointer after this call returns.
  return {.read = read, .draw = [rest](Routine& r, const Bindings& b) {
            jambs_2000(r, b);
            return rest(r, b);
          }};
}

flows::Element opening_element_98(OpeningRead read, OpeningRest rest, bool pause_before_right) {
  return {.read = read, .draw = [rest, pause_before_right](Routine& r, const Bindings& b) {
            jambs_98(r, b, pause_before_right);
            return rest(r, b);
          }};
}

}  // namespace zumora::plan100
