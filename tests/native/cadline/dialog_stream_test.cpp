// Command streams as the drawing dialogs send them, checked against the geometry they mean.
#include <gtest/gtest.h>

#include <cmath>

#include "test_support.h"

namespace cadline::test {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Seg {
  double x1, y1, x2, y2;
};

// Lines relative to a base point and turned by an angle, as the element frame describes them.
void expect_lines(const Cad& cad, Point base, double angle, const std::vector<Seg>& expected) {
  auto lines = of_kind(cad, Entity::Kind::Line);
  ASSERT_EQ(lines.size(), expected.size());
  double c = std::cos(angle * kPi / 180), s = std::sin(angle * kPi / 180);
  auto world = [&](double x, double y) { return Point{base.x + x * c - y * s, base.y + x * s + y * c}; };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    Point a = world(expected[i].x1, expected[i].y1), b = world(expected[i].x2, expected[i].y2);
    EXPECT_NEAR(lines[i].a.x, a.x, 1e-6);
    EXPECT_NEAR(lines[i].a.y, a.y, 1e-6);
    EXPECT_NEAR(lines[i].b.x, b.x, 1e-6);
    EXPECT_NEAR(lines[i].b.y, b.y, 1e-6);
  }
}

// The LT 98 flow of the 1/100 sliding window with its defaults (W 1800, D 180).
class SlidingWindowLt98 : public ::testing::TestWithParam<int> {};

TEST_P(SlidingWindowLt98, DrawsTheWindowAtThePickedPointAndAngle) {
  int angle = GetParam();
  Cad cad(Release::LT98);
  cad.type("-OSNAP OFF ");
  cad.type("UCS Z " + std::to_string(angle) + " ");
  cad.type("'_Id\r");  // the control's point pick, then its LASTPOINT read
  cad.pick({1000, 500});
  cad.type("'_Setvar\rLASTPOINT\r");
  cad.type("\r");
  for (const char* command : {"LINE @0,0 @0,-180   ", "@1800,180 @0,-180  ",
                              "LINE @-1800,180 @1800,0   @0,-180 @-1800,0  ",
                              "LINE @0,110 @950,0   @-100,-40 @950,0  ", "LINE @-900,230 @0,-420  _UCS W ",
                              "-OSNAP END,MID,INT,CEN,NOD,INS,PER "})
    cad.type(command);
  expect_lines(cad, {1000, 500}, angle,
               {{0, 0, 0, -180}, {1800, 0, 1800, -180}, {0, 0, 1800, 0}, {1800, -180, 0, -180},
                {0, -70, 950, -70}, {850, -110, 1800, -110}, {900, 120, 900, -300}});
  EXPECT_TRUE(cad.idle());
  EXPECT_EQ(cad.variable("OSMODE"), "239");
  cad.type("ID 0,0 ");
  EXPECT_EQ(last_line(cad), "X = 0.0000     Y = 0.0000     Z = 0.0000") << "the world UCS is back";
}

INSTANTIATE_TEST_SUITE_P(Angles, SlidingWindowLt98, ::testing::Values(0, 30, -90),
                         [](const auto& info) { return info.param < 0 ? "Minus" + std::to_string(-info.param) : std::to_string(info.param); });

// The LT 2000 flow of the same window: base point button, then the draw button with its mix
// of script and direct deliveries and layer steps (layer mode 1). Direct commands that leave
// LINE waiting are cancelled by the two escapes of the next script or by the layer menu.
TEST(SlidingWindowLt2000, DrawsTheSameWindowWithEachGroupOnItsLayer) {
  Disk disk;
  Cad cad(Release::LT2000, disk.access());
  auto by_script = [&](const std::string& text) {
    disk.files["C:\\TEMP\\OrvessaCtl.scr"] = "_filedia 1\r\n" + text + "\r\n";
    cad.type("\x1b\x1b" "filedia 0\r_script\r\"C:\\TEMP\\OrvessaCtl.scr\"\r");
  };
  by_script("UCS Z 30");  // base point button
  cad.type("Id ");
  ASSERT_TRUE(cad.wants_point());
  cad.pick({1000, 500});

  by_script("-OSNAP OFF ");  // draw button
  cad.menu_layer("建具断面線");
  by_script("LINE @ @0,-180 ");
  cad.type("LINE @1800,180 @0,-180 ");
  cad.menu_layer("建具外形線");
  by_script("LINE @-1800,180 @1800,0 ");
  by_script("LINE @0,-180 @-1800,0 ");
  cad.menu_layer("建具断面線");
  cad.type("LINE @0,110 @950,0 ");
  by_script("LINE @-100,-40 @950,0 ");
  cad.menu_layer("建具矢印");
  cad.type("LINE @-900,230 @0,-420  _UCS W ");
  cad.type("-OSNAP END,MID,INT,CEN,NOD,INS,PER ");

  expect_lines(cad, {1000, 500}, 30,
               {{0, 0, 0, -180}, {1800, 0, 1800, -180}, {0, 0, 1800, 0}, {1800, -180, 0, -180},
                {0, -70, 950, -70}, {850, -110, 1800, -110}, {900, 120, 900, -300}});
  std::vector<std::string> layers;
  for (const auto& e : cad.entities()) layers.push_back(e.layer);
  EXPECT_EQ(layers, (std::vector<std::string>{"建具断面線", "建具断面線", "建具外形線", "建具外形線", "建具断面線",
                                              "建具断面線", "建具矢印"}));
  EXPECT_TRUE(cad.idle());
  EXPECT_EQ(cad.variable("OSMODE"), "239");
  EXPECT_EQ(cad.variable("FILEDIA"), "1");
  cad.type("ID 0,0 ");
  EXPECT_EQ(last_line(cad), "X = 0.0000     Y = 0.0000     Z = 0.0000") << "the world UCS is back";
}

