// Annotation symbols at the picked point B, sized on paper and scaled by the denominator S:
// the grid-line bubble (circle of radius S*R with the name in its middle, hanging on B at
// the side the user chose), the level mark (triangle of side 3*S on its apex at B, the
// level text at its upper right corner) and the fitting symbol (circle split by a
// horizontal diameter, code above, number below, centred on B).
#include "frmK1.h"

#include "../shell/button_column.h"
#include "../shell/command_group.h"
#include "../shell/flows.h"
#include "layers.h"

namespace zumora::stairs_symbols {
namespace {

using namespace forms;

constexpr Font gothic{"ＭＳ ゴシック", 900, false, false};
constexpr Font preview_font{"ＭＳ ゴシック", 1425, false, false};

constexpr Label labels[] = {
    {"Label1", "通芯記号", {240, 120, 840, 240}, colour::white, colour::black, true, gothic, Align::centre},
    {"Label2", "レベル記号", {1380, 120, 960, 240}, colour::white, colour::black, true, gothic, Align::centre},
    {"Label3", "建具記号", {2760, 120, 840, 240}, colour::white, colour::black, true, gothic, Align::centre},
    {"Label4", "X01", {240, 1020, 795, 300}, colour::green, colour::black, true, preview_font, Align::centre},
    {"Label5", "1FL", {1980, 780, 375, 240}, colour::white, colour::black, true, gothic},
    {"Label6", "AW", {2760, 900, 795, 240}, colour::red, colour::black, true, gothic, Align::centre},
    {"Label7", "1", {2760, 1200, 795, 240}, colour::red, colour::black, true, gothic, Align::centre},
};

constexpr TextBox boxes[] = {
    {"Text1", "X01", {360, 1920, 555, 255}, Align::centre, "通り番号を記入", false, "通芯記号"},
    {"Text2", "1FL", {1560, 1920, 555, 255}, Align::centre, "ﾚﾍﾞﾙを記入", false, "レベル記号"},
    {"Text3", "AW", {2880, 1800, 555, 255}, Align::centre, "建具記号を記入", false, "建具記号"},
    {"Text4", "1", {2880, 2100, 555, 255}, Align::centre, "建具番号を記入", false, "建具番号"},
    {"Text5", "50", {120, 4260, 375, 255}, Align::centre, "", true, ""},
    {"Text6", "4", {600, 4260, 375, 255}, Align::centre, "", true, ""},
    {"Text7", "0", {1080, 4260, 375, 255}, Align::centre, "", true, ""},
    {"Text8", "-1", {1560, 4260, 375, 255}, Align::centre, "", true, ""},
    {"Text9", "0", {2040, 4260, 375, 255}, Align::centre, "", true, ""},
};

constexpr OptionButton scale_buttons[] = {
    {"1/200", "200", {120, 240, 975, 195}}, {"1/100", "100", {1110, 240, 975, 195}},
    {"1/50", "50", {2100, 240, 975, 195}},  {"1/30", "30", {120, 480, 975, 195}},
    {"1/20", "20", {1110, 480, 975, 195}},  {"1/10", "10", {2100, 480, 975, 195}},
};

constexpr OptionButton diameter_buttons[] = {
    {"10mm", "5", {120, 240, 855, 195}},
    {"  8mm", "4", {120, 480, 855, 195}},
};

// Around the preview circle, marking the point of the circle that lies on B; each writes the
// direction (ux, uy) from B to the centre. The group has no frame: its rectangle is empty,
// the buttons stand at their places on the form and carry the group's tooltip themselves.
constexpr std::string_view side_tooltip = "基点を選択";
constexpr OptionButton side_buttons[] = {
    {"", "0", {540, 660, 195, 195}, "-1", side_tooltip, "上"},  // above: the centre lies below B
    {"", "1", {180, 1080, 195, 195}, "0", side_tooltip, "左"},
    {"", "-1", {900, 1080, 195, 195}, "0", side_tooltip, "右"},
    {"", "0", {540, 1440, 195, 195}, "1", side_tooltip, "下"},
};

constexpr OptionButton layer_buttons[] = {
    {"現在画層", "0", {120, 240, 1335, 195}},
    {"指定画層", "1", {120, 480, 1335, 195}},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text5", "Frame1", "Scale", "縮尺を選択", {1740, 3300, 3195, 735}, 2, scale_buttons},
    {"Option2", "Text6", "Frame2", "円の直径", "直径を選択", {3780, 2460, 1095, 735}, 1, diameter_buttons},
    {"Option3", "Text7", "", "", side_tooltip, {}, 0, side_buttons, "Text8"},
    {"Option4", "Text9", "Frame3", "LAYER", "", {60, 3300, 1575, 735}, 0, layer_buttons},
};

constexpr int column_left = 3780;
constexpr int column_tops[] = {120, 540, 960, 1275, 1695, 2010};

constexpr Rect column_button(int row) { return {column_left, column_tops[row], button_width, button_height}; }
constexpr Rect framed(int first_row, int last_row) {
  return {column_left - 45, column_tops[first_row] - 45, button_width + 90,
          column_tops[last_row] + button_height + 90 - column_tops[first_row]};
}

constexpr Button buttons[] = {
    {"Command8", "LAYER読込", "", column_button(0), ButtonRole::load_layers},
    {"Command9", "２０００基点", "LT2000の場合のみ使用", column_button(1), ButtonRole::base_point_2000},
    {"Command1", "サーチ", "起動しているLTを検索して、認識させる。", column_button(2), ButtonRole::search},
    {"Command2", "アクティブ", "LTをアクティブにする", column_button(3), ButtonRole::activate},
    {"Command5", "戻る", "メイン画面に戻る。", column_button(4), ButtonRole::back},
    {"Command6", "終了", "Zumoraを終了する。", column_button(5), ButtonRole::quit},
    {"Command3", "２０００作図", "LT2000専用", {120, 2460, button_width, button_height}, ButtonRole::draw_2000},
    {"Command10", "９８作図", "LT98専用", {120, 2880, button_width, button_height}, ButtonRole::draw_98},
    {"Command4", "２０００作図", "LT2000専用", {1260, 2460, button_width, button_height}, ButtonRole::draw_2000},
    {"Command11", "９８作図", "LT98専用", {1260, 2880, button_width, button_height}, ButtonRole::draw_98},
    {"Command7", "２０００作図", "LT2000専用", {2580, 2460, button_width, button_height}, ButtonRole::draw_2000},
    {"Command12", "９８作図", "LT98専用", {2580, 2880, button_width, button_height}, ButtonRole::draw_98},
};

constexpr Rect white_frames[] = {framed(0, 0), framed(1, 1), framed(2, 3), framed(4, 5)};

constexpr Line lines[] = {
    {1200, 60, 1200, 3240, colour::white},
    {2520, 60, 2520, 3240, colour::white},
    // The level mark in Picture1: triangle on its apex, a floor line through the apex.
    {1560, 1260, 1380, 948, colour::white},
    {1380, 948, 1740, 948, colour::white},
    {1740, 948, 1560, 1260, colour::white},
    {1320, 1260, 2340, 1260, colour::white},
    // The fitting symbol's diameter.
    {2760, 1147, 3555, 1147, colour::red},
};

constexpr Shape shapes[] = {
    {ShapeKind::rectangle, {180, 90, 960, 300}, colour::white},
    {ShapeKind::rectangle, {1320, 90, 1080, 300}, colour::white},
    {ShapeKind::rectangle, {2700, 90, 960, 300}, colour::white},
    {ShapeKind::circle, {240, 780, 795, 735}, colour::green},
    {ShapeKind::rectangle, {1260, 660, 1155, 735}, colour::grey},  // Picture1
    {ShapeKind::circle, {2760, 780, 795, 735}, colour::red},
};

constexpr Form form = [] {
  Form f{"frmK1", "Zumora  建築記号の記入", 4995, 4155, colour::black,
         labels, boxes, buttons, option_groups, lines, shapes, white_frames};
  f.box_font = gothic;  // the form's own font; the buttons keep the frame's
  return f;
}();

const flows::DialogFrame frame{flows::Variant::simple, "Text9"};

// LT 2000's TEXT asks for a further line after each one and ends on an empty line; the
// empty line also ends it before any text, so an empty string needs no second one (a second
// Enter would start TEXT again and swallow what follows).
std::string text_end_2000(std::string_view typed) { return typed.empty() ? "\r" : "\r\r"; }

std::string with_end(std::string_view tmpl, std::string_view end) { return std::string(tmpl) + std::string(end); }

// Grid-line bubble.

constexpr std::string_view bubble_text = "TEXT J M @{R*S*ux},{R*S*uy} {S*3} 0 [Text1]";
constexpr std::string_view bubble_circle = "CIRCLE @ {S*R} ";

Bindings bubble(Routine& r) {
  const double S = r.numeric("Text5");
  const double R = r.numeric("Text6");
  const double ux = r.text_number("Text7");
  const double uy = r.text_number("Text8");
  Bindings b;
  b.set("R*S*ux", R * S * ux).set("R*S*uy", R * S * uy).set("S*3", S * 3).set("S*R", S * R);
  return b;
}

flows::LastCommand draw_bubble(Routine& r, const Bindings& b, std::string_view end) {
  // The circle goes round the last point TEXT leaves: its middle point.
  command_group(r, layers::grid_bubble, with_end(bubble_text, end), b, StepKind::script);
  r.pause();
  return {std::string(bubble_circle)};
}

const flows::Element bubble_2000{
    .read = bubble,
    .draw = [](Routine& r, const Bindings& b) {
      return draw_bubble(r, b, text_end_2000(r.fields().text("Text1")));
    },
};
const flows::Element bubble_98{
    .read = bubble,
    .draw = [](Routine& r, const Bindings& b) { return draw_bubble(r, b, "\r"); },
};

// Level mark: three sides as one text (each third space starts LINE again at the last point),
// then the level text two spaces after the rotation, so it starts with a space. Its string is
// never empty.

constexpr std::string_view level_mark =
    "LINE @0,0 @{S*-1.5},{S*2.59807621}   @0,0 @{S*3},0   @0,0 @{S*-1.5},{S*-2.59807621}  "
    "TEXT J ML @{S*1.5},{S*2.59807621} {S*2.5} 0  [Text2]";

Bindings level(Routine& r) {
  const double S = r.numeric("Text5");
  Bindings b;
  b.set("S*-1.5", S * -1.5).set("S*2.59807621", S * 2.59807621).set("S*3", S * 3);
  b.set("S*-2.59807621", S * -2.59807621).set("S*1.5", S * 1.5).set("S*2.5", S * 2.5);
  return b;
}

// The level mark closes unlike the flows: LT 2000 pauses after its script before the snaps
// come back, and LT 98 sends the snaps with wait, right after the script.
StepList level_mark_2000(const Fields& f) {
  Routine r(f, frame.layer_mode_box);
  r.activate();
  const Bindings b = level(r);
  r.direct(flows::osnap_off);
  command_group(r, layers::level_mark, with_end(level_mark, "\r\r"), b, StepKind::script);
  r.pause();
  r.direct(flows::osnap_restore);
  return std::move(r).finish();
}

StepList level_mark_98(const Fields& f) {
  Routine r(f, frame.layer_mode_box);
  r.activate();
  const Bindings b = level(r);
  r.direct(flows::osnap_off);
  r.pick();
  command_group(r, layers::level_mark, with_end(level_mark, "\r"), b, StepKind::script);
  r.wait(flows::osnap_restore);
  return std::move(r).finish();
}

// Fitting symbol: the commands chain through the last point: the number from the code's
// middle point, the diameter from the number's, the centre from the diameter's right end.

constexpr std::string_view fitting_code = "TEXT J M @0,{S*R/2} {S*2.5} 0 [Text3]";
constexpr std::string_view fitting_number = "TEXT J M @0,{-S*R} {S*2.5} 0 [Text4]";
constexpr std::string_view fitting_diameter = "LINE @{-S*R},{S*R/2} @{2*S*R},0  ";
constexpr std::string_view fitting_circle = "CIRCLE @{-S*R},0 {S*R} ";

Bindings fitting(Routine& r) {
  const double S = r.numeric("Text5");
  const double R = r.numeric("Text6");
  Bindings b;
  b.set("S*R/2", S * R / 2).set("S*2.5", S * 2.5).set("-S*R", -S * R).set("2*S*R", 2 * S * R).set("S*R", S * R);
  return b;
}

const flows::Element fitting_2000{
    .read = fitting,
    .draw =
        [](Routine& r, const Bindings& b) {
          command_group(r, layers::fitting_symbol,
                        with_end(fitting_code, text_end_2000(r.fields().text("Text3"))), b);
          r.direct(with_end(fitting_number, text_end_2000(r.fields().text("Text4"))), b);
          r.direct(fitting_diameter, b);
          return flows::LastCommand{std::string(fitting_circle)};
        },
};

const flows::Element fitting_98{
    .read = fitting,
    .draw =
        [](Routine& r, const Bindings& b) {
          command_group(r, layers::fitting_symbol, with_end(fitting_code, "\r"), b);
          r.direct(with_end(fitting_number, "\r"), b);
          r.direct(fitting_diameter, b);
          r.pause();
          return flows::LastCommand{std::string(fitting_circle)};
        },
};

StepList base_point_2000(const Fields& f) { return flows::base_point_2000(f, frame); }
StepList grid_bubble_2000(const Fields& f) { return flows::draw_2000(f, frame, bubble_2000); }
StepList grid_bubble_98(const Fields& f) { return flows::draw_98(f, frame, bubble_98); }
StepList fitting_symbol_2000(const Fields& f) { return flows::draw_2000(f, frame, fitting_2000); }
StepList fitting_symbol_98(const Fields& f) { return flows::draw_98(f, frame, fitting_98); }

constexpr ButtonRoutine routines[] = {
    {"Command9", base_point_2000},
    {"Command3", grid_bubble_2000},   {"Command10", grid_bubble_98},
    {"Command4", level_mark_2000},    {"Command11", level_mark_98},
    {"Command7", fitting_symbol_2000}, {"Command12", fitting_symbol_98},
};

constexpr Dialog dialog{&form, "建築記号", routines};

}  // namespace

const Dialog& frmK1() { return dialog; }

}  // namespace zumora::stairs_symbols
