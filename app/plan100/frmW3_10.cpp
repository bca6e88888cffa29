// 1/100 plan, casement window: the fixed window's wall part and opening mark, then one sash
// hinged at the left or right jamb, opened square to the wall towards the picking side,
// with its quarter-circle swing.
#include "frmW3_10.h"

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
    {"Label1", "Ｄ：壁厚", {540, 1020, 900, 240}, colour::yellow, colour::black, true, label_font},
    {"Label2", "Ｗ：有効幅", {2040, 300, 1095, 240}, colour::yellow, colour::black, true, label_font},
    {"Label3", "角度", {270, 240, 375, 180}, colour::black, colour::orange, false, Font{}, Align::centre},
};

constexpr TextBox boxes[] = {
    {"Text1", "800", {2220, 540, 495, 270}, Align::right, "建具の有効寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text2", "180", {660, 1260, 435, 255}, Align::right, "壁厚の寸法を記入する", false, "Ｄ：壁厚", true},
    {"Text3", "0", {270, 420, 375, 255}, Align::right, "回転角度を記入する", false, "角度"},
    {"Text4", "0", {240, 3600, 375, 255}, Align::right, "", true, ""},
    {"Text5", "0", {720, 3600, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionButton hinge_buttons[] = {
    {"左側", "0", {120, 210, 640, 195}, {}, "左側を吊り元にする。"},
    {"右側", "1", {780, 210, 640, 195}, {}, "右側を吊り元にする。"},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text4", "Frame1", "吊り元", "吊り元を選択", {2280, 2640, 1455, 495}, 0, hinge_buttons},
    {"Option2", "Text5", "Frame2", "LAYER", "レイヤを選択", {120, 2640, 2115, 495}, 0,
     picture::narrow_layer_mode_buttons},
};

constexpr auto buttons = plan_button_column(3840);
constexpr auto white_frames = button_column_frames(3840);

// The element in plan, left hinge: wall from y 1800 (picking face) to 2160, opening from
// x 1320 to 2520, the sash opened upwards.
constexpr auto lines = picture::join(
    std::to_array<Line>({
        {360, 1800, 1320, 1800, colour::white},  {360, 2160, 1320, 2160, colour::white},
        {2520, 1800, 3540, 1800, colour::white}, {2520, 2160, 3540, 2160, colour::white},
        {1320, 1800, 2520, 1800, colour::red},   {1320, 2160, 2520, 2160, colour::red},
        {1320, 1800, 1320, 2160, colour::grey},  {2520, 1800, 2520, 2160, colour::grey},
        {1320, 1980, 2520, 1980, colour::grey},
        {1320, 1800, 1320, 600, colour::red},
        {1920, 1620, 1920, 2340, colour::yellow},
        {240, 1800, 240, 2160, colour::green},  // D
        {1320, 2220, 1320, 2460, colour::green}, {2520, 2220, 2520, 2460, colour::green},
        {1320, 2460, 2520, 2460, colour::green},  // W
        {1200, 1800, 1440, 1800, colour::magenta, 2}, {1320, 1680, 1320, 1920, colour::magenta, 2},
    }),
    picture::quarter_arc(1320, 1800, 1200, 0, colour::red));

constexpr Shape shapes[] = {
    {ShapeKind::square, {195, 1755, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {195, 2115, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {1275, 2415, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {2475, 2415, 90, 90}, colour::green, true, colour::green},
};

constexpr CheckBox check_boxes[] = {wall::wall_check_box(120, 3315)};

constexpr Form form{
    "frmW3_10", "Zumora  一般図用　＜片開き窓＞　平面図", 5055, 3315 + wall::wall_check_strip, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames, check_boxes,
};

// W, D and the angle are numeric reads; the hinge offset text-reads the width and side.
Bindings casement(Routine& r) {
  const double h = hinge_offset(r, "Text4");
  return plan_values(r.numeric("Text1"), r.numeric("Text2"), h);
}

// From the lower end of the opening mark to the hinged jamb's face point, the sash, and the
// swing from the other jamb's face point (left hinge) or from the sash tip (right hinge), so
// that it always runs counter-clockwise.
constexpr std::string_view sash = "LINE @{h-W/2},{D+30+D/2} @0,{W}  ARC @{W-h},{h-W} E @{-W},{W-2*h} R {W} ";

flows::LastCommand mark_and_sash(Routine& r, const Bindings& b) {
  faces_and_glass(r, b);
  return mark_then_outline(r, b, window_mark, sash);
}

const flows::Element element_2000 = opening_element_2000(casement, mark_and_sash);
// LT 98 pauses between the two jambs.
const flows::Element element_98 = opening_element_98(casement, mark_and_sash, true);

const flows::DialogFrame frame{flows::Variant::plan, "Text5"};

constexpr Dialog dialog{&form, "1/100 片開き窓", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW3_10() { return dialog; }

}  // namespace zumora::plan100
