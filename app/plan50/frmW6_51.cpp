// 1/50 detail plan, wooden door: at each jamb one closed outline, a board 25 wide spanning the
// wall (D) and 10 beyond each face, with a stop 15 × 15 from y -30 to -45 against which the
// leaf (30 thick) rests; the opening mark; the leaf opened square to the wall with its swing.
#include "frmW6_51.h"

#include "../shell/wall_placement.h"
#include "../shell/button_column.h"
#include "../shell/command_group.h"
#include "../shell/picture.h"
#include "door_parts.h"
#include "layers.h"

namespace zumora::plan50 {
namespace {

using namespace forms;

constexpr Font label_font{"ＭＳ Ｐゴシック", 900, true, false};

constexpr Label labels[] = {
    {"Label4", "D：壁厚", {2100, 300, 615, 240}, colour::yellow, colour::black, true, label_font},
    {"Label2", "Ｗ：有効幅", {1500, 1680, 1035, 240}, colour::yellow, colour::black, true, label_font},
    {"Label3", "角度", {3960, 1980, 375, 180}, colour::black, colour::black, true, Font{}, Align::centre},
};

constexpr TextBox boxes[] = {
    {"Text5", "70", {2730, 240, 435, 285}, Align::right, "壁厚を記入", false, "D：壁厚", true},
    {"Text1", "800", {1620, 1920, 495, 270}, Align::right, "建具の有効寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text3", "0", {3960, 2160, 375, 255}, Align::right, "回転角度を記入する", false, "角度"},
    {"Text4", "0", {300, 5340, 375, 255}, Align::right, "", true, ""},
    {"Text2", "0", {1860, 5340, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionButton hinge_buttons[] = {
    {"左吊元", "0", {120, 240, 855, 195}, {}, "吊り元を指定"},
    {"右吊元", "1", {1080, 240, 855, 195}, {}, "吊り元を指定"},
};

constexpr OptionButton layer_buttons[] = {
    {"現在画層", "0", {120, 240, 975, 195}},
    {"指定画層", "1", {1140, 240, 1035, 195}},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text4", "Frame1", "吊り元", "吊り元を選択", {2460, 2640, 1995, 495}, 0, hinge_buttons},
    {"Option2", "Text2", "Frame2", "LAYER", "レイヤを選択", {180, 2640, 2235, 495}, 0, layer_buttons},
};

constexpr auto buttons = detail_button_column(4620, "Lt98専用");
constexpr auto white_frames = detail_column_frames(4620);

// The door's left end with the default sizes (W 800, D 70): the wall's faces at y 0 and -70.
constexpr Picture pic{1260, 900, 3};
constexpr auto cross = pic.base_cross();
constexpr Line lines[] = {
    pic.line(-300, 0, -40, 0, colour::white), pic.line(-300, -70, -40, -70, colour::white),  // wall faces
    pic.line(-300, 5, -40, 5, cyan), pic.line(-300, -75, -40, -75, cyan),                 // finish lines
    // jamb and closed leaf
    pic.line(-40, 10, -15, 10, colour::grey), pic.line(-15, 10, -15, -30, colour::grey),
    pic.line(-15, -30, 0, -30, colour::grey), pic.line(0, -30, 0, -45, colour::grey),
    pic.line(0, -45, -15, -45, colour::grey), pic.line(-15, -45, -15, -80, colour::grey),
    pic.line(-15, -80, -40, -80, colour::grey), pic.line(-40, -80, -40, 10, colour::grey),
    pic.line(-15, -30, 400, -30, colour::grey), pic.line(-15, 0, 400, 0, colour::grey),
    pic.line(-15, 0, -15, 120, colour::red),        // the opened leaf at the hinge
    pic.line(400, 165, 400, -235, colour::yellow),  // opening mark
    pic.line(-200, 0, -200, -70, colour::green),    // D, with a leader to its label
    pic.line(-200, -35, 200, 180, colour::green),
    pic.line(0, -200, 400, -200, colour::green),  // W, arrow at the middle
    pic.line(400, -200, 360, -190, colour::green), pic.line(400, -200, 360, -210, colour::green),
    cross[0], cross[1],
};

constexpr Shape shapes[] = {
    {ShapeKind::square, {3900, 1920, 495, 555}, colour::orange, true, colour::orange},
    pic.dimension_end(-200, 0), pic.dimension_end(-200, -70), pic.dimension_end(0, -200),
};

constexpr CheckBox check_boxes[] = {wall::wall_check_box(180, 3330)};

constexpr Form form{
    "frmW6_51", "Zumora  平面詳細図用　＜片開き扉＞　木製ドア", 5835, 3330 + wall::wall_check_strip, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames, check_boxes,
};

Bindings wooden_door(Routine& r) {
  const DoorSizes s = read_door(r);
  const double L = s.L;
  const double D = r.numeric("Text5");
  Bindings b = door_values(s);
  b.set("35-D", ((-D - 20) + 40) + 15).set("D+20", D + 20).set("W+80", (L - 30) + 80);
  b.set("-D-20", -D - 20).set("D-35", (D + 20) - 55).set("-L/2", -((L - 30) + 30) / 2);
  return b;
}

// The left jamb's outline, each line a LINE of its own. The LT 2000 routine sends it by
// script, whose line end ends the last LINE; the LT 98 one adds the two spaces itself.
constexpr std::string_view left_jamb =
    "LINE @-40,10 @25,0   @0,0 @0,-40   @0,0 @15,0   @0,0 @0,-15   @0,0 @-15,0   @0,0 @0,{35-D}   "
    "@0,0 @-25,0   @0,0 @0,{D+20} ";

// G2 to G4; G5, the swing, is returned.
flows::LastCommand after_left_jamb(Routine& r, const Bindings& b) {
  command_group(r, layers::section,
                "LINE @{W+80},0 @0,{-D-20}   @0,0 @-25,0   @0,0 @0,{D-35}   @0,0 @-15,0   @0,0 @0,15   @0,0 @15,0   "
                "@0,0 @0,40   @0,0 @25,0   ",
                b);
  command_group(r, layers::section, "LINE @-25,-40 @{-L},0   @0,30 @{L},0   ", b);
  command_group(r, layers::arrow, "LINE @{-L/2},165 @0,-400   ", b);
  r.layer(layers::outline);
  r.pause();
  return {swing("235")};
}

const flows::Element element_2000{
    .read = wooden_door,
    .draw =
        [](Routine& r, const Bindings& b) {
          command_group(r, layers::section, left_jamb, b, StepKind::script);
          return after_left_jamb(r, b);
        },
};

const flows::Element element_98{
    .read = wooden_door,
    .draw =
        [](Routine& r, const Bindings& b) {
          command_group(r, layers::section, std::string(left_jamb) + "  ", b);
          return after_left_jamb(r, b);
        },
};

const flows::DialogFrame frame{flows::Variant::plan, "Text2"};

constexpr Dialog dialog{&form, "1/50 片開き扉(WD)", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW6_51() { return dialog; }

}  // namespace zumora::plan50
