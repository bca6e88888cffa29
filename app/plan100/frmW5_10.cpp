// 1/100 plan, double casement window: the fixed window's wall part and opening mark, then
// two half-width sashes hinged at both jambs, opened towards the picking side, each with
// its quarter-circle swing.
#include "frmW5_10.h"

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
    {"Label1", "Ｄ：壁厚", {180, 720, 900, 240}, colour::yellow, colour::black, true, label_font},
    {"Label2", "Ｗ：有効幅", {1680, 2220, 1095, 240}, colour::yellow, colour::black, true, label_font},
    {"Label3", "角度", {3780, 2700, 435, 180}, colour::black, colour::orange, false, Font{}, Align::centre},
};

constexpr TextBox boxes[] = {
    {"Text1", "1200", {1920, 2520, 495, 270}, Align::right, "建具の有効寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text2", "180", {300, 960, 435, 255}, Align::right, "壁厚の寸法を記入する", false, "Ｄ：壁厚", true},
    {"Text3", "0", {3780, 2880, 435, 255}, Align::right, "回転角度を記入する", false, "角度"},
    {"Text4", "0", {240, 3600, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text4", "Frame1", "LAYER", "レイヤを選択", {120, 2760, 2295, 435}, 0, layer_mode_buttons},
};

constexpr auto buttons = plan_button_column(4380);
constexpr auto white_frames = button_column_frames(4380);

// The element in plan: wall from y 1560 (picking face) to 1920, opening from x 1200 to
// 3120, both sashes opened upwards.
constexpr auto lines = picture::join(
    std::to_array<Line>({
        {360, 1560, 1200, 1560, colour::white},  {360, 1920, 1200, 1920, colour::white},
        {3120, 1560, 4080, 1560, colour::white}, {3120, 1920, 4080, 1920, colour::white},
        {1200, 1560, 3120, 1560, colour::red},   {1200, 1920, 3120, 1920, colour::red},
        {1200, 1560, 1200, 1920, colour::grey},  {3120, 1560, 3120, 1920, colour::grey},
        {1200, 1740, 3120, 1740, colour::grey},
        {1200, 1560, 1200, 600, colour::red},    {3120, 1560, 3120, 600, colour::red},
        {2160, 1380, 2160, 2100, colour::yellow},
        {240, 1560, 240, 1920, colour::green},  // D
        {1200, 1980, 1200, 2160, colour::green}, {3120, 1980, 3120, 2160, colour::green},
        {1200, 2160, 3120, 2160, colour::green},  // W
        {1080, 1560, 1320, 1560, colour::magenta, 2}, {1200, 1440, 1200, 1680, colour::magenta, 2},
    }),
    picture::quarter_arc(1200, 1560, 960, 0, colour::red), picture::quarter_arc(3120, 1560, 960, 90, colour::red));

constexpr Shape shapes[] = {
    {ShapeKind::square, {195, 1515, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {195, 1875, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {1155, 2115, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {3075, 2115, 90, 90}, colour::green, true, colour::green},
};

constexpr CheckBox check_boxes[] = {wall::wall_check_box(120, 3315)};

constexpr Form form{
    "frmW5_10", "Zumora  一般図用　＜ 両開き窓＞　平面図", 5595, 3315 + wall::wall_check_strip, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames, check_boxes,
};

// Every routine reads all boxes as numbers.
Bindings double_casement(Routine& r) { return plan_values(r.numeric("Text1"), r.numeric("Text2")); }

// From the lower end of the opening mark: the left sash up from the left jamb's face point,
// the right one down to the right jamb's, then the left swing from the middle of the
// opening and the right one from the right sash's tip.
constexpr std::string_view sashes =
    "LINE @{-W/2},{D+30+D/2} @0,{W/2}  LINE @{W},0 @0,{-W/2}  "
    "ARC @{-W/2},0 E @{-W/2},{W/2} R {W/2} ARC @{W},0 E @{-W/2},{-W/2} R {W/2} ";

flows::LastCommand mark_and_sashes(Routine& r, const Bindings& b) {
  faces_and_glass(r, b);
  return mark_then_outline(r, b, window_mark, sashes);
}

const flows::Element element_2000 = opening_element_2000(double_casement, mark_and_sashes);
const flows::Element element_98 = opening_element_98(double_casement, mark_and_sashes);

const flows::DialogFrame frame{flows::Variant::plan, "Text4"};

constexpr Dialog dialog{&form, "1/100 両開窓", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW5_10() { return dialog; }

}  // namespace zumora::plan100
