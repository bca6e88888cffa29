// Fittings placed on a wall through the GUI in each release: a wall's two faces drawn in the
// stand-in, then a 1/100 window and a 1/50 detail window opened from MAIN, "壁に合わせる"
// checked and the three points typed at the stand-in's prompts as each is asked for. Both
// openings are cut out of the same wall; the exported drawing holds the cut faces and the two
// windows of the geometry table's wall rows, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "driver.h"
#include "drawing.h"
#include "geometry_rows.h"
#include "shell/dialog.h"
#include "shell/wall_placement.h"

namespace zumora_drive {
namespace {

namespace geo = zumora::geometry;

constexpr char kCurrentLayer[] = "壁";
// Both rows stand on the wall whose faces are y = 1000 and y = 800: the 1/100 window to the
// right of (2000,1000), the 1/50 one turned round to its left.
const char* const kRows[][2] = {{"frmW1_10", "OnWallAngle0"}, {"frmW1_50", "OnWallLeftAngle0"}};
constexpr double kWallFrom = -1000, kWallTo = 5000;

const geo::Row* find_row(const char* dialog, const char* name) {
  for (const auto& r : geo::all_rows())
    if (r.dialog == dialog && r.name == name) return &r;
  return nullptr;
}

std::size_t count(const std::string& text, std::string_view what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

std::string typed(geo::Pt p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f,%.4f", p.x, p.y);
  return buf;
}

// The dialog's button pressed with "壁に合わせる" on, then P1, P2, P3 typed as each request
// shows in the history and the control waits for the point.
bool pick_wall(Zumora& zumora, const Cad& cad, const DialogWindow& dialog, const char* button_caption,
               const geo::WallPick& pick, std::string* failure) {
  const std::size_t asked_before = count(cad.history(), zumora::wall::point_requests[0]);
  const std::size_t threads = zumora.process().threads();
  if (!click(dialog.hwnd(), button_caption)) return *failure = std::string("no button ") + button_caption, false;
  const geo::Pt points[] = {pick.p1, pick.p2, pick.p3};
  for (int i = 0; i < 3; ++i) {
    const char* request = zumora::wall::point_requests[i];
    if (!wait_until([&] { return count(cad.history(), request) > asked_before || zumora.message_box(); }, 60))
      return *failure = "point " + std::to_string(i + 1) + " was never asked for\n" + cad.history_tail(), false;
    if (HWND box = zumora.message_box()) return *failure = "Zumora says: " + message_text(box), false;
    if (!answer_point_prompt(cad, zumora.process(), threads, typed(points[i]), failure)) return false;
  }
  return true;
}

class DrawnOnWall : public ::testing::TestWithParam<Release> {};

TEST_P(DrawnOnWall, BothOpeningsCutAndTheWindowsDrawnInThem) {
  const Release release = GetParam();
  const bool lt98 = release == Release::lt98;
  DrawingSession session(release, lt98 ? "WallLt98.dwg" : "WallLt2000.dwg", kCurrentLayer);
  ASSERT_EQ(session.failure(), "");
  const Cad& cad = session.cad();
  char wall_lines[160];
  std::snprintf(wall_lines, sizeof wall_lines, "LINE %g,1000 %g,1000  LINE %g,800 %g,800  ", kWallFrom, kWallTo,
                kWallFrom, kWallTo);
  ASSERT_TRUE(cad.type(wall_lines));
  ASSERT_TRUE(cad.wait_prompt(winetest::command_prompt, 10)) << cad.command_line();

  std::vector<Segment> expected;
  for (const auto& [dialog_name, row_name] : kRows) {
    SCOPED_TRACE(dialog_name);
    const geo::Row* row = find_row(dialog_name, row_name);
    ASSERT_NE(row, nullptr) << row_name;
    ASSERT_TRUE(row->wall);
    const zumora::Dialog* d = zumora::find_dialog(dialog_name);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(session.zumora().wait_main()) << "MAIN is not up";
    std::string failure;
    const DialogWindow dialog =
        session.zumora().open_dialog(menu_keys(dialog_name), d->form->caption, dialog_name, &failure);
    ASSERT_TRUE(dialog) << failure;
    HWND check = button(dialog.hwnd(), "壁に合わせる");
    ASSERT_NE(check, nullptr) << "no check box 壁に合わせる";
    ASSERT_TRUE(click(dialog.hwnd(), "壁に合わせる"));
    ASSERT_TRUE(wait_until([&] { return SendMessageA(check, BM_GETCHECK, 0, 0) == BST_CHECKED; }, 15));

    const std::size_t ends_before = count(cad.history(), snaps_restored);
    if (lt98) {
      ASSERT_TRUE(pick_wall(session.zumora(), cad, dialog, "９８作図", *row->wall, &failure)) << failure;
    } else {
      const std::size_t ids_before = count(cad.history(), "X = ");
      ASSERT_TRUE(pick_wall(session.zumora(), cad, dialog, "２０００基点", *row->wall, &failure)) << failure;
      // Three points asked for, then the base point typed: four Id reports, and the prompt.
      ASSERT_TRUE(wait_until([&] { return count(cad.history(), "X = ") >= ids_before + 4 && cad.idle(); }, 60))
          << cad.history_tail();
      ASSERT_TRUE(click(dialog.hwnd(), "２０００作図"));
    }
    ASSERT_TRUE(wait_until(
        [&] { return count(cad.history(), snaps_restored) > ends_before || session.zumora().message_box(); }, 90))
        << cad.history_tail();
    if (HWND box = session.zumora().message_box()) FAIL() << "Zumora says: " << message_text(box);
    ASSERT_TRUE(cad.wait_prompt(winetest::command_prompt, 30)) << cad.command_line();
    EXPECT_EQ(dialog.box_text("Text3"), "0") << "the angle written into its box";

    std::vector<Segment> element;
    for (const auto& w : row->expected) {
      ASSERT_EQ(w.kind, geo::Want::Kind::line) << "rows drawn here hold lines only";
      element.push_back({w.a.x, w.a.y, w.b.x, w.b.y, kCurrentLayer, w.layer});
    }
    for (const Segment& s : placed(element, row->wall->base.x, row->wall->base.y, row->degrees)) expected.push_back(s);
    ASSERT_TRUE(click(dialog.hwnd(), "戻る"));
  }

  // The faces, each cut over both openings: the 1/100 window's from 2000 to 3800, the 1/50
  // window's (200 to 2000) between its outer jamb lines: the finish returns on the exterior
  // face (185 to 2015), the casing boards on the interior face (160 to 2040).
  for (const auto [y, left_end] : {std::pair{1000.0, 185.0}, std::pair{800.0, 160.0}}) {
    expected.push_back({kWallFrom, y, left_end, y, kCurrentLayer, "face"});
    expected.push_back({3800, y, kWallTo, y, kCurrentLayer, "face"});
  }
  const DxfContents drawing = exported_drawing(cad, lt98 ? "OnWallLt98" : "OnWallLt2000");
  ASSERT_TRUE(drawing.error.empty()) << drawing.error;
  for (const std::string& miss : compare(expected, drawing.lines, 1e-4, Ends::either_way)) ADD_FAILURE() << miss;
}

INSTANTIATE_TEST_SUITE_P(Zumora, DrawnOnWall, ::testing::Values(Release::lt98, Release::lt2000),
                         [](const auto& info) { return std::string(info.param == Release::lt98 ? "Lt98" : "Lt2000"); });

}  // namespace
}  // namespace zumora_drive
