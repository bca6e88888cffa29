// A casement window with its swing drawn end to end in each release: the dialog opened from
// MAIN's menu, the right hinge clicked and the boxes typed as the geometry table's row says,
// the base point typed at the stand-in's prompt; then the exported drawing is checked, lines
// and arcs, in world coordinates against that row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "driver.h"
#include "drawing.h"
#include "geometry_rows.h"
#include "shell/dialog.h"

namespace zumora_drive {
namespace {

namespace geo = zumora::geometry;

constexpr char kCasement[] = "Zumora  一般図用　＜片開き窓＞　平面図";
constexpr char kCurrentLayer[] = "壁";

struct SwingCase {
  const char* name;
  Release release;
  double x, y;  // the base point typed at the prompt, in the turned coordinate system
};

const SwingCase kCases[] = {
    {"CasementLt98", Release::lt98, 2000, 1000},
    {"CasementLt2000", Release::lt2000, -700, 2500},
};

void PrintTo(const SwingCase& c, std::ostream* out) { *out << c.name; }

const geo::Row& table_row(std::string_view dialog, std::string_view name) {
  const auto& rows = geo::all_rows();
  const auto it = std::find_if(rows.begin(), rows.end(), [&](const geo::Row& r) { return r.dialog == dialog && r.name == name; });
  if (it == rows.end()) throw std::runtime_error("no geometry row " + std::string(name));
  return *it;
}

// The caption of the option button that a row's click chooses.
std::string option_caption(const zumora::Dialog& d, const std::string& group, int index) {
  for (const auto& g : d.form->option_groups)
    if (g.name == group) return std::string(g.buttons[static_cast<std::size_t>(index)].caption);
  return {};
}

bool same_angle(double a, double b) {
  const double d = std::fmod(std::fmod(a - b, 360.0) + 360.0, 360.0);
  return d < 1e-6 || d > 360 - 1e-6;
}

class DrawnSwing : public ::testing::TestWithParam<SwingCase> {};

TEST_P(DrawnSwing, LinesAndArcsLieWhereTheTableSays) {
  const SwingCase& c = GetParam();
  const geo::Row& row = table_row("frmW3_10", "RightHingeTurned30");
  const zumora::Dialog* d = zumora::find_dialog(row.dialog);
  ASSERT_NE(d, nullptr);

  DrawingSession session(c.release, std::string(c.name) + ".dwg", kCurrentLayer);
  ASSERT_EQ(session.failure(), "");

  std::string failure;
  // "作図" → "1/100 建具" → the third entry, "1/100 片開き窓".
  const DialogWindow dialog =
      session.zumora().open_dialog({VK_RIGHT, VK_DOWN, VK_DOWN}, kCasement, row.dialog, &failure);
  ASSERT_TRUE(dialog) << failure;
  for (const auto& [group, index] : row.clicks) {
    const std::string caption = option_caption(*d, group, index);
    ASSERT_TRUE(click(dialog.hwnd(), caption)) << "no option button " << caption;
  }
  EXPECT_TRUE(wait_until([&] { return dialog.box_text("Text4") == "1"; }, 15)) << "右側 left the hinge side alone";
  for (const auto& [box, text] : row.typed) ASSERT_TRUE(dialog.set_box(box, text)) << box;

  char point[64];
  std::snprintf(point, sizeof point, "%g,%g", c.x, c.y);
  ASSERT_TRUE(draw_at_base_point(session.cad(), session.zumora(), dialog, c.release, point, 60, &failure)) << failure;
  const DxfContents drawing = exported_drawing(session.cad(), c.name);
  ASSERT_TRUE(drawing.error.empty()) << drawing.error;
  EXPECT_TRUE(drawing.other_entities.empty()) << "first other entity: " << drawing.other_entities.front();

  double bx, by;
  to_world(c.x, c.y, row.degrees, &bx, &by);
  std::vector<Segment> lines;
  std::vector<ArcEntity> arcs = drawing.arcs;
  for (const geo::Want& w : row.expected) {
    if (w.kind == geo::Want::Kind::line) {
      lines.push_back({w.a.x, w.a.y, w.b.x, w.b.y, "", w.layer});
      continue;
    }
    ASSERT_EQ(w.kind, geo::Want::Kind::arc);
    double cx, cy;
    to_world(w.centre.x, w.centre.y, row.degrees, &cx, &cy);
    const auto it = std::find_if(arcs.begin(), arcs.end(), [&](const ArcEntity& a) {
      return std::fabs(a.cx - (bx + cx)) < 1e-6 && std::fabs(a.cy - (by + cy)) < 1e-6 &&
             std::fabs(a.radius - w.radius) < 1e-6 && same_angle(a.start_deg, w.start_deg + row.degrees) &&
             same_angle(a.end_deg, w.end_deg + row.degrees) && a.layer == kCurrentLayer;
    });
    if (it == arcs.end()) {
      ADD_FAILURE() << "arc about (" << w.centre.x << "," << w.centre.y << ") r " << w.radius << " not drawn";
      continue;
    }
    arcs.erase(it);
  }
  EXPECT_TRUE(arcs.empty()) << arcs.size() << " unexpected arcs";
  // Lines either way round: the table does not fix their direction.
  std::vector<Segment> drawn = drawing.lines;
  for (Segment& s : drawn) {
    EXPECT_EQ(s.layer, kCurrentLayer);
    for (const Segment& e : placed(lines, bx, by, row.degrees))
      if (std::fabs(s.x1 - e.x2) < 1e-6 && std::fabs(s.y1 - e.y2) < 1e-6 && std::fabs(s.x2 - e.x1) < 1e-6 &&
          std::fabs(s.y2 - e.y1) < 1e-6) {
        std::swap(s.x1, s.x2);
        std::swap(s.y1, s.y2);
      }
  }
  for (const std::string& miss : compare(placed(lines, bx, by, row.degrees), drawn, 1e-6)) ADD_FAILURE() << miss;
}

INSTANTIATE_TEST_SUITE_P(Zumora, DrawnSwing, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zumora_drive
