// 1/100 plan, pivot window: the fixed window's wall part without an opening mark, then the
// sash turned square to the wall about the middle of the opening, reaching W/2 beyond each
// face, with a quarter swing on each side of the wall at opposite jambs.
#include "frmW4_10.h"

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
    {"Label1", "Ｄ：壁厚", {180, 420, 900, 240}, colour::yellow, colour::black, true, label_font},
    {"Label2", "Ｗ：有効幅", {1740, 2520, 1095, 240}, colour::yellow, colour::black, true, label_font},
    {"Label3", "角度", {240, 2640, 375, 180}, colour::black, colour::orange, false, Font{}, Align::centre},
};

constexpr TextBox boxes[] = {
    {"Text1", "1200", {1920, 2820, 495, 270}, Align::right, "建具の有効寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text2", "180", {300, 660, 435, 255}, Align::right, "壁厚の寸法を記入する", false, "Ｄ：壁厚", true},
    {"Text3", "0", {240, 2820, 375, 255}, Align::right, "回転角度を記入する", false, "角度"},
    {"Text4", "0", {240, 3600, 375, 255}, Align::right, "", true, ""},
    {"Text5", "0", {720, 3600, 375, 255}, Align::right, "", true, ""},
};

// The hinge frame is narrow: its two buttons stand one above the other.
constexpr OptionButton hinge_buttons[] = {
    {"左側", "0", {120, 210, 690, 195}, {}, "吊り元を左側にする。"},
    {"右側", "1", {120, 420, 690, 195}, {}, "吊り元を右側にする。"},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text4", "Frame1", "吊り元", "吊り元を選択", {3600, 2460, 855, 675}, 0, hinge_buttons},
    {"Option2", "Text5", "Frame2", "LAYER", "レイヤを選択", {2280, 120, 2235, 435}, 0, layer_mode_buttons},
};

constexpr auto buttons = plan_button_column(4620);
constexpr auto white_frames = button_column_frames(4620);

// The element in plan, left hinge: wall from y 1320 (picking face) to 1620, opening from
// x 1560 to 3000, the sash through x 2280 from y 600 to 2340.
constexpr auto lines = picture::join(
    std::to_array<Line>({
        {360, 1320, 1560, 1320, colour::white},  {360, 1620, 1560, 1620, colour::white},
        {3000, 1320, 4320, 1320, colour::white}, {3000, 1620, 4320, 1620, colour::white},
        {1560, 1320, 3000, 1320, colour::red},   {1560, 1620, 3000, 1620, colour::red},
        {1560, 1320, 1560, 1620, colour::grey},  {3000, 1320, 3000, 1620, colour::grey},
        {1560, 1470, 3000, 1470, colour::grey},
        {2280, 600, 2280, 2340, colour::red},
        {240, 1320, 240, 1620, colour::green},  // D
        {1560, 1680, 1560, 2460, colour::green}, {3000, 1680, 3000, 2460, colour::green},
        {1560, 2460, 3000, 2460, colour::green},  // W
        {1440, 1320, 1680, 1320, colour::magenta, 2}, {1560, 1200, 1560, 1440, colour::magenta, 2},
    }),
    picture::quarter_arc(2280, 1320, 720, 90, colour::red), picture::quarter_arc(2280, 1620, 720, 270, colour::red));

constexpr Shape shapes[] = {
    {ShapeKind::square, {195, 1275, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {195, 1575, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {1515, 2415, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {2955, 2415, 90, 90}, colour::green, true, colour::green},
};

constexpr CheckBox check_boxes[] = {wall::wall_check_box(2280, 3330)};

constexpr Form form{
    "frmW4_10", "Zumora  一般図用　＜回転窓＞　平面図", 5835, 3330 + wall::wall_check_strip, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames, check_boxes,
};

// W, D and the angle are numeric reads; the hinge offset text-reads the width and side.
Bindings pivot(Routine& r) {
  const double h = hinge_offset(r, "Text4");
  return plan_values(r.numeric("Text1"), r.numeric("Text2"), h);
}

// From the right end of the glass line: the turned sash from its far end up; the swing on
// the picking side from the line's upper end, and the far one from that swing's end point.
constexpr std::string_view sash =
    "LINE @{-W/2},{-W/2-D/2} @0,{W+D}  ARC @{h/2},{-h/2} E @{-W/2},{h-W/2} R {W/2} "
    "ARC @{W/2-h},{-W/2-D} E @{W/2},{W/2-h} R {W/2} ";

flows::LastCommand sash_after_glass(Routine& r, const Bindings& b) {
  faces_and_glass(r, b);
  r.layer(layers::outline);
  r.pause();
  return {std::string(sash)};
}

const flows::Element element_2000 = opening_element_2000(pivot, sash_after_glass);
const flows::Element element_98 = opening_element_98(pivot, sash_after_glass);

const flows::DialogFrame frame{flows::Variant::plan, "Text5"};

constexpr Dialog dialog{&form, "1/100 回転窓", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW4_10() { return dialog; }

}  // namespace zumora::plan100
