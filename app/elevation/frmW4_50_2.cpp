// Elevation, pivot window: the window outline, the glass line 40 inside the opening, and the
// opening direction mark, a rhombus through the middles of the opening's sides.
#include "frmW4_50_2.h"

#include "elevation_form.h"
#include "layers.h"
#include "window_outline.h"

namespace zumora::elevation {
namespace {

using namespace forms;
using namespace form_parts;

constexpr Label labels[] = {
    yellow_label("Label1", "Ｈ：窓高", 1560, 930, 780),
    yellow_label("Label2", "Ｗ：有効幅", 3000, 2550),
};

constexpr TextBox boxes[] = {
    {"Text1", "1200", {3240, 2850, 495, 270}, Align::right, "建具の有効W寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text2", "1200", {1620, 1170, 495, 255}, Align::right, "建具の有効H寸法を記入する", false, "Ｈ：窓高", true},
    {"Text3", "0", {420, 4920, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text3", "Frame1", "LAYER", "レイヤを選択", {240, 360, 1215, 675}, 0, layer_buttons_stacked},
};

constexpr auto buttons = plan_button_column(4500);
constexpr auto white_frames = button_column_frames(4500);

constexpr Opening opening{2340, 300, 4200, 2220};
constexpr auto shapes = window_shapes(opening);
constexpr std::array<Line, 4> mark{{
    {2340, 1260, 3270, 300, colour::yellow},
    {3270, 300, 4200, 1260, colour::yellow},
    {4200, 1260, 3270, 2220, colour::yellow},
    {3270, 2220, 2340, 1260, colour::yellow},
}};
constexpr auto lines = join(window_lines(opening, 1440, 1560), mark);

constexpr Form form{
    "frmW4_50_2", "Zumora  展開図用　＜回転窓＞　姿図", 5715, 3315, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames,
};

void pivot_values(Routine&, Bindings& b, double W, double H) {
  glass_inside_40_values(b, W, H);
  b.set("H/2-40", H / 2 - 40).set("W/2", W / 2).set("H/2", H / 2).set("-W/2", -W / 2).set("-H/2", -H / 2);
}

// From the glass line's last point (40,40) to the left side's middle, then four lines round.
flows::LastCommand pivot_mark(bool) {
  return {"LINE @-40,{H/2-40} @{W/2},{H/2}   @0,0 @{W/2},{-H/2}   @0,0 @{-W/2},{-H/2}   @0,0 @{-W/2},{H/2}  "};
}

constexpr WindowElement window{pivot_values, glass_inside_40, layers::dash_dot, pivot_mark};
// LT 98 takes the outline layer once, before the first side.
const flows::Element element_2000 = window_element(window, {.lt2000 = true, .layer_each_command = true});
const flows::Element element_98 = window_element(window, {.lt2000 = false, .layer_each_command = false});

const flows::DialogFrame frame{flows::Variant::simple, "Text3"};

constexpr Dialog dialog{&form, "回転窓 姿図", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW4_50_2() { return dialog; }

}  // namespace zumora::elevation
