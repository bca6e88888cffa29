// Elevation, double swing door standing on the floor: the door outline (seen from the face
// with the door stop), the frame line 15 outside the opening, the trim line 40 outside it, the
// meeting line between the leaves, and a diamond that points each leaf to its outer hinge.
#include "frmW7_50_2.h"

#include "../shell/command_group.h"
#include "../shell/flows.h"
#include "elevation_form.h"
#include "layers.h"

namespace zumora::elevation {
namespace {

using namespace forms;
using namespace form_parts;

constexpr Label labels[] = {
    yellow_label("Label2", "Ｗ：有効幅", 2520, 180),
    yellow_label("Label1", "Ｈ：有効高", 900, 1980),
};

constexpr TextBox boxes[] = {
    {"Text1", "1600", {2760, 480, 495, 270}, Align::right, "建具の有効W寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text2", "1800", {1140, 2220, 495, 255}, Align::right, "建具の有効H寸法を記入する", false, "Ｈ：有効高", true},
    {"Text3", "0", {240, 3720, 375, 255}, Align::right, "", true, ""},
    {"Text4", "0", {720, 3720, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionButton stop_buttons[] = {
    {"無し", "0", {120, 240, 615, 195}, {}, "建具の表側の場合"},
    {"有り", "1", {120, 480, 615, 195}, {}, "建具の裏側の場合"},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text3", "Frame1", "戸当り", "戸当りの有無", {180, 1020, 795, 795}, 0, stop_buttons},
    {"Option2", "Text4", "Frame2", "LAYER", "レイヤを選択", {180, 180, 1155, 675}, 0, layer_buttons_stacked},
};

constexpr auto buttons = plan_button_column(4680);
constexpr auto white_frames = button_column_frames(4680);

constexpr Opening opening{1920, 960, 4200, 3060};
constexpr std::array<Line, 5> marks{{
    {3060, 960, 3060, 3060, colour::red},  // meeting line
    {3060, 900, 1860, 1980, colour::yellow},
    {1860, 1980, 3060, 3060, colour::yellow},
    {3060, 3060, 4260, 1980, colour::yellow},
    {4260, 1980, 3060, 900, colour::yellow},
}};
// The floor stops short of the button column.
constexpr auto lines =
    join(join(join(door_lines(opening, Dash::dotted, 300), door_trim(opening)), marks), door_corner_detail(180, 2400));
constexpr auto shapes = dimension_ends_above(opening);

constexpr Form form{
    "frmW7_50_2", "Zumora  展開図用　＜両開扉＞　姿図", 5895, 3315, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames,
};

// Three sides and back to the base point, where the second space ends LINE.
constexpr std::string_view door_outline = "LINE @0,0 @0,{H}   @0,0 @{W},0   @0,0 @0,{-H}   @{-W},0  ";
// LT 2000 sends the frame line by script: the script's line end closes its last line.
constexpr std::string_view frame_line_2000 = "LINE @-15,0 @0,{H+15}   @0,0 @{W+30},0   @0,0 @0,{-H-15} ";
constexpr std::string_view frame_line_98 = "LINE @-15,0 @0,{H+15}   @0,0 @{W+30},0   @0,0 @0,{-H-15}   ";
constexpr std::string_view trim_line = "LINE @{-W-55},0 @0,{H+40}   @0,0 @{W+80},0   @0,0 @0,{-H-40}   ";
constexpr std::string_view meeting_line = "LINE @{-W/2-40},0 @0,{H+15}   ";
// From the meeting line's top round the diamond: frame side middles at height (H+15)/2.
constexpr std::string_view opening_mark =
    "LINE @0,0 @{-W/2-15},{-H/2-7.5}   @0,0 @{W/2+15},{-H/2-7.5}   @0,0 @{W/2+15},{H/2+7.5}   "
    "@0,0 @{-W/2-15},{H/2+7.5}  ";

Bindings double_door(Routine& r) {
  const double W = r.numeric("Text1");
  const double H = r.numeric("Text2");
  const double T = r.numeric("Text3");
  Bindings b;
  b.set("W", W).set("-W", -W).set("H", H).set("-H", -H).set("door stop", T == 1 ? 1 : 0);
  b.set("H+15", H + 15).set("W+30", W + 30).set("-H-15", -H - 15);
  b.set("-W-55", -W - 55).set("H+40", H + 40).set("W+80", W + 80).set("-H-40", -H - 40);
  b.set("-W/2-40", -W / 2 - 40).set("-W/2-15", -W / 2 - 15).set("W/2+15", W / 2 + 15);
  b.set("-H/2-7.5", -H / 2 - 7.5).set("H/2+7.5", H / 2 + 7.5);
  return b;
}

flows::LastCommand draw_double_door(Routine& r, const Bindings& b, bool lt2000) {
  r.layer(layers::dashed);
  r.pause();
  if (*b.value("door stop") == 1) r.direct(door_outline, b);
  r.layer(layers::outline);
  r.pause();
  if (lt2000)
    r.script(frame_line_2000, b);
  else
    r.direct(frame_line_98, b);
  command_group(r, layers::outline, trim_line, b);
  command_group(r, layers::outline, meeting_line, b);
  r.layer(layers::dash_dot);
  r.pause();
  return {std::string(opening_mark)};
}

const flows::Element element_2000{
    .read = double_door,
    .draw = [](Routine& r, const Bindings& b) { return draw_double_door(r, b, true); },
};
const flows::Element element_98{
    .read = double_door,
    .draw = [](Routine& r, const Bindings& b) { return draw_double_door(r, b, false); },
};
const flows::DialogFrame frame{flows::Variant::simple, "Text4"};

constexpr Dialog dialog{&form, "両開扉 姿図", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW7_50_2() { return dialog; }

}  // namespace zumora::elevation
