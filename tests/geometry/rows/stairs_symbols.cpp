// The stair section and the annotation symbols. The stair: riser Rh, going T, N steps (the
// loop draws N rounded half to even, the handrail uses N as typed), nosing K, handrail
// height Hh; it rises to the right, or to the left with "Option1" 1 (x mirrored). The
// symbols at scale 1:S (the paper sizes times S).
#include <cfenv>
#include <cmath>
#include <string>

#include "geometry_rows.h"

namespace zumora::geometry {
namespace {

const std::string steps_layer = "仕上/屋内（仕上）";
const std::string handrail_layer = "雑金物（実線）";
const std::string bubble_layer = "通芯符号";
const std::string level_layer = "レベル表示/レベル記号";
const std::string fitting_layer = "キープラン記号";

// 1.5 times the root of 3, as the level mark is drawn.
constexpr double level_factor = 2.59807621;

// Rounds half to even, as the step loop counts.
int half_to_even(double v) {
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(v);
  std::fesetround(mode);
  return static_cast<int>(r);
}

// Riser i from ((i-1)T+K, (i-1)Rh) up to ((i-1)T, iRh), leaning back by K; tread i on to
// (iT+K, iRh), past the next riser's top; the handrail from Hh above the last nosing drawn,
// back by N-1 goings and risers. dir -1 mirrors x.
std::vector<Want> flight(double Rh, double T, double N, double K, double Hh, double dir) {
  std::vector<Want> out;
  const int n = half_to_even(N);
  for (int i = 1; i <= n; ++i) {
    out.push_back(line(steps_layer, ((i - 1) * T + K) * dir, (i - 1) * Rh, (i - 1) * T * dir, i * Rh));
    out.push_back(line(steps_layer, (i - 1) * T * dir, i * Rh, (i * T + K) * dir, i * Rh));
  }
  const double x = (n - 1) * T * dir, y = n * Rh + Hh;
  out.push_back(line(handrail_layer, x, y, x - (N - 1) * T * dir, y - (N - 1) * Rh));
  return out;
}

Row stair(std::string name, std::vector<std::pair<std::string, int>> clicks,
          std::vector<std::pair<std::string, std::string>> typed, std::vector<Want> expected) {
  return {.dialog = "frmStar", .name = std::move(name), .clicks = std::move(clicks), .typed = std::move(typed),
          .expected = std::move(expected), .draw_2000 = "Command3", .draw_98 = "Command10"};
}

// Circle of radius S*R one radius from B towards (ux, uy), the name 3*S high in its middle.
std::vector<Want> bubble(double S, double R, double ux, double uy, const std::string& name) {
  std::vector<Want> out{circle(bubble_layer, S * R * ux, S * R * uy, S * R)};
  if (!name.empty()) out.push_back(text(bubble_layer, S * R * ux, S * R * uy, 3 * S, "M", name));
  return out;
}

// Triangle of side 3*S on its apex at B, the text 2.5*S high at its upper right corner; the
// text is typed two spaces after the rotation, so it starts with a space.
std::vector<Want> level(double S, const std::string& typed) {
  const double h = S * level_factor;
  return {line(level_layer, 0, 0, -1.5 * S, h), line(level_layer, -1.5 * S, h, 1.5 * S, h),
          line(level_layer, 1.5 * S, h, 0, 0), text(level_layer, 1.5 * S, h, 2.5 * S, "ML", " " + typed)};
}

// Circle of radius S*R about B, its horizontal diameter, the code above and the number below
// (no text for an empty one).
std::vector<Want> fitting(double S, double R, const std::string& code, const std::string& number) {
  std::vector<Want> out{circle(fitting_layer, 0, 0, S * R), line(fitting_layer, -S * R, 0, S * R, 0)};
  if (!code.empty()) out.push_back(text(fitting_layer, 0, S * R / 2, 2.5 * S, "M", code));
  if (!number.empty()) out.push_back(text(fitting_layer, 0, -S * R / 2, 2.5 * S, "M", number));
  return out;
}

// One of the symbol dialog's three elements, by its draw buttons.
struct Symbol {
  const char* draw_2000;
  const char* draw_98;
};
constexpr Symbol grid_bubble{"Command3", "Command10"};
constexpr Symbol level_mark{"Command4", "Command11"};
constexpr Symbol fitting_symbol{"Command7", "Command12"};

Row symbol(const Symbol& s, std::string name, std::vector<std::pair<std::string, int>> clicks,
           std::vector<std::pair<std::string, std::string>> typed, std::vector<Want> expected) {
  return {.dialog = "frmK1", .name = std::move(name), .clicks = std::move(clicks), .typed = std::move(typed),
          .expected = std::move(expected), .draw_2000 = s.draw_2000, .draw_98 = s.draw_98};
}

Row live(Row r) {
  r.live = true;
  return r;
}

}  // namespace
}  // namespace zumora::geometry

