// The GUI's catalogue window as data: the chosen view's dialog beside the chooser panel, its
// routines fed the dialog's own fields, the preview's values and its fit.
#include "catalogue/catalogue_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "shell/executor.h"

namespace zumora::catalogue {
namespace {

// Looks up the dialog for a type and view. The EXPECT fails the test when none is found.
const CatalogueDialog& chosen(std::string_view id, ViewKind view) {
  const CatalogueDialog* d = find_dialog(id, view);
  EXPECT_NE(d, nullptr) << id;
  return *d;
}

TEST(CatalogueWindow, ListsEveryTypeWithTheViewsItHas) {
  const FittingType* door = active_catalogue().find("oyako-door");
  const FittingType* window = active_catalogue().find("tsukidashi-window");
  ASSERT_TRUE(door && window);
  // The window has no plan50 view, as the catalogue requires that view only of non-window kinds.
  EXPECT_EQ(views_of(*door), (std::vector<ViewKind>{ViewKind::plan100, ViewKind::plan50, ViewKind::elevation}));
  EXPECT_EQ(views_of(*window), (std::vector<ViewKind>{ViewKind::plan100, ViewKind::elevation}));
  EXPECT_EQ(list_line(*door), "親子扉 (oyako-door)");
  EXPECT_EQ(view_caption(ViewKind::plan50), "平面図 1/50");
}

TEST(CatalogueWindow, PutsTheDialogRightOfThePanelWithTheWallSwitchInPlans) {
  const CatalogueDialog& d = chosen("oyako-door", ViewKind::plan100);
  const CatalogueWindowForm w(d);
  const forms::Form& own = *d.dialog().form;
  ASSERT_EQ(w.form().boxes.size(), own.boxes.size());
  for (std::size_t k = 0; k < own.boxes.size(); ++k) {
    EXPECT_EQ(w.form().boxes[k].name, own.boxes[k].name);
    if (!own.boxes[k].hidden) {
      // Every box that is shown moves right by panel_width. Hidden boxes keep no checked position.
      EXPECT_EQ(w.form().boxes[k].rect.left, own.boxes[k].rect.left + panel_width);
    }
  }
  ASSERT_EQ(w.form().buttons.size(), own.buttons.size());
  EXPECT_EQ(w.form().buttons[1].rect.left, own.buttons[1].rect.left + panel_width);
  // Plan views get exactly one check box, the switch for placing on a wall.
  ASSERT_EQ(w.form().check_boxes.size(), 1u);
  EXPECT_EQ(w.form().check_boxes[0].caption, "壁に合わせる");
  // The window is exactly panel_width wider and at least 330 taller than the dialog.
  EXPECT_GE(w.form().client_height, own.client_height + 330);
  EXPECT_EQ(w.form().client_width, own.client_width + panel_width);
  // An elevation is never placed on a wall.
  EXPECT_TRUE(CatalogueWindowForm(chosen("oyako-door", ViewKind::elevation)).form().check_boxes.empty());
}

TEST(CatalogueWindow, DrawButtonsSendWhatTheDialogSendsForTheSameBoxes) {
  const CatalogueDialog& d = chosen("tsukidashi-window", ViewKind::plan100);
  const CatalogueWindowForm w(d);
  Fields shown(w.form());
  ASSERT_TRUE(shown.set("Text1", "1200"));
  ASSERT_TRUE(shown.set("Text3", "90"));
  // The same values are set in the dialog's own fields, so each button's steps can be compared.
  Fields own(*d.dialog().form);
  own.set("Text1", "1200");
  own.set("Text3", "90");
  for (std::string_view button : {"Command7", "Command3", "Command8"}) {
    const RoutineFn routine = w.dialog().routine(button);
    ASSERT_NE(routine, nullptr) << button;
    // routine_fields turns the window's fields into the dialog's, so each button sends the same
    // steps as the dialog fed its own fields.
    const StepList sent = routine(w.routine_fields(shown));
    EXPECT_FALSE(sent.steps.empty()) << button;
    EXPECT_EQ(sent, routine(own)) << button;
  }
  // The window's own fields are not the dialog's: its routines would find no type by them.
  EXPECT_TRUE(w.dialog().routine("Command3")(shown).steps.empty());
}

TEST(CatalogueWindow, PreviewTakesTheBoxesOrTheDefaultsWhereTheyDoNotRead) {
  const CatalogueDialog& d = chosen("oyako-door", ViewKind::plan100);
  const CatalogueWindowForm w(d);
  Fields shown(w.form());
  shown.set("Text1", "1500");
  // "abc" does not read as a number, so its parameter falls back to the initial value.
  shown.set("Text2", "abc");
  const Values values = w.preview_values(shown);
  const auto value = [&](std::string_view key) {
    for (const auto& [k, v] : values)
      if (k == key) return v;
    return -1.0;
  };
  EXPECT_EQ(value("W"), 1500);
  EXPECT_EQ(value("D"), d.type().parameter("D")->initial);
  shown.set("Text1", "999999");  // beyond the limit
  // 999999 lies beyond W's max, so the first value, W's, falls back to its initial value.
  EXPECT_EQ(CatalogueWindowForm(d).preview_values(shown).front().second, d.type().parameter("W")->initial);
}

TEST(CatalogueWindow, PreviewFitsTheShapesKeepingTheirAspect) {
  std::vector<DrawnShape> shapes(2);
  shapes[0].points = {{0, 0}, {1000, 0}, {1000, 500}};
  shapes[1].kind = ShapeKind::arc;
  shapes[1].points = {{0, 0}};
  shapes[1].radius = 500;
  shapes[1].start = 0;
  shapes[1].sweep = 90;
  // A margin of 10 leaves 200 x 100. The scale is min(200/1000, 100/500) = 0.2, and y is flipped.
  // (0,0) maps to (10, 110) and (1000,500) to (210, 10). The arc's radius of 500 becomes 100
  // around (10, 110).
  const Preview p = fit_preview(shapes, 220, 120, 10);
  ASSERT_EQ(p.chains.size(), 2u);
  // 1000 x 500 into 200 x 100: scale 0.2, the origin at the bottom left.
  EXPECT_EQ(p.chains[0][0].x, 10);
  EXPECT_EQ(p.chains[0][0].y, 110);
  EXPECT_EQ(p.chains[0][2].x, 210);
  EXPECT_EQ(p.chains[0][2].y, 10);
  for (const PreviewPoint& q : p.chains[1])
    EXPECT_NEAR(std::hypot(q.x - 10, q.y - 110), 100, 1.0);
  // No shapes give no chains. The margin here is left to fit_preview's default.
  EXPECT_TRUE(fit_preview({}, 100, 100).chains.empty());
}

TEST(CatalogueWindow, PreviewOfAShippedDoorDrawsEveryShapeInsideTheArea) {
  const CatalogueDialog& d = chosen("oyako-door", ViewKind::plan100);
  const CatalogueWindowForm w(d);
  const Worked worked = work_out(d.type(), d.view(), w.preview_values(Fields(w.form())));
  ASSERT_TRUE(worked.error.empty()) << worked.error;
  ASSERT_TRUE(std::any_of(worked.shapes.begin(), worked.shapes.end(),
                          [](const DrawnShape& s) { return s.kind == ShapeKind::arc; }));  // the swings
  // Every point must lie within 8 of each edge of the 230 x 160 area.
  const Preview p = fit_preview(worked.shapes, 230, 160);
  // Each shape becomes exactly one chain or one text.
  EXPECT_EQ(p.chains.size() + p.texts.size(), worked.shapes.size());
  for (const auto& chain : p.chains)
    for (const PreviewPoint& q : chain) {
      EXPECT_GE(q.x, 8);
      EXPECT_LE(q.x, 222);
      EXPECT_GE(q.y, 8);
      EXPECT_LE(q.y, 152);
    }
}

}  // namespace
}  // namespace zumora::catalogue
