// 1/100 plan, fixed window: two jambs, two face lines, one glass line on the wall's centre
// line, and the opening mark (same frame as the sliding window).
#include "frmW2_10.h"

#include "../shell/wall_placement.h"
#include "../shell/button_column.h"
#include "../shell/flows.h"
#include "layers.h"
#include "wall_part.h"

namespace zumora::plan100 {
namespace {

using namespace forms;

constexpr Font label_font{"ＭＳ Ｐゴシック", 900, true, false};

constexpr Label labels[] = {
    {"Label1", "Ｄ：壁厚", {180, 1320, 900, 240}, colour::yellow, colour::black, true, label_font},
    {"Label2", "Ｗ：有効幅", {1920, 1740, 1095, 240}, colour::yellow, colour::black, true, label_font},
    {"Label3", "角度", {3990, 2580, 375, 180}, colour::black, colour::orange, false, Font{}, Align::centre},
};

constexpr TextBox boxes[] = {
    {"Text2", "180", {300, 1560, 435, 255}, Align::right, "壁厚の寸法を記入する", false, "Ｄ：壁厚", true},
    {"Text1", "600", {2160, 2040, 495, 270}, Align::right, "建具の有効寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text3", "0", {3990, 2760, 375, 255}, Align::right, "回転角度を記入する", false, "角度"},
    {"Text4", "0", {240, 4080, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text4", "Frame1", "LAYER", "レイヤを選択", {240, 2520, 2295, 555}, 0, layer_mode_buttons},
};

constexpr auto buttons = plan_button_column(4680);
constexpr auto white_frames = button_column_frames(4680);

// The element in plan: wall from y 600 (picking face) to 1080, opening from x 1500 to 3660.
constexpr Line lines[] = {
    {720, 600, 1500, 600, colour::white},    {720, 1080, 1500, 1080, colour::white},
    {3660, 600, 4380, 600, colour::white},   {3660, 1080, 4380, 1080, colour::white},
    {1500, 600, 3660, 600, colour::red},     {1500, 1080, 3660, 1080, colour::red},
    {1500, 600, 1500, 1080, colour::grey},   {3660, 600, 3660, 1080, colour::grey},
    {1500, 840, 3660, 840, colour::grey},
    {2580, 360, 2580, 1320, colour::yellow},
    {540, 600, 540, 1080, colour::green},  // D
    {1500, 1140, 1500, 1560, colour::green}, {3660, 1140, 3660, 1560, colour::green},
    {1500, 1560, 3660, 1560, colour::green},  // W
    {1380, 600, 1620, 600, colour::magenta, 2}, {1500, 480, 1500, 720, colour::magenta, 2},
};

constexpr Shape shapes[] = {
    {ShapeKind::square, {495, 555, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {495, 1035, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {1455, 1515, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {3615, 1515, 90, 90}, colour::green, true, colour::green},
};

constexpr CheckBox check_boxes[] = {wall::wall_check_box(240, 3315)};

constexpr Form form{
    "frmW2_10", "Zumora  一般図用　＜FIX窓＞　平面図", 5895, 3315 + wall::wall_check_strip, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames, check_boxes,
};

// Every routine reads all boxes as numbers.
Bindings fixed_window(Routine& r) { return plan_values(r.numeric("Text1"), r.numeric("Text2")); }

// After the jambs both flows send the same; the opening mark closes the drawing.
flows::LastCommand faces_glass_and_mark(Routine& r, const Bindings& b) {
  faces_and_glass(r, b);
  r.layer(layers::arrow);
  r.pause();
  return {std::string(window_mark)};
}

const flows::Element element_2000 = opening_element_2000(fixed_window, faces_glass_and_mark);
const flows::Element element_98 = opening_element_98(fixed_window, faces_glass_and_mark);

const flows::DialogFrame frame{flows::Variant::plan, "Text4"};

constexpr Dialog dialog{&form, "1/100 FIX窓", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW2_10() { return dialog; }

}  // namespace zumora::plan100
