// The annotation symbols' six draw routines and the base-point button, step by step. LT 2000
// texts end with an empty line after them, so that its TEXT ends; LT 98's end after one.
#include <gtest/gtest.h>

#include "run_routine.h"
#include "shell/routine.h"

namespace zumora {
namespace {

using namespace test;

const std::string bubble_layer = "LAYER 表示|通　芯|通芯符号";
const std::string level_layer = "LAYER 表示|文字/記号|レベル表示/レベル記号";
const std::string fitting_layer = "LAYER 表示|文字/記号|キープラン記号";

const Click scale_200{"Option1", 0}, scale_100{"Option1", 1}, scale_30{"Option1", 3}, scale_10{"Option1", 5};
const Click circle_10mm{"Option2", 0};
const Click point_left{"Option3", 1}, point_right{"Option3", 2}, point_below{"Option3", 3};
const Click designated{"Option4", 1};

struct Case {
  const char* name;
  std::vector<Click> clicks;
  std::vector<Typed> typed;
  std::vector<std::string> commands;  // the element's command strings, in order
};

bool designated_in(const std::vector<Click>& clicks) {
  bool on = false;
  for (const Click& c : clicks)
    if (c.group == "Option4") on = c.index == 1;
  return on;
}

void check(const char* button, const std::vector<Case>& cases, StepList (*expected)(bool, const std::vector<std::string>&)) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(button) + " " + c.name);
    const StepList actual = run_routine("frmK1", button, c.clicks, c.typed);
    EXPECT_EQ(dump(actual), dump(expected(designated_in(c.clicks), c.commands)));
  }
}

// Grid-line bubble: the name by script, then the circle round the text's middle point.
StepList bubble_2000(bool l, const std::vector<std::string>& c) {
  return list({{activate, direct(osnap_off)}, layer(l, bubble_layer),
               {script(c[0]), pause, direct(c[1]), direct(osnap_back)}});
}
StepList bubble_98(bool l, const std::vector<std::string>& c) {
  return list({{activate, direct(osnap_off), pick}, layer(l, bubble_layer),
               {script(c[0]), pause, direct(c[1]), direct(osnap_back)}});
}

TEST(FrmK1, GridLineBubble2000) {
  check("Command3",
        {
            {"defaults: the point above the circle", {}, {}, {"TEXT J M @0,-200 150 0 X01\r\r", "CIRCLE @ 200 "}},
            {"designated layer", {designated}, {}, {"TEXT J M @0,-200 150 0 X01\r\r", "CIRCLE @ 200 "}},
            {"layer mode back to current", {designated, {"Option4", 0}}, {},
             {"TEXT J M @0,-200 150 0 X01\r\r", "CIRCLE @ 200 "}},
            {"point left of the circle", {point_left}, {}, {"TEXT J M @200,0 150 0 X01\r\r", "CIRCLE @ 200 "}},
            {"point right of it", {point_right}, {}, {"TEXT J M @-200,0 150 0 X01\r\r", "CIRCLE @ 200 "}},
            {"point below it", {point_below}, {}, {"TEXT J M @0,200 150 0 X01\r\r", "CIRCLE @ 200 "}},
            {"1/200 with the 10 mm circle", {scale_200, circle_10mm}, {},
             {"TEXT J M @0,-1000 600 0 X01\r\r", "CIRCLE @ 1000 "}},
            {"1/30", {scale_30}, {}, {"TEXT J M @0,-120 90 0 X01\r\r", "CIRCLE @ 120 "}},
            {"1/10, 10 mm, point left", {scale_10, circle_10mm, point_left}, {},
             {"TEXT J M @50,0 30 0 X01\r\r", "CIRCLE @ 50 "}},
            {"a name with spaces keeps them", {}, {{"Text1", " X 1 "}},
             {"TEXT J M @0,-200 150 0  X 1 \r\r", "CIRCLE @ 200 "}},
            {"an empty name: its empty line already ends TEXT", {}, {{"Text1", ""}},
             {"TEXT J M @0,-200 150 0 \r", "CIRCLE @ 200 "}},
            {"a name of one space is a text", {}, {{"Text1", " "}}, {"TEXT J M @0,-200 150 0  \r\r", "CIRCLE @ 200 "}},
            {"a double-byte name", {}, {{"Text1", "Ｙ１"}}, {"TEXT J M @0,-200 150 0 Ｙ１\r\r", "CIRCLE @ 200 "}},
        },
        bubble_2000);
}

