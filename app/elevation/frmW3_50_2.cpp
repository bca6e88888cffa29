// Elevation, casement window with one sash: the window outline, the glass line 40 inside the
// opening, and the opening direction mark, two lines from the corners away from the hinge to
// the middle of the hinge side.
#include "frmW3_50_2.h"

#include "elevation_form.h"
#include "layers.h"
#include "window_outline.h"

namespace zumora::elevation {
namespace {

using namespace forms;
using namespace form_parts;

constexpr Label labels[] = {
    yellow_label("Label1", "Ｈ：窓高", 1680, 930, 780),
    yellow_label("Label2", "Ｗ：有効幅", 2940, 2550),
};

constexpr TextBox boxes[] = {
    {"Text1", "800", {3120, 2850, 495, 270}, Align::right, "建具の有効W寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text2", "900", {1740, 1170, 495, 255}, Align::right, "建具の有効H寸法を記入する", false, "Ｈ：窓高", true},
    {"Text3", "0", {180, 4380, 375, 255}, Align::right, "", true, ""},
    {"Text4", "0", {1680, 4350, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionButton hinge_buttons[] = {
    {"左側", "0", {120, 240, 975, 195}, {}, "左側を吊り元にする"},
    {"右側", "1", {120, 480, 975, 195}, {}, "右側を吊り元にする"},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text3", "Frame1", "吊り元", "吊り元を選択", {180, 1080, 1215, 795}, 0, hinge_buttons},
    {"Option2", "Text4", "Frame2", "LAYER", "レイヤを選択", {180, 180, 1215, 735}, 0, layer_buttons_stacked},
};

constexpr auto buttons = plan_button_column(4440);
constexpr auto white_frames = button_column_frames(4440);

constexpr Opening opening{2400, 300, 4140, 2220};
constexpr auto shapes = window_shapes(opening);
constexpr std::array<Line, 2> mark{{
    {4140, 300, 2400, 1260, colour::yellow},
    {2400, 1260, 4140, 2220, colour::yellow},
}};
constexpr auto lines = join(window_lines(opening, 1500, 1560), mark);

constexpr Form form{
    "frmW3_50_2", "Zumora  展開図用　＜片開窓＞　姿図", 5655, 3315, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames,
};

// From the glass line's last point (40,40): the hinge side's middle to the far top corner,
// then from the far bottom corner back to the hinge side's middle. S is 0 (left) or 1 (right).
void casement_values(Routine& r, Bindings& b, double W, double H) {
  const double S = r.text_number("Text3");
  glass_inside_40_values(b, W, H);
  b.set("S*W-40", S * W - 40).set("H/2-40", H / 2 - 40).set("W-2*S*W", W - 2 * S * W).set("H/2", H / 2);
  b.set("2*S*W-W", 2 * S * W - W);
}

flows::LastCommand casement_mark(bool) {
  return {"LINE @{S*W-40},{H/2-40} @{W-2*S*W},{H/2}   @0,{-H} @{2*S*W-W},{H/2}  "};
}

constexpr WindowElement window{casement_values, glass_inside_40, layers::dash_dot, casement_mark};
// LT 98 takes the outline layer once, before the first side.
const flows::Element element_2000 = window_element(window, {.lt2000 = true, .layer_each_command = true});
const flows::Element element_98 = window_element(window, {.lt2000 = false, .layer_each_command = false});

const flows::DialogFrame frame{flows::Variant::simple, "Text4"};

constexpr Dialog dialog{&form, "片開き窓 姿図", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW3_50_2() { return dialog; }

}  // namespace zumora::elevation
