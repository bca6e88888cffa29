// The annotation symbols' step lists typed into the stand-in CAD. LT 2000's TEXT takes lines
// until an empty one, also from a script: the routines end their texts so that it ends, and
// the circle and the closing snaps after them are not swallowed as text.
#include <gtest/gtest.h>

#include "cad_link.h"
#include "run_routine.h"

namespace zumora {
namespace {

using namespace test;

const char* const bubble_layer = "通芯符号";
const char* const level_layer = "レベル表示/レベル記号";
const char* const fitting_layer = "キープラン記号";

constexpr double level_factor = 2.59807621;  // 1.5 times the root of 3, as the mark is drawn

struct Case {
  const char* name;
  std::vector<Click> clicks;
  std::vector<Typed> typed;
  std::vector<Want> expected;
};

void draw_cases(const char* button_2000, const char* button_98, const std::vector<Case>& cases) {
  const standin::Point base{-3210, 4567.25};
  const Dialog& d = *find_dialog("frmK1");
  for (const auto release : {standin::Release::LT98, standin::Release::LT2000}) {
    for (const bool designated : {false, true}) {
      for (const Case& c : cases) {
        const bool lt98 = release == standin::Release::LT98;
        SCOPED_TRACE(std::string(lt98 ? "LT98 " : "LT2000 ") + (designated ? "designated " : "current ") + c.name);
        std::vector<Click> clicks = c.clicks;
        clicks.push_back({"Option4", designated ? 1 : 0});
        CadLink link(release, base);
        draw(d, lt98 ? button_98 : button_2000, fields_after(d, clicks, c.typed), link);
        expect_drawing(link.cad(), c.expected, base, designated);
      }
    }
  }
}

// Circle of radius S*R one radius from B towards (ux, uy), the name 3*S high in its middle.
std::vector<Want> bubble(double S, double R, double ux, double uy, const std::string& name) {
  std::vector<Want> out{circle(bubble_layer, S * R * ux, S * R * uy, S * R)};
  if (!name.empty()) out.push_back(text(bubble_layer, S * R * ux, S * R * uy, 3 * S, "M", name));
  return out;
}

TEST(CadSymbols, GridLineBubble) {
  draw_cases("Command3", "Command10",
             {
                 {"defaults: hanging below the point", {}, {}, bubble(50, 4, 0, -1, "X01")},
                 {"1/200, 10 mm", {{"Option1", 0}, {"Option2", 0}}, {}, bubble(200, 5, 0, -1, "X01")},
                 {"1/30, point left", {{"Option1", 3}, {"Option3", 1}}, {}, bubble(30, 4, 1, 0, "X01")},
                 {"point right", {{"Option3", 2}}, {}, bubble(50, 4, -1, 0, "X01")},
                 {"point below", {{"Option3", 3}}, {}, bubble(50, 4, 0, 1, "X01")},
                 {"a name with spaces", {}, {{"Text1", " X 1 "}}, bubble(50, 4, 0, -1, " X 1 ")},
                 {"an empty name: the circle alone", {}, {{"Text1", ""}}, bubble(50, 4, 0, -1, "")},
             });
}

// Triangle of side 3*S on its apex at B, the text 2.5*S high at its upper right corner; the
// text starts with the second space typed after the rotation.
std::vector<Want> level(double S, const std::string& typed) {
  const double h = S * level_factor;
  return {line(level_layer, 0, 0, -1.5 * S, h), line(level_layer, -1.5 * S, h, 1.5 * S, h),
          line(level_layer, 1.5 * S, h, 0, 0), text(level_layer, 1.5 * S, h, 2.5 * S, "ML", " " + typed)};
}

TEST(CadSymbols, LevelMark) {
  draw_cases("Command4", "Command11",
             {
                 {"defaults", {}, {}, level(50, "1FL")},
                 {"1/200", {{"Option1", 0}}, {}, level(200, "1FL")},
                 {"1/30", {{"Option1", 3}}, {}, level(30, "1FL")},
                 {"a level with spaces", {}, {{"Text2", "2FL + 300"}}, level(50, "2FL + 300")},
                 {"an empty level: a text of one space", {}, {{"Text2", ""}}, level(50, "")},
             });
}

// Circle of radius S*R about B, its horizontal diameter, the code above and the number below.
std::vector<Want> fitting(double S, double R, const std::string& code, const std::string& number) {
  std::vector<Want> out{circle(fitting_layer, 0, 0, S * R), line(fitting_layer, -S * R, 0, S * R, 0)};
  if (!code.empty()) out.push_back(text(fitting_layer, 0, S * R / 2, 2.5 * S, "M", code));
  if (!number.empty()) out.push_back(text(fitting_layer, 0, -S * R / 2, 2.5 * S, "M", number));
  return out;
}

TEST(CadSymbols, FittingSymbol) {
  draw_cases("Command7", "Command12",
             {
                 {"defaults", {}, {}, fitting(50, 4, "AW", "1")},
                 {"1/200, 10 mm", {{"Option1", 0}, {"Option2", 0}}, {}, fitting(200, 5, "AW", "1")},
                 {"1/30", {{"Option1", 3}}, {}, fitting(30, 4, "AW", "1")},
                 {"texts with spaces", {}, {{"Text3", "S D"}, {"Text4", "1 2"}}, fitting(50, 4, "S D", "1 2")},
                 {"empty number", {}, {{"Text4", ""}}, fitting(50, 4, "AW", "")},
                 {"empty code and number", {}, {{"Text3", ""}, {"Text4", ""}}, fitting(50, 4, "", "")},
             });
}

// The three symbols one after another in one drawing, each at its own point.
TEST(CadSymbols, OneAfterAnotherEachStartsAtThePrompt) {
  const Dialog& d = *find_dialog("frmK1");
  for (const auto release : {standin::Release::LT98, standin::Release::LT2000}) {
    SCOPED_TRACE(release == standin::Release::LT98 ? "LT98" : "LT2000");
    const bool lt98 = release == standin::Release::LT98;
    const Fields fields = fields_after(d, {{"Option4", 1}}, {});
    CadLink link(release, {500, 500});
    draw(d, lt98 ? "Command10" : "Command3", fields, link);
    draw(d, lt98 ? "Command11" : "Command4", fields, link);
    draw(d, lt98 ? "Command12" : "Command7", fields, link);
    std::vector<Want> all = bubble(50, 4, 0, -1, "X01");
    for (auto part : {level(50, "1FL"), fitting(50, 4, "AW", "1")}) all.insert(all.end(), part.begin(), part.end());
    expect_drawing(link.cad(), all, {500, 500}, true);
  }
}

// The texts as first written, with one line end after the script's text: LT 2000 takes all
// that follows as further text, so the circle never comes and the snaps stay off.
TEST(CadSymbols, Lt2000TextsEndedByOneLineEndSwallowWhatFollows) {
  CadLink link(standin::Release::LT2000, {0, 0});
  run(steps({activate, direct("Id ")}), link);
  link.pick_base();
  run(steps({activate, direct("-OSNAP OFF "), pause, script("TEXT J M @0,-200 150 0 X01\r"), pause,
             direct("CIRCLE @ 200 "), direct("-OSNAP END,MID,INT,CEN,NOD,INS,PER ")}),
      link);
  bool circle_drawn = false;
  for (const auto& e : link.cad().entities()) circle_drawn = circle_drawn || e.kind == standin::Entity::Kind::Circle;
  EXPECT_FALSE(circle_drawn);
  EXPECT_FALSE(link.cad().idle());
  EXPECT_EQ(link.cad().variable("OSMODE").value_or("?"), "0");
}

}  // namespace
}  // namespace zumora
