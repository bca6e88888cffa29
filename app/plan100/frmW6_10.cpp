// 1/100 plan, single swing door: the two jambs and the opening mark (a door opening has no
// face or glass lines), then one leaf hinged at the left or right jamb, opened square to the
// wall towards the picking side, with its quarter-circle swing.
#include "frmW6_10.h"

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
    {"Label1", "Ｄ：壁厚", {720, 660, 900, 240}, colour::yellow, colour::black, true, label_font},
    {"Label2", "Ｗ：有効幅", {1680, 2100, 1095, 240}, colour::yellow, colour::black, true, label_font},
    {"Label3", "角度", {3540, 360, 435, 180}, colour::black, colour::orange, false, Font{}, Align::centre},
};

constexpr TextBox boxes[] = {
    {"Text1", "800", {1860, 2400, 495, 270}, Align::right, "建具の有効寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text2", "180", {840, 900, 435, 255}, Align::right, "壁厚の寸法を記入する", false, "Ｄ：壁厚", true},
    {"Text3", "0", {3540, 540, 435, 255}, Align::right, "回転角度を記入する", false, "角度"},
    {"Text4", "0", {240, 3600, 375, 255}, Align::right, "", true, ""},
    {"Text5", "0", {720, 3600, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionButton hinge_buttons[] = {
    {"左側", "0", {180, 210, 660, 195}, {}, "左側を吊り元にする。"},
    {"右側", "1", {960, 210, 660, 195}, {}, "右側を吊り元にする。"},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text4", "Frame1", "吊り元", "吊り元を選択", {2460, 2700, 1755, 495}, 0, hinge_buttons},
    {"Option2", "Text5", "Frame2", "LAYER", "レイヤを選択", {120, 2700, 2295, 495}, 0, layer_mode_buttons},
};

constexpr auto buttons = plan_button_column(4320);
constexpr auto white_frames = button_column_frames(4320);

// The element in plan, left hinge: wall from y 1440 (picking face) to 1800, opening from
// x 1320 to 2640, the leaf opened upwards.
constexpr auto lines = picture::join(
    std::to_array<Line>({
        {360, 1440, 1320, 1440, colour::white},  {360, 1800, 1320, 1800, colour::white},
        {2640, 1440, 3960, 1440, colour::white}, {2640, 1800, 3960, 1800, colour::white},
        {1320, 1440, 1320, 1800, colour::grey},  {2640, 1440, 2640, 1800, colour::grey},
        {1320, 1440, 1320, 120, colour::red},
        {1980, 1260, 1980, 1980, colour::yellow},
        {240, 1440, 240, 1800, colour::green},  // D
        {1320, 1860, 1320, 1980, colour::green}, {2640, 1860, 2640, 1980, colour::green},
        {1320, 1980, 2640, 1980, colour::green},  // W
        {1200, 1440, 1440, 1440, colour::magenta, 2}, {1320, 1320, 1320, 1560, colour::magenta, 2},
    }),
    picture::quarter_arc(1320, 1440, 1320, 0, colour::red));

constexpr Shape shapes[] = {
    {ShapeKind::square, {195, 1395, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {195, 1755, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {1275, 1935, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {2595, 1935, 90, 90}, colour::green, true, colour::green},
};

constexpr CheckBox check_boxes[] = {wall::wall_check_box(120, 3315)};

constexpr Form form{
    "frmW6_10", "Zumora  一般図用　＜片開き扉＞　平面図", 5535, 3315 + wall::wall_check_strip, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames, check_boxes,
};

// W, D and the angle are numeric reads; the hinge offset text-reads the width and side.
Bindings single_door(Routine& r) {
  const double h = hinge_offset(r, "Text4");
  return plan_values(r.numeric("Text1"), r.numeric("Text2"), h);
}

// From the lower end of the opening mark, (W/2, 60-2D), to the hinged jamb's face point,
// the leaf, and the swing from the other jamb's face point (left hinge) or from the leaf's
// tip (right hinge), so that it always runs counter-clockwise.
constexpr std::string_view leaf = "LINE @{h-W/2},{2*D-60} @0,{W}  ARC @{W-h},{h-W} E @{-W},{W-2*h} R {W} ";

flows::LastCommand mark_and_leaf(Routine& r, const Bindings& b) {
  return mark_then_outline(r, b, door_mark, leaf);
}

const flows::Element element_2000 = opening_element_2000(single_door, mark_and_leaf);
const flows::Element element_98 = opening_element_98(single_door, mark_and_leaf);

const flows::DialogFrame frame{flows::Variant::plan, "Text5"};

constexpr Dialog dialog{&form, "1/100 片開き扉", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW6_10() { return dialog; }

}  // namespace zumora::plan100
