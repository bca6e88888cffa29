// Elevation, single swing door standing on the floor: the door outline (seen from the face with
// the door stop), the frame line 15 outside the opening, the trim line 40 outside it, and the
// opening direction mark pointing to the hinge side. Nothing is drawn along the floor.
#include "frmW6_50_2.h"

#include "../shell/command_group.h"
#include "../shell/flows.h"
#include "elevation_form.h"
#include "layers.h"

namespace zumora::elevation {
namespace {

using namespace forms;
using namespace form_parts;

constexpr Label labels[] = {
    yellow_label("Label2", "Ｗ：有効幅", 2880, 240),
    yellow_label("Label1", "Ｈ：有効高", 1620, 2100),
    floor_label(2160, 3300),
};

constexpr TextBox boxes[] = {
    {"Text1", "800", {3180, 540, 495, 270}, Align::right, "建具の有効W寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text2", "1800", {1800, 2340, 495, 255}, Align::right, "建具の有効H寸法を記入する", false, "Ｈ：有効高", true},
    {"Text3", "0", {240, 4560, 375, 255}, Align::right, "", true, ""},
    {"Text4", "0", {720, 4560, 375, 255}, Align::right, "", true, ""},
    {"Text5", "0", {1200, 4560, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionButton hinge_buttons[] = {
    {"左側", "0", {120, 240, 915, 195}, {}, "左側を吊り元にする"},
    {"右側", "1", {120, 480, 915, 195}, {}, "右側を吊り元にする"},
};

constexpr OptionButton stop_buttons[] = {
    {"無し", "0", {120, 240, 915, 195}, {}, "扉の表側の場合"},
    {"有り", "1", {120, 480, 915, 195}, {}, "扉の裏側の場合"},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text3", "Frame1", "吊り元", "吊り元を選択", {4620, 3300, 1155, 795}, 0, hinge_buttons},
    {"Option2", "Text4", "Frame2", "戸当り", "戸当りの有無", {240, 900, 1155, 795}, 0, stop_buttons},
    {"Option3", "Text5", "Frame3", "LAYER", "レイヤを選択", {240, 240, 2295, 555}, 0, layer_mode_buttons},
};

// Unlike its siblings, this dialog's LT 2000 draw button says "LT22000専用".
constexpr auto buttons = [] {
  auto column = plan_button_column(4620);
  for (auto& b : column)
    if (b.role == ButtonRole::draw_2000) b.tooltip = "LT22000専用";
  return column;
}();
constexpr auto white_frames = button_column_frames(4620);

constexpr Opening opening{2640, 1020, 3840, 3240};
constexpr std::array<Line, 5> marks{{
    {3900, 3240, 2580, 2100, colour::yellow},
    {2580, 2100, 3900, 960, colour::yellow},
    {2040, 3240, 1950, 3090, colour::yellow},  // floor level
    {1950, 3090, 2130, 3090, colour::yellow},
    {2130, 3090, 2040, 3240, colour::yellow},
}};
constexpr auto lines =
    join(join(join(door_lines(opening, Dash::dotted), door_trim(opening)), marks), door_corner_detail(360, 2520));
constexpr auto shapes = dimension_ends_above(opening);

constexpr Form form{
    "frmW6_50_2", "Zumora  展開図用　＜片開扉＞　姿図", 5835, 4170, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames,
};

// The door's three sides, then its last point back at the base point. The second space after
// that point ends LINE there: with one, LINE would wait on and the frame line's first point
// would continue it along the floor.
constexpr std::string_view door_outline = "LINE @0,0 @0,{H}   @0,0 @{W},0   @0,0 @0,{-H}   @{-W},0  ";
constexpr std::string_view frame_line = "LINE @-15,0 @0,{H+15}   @0,0 @{W+30},0   @0,0 @0,{-H-15}   ";
constexpr std::string_view trim_line = "LINE @{-W-55},0 @0,{H+40}   @0,0 @{W+80},0   @0,0 @0,{-H-40}   ";
// From the trim's foot (W+40,0) to the frame's corner away from the hinge, to the middle of
// the frame's hinge side, to its other corner there. P is W+30 for a right hinge, else 0.
constexpr std::string_view opening_mark = "LINE @{-P-25},0 @{2*P-W-30},{H/2+7.5}   @0,0 @{W+30-2*P},{H/2+7.5}  ";

// The width is read as a whole number before anything is sent; a width that is not one
// stops the routine right after AcActive.
Bindings single_door(Routine& r) {
  const double W = r.text_number("Text1");
  const double H = r.numeric("Text2");
  const double T = r.numeric("Text4");
  const double S = r.text_number("Text3");
  const double P = (W + 30) * S;
  Bindings b;
  b.set("W", W).set("-W", -W).set("H", H).set("-H", -H).set("door stop", T == 1 ? 1 : 0);
  b.set("H+15", H + 15).set("W+30", W + 30).set("-H-15", -H - 15);
  b.set("-W-55", -W - 55).set("H+40", H + 40).set("W+80", W + 80).set("-H-40", -H - 40);
  b.set("-P-25", -P - 25).set("2*P-W-30", 2 * P - W - 30).set("W+30-2*P", W + 30 - 2 * P).set("H/2+7.5", H / 2 + 7.5);
  return b;
}

flows::LastCommand draw_single_door(Routine& r, const Bindings& b) {
  r.layer(layers::dashed);
  r.pause();
  if (*b.value("door stop") == 1) r.direct(door_outline, b);
  command_group(r, layers::outline, frame_line, b);
  command_group(r, layers::outline, trim_line, b);
  r.layer(layers::dash_dot);
  r.pause();
  return {std::string(opening_mark)};
}

// Both releases send the same stream; LT 98 asks for the base point itself.
const flows::Element element{.read = single_door, .draw = draw_single_door};
const flows::DialogFrame frame{flows::Variant::simple, "Text5"};

constexpr Dialog dialog{&form, "片開き扉 姿図", flows::DrawButtons<frame, element, element>::routines};

}  // namespace

const Dialog& frmW6_50_2() { return dialog; }

}  // namespace zumora::elevation
