// Elevation, double casement window: the window outline, two panes each 40 inside the opening
// and 40 away from the meeting line at W/2, and the opening direction mark, a rhombus that
// reads as two marks pointing to the hinges on the outer sides.
#include "frmW5_50_2.h"

#include "elevation_form.h"
#include "layers.h"
#include "window_outline.h"

namespace zumora::elevation {
namespace {

using namespace forms;
using namespace form_parts;

constexpr Label labels[] = {
    yellow_label("Label1", "Ｈ：窓高", 1140, 930, 780),
    yellow_label("Label2", "Ｗ：有効幅", 2880, 2550),
};

constexpr TextBox boxes[] = {
    {"Text1", "1200", {3060, 2850, 495, 270}, Align::right, "建具の有効W寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text2", "1200", {1260, 1170, 495, 255}, Align::right, "建具の有効H寸法を記入する", false, "Ｈ：窓高", true},
    {"Text3", "0", {240, 4140, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text3", "Frame1", "LAYER", "レイヤを選択", {180, 180, 1155, 675}, 0, layer_buttons_stacked},
};

constexpr auto buttons = plan_button_column(4980);
constexpr auto white_frames = button_column_frames(4980);

constexpr Opening opening{2040, 300, 4680, 2220};
constexpr auto shapes = window_shapes(opening);
constexpr std::array<Line, 5> mark{{
    {3360, 300, 3360, 2220, colour::red},  // meeting line
    {3360, 2220, 2040, 1260, colour::yellow},
    {2040, 1260, 3360, 300, colour::yellow},
    {3360, 300, 4680, 1260, colour::yellow},
    {4680, 1260, 3360, 2220, colour::yellow},
}};
constexpr auto lines = join(window_lines(opening, 1140, 1560), mark);

constexpr Form form{
    "frmW5_50_2", "Zumora  展開図用　＜両開窓＞　姿図", 6195, 3315, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames,
};

// Left pane, the meeting line over the full height, right pane; the last point (W/2+40,40).
constexpr std::string_view glass =
    "LINE @80,65 @0,{H-80}   @0,0 @{W/2-80},0   @0,0 @0,{-H+80}   @0,0 @{-W/2+80},0   "
    "@{W/2-40},{H-40} @0,{-H}   @40,40 @0,{H-80}   @0,0 @{W/2-80},0   @0,0 @0,{-H+80}   @0,0 @{-W/2+80},0   ";

void double_values(Routine&, Bindings& b, double W, double H) {
  b.set("H-80", H - 80).set("W/2-80", W / 2 - 80).set("-H+80", -H + 80).set("-W/2+80", -W / 2 + 80);
  b.set("W/2-40", W / 2 - 40).set("H-40", H - 40);
  b.set("W/2", W / 2).set("H/2", H / 2).set("-W/2", -W / 2).set("-H/2", -H / 2);
}

flows::LastCommand double_mark(bool) {
  return {"LINE @-40,-40 @{-W/2},{H/2}   @0,0 @{W/2},{H/2}   @0,0 @{W/2},{-H/2}   @0,0 @{-W/2},{-H/2}  "};
}

constexpr WindowElement window{double_values, glass, layers::dash_dot, double_mark};
// Both releases take the outline layer before every outline command.
const flows::Element element_2000 = window_element(window, {.lt2000 = true, .layer_each_command = true});
const flows::Element element_98 = window_element(window, {.lt2000 = false, .layer_each_command = true});

const flows::DialogFrame frame{flows::Variant::simple, "Text3"};

constexpr Dialog dialog{&form, "両開窓 姿図", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW5_50_2() { return dialog; }

}  // namespace zumora::elevation
