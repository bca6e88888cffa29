// Stair section: a straight flight from the picked point B on the lower floor, directly below
// the first nosing, rising to the right (dir 1) or to the left (dir -1). Each riser leans back
// by the nosing overlap K; each tread runs K past the top of the next riser; the handrail
// stands Hh above the nosings.
#include "frmStar.h"

#include <cmath>

#include "../shell/button_column.h"
#include "../shell/command_group.h"
#include "../shell/field_read.h"
#include "../shell/flows.h"
#include "../shell/number_text.h"
#include "layers.h"

namespace zumora::stairs_symbols {
namespace {

using namespace forms;

constexpr Font label_font{"ＭＳ Ｐゴシック", 900, true, false};

// Each label carries its box's tooltip; "長さ" and "高さ" carry "蹴込を記入".
constexpr Label label(std::string_view name, std::string_view caption, Rect rect, std::string_view tooltip) {
  return {name, caption, rect, colour::yellow, colour::black, true, label_font, Align::centre, false, tooltip};
}

constexpr Label labels[] = {
    label("Label5", "長さ", {1500, 480, 735, 240}, "蹴込を記入"),
    label("Label6", "高さ", {3120, 840, 675, 240}, "蹴込を記入"),
    label("Label7", "手摺高", {120, 1440, 555, 240}, "手摺高"),
    label("Label1", "蹴上", {3000, 1680, 555, 240}, "蹴上を記入"),
    {"Label3", "段数", {270, 2580, 375, 240}, colour::black, colour::orange, false, label_font, Align::centre, false,
     "段数を記入"},
    label("Label4", "蹴込", {1560, 2580, 555, 240}, "蹴込を記入"),
    label("Label2", "踏面", {2460, 2580, 675, 240}, "踏面を記入"),
};

constexpr TextBox boxes[] = {
    {"Text5", "1000", {1500, 720, 735, 255}, Align::centre, "階段の長さを記入", false, "長さ"},
    {"Text6", "900", {3120, 1080, 675, 255}, Align::centre, "階段の高さを記入", false, "高さ"},
    {"Text7", "900", {120, 1680, 555, 255}, Align::centre, "手摺高", false, "手摺高"},
    {"Text1", "180", {3000, 1920, 555, 255}, Align::centre, "蹴上を記入", false, "蹴上", true},
    {"Text3", "5", {270, 2820, 375, 255}, Align::right, "段数を記入", false, "段数"},
    {"Text4", "30", {1560, 2820, 555, 255}, Align::centre, "蹴込を記入", false, "蹴込"},
    {"Text2", "250", {2460, 2820, 675, 255}, Align::centre, "踏面を記入", false, "踏面", true},
    {"Text10", "1", {240, 4200, 375, 255}, Align::right, "", true, ""},
    {"Text9", "0", {720, 4200, 375, 255}, Align::right, "", true, ""},
};

constexpr OptionButton direction_buttons[] = {
    {"左下", "1", {120, 240, 615, 195}, {}, "左下から右上に昇る"},
    {"右下", "-1", {120, 480, 615, 195}, {}, "右下から左上に昇る"},
};

constexpr OptionButton layer_buttons[] = {
    {"現在画層", "0", {120, 240, 975, 195}},
    {"指定画層", "1", {120, 480, 975, 195}},
};

constexpr OptionGroup option_groups[] = {
    {"Option1", "Text10", "Frame1", "基点", "基点を選択", {60, 3300, 855, 735}, 0, direction_buttons},
    {"Option2", "Text9", "Frame2", "LAYER", "レイヤの設定", {960, 3300, 1155, 735}, 0, layer_buttons},
};

constexpr int column_left = 4020;

constexpr Button buttons[] = {
    {"Command8", "LAYER読込", "", detail::button_at(column_left, 0), ButtonRole::load_layers},
    {"Command9", "２０００基点", "LT2000の場合のみ使用", detail::button_at(column_left, 1), ButtonRole::base_point_2000},
    {"Command3", "２０００作図", "LT2000専用", detail::button_at(column_left, 2), ButtonRole::draw_2000},
    {"Command10", "９８作図", "LT98専用", detail::button_at(column_left, 3), ButtonRole::draw_98},
    {"Command1", "サーチ", "起動しているLTを検索して、認識させる。", detail::button_at(column_left, 4), ButtonRole::search},
    {"Command2", "アクティブ", "LTをアクティブにする", detail::button_at(column_left, 5), ButtonRole::activate},
    {"Command4", "戻る", "メイン画面に戻る。", detail::button_at(column_left, 6), ButtonRole::back},
    {"Command5", "終了", "Zumoraを終了する。", detail::button_at(column_left, 7), ButtonRole::quit},
    {"Command6", "踏面＆蹴上→計算高さ＆長さ", "踏面＆蹴上から階段高さ及び階段長さを算出。", {2220, 3300, 2895, 315},
     ButtonRole::convert},
    {"Command7", "高さ＆長さ→計算→踏面＆蹴上", "階段高さ＆階段長さから踏面及び蹴上を算出", {2220, 3660, 2895, 315},
     ButtonRole::convert},
};

// The button column's four frames and the white frame around the picture.
constexpr Rect white_frames[] = {
    detail::frame_around(column_left, 0, 0), detail::frame_around(column_left, 1, 3),
    detail::frame_around(column_left, 4, 5), detail::frame_around(column_left, 6, 7),
    {60, 60, 3915, 3195},
};

// Three steps rising to the right from the floor at y 2700: going 700, riser 360, overlap 90.
constexpr Line lines[] = {
    {690, 2700, 600, 2340, colour::white},    {600, 2340, 1390, 2340, colour::white},
    {1390, 2340, 1300, 1980, colour::white},  {1300, 1980, 2090, 1980, colour::white},
    {2090, 1980, 2000, 1620, colour::white},  {2000, 1620, 2790, 1620, colour::white},
    {300, 2700, 690, 2700, colour::white},
    {600, 1740, 2000, 1020, colour::yellow, 2},                                    // handrail
    {2900, 1620, 2900, 1980, colour::green},  {2840, 1620, 2960, 1620, colour::green},  // riser
    {1300, 2760, 2000, 2760, colour::green},  {1300, 2700, 1300, 2820, colour::green},  // going
    {2000, 2700, 2000, 2820, colour::green},
    {2000, 2460, 2090, 2460, colour::green},  {1390, 2520, 1390, 2340, colour::green},  // overlap
    {480, 1740, 480, 2340, colour::green},    {420, 1740, 540, 1740, colour::green},    // handrail height
    {600, 1380, 2000, 1380, colour::red},     {600, 1320, 600, 1440, colour::red},      // length
    {2000, 1320, 2000, 1440, colour::red},
    {3600, 1620, 3600, 2700, colour::red},    {3540, 2700, 3660, 2700, colour::red},    // height
    {3540, 1620, 3660, 1620, colour::red},
};

constexpr Shape shapes[] = {
    {ShapeKind::square, {210, 2550, 495, 570}, colour::orange, true, colour::orange},
};

constexpr Form form{
    "frmStar", "Zumora  階段断面図", 5220, 4095, colour::black,
    labels, boxes, buttons, option_groups, lines, shapes, white_frames,
};

// The loop count: N to the nearest whole number, halves to the even one.
double whole_steps(double N) {
  const double below = std::floor(N);
  const double rest = N - below;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) return below + 1;
  return below;
}

constexpr std::string_view to_first_riser = "LINE @{K*dir},0  ";
constexpr std::string_view riser_start = "LINE @0,0 ";
constexpr std::string_view riser = "@{-K*dir},{Rh}  ";
constexpr std::string_view tread_start = "LINE @0,0 ";
constexpr std::string_view tread = "@{(T+K)*dir},0  ";
constexpr std::string_view handrail = "LINE @{-(T+K)*dir},{Hh} @{-(N-1)*T*dir},{-(N-1)*Rh}  ";

// A command that could not be sent whole would leave a flight half drawn: every command of
// the stair is tried before the first one goes.
void refuse_unsendable(Routine& r, const Bindings& b) {
  for (std::string_view tmpl : {to_first_riser, riser, tread, handrail}) {
    const Expansion command = expand(tmpl, b, r.fields());
    if (!command.ok()) return r.stop(command.error);
    if (command.text.size() > max_direct_bytes)
      return r.stop("寸法が大きすぎてコマンドに書けません。入力した寸法を確かめてください。");
  }
}

Bindings stair(Routine& r) {
  const double Rh = r.numeric("Text1");
  const double T = r.numeric("Text2");
  const double N = r.numeric("Text3");
  const double K = r.numeric("Text4");
  const double Hh = r.numeric("Text7");
  const double dir = r.numeric("Text10");
  const double n = whole_steps(N);
  Bindings b;
  b.set("n", n).set("Rh", Rh).set("Hh", Hh);
  b.set("K*dir", K * dir).set("-K*dir", -K * dir);
  b.set("(T+K)*dir", (T + K) * dir).set("-(T+K)*dir", -(T + K) * dir);
  b.set("-(N-1)*T*dir", -(N - 1) * T * dir).set("-(N-1)*Rh", -(N - 1) * Rh);
  if (!(n <= max_steps)) {
    r.stop("段数「" + shown_in_message(r.fields().text("Text3")) + "」は多すぎて作図できません（" + std::to_string(max_steps) +
           " 段まで）。");
    return b;
  }
  refuse_unsendable(r, b);
  return b;
}

flows::LastCommand draw_stair(Routine& r, const Bindings& b) {
  command_group(r, layers::finish_interior, to_first_riser, b);
  // At most max_steps, checked when read; 0 or less draws no step.
  const double n = *b.value("n");
  const int steps = n >= 1 ? static_cast<int>(n) : 0;
  for (int i = 1; i <= steps && !r.stopped(); ++i) {
    r.direct(riser_start, b);
    r.direct(riser, b);
    r.direct(tread_start, b);
    r.direct(tread, b);
  }
  r.layer(layers::handrail);
  r.pause();
  return {std::string(handrail)};
}

// Both releases draw the same; LT 98 also asks for the base point itself.
const flows::Element element{.read = stair, .draw = draw_stair};
const flows::DialogFrame frame{flows::Variant::simple, "Text9"};

StepList base_point_2000(const Fields& f) { return flows::base_point_2000(f, frame); }
StepList draw_2000(const Fields& f) { return flows::draw_2000(f, frame, element); }
StepList draw_98(const Fields& f) { return flows::draw_98(f, frame, element); }

constexpr ButtonRoutine routines[] = {
    {"Command9", base_point_2000},
    {"Command3", draw_2000},
    {"Command10", draw_98},
};

constexpr ButtonConverter converters[] = {
    {"Command6", steps_to_flight},
    {"Command7", flight_to_steps},
};

constexpr Dialog dialog{&form, "階段", routines, converters};

// A converter's value as box text, or the reason it has none.
bool write(Conversion& out, std::string_view box, double value) {
  if (!std::isfinite(value)) {
    out.writes.clear();
    out.error = "計算結果が大きすぎて書けません。入力した寸法を確かめてください。";
    return false;
  }
  out.writes.push_back({box, number_text(value)});
  return true;
}

}  // namespace

const Dialog& frmStar() { return dialog; }

Conversion steps_to_flight(const Fields& fields) {
  const double Rh = numeric_read(fields.text("Text1"));
  const double T = numeric_read(fields.text("Text2"));
  const double N = numeric_read(fields.text("Text3"));
  Conversion out;
  if (write(out, "Text5", (N - 1) * T)) write(out, "Text6", N * Rh);
  return out;
}

Conversion flight_to_steps(const Fields& fields) {
  const double N = numeric_read(fields.text("Text3"));
  const double L = numeric_read(fields.text("Text5"));
  const double H = numeric_read(fields.text("Text6"));
  Conversion out;
  // The riser divides the height by N, the going the length by the N - 1 goings between the
  // first nosing and the last. Half an answer would leave the boxes describing two flights.
  if (N == 0) {
    out.error = "段数が 0 では蹴上も踏面も計算できません。段数を 2 以上にしてください。";
    return out;
  }
  if (N == 1) {
    out.error = "段数が 1 では踏面を計算できません（長さを 段数-1 で割ります）。段数を 2 以上にしてください。";
    return out;
  }
  if (write(out, "Text1", H / N)) write(out, "Text2", L / (N - 1));
  return out;
}

}  // namespace zumora::stairs_symbols
