// BREAK: a line chosen by a point, cut between two points, in the words of each release.
#include <gtest/gtest.h>

#include "test_support.h"

namespace cadline::test {
namespace {

// One BREAK on the line from 0,0 to 100,0 and the pieces it must leave.
struct BreakCase {
  const char* name;
  const char* typed;                   // after "LINE 0,0 100,0  " (a line along x from 0 to 100)
  std::vector<std::pair<double, double>> pieces;  // x of each piece's ends, in drawing order
};

// Each case runs under both releases through the Combine below.
class BreakLine : public ::testing::TestWithParam<std::tuple<Release, BreakCase>> {};

TEST_P(BreakLine, LeavesThePiecesOutsideThePoints) {
  const auto& [release, c] = GetParam();
  Cad cad(release);
  cad.type("LINE 0,0 100,0  ");
  cad.type(c.typed);
  EXPECT_TRUE(cad.idle()) << cad.command_line();
  // Pieces are checked in entity order, and both ends of each must stay on y = 0.
  ASSERT_EQ(cad.entities().size(), c.pieces.size()) << cad.history();
  for (std::size_t i = 0; i < c.pieces.size(); ++i) {
    const Entity& e = cad.entities()[i];
    EXPECT_DOUBLE_EQ(e.a.x, c.pieces[i].first) << i;
    EXPECT_DOUBLE_EQ(e.b.x, c.pieces[i].second) << i;
    EXPECT_DOUBLE_EQ(e.a.y, 0);
    EXPECT_DOUBLE_EQ(e.b.y, 0);
  }
}

// F asks for a new first point; otherwise the point that chose the line is the first. Points off
// the line are projected onto it, so 30,40 and 60,-40 cut at 30 and 60. A span reaching past an
// end shortens the line, one covering it erases it, and one wholly outside leaves it. "@" repeats
// the first point, so 40 splits the line with no gap.
const BreakCase kBreaks[] = {
    {"FirstPointOption", "BREAK 50,0 F 30,0 60,0 ", {{0, 30}, {60, 100}}},
    {"ChoosingPointIsTheFirst", "BREAK 30,0 60,0 ", {{0, 30}, {60, 100}}},
    {"PointsInEitherOrder", "BREAK 50,0 F 60,0 30,0 ", {{0, 30}, {60, 100}}},
    {"PointsOffTheLineProjected", "BREAK 50,2 _F 30,40 60,-40 ", {{0, 30}, {60, 100}}},
    {"AtTheStartShortens", "BREAK 50,0 F 0,0 40,0 ", {{40, 100}}},
    {"BeyondTheEndShortens", "BREAK 50,0 F 70,0 150,0 ", {{0, 70}}},
    {"OverTheWholeLineErases", "BREAK 50,0 F -10,0 110,0 ", {}},
    {"BothBeyondTheEndChangeNothing", "BREAK 95,0 F 150,0 200,0 ", {{0, 100}}},
    {"BothBeyondTheEndInEitherOrder", "BREAK 95,0 F 200,0 150,0 ", {{0, 100}}},
    {"BothBeforeTheStartChangeNothing", "BREAK 5,0 F -50,0 -10,0 ", {{0, 100}}},
    {"FromTheEndOutwardsChangesNothing", "BREAK 95,0 F 100,0 130,0 ", {{0, 100}}},
    {"SamePointSplits", "BREAK 50,0 F 40,0 @ ", {{0, 40}, {40, 100}}},
    {"ShortFormAndLowerCase", "br 50,0 first 30,0 60,0 ", {{0, 30}, {60, 100}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, BreakLine,
                         ::testing::Combine(::testing::Values(Release::LT98, Release::LT2000),
                                            ::testing::ValuesIn(kBreaks)),
                         [](const auto& info) {
                           // Names join the release and the case, for example
                           // LT98_FirstPointOption.
                           return std::string(std::get<0>(info.param) == Release::LT98 ? "LT98_" : "LT2000_") +
                                  std::get<1>(info.param).name;
                         });

// The prompt texts one release shows at each stage of BREAK.
struct WordsCase {
  Release release;
  const char* select;
  const char* second_or_first;
  const char* first;
  const char* second;
};

class BreakWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(BreakWords, EachPromptAsTheReleaseWordsIt) {
  const WordsCase& w = GetParam();
  Cad cad(w.release);
  cad.type("LINE 0,0 100,0  BREAK ");
  EXPECT_EQ(cad.command_line(), w.select);
  EXPECT_TRUE(cad.wants_point());
  // A pick 1 off the line still chooses it, and that pick is the first point unless F follows.
  cad.pick({50, 1});
  EXPECT_EQ(cad.command_line(), w.second_or_first);
  cad.type("F ");
  EXPECT_EQ(cad.command_line(), w.first);
  cad.type("30,0 ");
  EXPECT_EQ(cad.command_line(), w.second);
  cad.pick({60, 0});
  EXPECT_TRUE(cad.idle());
  EXPECT_EQ(cad.entities().size(), 2u);
  // LASTPOINT ends at the second break point, written as x,y,z with four decimals.
  EXPECT_EQ(cad.variable("LASTPOINT"), "60.0000,0.0000,0.0000");
}

INSTANTIATE_TEST_SUITE_P(Releases, BreakWords,
                         ::testing::Values(WordsCase{Release::LT98, "ｵﾌﾞｼﾞｪｸﾄを選択:",
                                                     "2 点目を入力 (または F で 1 点目を入力):", "1 点目を入力:",
                                                     "2 点目を入力:"},
                                           WordsCase{Release::LT2000, "オブジェクトを選択:",
                                                     "2 点目を指定 または [1 点目(F)]:", "1 点目を指定:",
                                                     "2 点目を指定:"}),
                         [](const auto& info) { return info.param.release == Release::LT98 ? "LT98" : "LT2000"; });

// Nothing is chosen by a pick at 50,30, so the selection prompt repeats, and Escape ends BREAK
// with the line whole.
TEST(Break, NothingInThePickBoxAsksAgainAndEscapeLeavesTheDrawingAsItWas) {
  Cad cad(Release::LT98);
  cad.type("LINE 0,0 100,0  BREAK 50,30 ");
  EXPECT_EQ(cad.command_line(), "ｵﾌﾞｼﾞｪｸﾄを選択:");
  cad.type("\x1b");
  EXPECT_TRUE(cad.idle());
  ASSERT_EQ(cad.entities().size(), 1u);
  EXPECT_DOUBLE_EQ(cad.entities()[0].b.x, 100);
}

// The pick at 50,4 is 1 from the line at y = 5 and 4 from the one at y = 0, so the nearer line is
// broken. Its second piece keeps WALL even though the current layer is 0 again.
TEST(Break, TheNearestLineInThePickBoxIsBrokenAndKeepsItsLayer) {
  Cad cad(Release::LT2000);
  cad.type("LINE 0,0 100,0  LAYER M WALL  LINE 0,5 100,5  ");
  cad.type("LAYER S 0  BREAK 50,4 F 20,5 40,5 ");
  ASSERT_EQ(cad.entities().size(), 3u);
  EXPECT_DOUBLE_EQ(cad.entities()[0].b.x, 100) << "the farther line is untouched";
  EXPECT_DOUBLE_EQ(cad.entities()[1].b.x, 20);
  EXPECT_DOUBLE_EQ(cad.entities()[2].a.x, 40);
  EXPECT_EQ(cad.entities()[2].layer, "WALL");
}

// A circle cannot be broken, so the refusal is printed and the selection prompt returns. An empty
// answer then ends the command with the circle kept.
TEST(Break, OtherObjectsAreRefusedAndTheCommandAsksAgain) {
  Cad cad(Release::LT98);
  cad.type("CIRCLE 0,0 10 BREAK 10,0 ");
  EXPECT_EQ(last_line(cad), "このオブジェクトは部分削除できません.");
  EXPECT_EQ(cad.command_line(), "ｵﾌﾞｼﾞｪｸﾄを選択:");
  cad.type(" ");
  EXPECT_TRUE(cad.idle());
  EXPECT_EQ(cad.entities().size(), 1u);
}

// Ends are compared exactly, not within a tolerance. A span that misses a sloping line must leave
// its ends as they were, not recomputed to nearly the same values.
TEST(Break, ASpanOutsideASlopingLineLeavesItsEndsExactlyWhereTheyWere) {
  for (const char* span : {"F 20,20 30,30 ", "F 30,30 20,20 ", "F -5,-5 -1,-1 "}) {
    Cad cad(Release::LT2000);
    cad.type("LINE 0,0 7,7  ");
    const Entity before = cad.entities().at(0);
    cad.type(std::string("BREAK 6,6 ") + span);
    EXPECT_TRUE(cad.idle()) << span;
    ASSERT_EQ(cad.entities().size(), 1u) << span;
    const Entity& after = cad.entities()[0];
    EXPECT_TRUE(after.a.x == before.a.x && after.a.y == before.a.y && after.b.x == before.b.x &&
                after.b.y == before.b.y)
        << span << ": " << after.a.x << "," << after.a.y << " " << after.b.x << "," << after.b.y;
  }
}

// With the UCS turned 90 degrees, the typed x runs along world y, so 30,0 and 60,0 cut the
// vertical line at world y 30 and 60.
TEST(Break, UnderATurnedUcsPointsAreTypedInIt) {
  Cad cad(Release::LT98);
  cad.type("LINE 0,0 0,100  UCS Z 90 BREAK 50,0 F 30,0 60,0 ");
  ASSERT_EQ(cad.entities().size(), 2u);
  EXPECT_NEAR(cad.entities()[0].b.y, 30, 1e-9);
  EXPECT_NEAR(cad.entities()[1].a.y, 60, 1e-9);
}

}  // namespace
}  // namespace cadline::test
