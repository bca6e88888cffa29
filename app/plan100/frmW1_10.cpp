// 1/100 plan, sliding window: two jambs, two face lines, two sashes 20 either side of the
// wall's centre line overlapping by 100, and the opening mark, in the wall at the picked
// point (x along the wall into the opening, the wall on the negative y side).
#include "frmW1_10.h"

#include "../shell/wall_placement.h"
#include "../shell/button_column.h"
#include "../shell/command_group.h"
#include "../shell/field_read.h"
#include "../shell/flows.h"
#include "layers.h"

namespace zumora::plan100 {
namespace {

using namespace forms;

constexpr Font label_font{"ＭＳ Ｐゴシック", 900, true, false};

constexpr Label labels[] = {
    {"Label1", "Ｄ：壁厚", {240, 1320, 900, 240}, colour::yellow, colour::black, true, label_font},
    {"Label2", "Ｗ：有効幅", {2040, 1680, 1095, 240}, colour::yellow, colour::black, true, label_font},
    {"Label3", "角度", {3840, 2580, 435, 180}, colour::black, colour::orange, false, Font{}, Align::centre},
};

constexpr TextBox boxes[] = {
    {"Text2", "180", {360, 1560, 435, 255}, Align::right, "壁厚の寸法を記入する", false, "Ｄ：壁厚", true},
    {"Text1", "1800", {2280, 1980, 495, 270}, Align::right, "建具の有効寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text3", "0", {3840, 2760, 435, 255}, Align::right, "回転角度を記入する", false, "角度"},
    {"Text4", "0", {900, 3540, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text4", "Frame1", "LAYER", "レイヤを選択", {300, 2640, 2355, 435}, 0, layer_mode_buttons},
};

constexpr auto buttons = plan_button_column(4620);
constexpr auto white_frames = button_column_frames(4620);

// The element in plan: wall from y 600 (picking face) to 1080, opening from x 1560 to 3720.
constexpr Line lines[] = {
    {780, 600, 1560, 600, colour::white},    {780, 1080, 1560, 1080, colour::white},
    {3720, 600, 4440, 600, colour::white},   {3720, 1080, 4440, 1080, colour::white},
    {1560, 600, 3720, 600, colour::red},     {1560, 1080, 3720, 1080, colour::red},
    {1560, 600, 1560, 1080, colour::grey},   {3720, 600, 3720, 1080, colour::grey},
    {1560, 780, 2760, 780, colour::grey},    {2520, 900, 3720, 900, colour::grey},
    {2640, 360, 2640, 1320, colour::yellow},
    {600, 600, 600, 1080, colour::green},  // D
    {1560, 1140, 1560, 1500, colour::green}, {3720, 1140, 3720, 1500, colour::green},
    {1560, 1500, 3720, 1500, colour::green},  // W
    {1440, 600, 1680, 600, colour::magenta, 2}, {1560, 480, 1560, 720, colour::magenta, 2},
};

constexpr Shape shapes[] = {
    {ShapeKind::square, {555, 555, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {555, 1035, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {1515, 1455, 90, 90}, colour::green, true, colour::green},
    {ShapeKind::square, {3675, 1455, 90, 90}, colour::green, true, colour::green},
};

constexpr CheckBox check_boxes[] = {wall::wall_check_box(300, 3315)};

constexpr Form form{
    "frmW1_10", "Zumora  一般図用　＜引き違い窓＞　平面図", 5835, 3315 + wall::wall_check_strip, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames, check_boxes,
};

// Values named as the templates name them.
Bindings sliding_window(double W, double D) {
  Bindings b;
  b.set("W", W).set("-W", -W).set("D", D).set("-D", -D);
  b.set("D/2+20", D / 2 + 20).set("W/2+50", W / 2 + 50).set("-W/2", -W / 2);
  b.set("D+50", D + 50).set("-(D+30)*2", -(D + 30) * 2);
  return b;
}

constexpr std::string_view opening_mark = "LINE @{-W/2},{D+50} @0,{-(D+30)*2}  ";

// LT 2000: the wall thickness is text-read and also typed into two commands as given.
const flows::Element element_2000{
    .read =
        [](Routine& r) {
          const double D = r.text_number("Text2");
          const double W = r.numeric("Text1");
          return sliding_window(W, D).insert_as("Text2", number_as_typed(r.fields().text("Text2")));
        },
    .draw =
        [](Routine& r, const Bindings& b) {
          command_group(r, layers::section, "LINE @ @0,{-D} ", b, StepKind::script);
          r.pause();
          r.direct("LINE @{W},[Text2] @0,{-D} ", b);  // leaves LINE waiting; the script cancels it
          command_group(r, layers::outline, "LINE @{-W},[Text2] @{W},0 ", b, StepKind::script);
          r.pause();
          r.script("LINE @0,{-D} @{-W},0 ", b);
          r.pause();
          command_group(r, layers::section, "LINE @0,{D/2+20} @{W/2+50},0 ", b);
          r.script("LINE @-100,-40 @{W/2+50},0 ", b);
          r.pause();
          r.layer(layers::arrow);
          r.pause();
          return flows::LastCommand{std::string(opening_mark)};
        },
};

// LT 98: everything numeric; a third space repeats LINE so one text carries two lines.
const flows::Element element_98{
    .read = [](Routine& r) { return sliding_window(r.numeric("Text1"), r.numeric("Text2")); },
    .draw =
        [](Routine& r, const Bindings& b) {
          command_group(r, layers::section, "LINE @0,0 @0,{-D}   ", b);
          r.direct("@{W},{D} @0,{-D}  ", b);
          command_group(r, layers::outline, "LINE @{-W},{D} @{W},0   @0,{-D} @{-W},0  ", b);
          command_group(r, layers::section, "LINE @0,{D/2+20} @{W/2+50},0   @-100,-40 @{W/2+50},0  ", b);
          r.layer(layers::arrow);
          r.pause();
          return flows::LastCommand{std::string(opening_mark)};
        },
};

const flows::DialogFrame frame{flows::Variant::plan, "Text4", StepKind::script};

constexpr Dialog dialog{&form, "1/100 引違窓", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW1_10() { return dialog; }

}  // namespace zumora::plan100
