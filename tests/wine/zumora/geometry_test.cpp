// A window drawn end to end: the dialog opened from MAIN's menu, its boxes typed into, its
// draw buttons pressed, the base point typed at the stand-in's prompt; then the stand-in's
// drawing is exported and every line checked in world coordinates.
#include <gtest/gtest.h>

#include <cstdio>

#include "driver.h"
#include "drawing.h"

namespace zumora_drive {
namespace {

constexpr char kSliding[] = "Zumora  一般図用　＜引き違い窓＞　平面図";
constexpr char kFixed[] = "Zumora  一般図用　＜FIX窓＞　平面図";
// The layer made current before drawing: with layer mode 0 everything lands on it.
constexpr char kCurrentLayer[] = "壁";

struct DrawCase {
  const char* name;
  const char* dialog;
  std::vector<WORD> menu_keys;   // in "作図(&D)"
  const char* caption;
  Release release;  // which buttons: "９８作図", or "２０００基点" then "２０００作図"
  const char *W, *D, *angle;  // typed into Text1, Text2, Text3
  const char* point;          // typed at the point prompt, in the turned coordinate system
  std::vector<Segment> (*element)(double W, double D);
  double w, d, degrees, x, y;  // the same numbers, for the expected lines
};

const DrawCase kCases[] = {
    {"SlidingLt98", "frmW1_10", {VK_RIGHT}, kSliding, Release::lt98, "1650", "150", "30", "2000,1000",
     sliding_window, 1650, 150, 30, 2000, 1000},
    {"SlidingLt2000", "frmW1_10", {VK_RIGHT}, kSliding, Release::lt2000, "1650", "150", "30", "-700,2500",
     sliding_window, 1650, 150, 30, -700, 2500},
    {"FixedLt98", "frmW2_10", {VK_RIGHT, VK_DOWN}, kFixed, Release::lt98, "900", "175", "30", "2000,1000",
     fixed_window, 900, 175, 30, 2000, 1000},
    {"FixedLt2000", "frmW2_10", {VK_RIGHT, VK_DOWN}, kFixed, Release::lt2000, "900", "175", "30", "1200,-800",
     fixed_window, 900, 175, 30, 1200, -800},
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

class DrawnWindow : public ::testing::TestWithParam<DrawCase> {};

// The point prompt of Id is up (also while a command waits: ">>" in front).
TEST_P(DrawnWindow, EveryLineLiesWhereTheTableSays) {
  const DrawCase& c = GetParam();
  DrawingSession session(c.release, std::string(c.name) + ".dwg", kCurrentLayer);
  ASSERT_EQ(session.failure(), "");

  std::string failure;
  const DialogWindow dialog = session.zumora().open_dialog(c.menu_keys, c.caption, c.dialog, &failure);
  ASSERT_TRUE(dialog) << failure;
  ASSERT_TRUE(dialog.set_box("Text1", c.W));
  ASSERT_TRUE(dialog.set_box("Text2", c.D));
  ASSERT_TRUE(dialog.set_box("Text3", c.angle));
  // Layer mode: designated, then back to current; the hidden field follows the buttons.
  for (const auto& [option, mode] : {std::pair{"指定画層", "1"}, std::pair{"現在画層", "0"}}) {
    ASSERT_TRUE(click(dialog.hwnd(), option)) << "no option button " << option;
    EXPECT_TRUE(wait_until([&] { return dialog.box_text("Text4") == mode; }, 15))
        << option << " left Text4 at \"" << dialog.box_text("Text4") << "\"";
  }

  ASSERT_TRUE(draw_at_base_point(session.cad(), session.zumora(), dialog, c.release, c.point, 60, &failure)) << failure;
  const DxfContents drawing = exported_drawing(session.cad(), c.name);
  ASSERT_TRUE(drawing.error.empty()) << drawing.error;
  EXPECT_TRUE(drawing.other_entities.empty()) << "first other entity: " << drawing.other_entities.front();
  EXPECT_TRUE(drawing.arcs.empty()) << drawing.arcs.size() << " arcs drawn";

  double bx, by;
  to_world(c.x, c.y, c.degrees, &bx, &by);
  const auto expected = placed(c.element(c.w, c.d), bx, by, c.degrees);
  for (const std::string& miss : compare(expected, drawing.lines, 1e-6)) ADD_FAILURE() << miss;
  for (const Segment& line : drawing.lines) EXPECT_EQ(line.layer, kCurrentLayer);
}

INSTANTIATE_TEST_SUITE_P(Zumora, DrawnWindow, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zumora_drive
