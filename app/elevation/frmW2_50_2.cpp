// Elevation, fixed window: the window outline, the glass line (10 inside the opening's left
// side, 20 inside its right, 15 inside top and bottom) and the word FIX on the glass.
#include "frmW2_50_2.h"

#include "elevation_form.h"
#include "layers.h"
#include "window_outline.h"

namespace zumora::elevation {
namespace {

using namespace forms;
using namespace form_parts;

constexpr Label labels[] = {
    yellow_label("Label1", "Ｈ：窓高", 660, 960, 780),
    yellow_label("Label2", "Ｗ：有効幅", 2460, 2760),
    {"Label3", "FIX", {1770, 1860, 555, 360}, colour::yellow, colour::black, true, Font{"ＭＳ Ｐゴシック", 1425}},
};

constexpr TextBox boxes[] = {
    {"Text1", "1800", {2640, 3060, 495, 270}, Align::right, "建具の有効W寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text2", "900", {720, 1200, 495, 255}, Align::right, "建具の有効H寸法を記入する", false, "Ｈ：窓高", true},
    {"Text3", "0", {720, 4560, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text3", "Frame1", "LAYER", "レイヤを選択", {180, 3240, 2295, 435}, 0, layer_mode_buttons},
};

constexpr auto buttons = plan_button_column(4560);
constexpr auto white_frames = button_column_frames(4560);

constexpr Opening opening{1560, 480, 4200, 2400};
constexpr auto shapes = window_shapes(opening);
constexpr auto lines = window_lines(opening, 180, 1620);

constexpr Form form{
    "frmW2_50_2", "Zumora  展開図用　＜FIX窓＞　姿図", 5775, 3855, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames,
};

constexpr std::string_view glass =
    "LINE @50,40 @0,{H-30}   @0,0 @{W-30},0   @0,0 @0,{-H+30}   @0,0 @{-W+30},0  ";

void fixed_values(Routine&, Bindings& b, double W, double H) {
  b.set("H-30", H - 30).set("W-30", W - 30).set("-H+30", -H + 30).set("-W+30", -W + 30);
}

// FIX, bottom left at (70,15). The carriage return ends the text where a space would belong
// to it. LT 2000's TEXT then asks for a further line, also inside a script: an empty line
// ends it, or the snaps that follow would be taken as text and stay off.
constexpr std::string_view label = "TEXT J BL @60,0 125 0 FIX\r";

flows::LastCommand label_command(bool lt2000) {
  if (lt2000) return {std::string(label) + "\r", StepKind::script};
  return {std::string(label)};
}

constexpr WindowElement window{fixed_values, glass, layers::text, label_command};
// Both releases take the outline layer before every outline command.
const flows::Element element_2000 = window_element(window, {.lt2000 = true, .layer_each_command = true});
const flows::Element element_98 = window_element(window, {.lt2000 = false, .layer_each_command = true});

const flows::DialogFrame frame{flows::Variant::simple, "Text3"};

constexpr Dialog dialog{&form, "FIX窓 姿図", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW2_50_2() { return dialog; }

}  // namespace zumora::elevation
