// 1/50 detail plan, sliding window: the frame at both jambs, two sashes on two tracks (the
// outer one from the left jamb's centre line to W/2+20, the inner one from W/2-20 to the right
// jamb's centre line, each D/2-5 thick) with their stiles and glass, the casing boards, the
// frame and sash lines seen across the opening, the opening mark and the wall lines.
#include "frmW1_50.h"

#include "../shell/wall_placement.h"
#include "../shell/button_column.h"
#include "../shell/command_group.h"
#include "../shell/picture.h"
#include "layers.h"
#include "window_parts.h"

namespace zumora::plan50 {
namespace {

using namespace forms;

constexpr Font label_font{"ＭＳ Ｐゴシック", 900, true, false};

constexpr Label labels[] = {
    {"Label1", "Ｄ：見込寸法", {1260, 300, 1035, 240}, colour::yellow, colour::black, true, label_font},
    {"Label2", "Ｗ：有効幅", {1560, 1740, 1035, 240}, colour::yellow, colour::black, true, label_font},
    {"Label3", "角度", {4260, 2640, 375, 180}, colour::black, colour::black, true, Font{}, Align::centre},
};

constexpr TextBox boxes[] = {
    {"Text2", "70", {2340, 240, 375, 315}, Align::right, "枠の見込寸法を記入する", false, "Ｄ：見込寸法", true},
    {"Text1", "1800", {1740, 1980, 495, 270}, Align::right, "建具の有効寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text3", "0", {4260, 2820, 375, 255}, Align::right, "回転角度を記入する", false, "角度"},
    {"Text4", "0", {-60, 3960, 375, 255}, Align::right, "", true, ""},
    {"Text5", "0", {1440, 3960, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionButton finish_buttons[] = {
    {"吹付", "0", {120, 240, 615, 195}, {}, "吹き付け仕上の場合に選択"},
    {"タイル", "45", {780, 240, 795, 195}, {}, "タイル仕上の場合に選択"},
};

constexpr OptionButton layer_buttons[] = {
    {"現在画層", "0", {120, 240, 1035, 195}},
    {"指定画層", "1", {1200, 240, 1035, 195}},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text4", "Frame1", "外壁", "", {2520, 2640, 1635, 495}, 0, finish_buttons},
    {"Option2", "Text5", "Frame2", "LAYER", "レイヤを選択", {180, 2640, 2295, 495}, 0, layer_buttons},
};

constexpr auto buttons = detail_button_column(4860);
constexpr auto white_frames = detail_column_frames(4860);

// The left half of the window with the default sizes (W 1800, D 70, sprayed finish).
constexpr Picture pic{1020, 600, 3};
constexpr auto cross = pic.base_cross();
constexpr Line lines[] = {
    pic.line(-15, -45, -60, -45, cyan), pic.line(-60, -45, -60, -180, cyan),  // wall substrate
    pic.line(-15, 0, -15, -45, colour::white),                              // wall finish
    // jamb and casing board
    pic.line(-40, -60, 0, -60, colour::grey), pic.line(-40, -130, 0, -130, colour::grey),
    pic.line(-20, -60, -20, -130, colour::grey), pic.line(-40, -60, -40, -80, colour::grey),
    pic.line(-40, -110, -40, -230, colour::grey), pic.line(-15, -130, -15, -230, colour::grey),
    pic.line(-40, -230, -15, -230, colour::grey),
    // the outer sash's stile, the meeting stiles and the glass
    pic.line(-20, -65, 40, -65, colour::grey), pic.line(-20, -95, 40, -95, colour::grey),
    pic.line(40, -65, 40, -95, colour::grey),
    pic.line(880, -65, 920, -65, colour::grey), pic.line(880, -95, 920, -95, colour::grey),
    pic.line(880, -125, 920, -125, colour::grey), pic.line(880, -65, 880, -125, colour::grey),
    pic.line(920, -65, 920, -125, colour::grey), pic.line(40, -80, 880, -80, colour::grey),
    // frame and sash lines seen
    pic.line(0, -60, 880, -60, colour::red), pic.line(0, -130, 880, -130, colour::red),
    pic.line(40, -65, 880, -65, colour::red), pic.line(40, -95, 880, -95, colour::red),
    pic.line(900, 70, 900, -260, colour::yellow),  // opening mark
    pic.line(500, -60, 500, -130, colour::green),  // D
    pic.line(0, -300, 900, -300, colour::green),   // W, arrow at the middle
    pic.line(900, -300, 860, -290, colour::green), pic.line(900, -300, 860, -310, colour::green),
    pic.line(0, -230, 0, -300, colour::green),
    cross[0], cross[1],
};

constexpr Shape shapes[] = {
    {ShapeKind::square, {4200, 2580, 495, 555}, colour::orange, true, colour::orange},
    pic.dimension_end(500, -60), pic.dimension_end(500, -130), pic.dimension_end(0, -300),
};

constexpr CheckBox check_boxes[] = {wall::wall_check_box(180, 3315)};

constexpr Form form{
    "frmW1_50", "Zumora  平面詳細図用　＜引き違い窓＞　平面図", 6075, 3315 + wall::wall_check_strip, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames, check_boxes,
};

Bindings sliding_window(const Routine& r) {
  const WindowSizes s = read_window(r);
  const double W = s.W, D = s.D;
  Bindings b = window_values(s);
  b.set("D-5", D - 5).set("5-D/2", 5 - D / 2).set("D/2-5", D / 2 - 5).set("W/2-60", W / 2 - 60);
  b.set("10-D", 10 - D).set("80-W", 80 - W).set("3*(D-10)/4", 3 * (D - 10) / 4);
  b.set("(10-D)/4-5", (10 - D) / 4 - 5).set("170-F", 170 - s.F).set("40-W", 40 - W);
  b.set("60-W/2", 60 - W / 2).set("40-W/2", 40 - W / 2).set("D+125", D + 125);
  return b;
}

// The left jamb: one LINE a line. The LT 2000 routine sends it by script, whose line end ends
// the last LINE; the LT 98 one types the second space itself.
constexpr std::string_view left_jamb =
    "LINE @-40,{-F-60} @40,0  LINE @-40,{-D} @40,0  LINE @-20,{D} @0,{-D}  LINE @-20,{D} @0,-20  "
    "LINE @0,{40-D} @0,-20 ";

// G2 to G15; `waits` is the delivery of the frame lines seen and the opening mark, and of the
// last group.
flows::LastCommand after_left_jamb(Routine& r, const Bindings& b, StepKind waits) {
  const auto group = [&](std::string_view layer, std::string_view tmpl, StepKind delivery = StepKind::direct) {
    command_group(r, layer, tmpl, b, delivery);
  };
  group(layers::section, right_jamb);
  group(layers::section,
        "LINE @{-W-60},{D-5} @60,0   @-60,{5-D/2} @60,0   @0,{D/2-5} @0,{5-D/2}   ");  // outer sash's stile
  group(layers::section,
        "LINE @{W/2-60},{D/2-5} @40,0   @-40,{5-D/2} @40,0   @-40,{5-D/2} @40,0   @-40,{D-10} @0,{10-D}   "
        "@40,{D-10} @0,{10-D}   ");  // meeting stiles
  group(layers::section,
        "LINE @{W/2-60},{D/2-5} @60,0   @-60,{5-D/2} @60,0   @-60,{D/2-5} @0,{5-D/2}   ");  // inner sash's stile
  group(layers::section, "LINE @{80-W},{3*(D-10)/4} @{W/2-60},0   @40,{5-D/2} @{W/2-60},0  ");  // glass
  group(layers::section,
        "LINE @{-W},{(10-D)/4-5} @0,{D-170+F}   @25,{170-D-F} @0,{D-170+F}   @-25,0 @25,0   ");  // left casing
  group(layers::section, right_casing_board);
  group(layers::outline, "LINE @{-W-40},{170-F} @{W},0   @{-W},{-D} @{W},0   ", waits);  // frame lines seen
  group(layers::outline,
        "LINE @{40-W},{D-5} @{W/2-60},0   @{60-W/2},{5-D/2} @{W/2-60},0   @40,0 @{W/2-60},0   "
        "@{60-W/2},{5-D/2} @{W/2-60},0   ");  // sash rails seen
  group(layers::arrow, "LINE @{40-W/2},{D+125} @0,-330   ", waits);  // opening mark
  return wall_lines(r, b, waits);
}

const flows::Element element_2000{
    .read = sliding_window,
    .draw =
        [](Routine& r, const Bindings& b) {
          command_group(r, layers::section, left_jamb, b, StepKind::script);
          return after_left_jamb(r, b, StepKind::direct);
        },
};

const flows::Element element_98{
    .read = sliding_window,
    .draw =
        [](Routine& r, const Bindings& b) {
          command_group(r, layers::section, std::string(left_jamb) + " ", b);
          return after_left_jamb(r, b, StepKind::wait);
        },
};

const flows::DialogFrame frame{flows::Variant::plan, "Text5"};

constexpr Dialog dialog{&form, "1/50 引違窓", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW1_50() { return dialog; }

}  // namespace zumora::plan50
