#include "window_outline.h"

#include "layers.h"

namespace zumora::elevation {

Bindings window_values(double W, double H) {
  Bindings b;
  b.set("W", W).set("H", H).set("-W", -W).set("-H", -H);
  b.set("H+15", H + 15).set("W+30", W + 30).set("-H-15", -H - 15).set("-W-30", -W - 30);
  b.set("H+65", H + 65).set("W+80", W + 80).set("-H-65", -H - 65).set("-W-80", -W - 80);
  return b;
}

void outline_command(Routine& r, const Bindings& b, const WindowSteps& steps, std::string_view tmpl) {
  if (steps.layer_each_command) r.layer(layers::outline);
  r.pause();
  r.direct(tmpl, b);
}

void window_outline(Routine& r, const Bindings& b, const WindowSteps& steps) {
  r.layer(layers::outline);
  r.pause();
  if (steps.lt2000)
    r.script("LINE @0,0 @0,{H} ", b);
  else
    r.direct("LINE @0,0 @0,{H}   ", b);
  // Three spaces: a point, the end of LINE, and LINE again at the command prompt, so the
  // next "LINE" is refused as a point and each pair of points is a line of its own.
  outline_command(r, b, steps, "LINE @0,0 @{W},0   ");
  outline_command(r, b, steps, "LINE @0,0 @0,{-H}   ");
  outline_command(r, b, steps, "LINE @0,0 @{-W},0   ");
  outline_command(r, b, steps, "LINE @-15,0 @0,{H+15}   @0,0 @{W+30},0   @0,0 @0,{-H-15}   @0,0 @{-W-30},0   ");
  outline_command(r, b, steps, "LINE @-25,-25 @0,{H+65}   @0,0 @{W+80},0   @0,0 @0,{-H-65}   @0,0 @{-W-80},0   ");
}

void glass_inside_40_values(Bindings& b, double W, double H) {
  b.set("H-80", H - 80).set("W-80", W - 80).set("-H+80", -H + 80).set("-W+80", -W + 80);
}

flows::Element window_element(const WindowElement& window, const WindowSteps& steps) {
  return {
      .read =
          [window](Routine& r) {
            const double W = r.numeric("Text1");
            const double H = r.numeric("Text2");
            Bindings b = window_values(W, H);
            window.values(r, b, W, H);
            return b;
          },
      .draw =
          [window, steps](Routine& r, const Bindings& b) {
            window_outline(r, b, steps);
            outline_command(r, b, steps, window.glass);
            r.layer(window.mark_layer);
            r.pause();
            return window.mark(steps.lt2000);
          },
  };
}

}  // namespace zumora::elevation
