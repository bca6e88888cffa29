// 1/50 detail plan, steel door: both jambs of the pressed steel frame (40 wide, D deep from
// y 10, with a rebate 15 deep for the leaf and a stop 15 wide), a casing board behind each
// jamb down to the wall's far face (y -B-10), the closed leaf 40 thick, the frame lines seen,
// the opening mark, and the leaf opened square to the wall with its swing.
#include "frmW6_50.h"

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
    {"Label4", "W1：壁厚", {270, 210, 795, 240}, colour::yellow, colour::black, true, label_font, Align::left, false,
     "壁厚を記入"},
    {"Label1", "Ｄ：見込寸法", {1200, 780, 1095, 240}, colour::yellow, colour::black, true, label_font},
    {"Label2", "Ｗ：有効幅", {1500, 1740, 1035, 240}, colour::yellow, colour::black, true, label_font},
    {"Label3", "角度", {4380, 2640, 375, 180}, colour::black, colour::black, true, Font{}, Align::centre},
};

constexpr TextBox boxes[] = {
    {"Text5", "205", {1080, 180, 435, 255}, Align::right, "壁厚を記入", false, "W1：壁厚", true},
    {"Text2", "100", {2340, 720, 435, 315}, Align::right, "枠の見込寸法を記入する", false, "Ｄ：見込寸法", true},
    {"Text1", "800", {1620, 1980, 495, 270}, Align::right, "建具の有効寸法を記入する", false, "Ｗ：有効幅", true},
    {"Text3", "0", {4380, 2820, 375, 255}, Align::right, "回転角度を記入する", false, "角度"},
    {"Text4", "0", {180, 5580, 375, 255}, Align::right, "", true, ""},
    {"Text6", "0", {1680, 5640, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionButton hinge_buttons[] = {
    {"左吊元", "0", {60, 240, 795, 195}, {}, "吊り元を指定"},
    {"右吊元", "1", {900, 240, 855, 195}, {}, "吊り元を指定"},
};

constexpr OptionButton layer_buttons[] = {
    {"現在画層", "0", {60, 240, 1035, 195}},
    {"指定画層", "1", {1140, 240, 1035, 195}},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text4", "Frame1", "吊り元", "吊り元を選択", {2460, 2640, 1815, 495}, 0, hinge_buttons},
    {"Option2", "Text6", "Frame2", "LAYER", "レイヤを選択", {120, 2640, 2235, 495}, 0, layer_buttons},
};

constexpr auto buttons = detail_button_column(4920);
constexpr auto white_frames = detail_column_frames(4920);

// The door's left end with the default sizes (W 800, D 100, B 205): the wall's faces at
// y -10 and -215 beside the frame. The base point's cross stands right of the W1 label and
// below its box; the jamb and the wall keep left of the D label, the frame's faces and the
// opening mark pass above it.
constexpr Picture pic{1150, 590, 2};
constexpr auto cross = pic.base_cross();
constexpr Line lines[] = {
    pic.line(-300, -10, -40, -10, colour::white), pic.line(-300, -215, -40, -215, colour::white),  // wall faces
    pic.line(-40, -10, -40, -215, cyan),                                                         // wall line
    // jamb, casing board and closed leaf
    pic.line(-40, -35, -40, 10, colour::grey), pic.line(-40, 10, -15, 10, colour::grey),
    pic.line(-15, 10, -15, -40, colour::grey), pic.line(-15, -40, 0, -40, colour::grey),
    pic.line(0, -40, 0, -90, colour::grey), pic.line(0, -90, -40, -90, colour::grey),
    pic.line(-40, -90, -40, -70, colour::grey), pic.line(-15, -90, -15, -215, colour::grey),
    pic.line(-15, -215, -40, -215, colour::grey), pic.line(-15, 0, 400, 0, colour::grey),
    pic.line(0, -40, 400, -40, colour::grey),
    // frame lines seen
    pic.line(-15, 10, 400, 10, colour::red), pic.line(0, -90, 400, -90, colour::red),
    pic.line(400, 100, 400, -80, colour::yellow),  // opening mark
    pic.line(-250, -10, -250, -215, colour::green),  // W1
    pic.line(250, 10, 250, -90, colour::green),      // D
    pic.line(0, -330, 400, -330, colour::green),     // W, arrow at the middle
    pic.line(400, -330, 360, -320, colour::green), pic.line(400, -330, 360, -340, colour::green),
    cross[0], cross[1],
};

constexpr Shape shapes[] = {
    {ShapeKind::square, {4320, 2580, 495, 555}, colour::orange, true, colour::orange},
    pic.dimension_end(-250, -10), pic.dimension_end(-250, -215), pic.dimension_end(250, 10),
    pic.dimension_end(250, -90), pic.dimension_end(0, -330),
};

constexpr CheckBox check_boxes[] = {wall::wall_check_box(120, 3315)};

constexpr Form form{
    "frmW6_50", "Zumora  平面詳細図用　＜片開き扉＞　スチールドア", 6135, 3315 + wall::wall_check_strip, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames, check_boxes,
};

Bindings steel_door(Routine& r) {
  const DoorSizes s = read_door(r);
  const double W = s.W, L = s.L;
  const double D = r.numeric("Text2"), B = r.numeric("Text5");
  Bindings b = door_values(s);
  b.set("50-D", 50 - D).set("D-B-20", D - B - 20).set("B+20-D", B + 20 - D);
  b.set("W+80", (L - 30) + 80).set("D-50", D - 50).set("45-D", 45 - D).set("-D", -D);
  b.set("-W/2", -W / 2).set("D+200", D + 200);
  return b;
}

// The left jamb from its wall side up, round the rebate and the stop, each line a LINE of
// its own.
constexpr std::string_view jamb_start = "LINE @-40,-35 @0,45 ";
constexpr std::string_view jamb_rest =
    "LINE @0,0 @25,0   @0,0 @0,-50   @0,0 @15,0   @0,0 @0,{50-D}   @0,0 @-40,0   @0,0 @0,20   ";

// G2 to G7; G8, the swing, is returned.
flows::LastCommand after_left_jamb(Routine& r, const Bindings& b) {
  command_group(r, layers::section, "LINE @25,-20 @0,{D-B-20}   @0,0 @-25,0   @0,0 @0,{B+20-D}   ", b);
  command_group(r, layers::section,
                "LINE @{W+80},20 @0,-20   @0,0 @-40,0   @0,0 @0,{D-50}   @0,0 @15,0   @0,0 @0,50   @0,0 @25,0   "
                "@0,0 @0,-45   ",
                b);
  command_group(r, layers::section, "LINE @0,{45-D} @0,{D-B-20}   @0,0 @-25,0   @0,0 @0,{B+20-D}   ", b);
  command_group(r, layers::section, "LINE @0,{D-50} @{-L},0   @0,40 @{L},0   ", b);
  command_group(r, layers::outline, "LINE @0,10 @{-L},0   @15,{-D} @{W},0   ", b);
  command_group(r, layers::arrow, "LINE @{-W/2},190 @0,-400   ", b);
  r.layer(layers::outline);
  r.pause();
  return {swing("{D+200}")};
}

// LT 2000 sends the jamb's first line by script and the rest directly at once.
const flows::Element element_2000{
    .read = steel_door,
    .draw =
        [](Routine& r, const Bindings& b) {
          command_group(r, layers::section, jamb_start, b, StepKind::script);
          r.direct(jamb_rest, b);
          return after_left_jamb(r, b);
        },
};

const flows::Element element_98{
    .read = steel_door,
    .draw =
        [](Routine& r, const Bindings& b) {
          command_group(r, layers::section, "LINE @-40,-35 @0,45   " + std::string(jamb_rest.substr(5)), b);
          return after_left_jamb(r, b);
        },
};

const flows::DialogFrame frame{flows::Variant::plan, "Text6"};

constexpr Dialog dialog{&form, "1/50 片開き扉(SD)", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW6_50() { return dialog; }

}  // namespace zumora::plan50
