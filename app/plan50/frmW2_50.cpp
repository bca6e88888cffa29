// 1/50 detail plan, fixed window: the sliding window's frame, casing boards, opening mark and
// wall lines, with a fixed sash stile 35 wide and D-20 deep at each jamb (10 inside both frame
// faces, from the jamb's centre line 15 into the opening) and one glass line between them,
// 30 behind the frame's exterior face.
#include "frmW2_50.h"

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
    {"Label1", "Ｄ：見込寸法", {1200, 240, 1035, 240}, colour::yellow, colour::black, true, label_font},
    {"Label2", "Ｗ：有効幅", {1440, 1680, 1035, 240}, colour::yellow, colour::black, true, label_font},
    {"Label3", "角度", {4320, 2580, 375, 180}, colour::black, colour::black, true, Font{}, Align::centre},
};

constexpr TextBox boxes[] = {
    {"Text2", "70", {2280, 180, 435, 315}, Align::right, "枠の見込寸法を記入する", false, "Ｄ：見込寸法", true},
    {"Text1", "1800", {1560, 1920, 495, 270}, Align::right, "建具の有効寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text3", "0", {4320, 2760, 375, 255}, Align::right, "回転角度を記入する", false, "角度"},
    {"Text4", "0", {180, 4740, 375, 255}, Align::right, "", true, ""},
    {"Text5", "0", {1620, 4740, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionButton finish_buttons[] = {
    {"吹付", "0", {60, 240, 615, 195}, {}, "吹き付け仕上の場合に選択"},
    {"タイル", "45", {720, 240, 795, 195}, {}, "タイル仕上の場合に選択"},
};

constexpr OptionButton layer_buttons[] = {
    {"現在画層", "0", {60, 240, 1035, 195}},
    {"指定画層", "1", {1140, 240, 1035, 195}},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text4", "Frame1", "外壁", "", {2580, 2580, 1575, 495}, 0, finish_buttons},
    {"Option2", "Text5", "Frame2", "LAYER", "レイヤを選択", {180, 2580, 2235, 495}, 0, layer_buttons},
};

constexpr auto buttons = detail_button_column(4920);
constexpr auto white_frames = detail_column_frames(4920);

// The left half of the window with the default sizes (W 1800, D 70, sprayed finish).
constexpr Picture pic{960, 540, 3};
constexpr auto cross = pic.base_cross();
constexpr Line lines[] = {
    pic.line(-15, -45, -60, -45, cyan), pic.line(-60, -45, -60, -180, cyan),  // wall substrate
    pic.line(-15, 0, -15, -45, colour::white),                              // wall finish
    // jamb and casing board
    pic.line(-40, -60, 0, -60, colour::grey), pic.line(-40, -130, 0, -130, colour::grey),
    pic.line(-20, -60, -20, -130, colour::grey), pic.line(-40, -60, -40, -80, colour::grey),
    pic.line(-40, -110, -40, -230, colour::grey), pic.line(-15, -130, -15, -230, colour::grey),
    pic.line(-40, -230, -15, -230, colour::grey),
    // the fixed sash stile and the glass
    pic.line(-20, -70, 15, -70, colour::grey), pic.line(-20, -120, 15, -120, colour::grey),
    pic.line(15, -70, 15, -120, colour::grey), pic.line(15, -90, 900, -90, colour::grey),
    // frame lines seen
    pic.line(0, -60, 900, -60, colour::red), pic.line(0, -130, 900, -130, colour::red),
    pic.line(900, 70, 900, -260, colour::yellow),  // opening mark
    pic.line(500, -60, 500, -130, colour::green),  // D
    pic.line(0, -300, 900, -300, colour::green),   // W, arrow at the middle
    pic.line(900, -300, 860, -290, colour::green), pic.line(900, -300, 860, -310, colour::green),
    pic.line(0, -230, 0, -300, colour::green),
    cross[0], cross[1],
};

constexpr Shape shapes[] = {
    {ShapeKind::square, {4260, 2520, 495, 555}, colour::orange, true, colour::orange},
    pic.dimension_end(500, -60), pic.dimension_end(500, -130), pic.dimension_end(0, -300),
};

constexpr CheckBox check_boxes[] = {wall::wall_check_box(180, 3315)};

constexpr Form form{
    "frmW2_50", "Zumora  平面詳細図用　＜ＦＩＸ窓＞　平面図", 6135, 3315 + wall::wall_check_strip, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames, check_boxes,
};

Bindings fixed_window(const Routine& r) {
  const WindowSizes s = read_window(r);
  const double W = s.W, D = s.D;
  Bindings b = window_values(s);
  b.set("20-D", 20 - D).set("D-20", D - 20).set("W+5", W + 5).set("30-W", 30 - W).set("D-40", D - 40);
  b.set("W-30", W - 30).set("-W/2-40", -W / 2 - 40).set("300-F", 300 - s.F);
  return b;
}

// The left jamb, repeating LINE with a third space. The LT 2000 routine sends it by script,
// whose line end ends the last LINE; the LT 98 one adds the two spaces itself.
constexpr std::string_view left_jamb =
    "LINE @-40,{-F-60} @40,0   @-40,{-D} @40,0   @-20,{D} @0,{-D}   @-20,{D} @0,-20   @0,{40-D} @0,-20 ";

constexpr std::string_view glass = "LINE @{30-W},{D-40} @{W-30},0   ";

// G2 to G4: the right jamb and both fixed sash stiles.
void jamb_and_stiles(Routine& r, const Bindings& b) {
  command_group(r, layers::section, right_jamb, b);
  command_group(r, layers::section, "LINE @{-W-60},{D-10} @35,0   @-35,{20-D} @35,0   @0,0 @0,{D-20}   ", b);
  command_group(r, layers::section, "LINE @{W+5},0 @-35,0   @35,{20-D} @-35,0   @0,{D-20} @0,{20-D}   ", b);
}

// G6 to G13: frame lines seen, casing boards, opening mark and wall lines.
flows::LastCommand from_frame_lines(Routine& r, const Bindings& b) {
  command_group(r, layers::outline, "LINE @15,30 @{-W},0   @0,{-D} @{W},0   ", b);
  command_group(r, layers::section, "LINE @{-W-40},0 @0,{D-170+F}   @25,{170-D-F} @0,{D-170+F}   @-25,0 @25,0   ", b);
  command_group(r, layers::section, right_casing_board, b);
  command_group(r, layers::arrow, "LINE @{-W/2-40},{300-F} @0,-330   ", b);
  return wall_lines(r, b, StepKind::direct);
}

// LT 2000 takes the glass's pause before its layer step and sends the glass at once after it.
const flows::Element element_2000{
    .read = fixed_window,
    .draw =
        [](Routine& r, const Bindings& b) {
          command_group(r, layers::section, left_jamb, b, StepKind::script);
          jamb_and_stiles(r, b);
          r.pause();
          r.layer(layers::section);
          r.direct(glass, b);
          return from_frame_lines(r, b);
        },
};

const flows::Element element_98{
    .read = fixed_window,
    .draw =
        [](Routine& r, const Bindings& b) {
          command_group(r, layers::section, std::string(left_jamb) + "  ", b);
          jamb_and_stiles(r, b);
          command_group(r, layers::section, glass, b);
          return from_frame_lines(r, b);
        },
};

const flows::DialogFrame frame{flows::Variant::plan, "Text5"};

constexpr Dialog dialog{&form, "1/50 FIX窓", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW2_50() { return dialog; }

}  // namespace zumora::plan50
