// Elevation, single sliding door on the floor: the opening, the frame line 25 outside it, the
// head continued in dashes over the wall the door slides into with that stretch closed down
// to the floor, the leaf in its open position, and the sliding arrow. D is 1 when the door
// slides to the right, -1 to the left: every x is multiplied by it, so the two are mirror
// images about the base point.
#include "frmW8_50_2.h"

#include "../shell/command_group.h"
#include "../shell/flows.h"
#include "elevation_form.h"
#include "layers.h"

namespace zumora::elevation {
namespace {

using namespace forms;
using namespace form_parts;

constexpr Label labels[] = {
    yellow_label("Label2", "Ｗ：有効幅", 1440, 300),
    yellow_label("Label1", "Ｈ：有効高", 120, 2160),
    floor_label(660, 3360),
};

constexpr TextBox boxes[] = {
    {"Text1", "800", {1620, 600, 495, 270}, Align::right, "建具の有効W寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text2", "1800", {300, 2400, 495, 255}, Align::right, "建具の有効H寸法を記入する", false, "Ｈ：有効高", true},
    {"Text3", "1", {240, 4560, 375, 255}, Align::right, "", true, ""},
    {"Text4", "0", {720, 4560, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionButton slide_buttons[] = {
    {"右側", "1", {120, 240, 915, 195}, {}, "右側に引く"},
    {"左側", "-1", {120, 480, 915, 195}, {}, "左側に引く"},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text3", "Frame1", "引込み", "引き込み方向を選択", {4260, 3300, 1155, 795}, 0, slide_buttons},
    {"Option2", "Text4", "Frame2", "LAYER", "レイヤを選択", {2760, 240, 1155, 675}, 0, layer_buttons_stacked},
};

constexpr auto buttons = plan_button_column(4260);
constexpr auto white_frames = button_column_frames(4260);

constexpr Opening opening{1200, 1140, 2400, 3300};
constexpr std::array<Line, 9> marks{{
    {2460, 1080, 3660, 1080, colour::grey, 1, Dash::dotted},  // the head over the pocket
    {3660, 1080, 3660, 3300, colour::grey, 1, Dash::dotted},
    {3600, 3300, 3600, 1140, colour::grey, 1, Dash::dotted},  // the leaf opened, in the wall
    {3600, 1140, 2400, 1140, colour::grey, 1, Dash::dotted},
    {1500, 2220, 2100, 2220, colour::yellow},
    {2100, 2220, 1950, 2145, colour::yellow},
    {480, 3300, 390, 3150, colour::yellow},  // floor level
    {390, 3150, 570, 3150, colour::yellow},
    {570, 3150, 480, 3300, colour::yellow},
}};
constexpr auto lines = join(door_lines(opening), marks);
constexpr auto shapes = dimension_ends_above(opening);

constexpr Form form{
    "frmW8_50_2", "Zumora  展開図用　＜片引扉＞　姿図", 5475, 4155, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames,
};

constexpr std::string_view opening_sides = "LINE @0,0 @0,{H}   @0,0 @{D*W},0   @0,0 @0,{-H}   ";
constexpr std::string_view frame_line = "LINE @{-25*D-D*W},0 @0,{H+25}   @0,0 @{D*W+50*D},0   @0,0 @0,{-H-25}   ";
constexpr std::string_view pocket = "LINE @0,{H+25} @{D*W},0   @0,0 @0,{-H-25}   ";
constexpr std::string_view opened_leaf = "LINE @{-25*D},0 @0,{H}   @0,0 @{-D*W},0   ";
constexpr std::string_view sliding_arrow = "LINE @{-200*D-D*W/2},{-H/2} @{400*D},0   @0,0 @{-100*D},50  ";

Bindings sliding_door(Routine& r) {
  const double W = r.numeric("Text1");
  const double H = r.numeric("Text2");
  const double D = r.numeric("Text3");
  Bindings b;
  b.set("H", H).set("-H", -H).set("D*W", D * W).set("-D*W", -D * W);
  b.set("-25*D-D*W", -25 * D - D * W).set("H+25", H + 25).set("D*W+50*D", D * W + 50 * D).set("-H-25", -H - 25);
  b.set("-25*D", -25 * D).set("-200*D-D*W/2", -200 * D - D * W / 2).set("-H/2", -H / 2);
  b.set("400*D", 400 * D).set("-100*D", -100 * D);
  return b;
}

flows::LastCommand draw_sliding_door(Routine& r, const Bindings& b, bool lt2000) {
  command_group(r, layers::outline, opening_sides, b);
  if (lt2000) r.pause();  // LT 2000 waits once more before the frame line's layer step
  command_group(r, layers::outline, frame_line, b);
  command_group(r, layers::dashed, pocket, b);
  command_group(r, layers::dashed, opened_leaf, b);
  r.layer(layers::arrow);
  r.pause();
  return {std::string(sliding_arrow)};
}

const flows::Element element_2000{
    .read = sliding_door,
    .draw = [](Routine& r, const Bindings& b) { return draw_sliding_door(r, b, true); },
};
const flows::Element element_98{
    .read = sliding_door,
    .draw = [](Routine& r, const Bindings& b) { return draw_sliding_door(r, b, false); },
};
const flows::DialogFrame frame{flows::Variant::simple, "Text4"};

constexpr Dialog dialog{&form, "引き戸 姿図", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW8_50_2() { return dialog; }

}  // namespace zumora::elevation
