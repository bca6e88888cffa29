// Rows of the geometry table drawn through the GUI: the dialog opened from MAIN's menu, the
// row's options clicked and boxes typed, the draw buttons pressed and the base point typed at
// the stand-in's prompt; the exported drawing must hold the row's lines in world coordinates,
// on the layer that was current (layer mode 0), and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "driver.h"
#include "drawing.h"
#include "geometry_rows.h"
#include "shell/dialog.h"

namespace zumora_drive {
namespace {

constexpr char kCurrentLayer[] = "壁";

struct RowCase {
  const char* name;
  const char* dialog;
  const char* row;               // the row of the geometry table
  std::vector<WORD> menu_keys;   // in "作図(&D)"
  Release release;
  const char* point;             // typed at the point prompt (in the turned UCS for plans)
  double x, y;
};

const RowCase kCases[] = {
    {"SlidingDetailLt98", "frmW1_50", "Tiled", {VK_DOWN, VK_RIGHT}, Release::lt98, "2000,1000", 2000, 1000},
    {"SlidingDetailLt2000", "frmW1_50", "Tiled", {VK_DOWN, VK_RIGHT}, Release::lt2000, "-700,2500", -700, 2500},
    {"SectionLt98", "frmW1_50_3", "RightWallFace", {VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT}, Release::lt98,
     "1500,-300", 1500, -300},
    {"SectionLt2000", "frmW1_50_3", "OddSizesRightFace", {VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT}, Release::lt2000,
     "-400,800", -400, 800},
    // Elevations draw in the current UCS; the door with its stop must end its outline before
    // the frame line starts.
    {"SlidingElevationLt98", "frmW1_50_2", "Defaults", {VK_DOWN, VK_DOWN, VK_RIGHT}, Release::lt98, "300,200", 300,
     200},
    {"SlidingElevationLt2000", "frmW1_50_2", "Defaults", {VK_DOWN, VK_DOWN, VK_RIGHT}, Release::lt2000,
     "-1200,450", -1200, 450},
    {"DoorStopElevationLt98", "frmW6_50_2", "DoorStop",
     {VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN}, Release::lt98, "2500,100", 2500, 100},
    {"DoorStopElevationLt2000", "frmW6_50_2", "DoorStop",
     {VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN}, Release::lt2000, "-300,-900", -300,
     -900},
};

void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

const zumora::geometry::Row* find_row(const RowCase& c) {
  for (const auto& r : zumora::geometry::all_rows())
    if (r.dialog == c.dialog && r.name == c.row) return &r;
  return nullptr;
}

class DrawnRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(DrawnRow, TheTablesLinesLieWhereTheRowSays) {
  const RowCase& c = GetParam();
  const zumora::geometry::Row* row = find_row(c);
  ASSERT_NE(row, nullptr) << c.dialog << " " << c.row;
  const zumora::Dialog* d = zumora::find_dialog(c.dialog);
  ASSERT_NE(d, nullptr);

  DrawingSession session(c.release, std::string(c.name) + ".dwg", kCurrentLayer);
  ASSERT_EQ(session.failure(), "");
  std::string failure;
  const DialogWindow dialog = session.zumora().open_dialog(c.menu_keys, d->form->caption, c.dialog, &failure);
  ASSERT_TRUE(dialog) << failure;

  for (const auto& [group, index] : row->clicks) {
    for (const auto& g : d->form->option_groups) {
      if (g.name != group) continue;
      const auto& option = g.buttons[static_cast<std::size_t>(index)];
      ASSERT_TRUE(click(dialog.hwnd(), option.caption)) << "no option button " << option.caption;
      EXPECT_TRUE(wait_until([&] { return dialog.box_text(g.state_box) == option.value; }, 15)) << option.caption;
    }
  }
  for (const auto& [box, text] : row->typed) ASSERT_TRUE(dialog.set_box(box, text)) << box;

  ASSERT_TRUE(draw_at_base_point(session.cad(), session.zumora(), dialog, c.release, c.point, 90, &failure)) << failure;
  const DxfContents drawing = exported_drawing(session.cad(), c.name);
  ASSERT_TRUE(drawing.error.empty()) << drawing.error;
  EXPECT_TRUE(drawing.other_entities.empty()) << "first other entity: " << drawing.other_entities.front();

  // The row's lines turned by its angle about the base point typed in the turned UCS.
  double bx, by;
  to_world(c.x, c.y, row->degrees, &bx, &by);
  std::vector<Segment> expected;
  for (const auto& w : row->expected) {
    ASSERT_EQ(w.kind, zumora::geometry::Want::Kind::line) << "rows drawn here hold lines only";
    expected.push_back({w.a.x, w.a.y, w.b.x, w.b.y, kCurrentLayer, w.layer});
  }
  expected = placed(expected, bx, by, row->degrees);
  for (const std::string& miss : compare(expected, drawing.lines, 1e-6, Ends::either_way)) ADD_FAILURE() << miss;
  for (const Segment& s : drawing.lines) EXPECT_EQ(s.layer, kCurrentLayer);
}

INSTANTIATE_TEST_SUITE_P(Zumora, DrawnRow, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zumora_drive