TEST(FrmK1, GridLineBubble98) {
  check("Command10",
        {
            {"defaults", {}, {}, {"TEXT J M @0,-200 150 0 X01\r", "CIRCLE @ 200 "}},
            {"designated layer", {designated}, {}, {"TEXT J M @0,-200 150 0 X01\r", "CIRCLE @ 200 "}},
            {"point left", {point_left}, {}, {"TEXT J M @200,0 150 0 X01\r", "CIRCLE @ 200 "}},
            {"point right", {point_right}, {}, {"TEXT J M @-200,0 150 0 X01\r", "CIRCLE @ 200 "}},
            {"point below", {point_below}, {}, {"TEXT J M @0,200 150 0 X01\r", "CIRCLE @ 200 "}},
            {"1/200 with the 10 mm circle", {scale_200, circle_10mm}, {},
             {"TEXT J M @0,-1000 600 0 X01\r", "CIRCLE @ 1000 "}},
            {"1/30", {scale_30}, {}, {"TEXT J M @0,-120 90 0 X01\r", "CIRCLE @ 120 "}},
            {"a name with spaces", {}, {{"Text1", "X 01"}}, {"TEXT J M @0,-200 150 0 X 01\r", "CIRCLE @ 200 "}},
            {"an empty name", {}, {{"Text1", ""}}, {"TEXT J M @0,-200 150 0 \r", "CIRCLE @ 200 "}},
        },
        bubble_98);
}

// Level mark: one script with the three sides and the text; LT 2000 pauses before the snaps
// come back, LT 98 sends them with wait right after the script.
StepList level_2000(bool l, const std::vector<std::string>& c) {
  return list({{activate, direct(osnap_off)}, layer(l, level_layer), {script(c[0]), pause, direct(osnap_back)}});
}
StepList level_98(bool l, const std::vector<std::string>& c) {
  return list({{activate, direct(osnap_off), pick}, layer(l, level_layer), {script(c[0]), wait(osnap_back)}});
}

const std::string mark_50 =
    "LINE @0,0 @-75,129.9038105   @0,0 @150,0   @0,0 @-75,-129.9038105  TEXT J ML @75,129.9038105 125 0  ";
const std::string mark_200 =
    "LINE @0,0 @-300,519.615242   @0,0 @600,0   @0,0 @-300,-519.615242  TEXT J ML @300,519.615242 500 0  ";
const std::string mark_30 =
    "LINE @0,0 @-45,77.9422863   @0,0 @90,0   @0,0 @-45,-77.9422863  TEXT J ML @45,77.9422863 75 0  ";
const std::string mark_100 =
    "LINE @0,0 @-150,259.807621   @0,0 @300,0   @0,0 @-150,-259.807621  TEXT J ML @150,259.807621 250 0  ";

TEST(FrmK1, LevelMark2000) {
  check("Command4",
        {
            {"defaults", {}, {}, {mark_50 + "1FL\r\r"}},
            {"designated layer", {designated}, {}, {mark_50 + "1FL\r\r"}},
            {"1/200: the upper side 519.615242 above the apex", {scale_200}, {}, {mark_200 + "1FL\r\r"}},
            {"the circle size does not matter", {scale_200, circle_10mm, point_left}, {}, {mark_200 + "1FL\r\r"}},
            {"1/30", {scale_30}, {}, {mark_30 + "1FL\r\r"}},
            {"1/100", {scale_100}, {}, {mark_100 + "1FL\r\r"}},
            {"a level with spaces", {}, {{"Text2", "2FL +300"}}, {mark_50 + "2FL +300\r\r"}},
            // The string is the second space and nothing: still a text, still a further line.
            {"an empty level", {}, {{"Text2", ""}}, {mark_50 + "\r\r"}},
        },
        level_2000);
}

TEST(FrmK1, LevelMark98) {
  check("Command11",
        {
            {"defaults", {}, {}, {mark_50 + "1FL\r"}},
            {"designated layer", {designated}, {}, {mark_50 + "1FL\r"}},
            {"1/200", {scale_200}, {}, {mark_200 + "1FL\r"}},
            {"1/30", {scale_30}, {}, {mark_30 + "1FL\r"}},
            {"a level with spaces", {}, {{"Text2", "GL - 50"}}, {mark_50 + "GL - 50\r"}},
            {"an empty level", {}, {{"Text2", ""}}, {mark_50 + "\r"}},
        },
        level_98);
}

// Fitting symbol: code, number, diameter and circle, all direct; LT 98 pauses before the circle.
StepList fitting_2000(bool l, const std::vector<std::string>& c) {
  return list({{activate, direct(osnap_off)}, layer(l, fitting_layer),
               {direct(c[0]), direct(c[1]), direct(c[2]), direct(c[3]), direct(osnap_back)}});
}
StepList fitting_98(bool l, const std::vector<std::string>& c) {
  return list({{activate, direct(osnap_off), pick}, layer(l, fitting_layer),
               {direct(c[0]), direct(c[1]), direct(c[2]), pause, direct(c[3]), direct(osnap_back)}});
}