// The three annotation symbols of the scale 1/50 (S 50, R 4) in both releases.

class FittingSymbol : public ::testing::TestWithParam<Release> {};

TEST_P(FittingSymbol, TextsLineAndCircleChainThroughTheLastPoint) {
  Release r = GetParam();
  const char* end = r == Release::LT2000 ? "\r\r" : "\r";
  Cad cad(r);
  cad.type("-OSNAP OFF ID 300,400 ");
  cad.type(std::string("TEXT J M @0,100 125 0 AW") + end);
  cad.type(std::string("TEXT J M @0,-200 125 0 1") + end);
  cad.type("LINE @-200,100 @400,0  ");
  cad.type("CIRCLE @-200,0 200 ");
  cad.type("-OSNAP END,MID,INT,CEN,NOD,INS,PER ");
  auto texts = of_kind(cad, Entity::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_DOUBLE_EQ(texts[0].insert.y, 500);
  EXPECT_DOUBLE_EQ(texts[1].insert.y, 300);
  expect_lines(cad, {300, 400}, 0, {{-200, 0, 200, 0}});
  auto circles = of_kind(cad, Entity::Kind::Circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_DOUBLE_EQ(circles[0].center.x, 300);
  EXPECT_DOUBLE_EQ(circles[0].center.y, 400);
  EXPECT_TRUE(cad.idle());
}

INSTANTIATE_TEST_SUITE_P(Releases, FittingSymbol, ::testing::Values(Release::LT98, Release::LT2000),
                         [](const auto& info) { return info.param == Release::LT98 ? std::string("LT98") : std::string("LT2000"); });

class ScriptedSymbols : public ::testing::TestWithParam<Release> {};

TEST_P(ScriptedSymbols, GridBubbleAndLevelMarkSentByScript) {
  Disk disk;
  Cad cad(GetParam(), disk.access());
  // LT 2000's TEXT takes further lines until an empty one, so its scripts end the text with one.
  const std::string text_end = GetParam() == Release::LT2000 ? "\r\n\r\n" : "\r\n";
  auto by_script = [&](const std::string& text) {
    disk.files["C:\\TEMP\\OrvessaCtl.scr"] = "_filedia 1\r\n" + text + text_end;
    cad.type("\x1b\x1b" "filedia 0\r_script\r\"C:\\TEMP\\OrvessaCtl.scr\"\r");
  };
  cad.type("-OSNAP OFF ID 0,0 ");
  by_script("TEXT J M @0,-200 150 0 X01");
  cad.type("CIRCLE @ 200 ");
  cad.type("ID 1000,0 ");
  by_script("LINE @0,0 @-75,129.9038105   @0,0 @150,0   @0,0 @-75,-129.9038105  TEXT J ML @75,129.9038105 125 0  1FL");
  cad.type("-OSNAP END,MID,INT,CEN,NOD,INS,PER ");

  auto circles = of_kind(cad, Entity::Kind::Circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_DOUBLE_EQ(circles[0].center.y, -200);
  EXPECT_DOUBLE_EQ(circles[0].radius, 200);
  expect_lines(cad, {1000, 0}, 0,
               {{0, 0, -75, 129.9038105}, {-75, 129.9038105, 75, 129.9038105}, {75, 129.9038105, 0, 0}});
  auto texts = of_kind(cad, Entity::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "X01");
  EXPECT_EQ(texts[1].text, " 1FL") << "the second space after the rotation belongs to the string";
  EXPECT_EQ(texts[1].justify, "ML");
  EXPECT_NEAR(texts[1].insert.x, 1075, 1e-9);
  EXPECT_EQ(cad.variable("OSMODE"), "239");
  EXPECT_EQ(cad.variable("FILEDIA"), "1");
  EXPECT_TRUE(cad.idle());
}

INSTANTIATE_TEST_SUITE_P(Releases, ScriptedSymbols, ::testing::Values(Release::LT98, Release::LT2000),
                         [](const auto& info) { return info.param == Release::LT98 ? std::string("LT98") : std::string("LT2000"); });

TEST(Streams, LayerStepsWhileLineWaitsPutEachGroupOnItsLayer) {
  Cad cad(Release::LT98);
  cad.type("ID 0,0 ");
  cad.menu_layer("建具断面線");
  cad.type("LINE @0,0 @0,-180   ");   // ends with LINE waiting for a first point
  cad.menu_layer("建具外形線");
  cad.type("LINE @1800,180 @0,-180  ");
  auto lines = of_kind(cad, Entity::Kind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].layer, "建具断面線");
  EXPECT_EQ(lines[1].layer, "建具外形線");
  EXPECT_DOUBLE_EQ(lines[1].a.x, 1800);
}

}  // namespace
}  // namespace cadline::test
