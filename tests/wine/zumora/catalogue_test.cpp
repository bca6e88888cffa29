// The fitting catalogue drawn end to end: its window opened from MAIN's menu, a type chosen in
// its list, the boxes typed, the draw buttons of each release pressed and the base point typed
// at the stand-in's prompt. The exported drawing must hold what the drawing library (the one
// zumora-cli draws with) draws for the same request.
#include <gtest/gtest.h>

#include <cmath>

#include "catalogue_drive.h"
#include "drawing.h"
#include "export_job.h"

namespace zumora_drive {
namespace {

namespace catalogue = zumora::catalogue;

constexpr char kCurrentLayer[] = "壁";

struct CatalogueCase {
  const char* name;
  const char* type;  // id
  Release release;
  const char *W, *angle;
  const char* point;  // typed at the prompt, in the coordinate system turned by the angle
  double x, y, degrees;
};

const CatalogueCase kCases[] = {
    {"OyakoDoorLt98", "oyako-door", Release::lt98, "1200", "30", "2000,1000", 2000, 1000, 30},
    {"OyakoDoorLt2000", "oyako-door", Release::lt2000, "1350", "0", "-700,2500", -700, 2500, 0},
    {"TsukidashiWindowLt98", "tsukidashi-window", Release::lt98, "900", "90", "1500,-300", 1500, -300, 90},
    {"TsukidashiWindowLt2000", "tsukidashi-window", Release::lt2000, "750", "30", "400,600", 400, 600, 30},
};

void PrintTo(const CatalogueCase& c, std::ostream* out) { *out << c.name; }

// The same element drawn by the drawing library, written where the stand-in's export goes.
DxfContents drawn_offline(const CatalogueCase& c) {
  zumora::exporter::ElementRequest request;
  request.dialog = c.type;
  request.view = "plan100";
  request.boxes = {{"Text1", c.W}};
  double wx, wy;
  to_world(c.x, c.y, c.degrees, &wx, &wy);
  request.at = {wx, wy};
  request.angle = c.degrees;
  const std::string path = settings().out + "\\" + c.name + "_offline.dxf";
  const auto flow = c.release == Release::lt98 ? zumora::exporter::Flow::lt98 : zumora::exporter::Flow::lt2000;
  const std::vector<zumora::exporter::ElementRequest> requests{request};
  const auto result = zumora::exporter::export_to_file(requests, flow, path);
  if (!result.error.empty()) {
    DxfContents none;
    none.error = "the drawing library drew nothing: " + result.error;
    return none;
  }
  return read_dxf(path);
}

class DrawnFromCatalogue : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(DrawnFromCatalogue, DrawsWhatTheDrawingLibraryDrawsForTheSameRequest) {
  const CatalogueCase& c = GetParam();
  const catalogue::CatalogueDialog* chosen = catalogue::find_dialog(c.type, catalogue::ViewKind::plan100);
  ASSERT_NE(chosen, nullptr);
  const catalogue::CatalogueWindowForm window_form(*chosen);

  DrawingSession session(c.release, std::string(c.name) + ".dwg", kCurrentLayer);
  ASSERT_EQ(session.failure(), "");
  std::string failure;
  const HWND found = open_catalogue_at(session.zumora(), c.type, &failure);
  ASSERT_NE(found, nullptr) << failure;
  screenshot(std::string("catalogue_") + c.name, found);

  const DialogWindow dialog(found, &window_form.dialog());
  ASSERT_TRUE(dialog.set_box("Text1", c.W));
  ASSERT_TRUE(dialog.set_box("Text3", c.angle));
  ASSERT_TRUE(draw_at_base_point(session.cad(), session.zumora(), dialog, c.release, c.point, 60, &failure)) << failure;

  const DxfContents live = exported_drawing(session.cad(), c.name);
  ASSERT_TRUE(live.error.empty()) << live.error;
  const DxfContents offline = drawn_offline(c);
  ASSERT_TRUE(offline.error.empty()) << offline.error;
  ASSERT_FALSE(offline.lines.empty());
  EXPECT_EQ(live.lines.size(), offline.lines.size());
  for (const std::string& miss : compare(offline.lines, live.lines, 1e-6, Ends::either_way)) ADD_FAILURE() << miss;
  ASSERT_EQ(live.arcs.size(), offline.arcs.size());
  for (std::size_t k = 0; k < live.arcs.size(); ++k) {
    EXPECT_NEAR(live.arcs[k].cx, offline.arcs[k].cx, 1e-6) << "arc " << k;
    EXPECT_NEAR(live.arcs[k].cy, offline.arcs[k].cy, 1e-6) << "arc " << k;
    EXPECT_NEAR(live.arcs[k].radius, offline.arcs[k].radius, 1e-6) << "arc " << k;
  }
  EXPECT_EQ(live.other_entities, offline.other_entities);
  // LAYER left at 現在画層: everything on the layer that was current.
  for (const Segment& line : live.lines) EXPECT_EQ(line.layer, kCurrentLayer);
}

INSTANTIATE_TEST_SUITE_P(Zumora, DrawnFromCatalogue, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zumora_drive