TEST(FrmK1, FittingSymbol2000) {
  check("Command7",
        {
            {"defaults", {}, {},
             {"TEXT J M @0,100 125 0 AW\r\r", "TEXT J M @0,-200 125 0 1\r\r", "LINE @-200,100 @400,0  ",
              "CIRCLE @-200,0 200 "}},
            {"designated layer", {designated}, {},
             {"TEXT J M @0,100 125 0 AW\r\r", "TEXT J M @0,-200 125 0 1\r\r", "LINE @-200,100 @400,0  ",
              "CIRCLE @-200,0 200 "}},
            {"1/200 with the 10 mm circle", {scale_200, circle_10mm}, {},
             {"TEXT J M @0,500 500 0 AW\r\r", "TEXT J M @0,-1000 500 0 1\r\r", "LINE @-1000,500 @2000,0  ",
              "CIRCLE @-1000,0 1000 "}},
            {"1/30", {scale_30}, {},
             {"TEXT J M @0,60 75 0 AW\r\r", "TEXT J M @0,-120 75 0 1\r\r", "LINE @-120,60 @240,0  ",
              "CIRCLE @-120,0 120 "}},
            {"texts with spaces", {}, {{"Text3", "S D"}, {"Text4", "1 2"}},
             {"TEXT J M @0,100 125 0 S D\r\r", "TEXT J M @0,-200 125 0 1 2\r\r", "LINE @-200,100 @400,0  ",
              "CIRCLE @-200,0 200 "}},
            {"empty code and number: one line end each", {}, {{"Text3", ""}, {"Text4", ""}},
             {"TEXT J M @0,100 125 0 \r", "TEXT J M @0,-200 125 0 \r", "LINE @-200,100 @400,0  ",
              "CIRCLE @-200,0 200 "}},
        },
        fitting_2000);
}

TEST(FrmK1, FittingSymbol98) {
  check("Command12",
        {
            {"defaults", {}, {},
             {"TEXT J M @0,100 125 0 AW\r", "TEXT J M @0,-200 125 0 1\r", "LINE @-200,100 @400,0  ",
              "CIRCLE @-200,0 200 "}},
            {"designated layer", {designated}, {},
             {"TEXT J M @0,100 125 0 AW\r", "TEXT J M @0,-200 125 0 1\r", "LINE @-200,100 @400,0  ",
              "CIRCLE @-200,0 200 "}},
            {"1/200 with the 10 mm circle", {scale_200, circle_10mm}, {},
             {"TEXT J M @0,500 500 0 AW\r", "TEXT J M @0,-1000 500 0 1\r", "LINE @-1000,500 @2000,0  ",
              "CIRCLE @-1000,0 1000 "}},
            {"1/30", {scale_30}, {},
             {"TEXT J M @0,60 75 0 AW\r", "TEXT J M @0,-120 75 0 1\r", "LINE @-120,60 @240,0  ",
              "CIRCLE @-120,0 120 "}},
            {"empty code and number", {}, {{"Text3", ""}, {"Text4", ""}},
             {"TEXT J M @0,100 125 0 \r", "TEXT J M @0,-200 125 0 \r", "LINE @-200,100 @400,0  ",
              "CIRCLE @-200,0 200 "}},
        },
        fitting_98);
}

TEST(FrmK1, BasePoint2000IsTheSimpleVariant) {
  EXPECT_EQ(dump(run_routine("frmK1", "Command9", {designated, scale_200}, {})),
            dump(list({{activate, direct("Id ")}})));
}

// The scale and radius boxes are numeric reads: whatever they hold, nothing stops.
TEST(FrmK1, HiddenBoxesReadAsTheirKindsSay) {
  // The scale and the radius are numeric reads: what is no number stops the routine, and read
  // leniently (zumora-cli --lenient) counts as 0.
  EXPECT_EQ(dump(run_routine("frmK1", "Command7", {}, {{"Text5", "abc"}})),
            dump(list({{activate}}, "Text5 の「abc」は数値として読めません。")));
  {
    const LenientNumberReading lenient;
    EXPECT_EQ(run_routine("frmK1", "Command7", {}, {{"Text5", "abc"}, {"Text6", ""}}).steps.at(3),
              direct("TEXT J M @0,0 0 0 AW\r\r"));
  }
  // The direction boxes are text reads: anything but a number stops before the first command.
  const StepList stopped = run_routine("frmK1", "Command3", {}, {{"Text7", "x"}});
  EXPECT_EQ(dump(stopped), dump(list({{activate}}, "Text7 の「x」は数値として読めません。")));
}

}  // namespace
}  // namespace zumora
