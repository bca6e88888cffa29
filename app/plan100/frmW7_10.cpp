// 1/100 plan, double swing door: the two jambs and the opening mark, then two half-width
// leaves hinged at both jambs, opened towards the picking side, each with its swing.
#include "frmW7_10.h"

#include "../shell/wall_placement.h"
#include "../shell/button_column.h"
#include "../shell/flows.h"
#include "layers.h"
#include "picture.h"
#include "wall_part.h"

namespace zumora::plan100 {
namespace {

using namespace forms;

constexpr Font label_font{"ＭＳ Ｐゴシック", 900, true, false};

constexpr Label labels[] = {
    {"Label1", "Ｄ：壁厚", {120, 780, 900, 240}, colour::yellow, colour::black, true, label_font},
    {"Label2", "Ｗ：有効幅", {1620, 2280, 1095, 240}, colour::yellow, colour::black, true, label_font},
    {"Label3", "角度", {4080, 2100, 435, 180}, colour::black, colour::orange, false, Font{}, Align::centre},
};

constexpr TextBox boxes[] = {
    {"Text1", "1200", {1800, 2580, 495, 270}, Align::right, "建具の有効寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text2", "180", {240, 1020, 435, 255}, Align::right, "壁厚の寸法を記入する", false, "Ｄ：壁厚", true},
    {"Text3", "0", {4080, 2280, 435, 255}, Align::right, "回転角度を記入する", false, "角度"},
    {"Text4", "0", {240, 3600, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text4", "Frame1", "LAYER", "レイヤを選択", {2460, 2700, 2175, 435}, 0,
     picture::narrow_layer_mode_buttons},
};

constexpr auto buttons = plan_button_column(4740);
constexpr auto white_frames = button_column_frames(4740);

// The element in plan: wall from y 1560 (picking face) to 1920, opening from x 1080 to
// 3240, both leaves opened upwards.
constexpr auto lines = picture::join(
    std::to_array<Line>({
        {300, 1560, 1080, 1560, colour::white},  {300, 1920, 1080, 1920, colour::white},
        {3240, 1560, 4440, 1560, colour::white}, {3240, 1920, 4440, 1920, colour::white},
        {1080, 1560, 1080, 1920, colour::grey},  {3240, 1560, 3240, 1920, colour::grey},
        {1080, 1560, 1080, 480, colour::red},    {3240, 1560, 3240, 480, colour::red},
        {2160, 1380, 2160, 2100, colour::yellow},
        {180, 1560, 180, 1920, colour::green},  // D
        {1080, 1980, 1080, 2160, colour::green}, {3240, 1980, 3240, 2160, colour::green},
        {1080, 2160, 3240, 2160, colour::green},  // W
        {960, 1560, 1200, 1560, colour::magenta, 2}, {1080, 1440, 1080, 1680, colour::magenta, 2},
    }),
    picture::quarter_arc(1080, 1560, 1080, 0, colour::red), picture::quarter_arc(3240, 1560, 1080, 90, colour::red));

constexpr Shape shapes[] = {
    {ShapeKind::square, {135, 1515, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {135, 1875, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {1035, 2115, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {3195, 2115, 90, 90}, colour::green, true, colour::green},
};

constexpr CheckBox check_boxes[] = {wall::wall_check_box(2460, 3330)};

constexpr Form form{
    "frmW7_10", "Zumora  一般図用　＜両開き扉＞　平面図", 5955, 3330 + wall::wall_check_strip, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames, check_boxes,
};

// Every routine reads all boxes as numbers.
Bindings double_door(Routine& r) { return plan_values(r.numeric("Text1"), r.numeric("Text2")); }

// From the lower end of the opening mark, (W/2, 60-2D): the left leaf up from the left
// jamb's face point, the right one down to the right jamb's, then the left swing from the
// middle of the opening and the right one from the right leaf's tip.
constexpr std::string_view leaves =
    "LINE @{-W/2},{2*D-60} @0,{W/2}  LINE @{W},0 @0,{-W/2}  "
    "ARC @{-W/2},0 E @{-W/2},{W/2} R {W/2} ARC @{W},0 E @{-W/2},{-W/2} R {W/2} ";

flows::LastCommand mark_and_leaves(Routine& r, const Bindings& b) {
  return mark_then_outline(r, b, door_mark, leaves);
}

const flows::Element element_2000 = opening_element_2000(double_door, mark_and_leaves);
const flows::Element element_98 = opening_element_98(double_door, mark_and_leaves);

const flows::DialogFrame frame{flows::Variant::plan, "Text4"};

constexpr Dialog dialog{&form, "1/100 両開扉", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW7_10() { return dialog; }

}  // namespace zumora::plan100
