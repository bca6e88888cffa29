// Geometry of the drawing commands: UCS-relative input, arcs, circles, texts, layers, snaps.
#include <gtest/gtest.h>

#include <cmath>

#include "test_support.h"

namespace cadline::test {
namespace {

// Used only to turn degrees into radians in rot.
constexpr double kPi = 3.14159265358979323846;

// Turns p counter-clockwise about the origin by deg degrees; for example, rot({100, 0}, 30) is
// about (86.6025, 50).
Point rot(Point p, double deg) {
  double r = deg * kPi / 180;
  return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}

// Both coordinates must be within 1e-9 of the expected point.
void expect_point(Point actual, Point expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

struct UcsCase {
  const char* name;
  const char* ucs;     // typed before the line
  double angle;        // the UCS rotation that should result
};

class UcsRelative : public ::testing::TestWithParam<UcsCase> {};

// In UCS terms the line runs 10,0 to 110,0, then @20<90 goes to 110,20. Every world end must be
// that point turned by the case's angle about the origin.
TEST_P(UcsRelative, AbsoluteAndRelativePointsTurnWithTheUcs) {
  Cad cad;
  cad.type(GetParam().ucs);
  cad.type("LINE 10,0 @100,0 @20<90  ");
  auto lines = of_kind(cad, Entity::Kind::Line);
  ASSERT_EQ(lines.size(), 2u);
  double a = GetParam().angle;
  expect_point(lines[0].a, rot({10, 0}, a));
  expect_point(lines[0].b, rot({110, 0}, a));
  expect_point(lines[1].b, rot({110, 20}, a));
  EXPECT_EQ(cad.variable("LASTPOINT"), "110.0000,20.0000,0.0000") << "LASTPOINT reads in the current UCS";
}

// ZAddsUp shows that each Z turn is added to the current one (30 + 60 = 90). In PreviousGoesBack,
// 30 + 15 = 45, and P returns to 30. EmptyIsWorld ends UCS with an empty input, which restores the
// world.
INSTANTIATE_TEST_SUITE_P(Cases, UcsRelative,
                         ::testing::Values(UcsCase{"World", "", 0}, UcsCase{"Z30", "UCS Z 30 ", 30},
                                           UcsCase{"ZNegative", "UCS Z -22.5 ", -22.5},
                                           UcsCase{"ZAddsUp", "UCS Z 30 UCS Z 60 ", 90},
                                           UcsCase{"WorldRestores", "UCS Z 30 _UCS W ", 0},
                                           UcsCase{"EmptyIsWorld", "UCS Z 30 UCS  ", 0},
                                           UcsCase{"PreviousGoesBack", "UCS Z 30 UCS Z 15 UCS P ", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pick answers ID and sets the last point in world terms. @ starts the line there, and @100,0
// is turned by 30 degrees about that point, not about the origin.
TEST(Ucs, RelativeOffsetFromAPickedBasePointTurnsAboutIt) {
  Cad cad;
  cad.type("UCS Z 30 ID ");
  cad.pick({1000, 500});
  cad.type("LINE @ @100,0  ");
  ASSERT_EQ(cad.entities().size(), 1u);
  expect_point(cad.entities()[0].a, {1000, 500});
  Point offset = rot({100, 0}, 30);
  expect_point(cad.entities()[0].b, {1000 + offset.x, 500 + offset.y});
}

// A long session does not keep every UCS it went through: _P goes back over the last ten.
TEST(Ucs, PreviousGoesBackOverTheLastTenOnly) {
  // After twelve turns of 1 degree only the last ten earlier UCSs, 2 to 11 degrees, are kept, so
  // ten P steps reach 2 degrees without a message. The eleventh finds none left, and the line is
  // drawn at 2 degrees.
  Cad cad;
  for (int i = 0; i < 12; ++i) cad.type("UCS Z 1 ");  // 1, 2, ... 12 degrees
  for (int i = 0; i < 10; ++i) cad.type("UCS P ");
  EXPECT_EQ(cad.history().find("前の UCS はありません."), std::string::npos);
  cad.type("UCS P LINE 0,0 100,0  ");
  EXPECT_NE(cad.history().find("前の UCS はありません."), std::string::npos);
  ASSERT_EQ(cad.entities().size(), 1u);
  expect_point(cad.entities()[0].b, rot({100, 0}, 2));
}

// Entities handed over leave the drawing; the drawing goes on as it was (layer, last point,
// handles never reused).
TEST(Drawing, TakenEntitiesLeaveTheDrawingWhichGoesOn) {
  // Two spaces end the layer command before LINE, so both entities go on WALL and the circle
  // centre 50,50 is the last point.
  Cad cad;
  cad.type("-LAYER M WALL  LINE 0,0 100,0  CIRCLE 50,50 10 ");
  std::vector<Entity> taken = cad.take_entities();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_TRUE(cad.entities().empty());
  cad.type("LINE @ @0,100  ");
  ASSERT_EQ(cad.entities().size(), 1u);
  const Entity& line = cad.entities()[0];
  EXPECT_EQ(line.layer, "WALL");
  expect_point(line.a, {50, 50});  // the circle's centre, the last point before
  // Handles keep rising after a take, so the new line's handle is above that of the circle taken.
  EXPECT_GT(line.handle, taken[1].handle);
}

// After UCS Z 90 the ID report is in UCS terms, 10,0. Back in the world UCS, @ reports the same
// point as world 0,10, because UCS 10,0 turned by 90 degrees is 0,10.
TEST(Ucs, IdReportsTheCurrentUcs) {
  Cad cad;
  cad.type("UCS Z 90 ID 10,0 ");
  EXPECT_EQ(last_line(cad), "X = 10.0000     Y = 0.0000     Z = 0.0000");
  cad.type("UCS W ID @ ");
  EXPECT_EQ(last_line(cad), "X = 0.0000     Y = 10.0000     Z = 0.0000");
}

// Angles are in degrees from the centre, and each arc runs counter-clockwise from start_deg to
// end_deg.
struct ArcCase {
  const char* name;
  const char* typed;
  Point center;
  double radius, start_deg, end_deg;
};

class ArcDirection : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ArcDirection, RunsCounterClockwiseFromStartToEnd) {
  Cad cad;
  cad.type(GetParam().typed);
  auto arcs = of_kind(cad, Entity::Kind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  expect_point(arcs[0].center, GetParam().center);
  EXPECT_NEAR(arcs[0].radius, GetParam().radius, 1e-9);
  EXPECT_NEAR(arcs[0].start_deg, GetParam().start_deg, 1e-9);
  EXPECT_NEAR(arcs[0].end_deg, GetParam().end_deg, 1e-9);
  EXPECT_TRUE(cad.idle());
}

// NegativeRadiusMajorArc puts the centre at 100,100 and sweeps 270 degrees, from 270 round to 180.
// ThreePointsClockwiseOrder gives its points in the other order yet is stored as 0 to 180, so the
// stored arc still runs counter-clockwise. In SwingOfACasement, @800,-800 from the line's end
// -400,1100 starts the arc at 400,300, and R 800 puts the centre at -400,300.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArcDirection,
    ::testing::Values(ArcCase{"QuarterLeftTurn", "ARC 100,0 E 0,100 R 100 ", {0, 0}, 100, 0, 90},
                      ArcCase{"QuarterOtherWay", "ARC 0,100 E 100,0 R 100 ", {100, 100}, 100, 180, 270},
                      ArcCase{"NegativeRadiusMajorArc", "ARC 100,0 E 0,100 R -100 ", {100, 100}, 100, 270, 180},
                      ArcCase{"HalfCircleBelow", "ARC 0,0 E 100,0 R 50 ", {50, 0}, 50, 180, 0},
                      ArcCase{"CentreGiven", "ARC 10,0 E 0,10 0,0 ", {0, 0}, 10, 0, 90},
                      ArcCase{"IncludedAngle", "ARC 10,0 E -10,0 A 180 ", {0, 0}, 10, 0, 180},
                      ArcCase{"ThreePoints", "ARC 100,0 0,100 -100,0 ", {0, 0}, 100, 0, 180},
                      ArcCase{"ThreePointsClockwiseOrder", "ARC -100,0 0,100 100,0 ", {0, 0}, 100, 0, 180},
                      ArcCase{"CentreStartEnd", "ARC C 0,0 10,0 0,-10 ", {0, 0}, 10, 0, 270},
                      ArcCase{"SwingOfACasement", "ID 0,0 LINE @-400,300 @0,800  ARC @800,-800 E @-800,800 R 800 ",
                              {-400, 300}, 800, 0, 90}),
    [](const auto& info) { return std::string(info.param.name); });

// Angles are stored in world terms: the UCS turn of 90 degrees is added, so 0 to 90 becomes 90 to
// 180.
TEST(Arc, InUcsTheWorldAnglesTurnToo) {
  Cad cad;
  cad.type("UCS Z 90 ARC 100,0 E 0,100 R 100 ");
  auto arcs = of_kind(cad, Entity::Kind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].start_deg, 90, 1e-9);
  EXPECT_NEAR(arcs[0].end_deg, 180, 1e-9);
}

struct RefusedCase {
  const char* name;
  const char* typed;
};

class RefusedShape : public ::testing::TestWithParam<RefusedCase> {};

// A shape that cannot be built draws nothing and ends its command with a message rather than
// asking again.
TEST_P(RefusedShape, DrawsNothingAndEndsTheCommand) {
  Cad cad;
  cad.type(GetParam().typed);
  EXPECT_TRUE(cad.entities().empty());
  EXPECT_TRUE(cad.idle());
  EXPECT_FALSE(ends_with(last_line(cad), ":"));
  cad.type("_UCS W LINE 0,0 1,0  ");  // what a stream sends next still works
  EXPECT_EQ(cad.entities().size(), 1u);
}

// ArcRadiusTooShort asks for a radius of 10 between points 100 apart, a chord longer than the
// diameter of 20.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedShape,
                         ::testing::Values(RefusedCase{"ArcRadiusZero", "ARC 0,0 E 10,0 R 0 "},
                                           RefusedCase{"ArcStartIsEnd", "ARC @0,0 E @0,0 R 10 "},
                                           RefusedCase{"ArcOfZeroWidth", "ARC @0,0 E @0,0 R 0 "},
                                           RefusedCase{"ArcRadiusTooShort", "ARC 0,0 E 100,0 R 10 "},
                                           RefusedCase{"ArcCentreOnStart", "ARC 0,0 E 10,0 0,0 "},
                                           RefusedCase{"CircleRadiusZero", "CIRCLE 5,5 0 "},
                                           RefusedCase{"CircleDiameterZero", "CIRCLE 5,5 D 0 "},
                                           RefusedCase{"CircleNegative", "CIRCLE 5,5 -3 "}),
                         [](const auto& info) { return std::string(info.param.name); });

// D 20 gives a radius of 10. The last circle's centre, 30,10, becomes the last point, so LINE @
// starts there.
TEST(Circle, CentreRadiusAndDiameterAndTheCentreBecomesTheLastPoint) {
  Cad cad;
  cad.type("CIRCLE 10,10 5 CIRCLE 30,10 D 20 LINE @ @5,0  ");
  auto circles = of_kind(cad, Entity::Kind::Circle);
  ASSERT_EQ(circles.size(), 2u);
  expect_point(circles[0].center, {10, 10});
  EXPECT_DOUBLE_EQ(circles[0].radius, 5);
  EXPECT_DOUBLE_EQ(circles[1].radius, 10);
  expect_point(of_kind(cad, Entity::Kind::Line)[0].a, {30, 10});
}

// With Release::LT98 the carriage return after the string ends TEXT at once.
TEST(Text, Lt98EndsAfterOneLine) {
  Cad cad(Release::LT98);
  cad.type("TEXT J M 0,-200 150 0 X01\r");
  EXPECT_TRUE(cad.idle());
  auto texts = of_kind(cad, Entity::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "X01");
  EXPECT_EQ(texts[0].justify, "M");
  EXPECT_DOUBLE_EQ(texts[0].height, 150);
  expect_point(texts[0].insert, {0, -200});
}

// The next line of text goes below the first: at height 10 it is placed at 0,-15. LASTPOINT stays
// at the first insertion point 0,0.
TEST(Text, Lt2000AsksForFurtherLinesUntilAnEmptyOne) {
  Cad cad(Release::LT2000);
  cad.type("TEXT J M 0,100 125 0 AW\r");
  EXPECT_EQ(cad.command_line(), "文字列を入力:");
  cad.type("\r");
  EXPECT_TRUE(cad.idle());
  cad.type("TEXT 0,0 10 0 AB\rCD\r\r");
  auto texts = of_kind(cad, Entity::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2].text, "CD");
  expect_point(texts[2].insert, {0, -15});
  EXPECT_EQ(cad.variable("LASTPOINT"), "0.0000,0.0000,0.0000") << "the next line is no point entered";
}

// In both releases the text's insertion point @0,100 becomes the last point, so LINE @ starts at
// 0,100.
TEST(Text, TheSameStreamInBothReleases) {
  // LT 2000 streams end their texts with two carriage returns, LT 98 streams with one.
  for (auto [release, end] : {std::pair{Release::LT98, "\r"}, std::pair{Release::LT2000, "\r\r"}}) {
    Cad cad(release);
    cad.type(std::string("TEXT J M @0,100 125 0 AW") + end + "LINE @ @1,0  ");
    EXPECT_EQ(of_kind(cad, Entity::Kind::Text).size(), 1u);
    ASSERT_EQ(of_kind(cad, Entity::Kind::Line).size(), 1u);
    expect_point(of_kind(cad, Entity::Kind::Line)[0].a, {0, 100});
  }
}

// The space after the rotation 0 ends that input. The second space starts the string, and later
// spaces stay in it.
TEST(Text, SpacesBelongToTheStringAndOnlyTheLineEndEndsIt) {
  Cad cad(Release::LT98);
  cad.type("TEXT J ML 0,0 125 0  1 FL\r");
  auto texts = of_kind(cad, Entity::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, " 1 FL");
  EXPECT_EQ(texts[0].justify, "ML");
}

// The second TEXT shows the previous height 10 as the default, and it is replaced by 20. A
// rotation of 15 typed in a UCS turned by 30 is stored as 45 in world terms.
TEST(Text, AlwaysAsksForTheHeightAndTurnsWithTheUcs) {
  Cad cad;
  cad.type("TEXT 0,0 10 0 A\rUCS Z 30 TEXT 5,5 ");
  EXPECT_EQ(cad.command_line(), "高さを指定 <10.0000>:");
  cad.type("20 15 B\r");
  auto texts = of_kind(cad, Entity::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NEAR(texts[1].rotation_deg, 45, 1e-9);
  EXPECT_DOUBLE_EQ(texts[1].height, 20);
}

// After the message the justification prompt is asked again, so BL answers it and the rest of the
// stream fills the text.
TEST(Text, AnUnknownJustificationIsAskedAgain) {
  Cad cad;
  cad.type("TEXT J XX ");
  EXPECT_EQ(last_line(cad), "無効です.");
  cad.type("BL 1,2 3 0 T\r");
  auto texts = of_kind(cad, Entity::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].justify, "BL");
}

// Choosing a layer from the menu cancels the waiting LINE. Choosing the same name again makes no
// second layer, and layer "0" is always listed first.
TEST(Layers, MenuCancelsTheWaitingLineAndMakesTheLayerCurrent) {
  Cad cad;
  cad.type("LINE 0,0 ");
  cad.menu_layer("建具断面線");
  EXPECT_TRUE(cad.idle());
  EXPECT_NE(cad.history().find("*ｷｬﾝｾﾙ*"), std::string::npos);
  EXPECT_EQ(cad.current_layer(), "建具断面線");
  cad.menu_layer("建具断面線");
  EXPECT_EQ(cad.layers(), (std::vector<std::string>{"0", "建具断面線"}));
  cad.type("LINE @ @0,-180  ");
  ASSERT_EQ(cad.entities().size(), 1u);
  EXPECT_EQ(cad.entities()[0].layer, "建具断面線");
  EXPECT_EQ(cad.variable("CLAYER"), "建具断面線");
}

// N makes B2 and C3 together, C 1 B2 sets only B2's colour, and S NOPE leaves A1 current. Entry 2
// of the layer table is B2, because "0" and A1 come before it.
TEST(Layers, CommandLineSetMakeNewAndColour) {
  Cad cad;
  cad.type("-LAYER M A1  LINE 0,0 1,0  ");
  EXPECT_EQ(cad.entities().back().layer, "A1");
  cad.type("-LAYER N B2,C3 C 1 B2 S NOPE  ");
  EXPECT_EQ(cad.current_layer(), "A1") << "an unknown layer is not set";
  EXPECT_EQ(cad.layers(), (std::vector<std::string>{"0", "A1", "B2", "C3"}));
  EXPECT_EQ(cad.layer_table()[2].color, 1);
  cad.type("_-layer _s b2  ");
  EXPECT_EQ(cad.current_layer(), "B2") << "layer names compare without case";
}

// Layers are found through an index by name kept as layers are made: a layer made after
// others were looked up is found in any case, and a double-byte character's trail byte (here
// 0x61 "a" and 0x41 "A") is never folded, so those names stay two layers.
std::string upper_ascii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Each step makes Lay<i> and then sets made[i / 2] typed in upper case. i = 0 sets the layer just
// made, and i = 3 sets Lay1. current_layer must give back the stored spelling.
TEST(Layers, EveryLayerMadeIsFoundInAnyCaseAndTrailBytesKeepTheirCase) {
  Cad cad;
  std::vector<std::string> made = {"0"};
  for (int i = 0; i < 40; ++i) {
    made.push_back("Lay" + std::to_string(i));
    cad.type("-LAYER M " + made.back() + "  ");
    cad.type("-LAYER S " + upper_ascii(made[static_cast<std::size_t>(i) / 2]) + "  ");
    EXPECT_EQ(cad.current_layer(), made[static_cast<std::size_t>(i) / 2]);
  }
  // Two names that differ only in the case of their trail byte must stay two layers.
  const std::string lower_trail = "\x83\x61x", upper_trail = "\x83\x41x";
  cad.type("-LAYER M " + lower_trail + "  -LAYER M " + upper_trail + "  ");
  made.push_back(lower_trail);
  made.push_back(upper_trail);
  EXPECT_EQ(cad.layers(), made);
  // The final x typed as X still folds, so this matches the lower-trail name.
  cad.type("-LAYER S \x83\x61X  LINE 0,0 1,0  ");
  EXPECT_EQ(cad.current_layer(), lower_trail);
  EXPECT_EQ(cad.entities().back().layer, lower_trail);
  cad.type("-LAYER C 3 lay39  ");
  // Entry 40 is Lay39, since entry 0 is "0"; lay39 in lower case still finds it.
  EXPECT_EQ(cad.layer_table()[40].color, 3);
  EXPECT_EQ(cad.layers().size(), made.size()) << "no layer made twice";
}

// A prompt with a current value is kept by its command and made again only when the value
// changed: a transparent -LAYER inside a waiting one changes the current layer, and the
// waiting prompt, shown again, names the new one.
TEST(Layers, AWaitingPromptShowsTheCurrentLayerAsItIsNow) {
  // The default in angle brackets is the current layer, and it is shown again after each
  // transparent change. The history line at index 2 keeps the set prompt as first shown, <0>.
  Cad cad;
  cad.type("-LAYER S ");
  EXPECT_EQ(cad.command_line(), "現在層にする画層名を入力 <0>:");
  cad.type("'-LAYER M A1  ");
  EXPECT_EQ(cad.current_layer(), "A1");
  EXPECT_EQ(cad.command_line(), "現在層にする画層名を入力 <A1>:");
  cad.type("\x1b-LAYER C 3 ");
  EXPECT_EQ(cad.command_line(), "色 3 を割り当てる画層名のリストを入力 <A1>:");
  cad.type("'-LAYER M B2  ");
  EXPECT_EQ(cad.command_line(), "色 3 を割り当てる画層名のリストを入力 <B2>:");
  cad.type("\x1b-OSNAP END ");
  cad.type("-OSNAP ");
  EXPECT_EQ(cad.command_line(), "オブジェクト スナップ モードのリストを入力 <END>:");
  cad.type("'-OSNAP MID,INT ");
  EXPECT_EQ(cad.command_line(), "オブジェクト スナップ モードのリストを入力 <MID,INT>:");
  const auto lines = lines_of(cad.history());
  EXPECT_EQ(lines.at(2), "現在層にする画層名を入力 <0>: '-LAYER") << "the history keeps each prompt as it was shown";
}

// The seven modes together give 239, OFF gives 0, and END plus MID give 3. An unknown mode leaves
// the prompt waiting, so "_endp,_mid" answers that same prompt, with underscore prefixes and a
// longer spelling accepted.
TEST(Osnap, KeepsTheRunningModesInOsmode) {
  Cad cad;
  cad.type("-OSNAP END,MID,INT,CEN,NOD,INS,PER ");
  EXPECT_EQ(cad.variable("OSMODE"), "239");
  cad.type("-OSNAP OFF ");
  EXPECT_EQ(cad.variable("OSMODE"), "0");
  cad.type("-OSNAP XYZ ");
  EXPECT_FALSE(cad.idle()) << "an unknown mode is asked again";
  cad.type("_endp,_mid ");
  EXPECT_EQ(cad.variable("OSMODE"), "3");
}

}  // namespace
}  // namespace cadline::test
