/*
 * Reads the window sizes, binds the values the shared LINE templates name, and draws the wall
 * lines at both jambs. A routine calls read_window, passes the result to window_values, and hands
 * the bindings to wall_lines, which sends three command groups and returns the fourth for the flow
 * to send.
 */
#include "window_parts.h"

#include "../shell/command_group.h"
#include "layers.h"

namespace zumora::plan50 {

WindowSizes read_window(const Routine& r) {
  return {r.numeric("Text1"), r.numeric("Text2"), r.numeric("Text4")};
}

Bindings window_values(const WindowSizes& s) {
  const double W = s.W, D = s.D, F = s.F;
  Bindings b;
  b.set("W", W).set("-W", -W).set("D", D).set("-D", -D);
  b.set("-F-60", -F - 60).set("40-D", 40 - D).set("W+40", W + 40).set("-W-40", -W - 40);
  b.set("-W-60", -W - 60).set("D-10", D - 10);
  // With D 70 and F 0, 170-D-F is 100 and D-170+F is -100, so each pair cancels.
  b.set("W+30", W + 30).set("170-D-F", 170 - D - F).set("D-170+F", D - 170 + F);
  b.set("-W/2-15", -W / 2 - 15).set("F+260", F + 260).set("-45-F", -45 - F);
  b.set("F-135", F - 135).set("135-F", 135 - F).set("F+45", F + 45);
  return b;
}

flows::LastCommand wall_lines(Routine& r, const Bindings& b, StepKind last_delivery) {
  command_group(r, layers::wall_finish, "LINE @{-W/2-15},{F+260} @0,{-45-F}   ", b);
  command_group(r, layers::wall_substrate, "LINE @-45,0 @0,{F-135}   @0,{135-F} @45,0   ", b);
  command_group(r, layers::wall_finish, "LINE @{W+30},{F+45} @0,{-45-F}   ", b);
  r.layer(layers::wall_substrate);
  r.pause();
  return {"LINE @45,0 @0,{F-135}   @-45,{135-F} @45,0  ", last_delivery};
}

}  // namespace zumora::plan50