GEOMETRY_ROWS(stairs_symbols) {
  using namespace zumora::geometry;
  RowList rows = {
      live(stair("Defaults", {}, {}, flight(180, 250, 5, 30, 900, 1))),
      stair("RightDown", {{"Option1", 1}}, {}, flight(180, 250, 5, 30, 900, -1)),
      stair("HalfSteps", {}, {{"Text3", "4.5"}}, flight(180, 250, 4.5, 30, 900, 1)),
      live(stair("HalfStepsRightDown", {{"Option1", 1}}, {{"Text3", "4.5"}}, flight(180, 250, 4.5, 30, 900, -1))),
      stair("HalfStepsUpRightDown", {{"Option1", 1}}, {{"Text3", "5.5"}}, flight(180, 250, 5.5, 30, 900, -1)),
      stair("NoSteps", {}, {{"Text3", "0"}}, flight(180, 250, 0, 30, 900, 1)),
      live(stair("NoStepsRightDown", {{"Option1", 1}}, {{"Text3", "0"}}, flight(180, 250, 0, 30, 900, -1))),
      stair("NoNosing", {}, {{"Text4", "0"}}, flight(180, 250, 5, 0, 900, 1)),
      stair("OddSizes", {}, {{"Text1", "172.5"}, {"Text2", "255.5"}, {"Text3", "12"}, {"Text4", "25"}, {"Text7", "850"}},
            flight(172.5, 255.5, 12, 25, 850, 1)),
      live(stair("VerticalRisers", {},
                 {{"Text1", "175"}, {"Text2", "260"}, {"Text3", "5.5"}, {"Text4", "0"}, {"Text7", "850"}},
                 flight(175, 260, 5.5, 0, 850, 1))),

      live(symbol(grid_bubble, "BubbleDefaults", {}, {}, bubble(50, 4, 0, -1, "X01"))),
      symbol(grid_bubble, "Bubble200th10mm", {{"Option1", 0}, {"Option2", 0}}, {}, bubble(200, 5, 0, -1, "X01")),
      live(symbol(grid_bubble, "Bubble200th10mmPointLeft", {{"Option1", 0}, {"Option2", 0}, {"Option3", 1}}, {},
                  bubble(200, 5, 1, 0, "X01"))),
      symbol(grid_bubble, "Bubble30thPointLeft", {{"Option1", 3}, {"Option3", 1}}, {}, bubble(30, 4, 1, 0, "X01")),
      symbol(grid_bubble, "BubblePointRight", {{"Option3", 2}}, {}, bubble(50, 4, -1, 0, "X01")),
      symbol(grid_bubble, "BubblePointBelow", {{"Option3", 3}}, {}, bubble(50, 4, 0, 1, "X01")),
      live(symbol(grid_bubble, "Bubble30thPointBelowSpaces", {{"Option1", 3}, {"Option3", 3}}, {{"Text1", "Y 12 A"}},
                  bubble(30, 4, 0, 1, "Y 12 A"))),
      symbol(grid_bubble, "BubbleNameWithSpaces", {}, {{"Text1", " X 1 "}}, bubble(50, 4, 0, -1, " X 1 ")),
      live(symbol(grid_bubble, "Bubble100thTrailingSpace", {{"Option1", 1}}, {{"Text1", "X 1 "}},
                  bubble(100, 4, 0, -1, "X 1 "))),
      symbol(grid_bubble, "BubbleNoName", {}, {{"Text1", ""}}, bubble(50, 4, 0, -1, "")),
      live(symbol(grid_bubble, "BubbleNoNamePointRight", {{"Option3", 2}}, {{"Text1", ""}}, bubble(50, 4, -1, 0, ""))),
      live(symbol(grid_bubble, "BubbleNoName10th", {{"Option1", 5}}, {{"Text1", ""}}, bubble(10, 4, 0, -1, ""))),

      live(symbol(level_mark, "LevelDefaults", {}, {}, level(50, "1FL"))),
      symbol(level_mark, "Level200th", {{"Option1", 0}}, {}, level(200, "1FL")),
      live(symbol(level_mark, "Level30th", {{"Option1", 3}}, {}, level(30, "1FL"))),
      symbol(level_mark, "LevelWithSpaces", {}, {{"Text2", "2FL + 300"}}, level(50, "2FL + 300")),
      live(symbol(level_mark, "Level200thWithSpaces", {{"Option1", 0}}, {{"Text2", "GL +1 200"}},
                  level(200, "GL +1 200"))),
      // An empty level: a text of one space.
      live(symbol(level_mark, "LevelEmpty", {}, {{"Text2", ""}}, level(50, ""))),
      live(symbol(level_mark, "LevelEmpty20th", {{"Option1", 4}}, {{"Text2", ""}}, level(20, ""))),

      live(symbol(fitting_symbol, "FittingDefaults", {}, {}, fitting(50, 4, "AW", "1"))),
      symbol(fitting_symbol, "Fitting200th10mm", {{"Option1", 0}, {"Option2", 0}}, {}, fitting(200, 5, "AW", "1")),
      live(symbol(fitting_symbol, "Fitting200th10mmTexts", {{"Option1", 0}, {"Option2", 0}},
                  {{"Text3", "SD"}, {"Text4", "12"}}, fitting(200, 5, "SD", "12"))),
      symbol(fitting_symbol, "Fitting30th", {{"Option1", 3}}, {}, fitting(30, 4, "AW", "1")),
      symbol(fitting_symbol, "FittingTextsWithSpaces", {}, {{"Text3", "S D"}, {"Text4", "1 2"}},
             fitting(50, 4, "S D", "1 2")),
      symbol(fitting_symbol, "FittingNoNumber", {}, {{"Text4", ""}}, fitting(50, 4, "AW", "")),
      live(symbol(fitting_symbol, "FittingSpacedCodeNoNumber", {}, {{"Text3", "A W"}, {"Text4", ""}},
                  fitting(50, 4, "A W", ""))),
      live(symbol(fitting_symbol, "FittingNoCode20th", {{"Option1", 4}}, {{"Text3", ""}, {"Text4", "W 3"}},
                  fitting(20, 4, "", "W 3"))),
      symbol(fitting_symbol, "FittingNoTexts", {}, {{"Text3", ""}, {"Text4", ""}}, fitting(50, 4, "", "")),
  };
  // A flight longer than the step loop can count is refused before anything is sent: no
  // partial flight.
  for (auto [name, steps] : {std::pair{"TooManySteps", "40000"}, std::pair{"TooManyStepsJustOver", "32768"}}) {
    Row r = stair(name, {}, {{"Text3", steps}}, {});
    r.stops = true;
    r.live = true;
    rows.push_back(std::move(r));
  }
  return rows;
}
