// Section detail, sliding window: the sloped sill flashing, the sill of the frame, the bottom
// rails of both sashes, the head of the frame, the top rails, the sash edges and glass lines
// between the rails, and the frame faces and interior trim seen. With the left wall face
// (S 1) the exterior lies towards negative x; the right one (S -1) mirrors every x about the
// base point. The frame's faces lie at x 62 and 62+D, the sill line at y 0, the underside of
// the head at y H.
#include "frmW1_50_3.h"

#include <utility>

#include "../shell/button_column.h"
#include "../shell/command_group.h"
#include "../shell/flows.h"
#include "../shell/picture.h"
#include "layers.h"

namespace zumora::section {
namespace {

using namespace forms;

constexpr Font label_font{"ＭＳ Ｐゴシック", 900, true, false};

constexpr Label labels[] = {
    {"Label1", "Ｈ：窓高", {2640, 1620, 795, 240}, colour::yellow, colour::black, true, label_font},
    {"Label2", "D：見込", {1380, 2040, 675, 240}, colour::yellow, colour::black, true, label_font},
};

constexpr TextBox boxes[] = {
    {"Text1", "1800", {2700, 1860, 555, 255}, Align::right, "", false, "Ｈ：窓高", true},
    {"Text2", "70", {840, 2040, 435, 270}, Align::right, "", false, "D：見込", true},
    {"Text3", "1", {300, 5400, 375, 255}, Align::right, "", true, ""},
    {"Text4", "0", {1500, 5400, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionButton side_buttons[] = {
    {"左壁面", "1", {120, 240, 855, 195}},
    {"右壁面", "-1", {120, 480, 855, 195}},
};

constexpr OptionButton layer_buttons[] = {
    {"現在画層", "0", {120, 240, 1035, 195}},
    {"指定画層", "1", {120, 480, 1035, 195}},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text3", "Frame1", "取付位置", "", {3480, 3720, 1155, 795}, 0, side_buttons},
    {"Option2", "Text4", "Frame2", "LAYER", "レイヤを選択", {2040, 3600, 1275, 795}, 0, layer_buttons},
};

constexpr ColumnTops column_tops{{120, 660, 1080, 1440, 1980, 2340, 2880, 3240}};
constexpr auto buttons = detail_button_column(3480, "LT98専用", column_tops);
constexpr auto white_frames = detail_column_frames(3480, column_tops);

// The section with D 70 and a short window (H 280), the exterior on the left, standing above
// the D label so that no line runs through it: the D dimension just over the label.
constexpr Picture pic{1200, 1440, 4};
constexpr double h = 280;
constexpr auto cross = pic.base_cross();
constexpr Line lines[] = {
    // flashing and sill
    pic.line(-17, -102, -17, -87, colour::white), pic.line(-17, -87, 78, -70, colour::white),
    pic.line(78, -70, 78, -60, colour::white), pic.line(78, -60, 62, -60, colour::white),
    pic.line(62, -60, 62, -47.5, colour::white), pic.line(72, -60, 72, -47.5, colour::white),
    pic.line(72, -47.5, 104, -45.5, colour::white), pic.line(104, -45.5, 113.5, -36, colour::white),
    pic.line(113.5, -36, 113.5, 12, colour::white), pic.line(113.5, -10, 132, -10, colour::white),
    pic.line(126, -45, 132, -45, colour::white), pic.line(132, -45, 132, 0, colour::white),
    pic.line(132, 0, 152, 0, colour::white), pic.line(88.5, -46.5, 88.5, -23, colour::white),
    // bottom rails
    pic.line(75, -39, 75, 65, colour::grey), pic.line(75, 65, 126, 65, colour::grey),
    pic.line(100.5, 65, 100.5, -23, colour::grey), pic.line(100.5, -23, 75, -23, colour::grey),
    pic.line(126, 65, 126, -5, colour::grey), pic.line(100.5, 12, 126, 12, colour::grey),
    // head and top rails
    pic.line(72, h + 40, 62, h + 40, colour::white), pic.line(62, h + 40, 62, h, colour::white),
    pic.line(62, h + 25, 132, h + 25, colour::white), pic.line(132, h, 132, h + 40, colour::white),
    pic.line(132, h + 40, 122, h + 40, colour::white), pic.line(87.75, h, 87.75, h + 25, colour::white),
    pic.line(113.25, h, 113.25, h + 25, colour::white), pic.line(132, h + 15, 152, h + 15, colour::white),
    pic.line(75, h + 7, 75, h - 40, colour::grey), pic.line(75, h - 40, 126, h - 40, colour::grey),
    pic.line(100.5, h - 40, 100.5, h + 7, colour::grey), pic.line(126, h - 40, 126, h + 7, colour::grey),
    pic.line(126, h - 23, 75, h - 23, colour::grey),
    // lines seen and glass
    pic.line(75, 65, 75, h - 40, colour::red), pic.line(100.5, 65, 100.5, h - 40, colour::red),
    pic.line(126, 65, 126, h - 40, colour::red), pic.line(62, -47.5, 62, h, colour::red),
    pic.line(132, 0, 132, h, colour::red), pic.line(152, 0, 152, h + 15, colour::red),
    pic.line(87.75, 65, 87.75, h - 40, colour::grey), pic.line(113.25, 65, 113.25, h - 40, colour::grey),
    pic.line(62, -130, 132, -130, colour::green),  // D
    pic.line(230, 0, 230, h, colour::green),       // H, a bracket from sill to head
    pic.line(200, 0, 230, 0, colour::green), pic.line(200, h, 230, h, colour::green),
    cross[0], cross[1],
};

constexpr Shape shapes[] = {
    pic.dimension_end(62, -130), pic.dimension_end(132, -130), pic.dimension_end(230, 0),
    pic.dimension_end(230, h),
};

constexpr Form form{
    "frmW1_50_3", "Zumora  断面詳細図用　＜引き違い窓＞　", 4695, 4575, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames,
};

// Both routines read H, D and the side sign S numerically; the x offsets, multiplied by S,
// come from nine values of D whose constants keep the frame's faces at 62 and 62+D.
Bindings sliding_section(Routine& r) {
  const double H = r.numeric("Text1");
  const double D = r.numeric("Text2");
  const double S = r.numeric("Text3");
  const double k1 = 0.741666666 * D - 19.91666667;
  const double k2 = 0.416666666 + 0.258333333 * D;
  const double k3 = 9.25 + 0.775 * D;
  const double k4 = 0.225 * D - 2.25;
  const double k5 = (D - 19) / 2;  // one sash's thickness
  const double k6 = 0.75 * D - 18.25;
  const double k7 = 1.25 + 0.25 * D;
  const double k8 = 0.25 * D - 4.75;
  const double k9 = 8.25 + 0.25 * D;
  Bindings b;
  for (auto [name, x] : {std::pair{"-17*S", -17.0}, {"95*S", 95.0}, {"-16*S", -16.0}, {"10*S", 10.0},
                         {"9.5*S", 9.5}, {"-6*S", -6.0}, {"6*S", 6.0}, {"20*S", 20.0}, {"-10*S", -10.0},
                         {"k1*S", k1}, {"k2*S", k2}, {"-k3*S", -k3}, {"-k4*S", -k4}, {"k5*S", k5},
                         {"-k5*S", -k5}, {"-k6*S", -k6}, {"k7*S", k7}, {"-k8*S", -k8}, {"-k9*S", -k9},
                         {"D*S", D}, {"-(2*k5+2.9999999)*S", -(2 * k5 + 2.9999999)}, {"-(D+7)*S", -(D + 7)}})
    b.set(name, x * S);
  b.set("H+28", H + 28).set("105-H", (H - 105) * -1).set("H-105", H - 105);
  b.set("H+47.5", H + 47.5).set("-H", -H).set("H+15", H + 15);
  return b;
}

// The x offsets are bound already multiplied by S (the template names say so).
constexpr std::string_view flashing = "LINE @{-17*S},-102 @0,15  LINE @0,0 @{95*S},17 ";
constexpr std::string_view sill =
    "LINE @0,0 @0,10 @0,0 @{-16*S},0 @0,0 @0,12.5  LINE @{10*S},-12.5 @0,12.5 @0,0 @{k1*S},2 @0,0 @{9.5*S},9.5 @0,0 "
    "@0,48  LINE @0,-22 @{k2*S},0  LINE @{-6*S},-35 @{6*S},0 @0,0 @0,45 @0,0 @{20*S},0  "
    "LINE @{-k3*S},-46.4688 @0,23.4688  ";
constexpr std::string_view bottom_rails =
    "LINE @{-k4*S},-16 @0,104  LINE @0,0 @{k5*S},0  LINE @0,0 @0,-88  LINE @0,0 @{-k5*S},0  LINE @{k5*S},88 @{k5*S},0  "
    "LINE @0,0 @0,-70  LINE @{-k5*S},17 @{k5*S},0  ";
constexpr std::string_view head =
    "LINE @{-(2*k5+2.9999999)*S},{H+28} @{-10*S},0  LINE @0,0 @0,-40  LINE @0,25 @{D*S},0  LINE @0,-25 @0,40  "
    "LINE @0,0 @{-10*S},0  LINE @{-k6*S},-40 @0,25  LINE @{k5*S},-25 @0,25  LINE @{k7*S},-10 @{20*S},0  ";
constexpr std::string_view top_rails =
    "LINE @{-(D+7)*S},-8 @0,-47  LINE @0,0 @{k5*S},0  LINE @0,0 @0,47  LINE @0,-47 @{k5*S},0  LINE @0,0 @0,47  "
    "LINE @0,-30 @{-k5*S},0  LINE @0,0 @{-k5*S},0  ";
constexpr std::string_view sash_edges =
    "LINE @0,-17 @0,{105-H}  LINE @{k5*S},0 @0,{H-105}  LINE @{k5*S},0 @0,{105-H}  ";
constexpr std::string_view glass = "LINE @{-k8*S},0 @0,{H-105}  LINE @{-k5*S},0 @0,{105-H}  ";
constexpr std::string_view seen = "LINE @{-k9*S},-112.5 @0,{H+47.5}  LINE @{D*S},0 @0,{-H}  LINE @{20*S},0 @0,{H+15}  ";

// LT 2000: one pause after each layer step, the flashing by script.
const flows::Element element_2000{
    .read = sliding_section,
    .draw =
        [](Routine& r, const Bindings& b) {
          command_group(r, layers::section, flashing, b, StepKind::script);
          for (std::string_view g : {sill, bottom_rails, head, top_rails}) r.direct(g, b);
          command_group(r, layers::outline, sash_edges, b);
          command_group(r, layers::section, glass, b);
          r.layer(layers::outline);
          r.pause();
          return flows::LastCommand{std::string(seen)};
        },
};

// LT 98 pauses after the pick and around nearly every group.
const flows::Element element_98{
    .read = sliding_section,
    .draw =
        [](Routine& r, const Bindings& b) {
          r.pause();
          command_group(r, layers::section, std::string(flashing) + " ", b);
          r.pause();
          for (std::string_view g : {sill, bottom_rails, head, top_rails}) {
            r.pause();
            r.direct(g, b);
            r.pause();
          }
          r.layer(layers::outline);
          r.pause();
          r.pause();
          r.direct(sash_edges, b);
          r.pause();
          r.layer(layers::section);
          r.pause();
          r.pause();
          r.direct(glass, b);
          r.pause();
          r.layer(layers::outline);
          r.pause();
          return flows::LastCommand{std::string(seen)};
        },
};

const flows::DialogFrame frame{flows::Variant::simple, "Text4"};

constexpr Dialog dialog{&form, "引き違窓 断面図", flows::DrawButtons<frame, element_2000, element_98>::routines};

}  // namespace

const Dialog& frmW1_50_3() { return dialog; }

}  // namespace zumora::section
