// Wall placement: what three points cannot place, and where the cut and the typed base point
// go in a routine's steps (the geometry table draws every plan dialog on a wall).
#include "shell/wall_placement.h"

#include <gtest/gtest.h>

#include <ostream>

#include "shell/dialog.h"
#include "shell/fields.h"

namespace zumora::wall {
namespace {

struct Refused {
  const char* name;
  Point p1, p2, p3;
  double width;
  const char* why;  // part of the message
};

void PrintTo(const Refused& c, std::ostream* out) { *out << c.name; }

class PlaceRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(PlaceRefuses, WithAMessage) {
  const Refused& c = GetParam();
  std::string why;
  EXPECT_FALSE(place(c.p1, c.p2, c.p3, c.width, {}, &why));
  EXPECT_NE(why.find(c.why), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceRefuses,
    ::testing::Values(Refused{"SameP1P2", {5, 5}, {5, 5}, {5, 100}, 900, "P1 と P2"},
                      Refused{"P3OnTheFace", {0, 0}, {100, 0}, {400, 0}, 900, "P3"},
                      Refused{"NoWidth", {0, 0}, {100, 0}, {0, -180}, 0, "W"},
                      Refused{"NegativeWidth", {0, 0}, {100, 0}, {0, -180}, -5, "W"},
                      // Less than a millimetre: no direction, no wall, only the points' rounding.
                      Refused{"P2ATenthOfAMillimetreFromP1", {0, 0}, {0.0001, 0}, {0, -180}, 900, "P1 と P2"},
                      Refused{"P2JustUnderAMillimetreFromP1", {500, 500}, {500.6, 500.7}, {0, -180}, 900, "P1 と P2"},
                      // P3 on the same sloping face as P1 and P2, its coordinates typed to 4 decimals.
                      Refused{"P3OnTheSlopingFaceTo4Decimals", {0, 0}, {1000, 333.3333}, {3000, 1000}, 900, "P3"},
                      Refused{"WallThinnerThanAMillimetre", {0, 0}, {100, 0}, {50, -0.9}, 900, "P3"},
                      // Far from the origin a billionth of the coordinates is rounding too.
                      Refused{"P2WithinTheRoundingFarOut", {4e12, 0}, {4e12 + 2000, 0}, {4e12, -180}, 900, "P1 と P2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Place, SpansOnBothFacesWhicheverSideP3Is) {
  // Wall below the face: base point P1, the angle of P1->P2.
  auto right = place({0, 0}, {0, 500}, {180, 300}, 900, {});
  ASSERT_TRUE(right);
  EXPECT_DOUBLE_EQ(right->angle_deg, 90);
  EXPECT_DOUBLE_EQ(right->depth, 180);
  EXPECT_NEAR(right->base.x, 0, 1e-12);
  EXPECT_NEAR(right->other_face.from.x, 180, 1e-12);
  EXPECT_NEAR(right->other_face.to.y, 900, 1e-12);
  EXPECT_NEAR(right->first_face.pick.y, 450, 1e-12);
  // Wall above: turned round, from the opening's far end.
  auto left = place({0, 0}, {500, 0}, {-50, 200}, 900, {});
  ASSERT_TRUE(left);
  EXPECT_DOUBLE_EQ(left->angle_deg, 180);
  EXPECT_DOUBLE_EQ(left->depth, 200);
  EXPECT_NEAR(left->base.x, 900, 1e-12);
  EXPECT_NEAR(left->other_face.from.y, 200, 1e-12);
  EXPECT_NEAR(left->other_face.from.x, 0, 1e-12);
}

TEST(Place, AMillimetreIsEnough) {
  const auto p = place({500, 500}, {501, 500}, {700, 499}, 900, {});
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->depth, 1);
}

// A fitting whose near face lies below its origin and whose jambs stand outside the opening:
// the origin out of the wall by that much, each face cut between its own outer jamb lines.
TEST(Place, TheElementsOwnFacesOnThePickedOnesAndEachFaceCutAtItsJambs) {
  const WallFit fit{-10, 40, 15};
  // Wall below P1->P2 (+x): the element's y is the world's.
  const auto right = place({0, 0}, {500, 0}, {100, -200}, 800, fit);
  ASSERT_TRUE(right);
  EXPECT_NEAR(right->base.x, 0, 1e-12);
  EXPECT_NEAR(right->base.y, 10, 1e-12);  // y -10 of the element on the face y 0
  EXPECT_NEAR(right->first_face.from.x, -40, 1e-12);
  EXPECT_NEAR(right->first_face.to.x, 840, 1e-12);
  EXPECT_NEAR(right->other_face.from.x, -15, 1e-12);
  EXPECT_NEAR(right->other_face.to.x, 815, 1e-12);
  EXPECT_NEAR(right->other_face.to.y, -200, 1e-12);
  // Wall above: turned round, from the far end, again 10 out of the wall (now below it).
  const auto left = place({0, 0}, {500, 0}, {100, 200}, 800, fit);
  ASSERT_TRUE(left);
  EXPECT_NEAR(left->base.x, 800, 1e-12);
  EXPECT_NEAR(left->base.y, -10, 1e-12);
  EXPECT_NEAR(left->first_face.from.x, -40, 1e-12);
  EXPECT_NEAR(left->first_face.to.x, 840, 1e-12);
  EXPECT_NEAR(left->other_face.pick.y, 200, 1e-12);
}

TEST(PlacedRoutine, CutsFirstAndTypesTheBasePointInTheTurnedUcs) {
  const auto p = place({100, 0}, {200, 0}, {150, 200}, 800, {});  // wall on the left: angle 180
  ASSERT_TRUE(p);
  const StepList routine{{{StepKind::activate, ""},
                          {StepKind::direct, "-OSNAP OFF "},
                          {StepKind::direct, "UCS Z 180 "},
                          {StepKind::pick, ""},
                          {StepKind::direct, "LINE @ @0,-180 "}},
                         ""};
  const StepList placed = placed_routine(routine, *p);
  EXPECT_EQ(dump(placed),
            "activate\n"
            "snaps_off\n"
            "cut \"BREAK 500,0 \\tF 100,0 900,0 \\t" + std::string(first_face_not_cut) + "\"\n"
            "cut \"BREAK 500,200 \\tF 100,200 900,200 \\t" + std::string(other_face_not_cut) + "\"\n"
            "snaps_back\n"
            "direct \"-OSNAP OFF \"\n"
            "direct \"UCS Z 180 \"\n"
            "direct \"Id -900,0 \"\n"  // (900,0) in the UCS turned by 180
            "direct \"LINE @ @0,-180 \"\n");
}

TEST(PlacedRoutine, AStoppedRoutineStaysAsItWasWithoutACut) {
  const auto p = place({0, 0}, {1, 0}, {0, -100}, 800, {});
  ASSERT_TRUE(p);
  const StepList stopped{{{StepKind::activate, ""}}, "Text2 is not a number"};
  EXPECT_EQ(placed_routine(stopped, *p), stopped);
}

TEST(WallBoxes, EveryPlanDialogAndOnlyThoseThicknessBoxesThatAreTheWalls) {
  for (const char* d : {"frmW1_10", "frmW2_10", "frmW3_10", "frmW4_10", "frmW5_10", "frmW6_10", "frmW7_10",
                        "frmW1_50", "frmW2_50", "frmW6_50", "frmW6_51"}) {
    const WallBoxes* b = wall_boxes(d);
    ASSERT_NE(b, nullptr) << d;
    const Dialog* dialog = find_dialog(d);
    ASSERT_NE(dialog, nullptr) << d;
    const Fields fields(*dialog->form);
    for (std::string_view box : {b->width, b->angle, b->thickness})
      if (!box.empty()) {
        EXPECT_TRUE(fields.has(box)) << d << " " << box;
      }
  }
  EXPECT_EQ(wall_boxes("frmW1_50_2"), nullptr);
  const auto p = place({0, 0}, {1, 0}, {0, -175.5}, 800, {});
  ASSERT_TRUE(p);
  EXPECT_EQ(box_writes(*wall_boxes("frmW3_10"), *p), (std::vector<BoxWrite>{{"Text3", "0"}, {"Text2", "175.5"}}));
  EXPECT_EQ(box_writes(*wall_boxes("frmW1_50"), *p), (std::vector<BoxWrite>{{"Text3", "0"}}));
}

}  // namespace
}  // namespace zumora::wall
