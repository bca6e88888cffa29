// Elevation, sliding window: the window outline, the two sashes' glass lines with the meeting
// line between them, and the sliding mark, a shaft of 400 centred in the opening with a half
// arrowhead at each end.
#include "frmW1_50_2.h"

#include "elevation_form.h"
#include "layers.h"
#include "window_outline.h"

namespace zumora::elevation {
namespace {

using namespace forms;
using namespace form_parts;

constexpr Label labels[] = {
    yellow_label("Label1", "Ｈ：窓高", 180, 1020, 780),
    yellow_label("Label2", "Ｗ：有効幅", 2220, 2460),
};

constexpr TextBox boxes[] = {
    {"Text1", "1800", {2460, 2640, 495, 270}, Align::right, "建具の有効W寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text2", "1800", {240, 1320, 495, 255}, Align::right, "建具の有効H寸法を記入する", false, "Ｈ：窓高", true},
    {"Text3", "0", {540, 4440, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text3", "Frame1", "LAYER", "レイヤを選択", {1260, 3060, 2355, 435}, 0, layer_mode_buttons},
};

constexpr auto buttons = plan_button_column(4320);
constexpr auto white_frames = button_column_frames(4320);

constexpr Opening opening{1200, 360, 3900, 2100};
constexpr auto shapes = window_shapes(opening);
// The meeting line and the sliding arrows over the picture's glass.
constexpr std::array<Line, 4> sashes{{
    {2550, 360, 2550, 2100, colour::red},
    {2400, 1230, 3000, 1230, colour::yellow},
    {2400, 1230, 2550, 1155, colour::yellow},
    {3000, 1230, 2850, 1305, colour::yellow},
}};
constexpr auto lines = join(window_lines(opening, 180, 1700), sashes);

constexpr Form form{
    "frmW1_50_2", "Zumora  展開図用　＜引違窓＞　姿図", 5535, 3675, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames,
};

// Left pane up to the meeting line at W/2-20 (which stands in for its own edge there), the
// meeting line over the full height, then the right pane from W/2+20.
constexpr std::string_view sash =
    "LINE @80,65 @0,{H-80}   @0,0 @{W/2-60},0   @0,40 @0,{-H}   @0,40 @{-W/2+60},0   "
    "@{W/2-20},0 @0,{H-80}   @0,0 @{W/2-60},0   @0,0 @0,{-H+80}   @0,0 @{-W/2+60},0   ";

void sliding_values(Routine&, Bindings& b, double W, double H) {
  b.set("H-80", H - 80).set("W/2-60", W / 2 - 60).set("-W/2+60", -W / 2 + 60).set("W/2-20", W / 2 - 20);
  b.set("-H+80", -H + 80).set("H/2+10", H / 2 + 10);
}

flows::LastCommand sliding_mark(bool) {
  return {"LINE @-120,{H/2+10} @-100,-50   @0,0 @400,0   @0,0 @-100,-50  "};
}

constexpr WindowElement window{sliding_values, sash, layers::arrow, sliding_mark};
// LT 98 takes the outline layer once, before the first side.
const flows::Element element_2000 = window_element(window, {.lt2000 = true, .layer_each_command = true});
const flows::Element element_98 = window_element(window, {.lt2000 = false, .layer_each_command = false});

const flows::DialogFrame frame{flows::Variant::simple, "Text3"};

constexpr Dialog dialog{&form, "引違窓 姿図", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW1_50_2() { return dialog; }

}  // namespace zumora::elevation
