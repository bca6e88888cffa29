// Typing rules of the command line: spaces and line ends, empty input, repeat, rejection,
// Escape, backspace, prefixes, transparent commands and the history.
#include <gtest/gtest.h>

#include <cmath>

#include "test_support.h"

namespace cadline::test {
namespace {

// One expected line, given by its start a and end b; only x and y are compared, each within 1e-9.
struct Segment {
  Point a, b;
};

// The name becomes the test's suffix through the name lambda of the instantiation. typed is a
// string_view so that a case can carry an embedded NUL: the NulIsIgnoredAndBackspaceEdits case
// passes its length, 19, because a plain literal would stop at the NUL and give just "LI".
struct LineCase {
  const char* name;
  std::string_view typed;
  // Expected lines in the order they are drawn; an empty list means the stream must draw none.
  std::vector<Segment> lines;
};

class LineRules : public ::testing::TestWithParam<LineCase> {};

// Each case must draw exactly its lines and also leave nothing pending, so a stream that draws
// correctly but leaves LINE waiting still fails.
TEST_P(LineRules, DrawsExactlyTheseLinesAndReturnsToTheCommandPrompt) {
  Cad cad;
  cad.type(GetParam().typed);
  auto lines = of_kind(cad, Entity::Kind::Line);
  // ASSERT rather than EXPECT, so the loop below never indexes past the shorter of the two
  // vectors.
  ASSERT_EQ(lines.size(), GetParam().lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Tags any failure below with the index of the segment that differs.
    SCOPED_TRACE(i);
    EXPECT_NEAR(lines[i].a.x, GetParam().lines[i].a.x, 1e-9);
    EXPECT_NEAR(lines[i].a.y, GetParam().lines[i].a.y, 1e-9);
    EXPECT_NEAR(lines[i].b.x, GetParam().lines[i].b.x, 1e-9);
    EXPECT_NEAR(lines[i].b.y, GetParam().lines[i].b.y, 1e-9);
  }
  // The bare command prompt with no typed text after it, as shown once every input has been ended.
  EXPECT_EQ(cad.command_line(), "ｺﾏﾝﾄﾞ:");
  EXPECT_TRUE(cad.idle());
}

// Worked case ThirdSpaceRepeatsLine: one space ends 100,0, the second is an empty point that ends
// LINE, and the third is an empty command that repeats LINE. @0,50 is then taken from the last
// point 100,0, giving 100,50, and @10,0 gives 110,50. In NegativeAndZeroLengthSegments, @-30,0
// from 10,10 gives -20,10 and @0,0 a zero-length segment. After the repeat, @0,0 starts at -20,5
// and @25,0 ends at 5,5.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineRules,
    ::testing::Values(
        LineCase{"SpaceEndsEachInputAndASecondEndsLine", "LINE 0,0 100,0  ", {{{0, 0}, {100, 0}}}},
        LineCase{"CarriageReturnActsLikeSpace", "LINE\r0,0\r100,0\r\r", {{{0, 0}, {100, 0}}}},
        LineCase{"LineFeedActsLikeEnter", "LINE\n0,0\n100,0\n\n", {{{0, 0}, {100, 0}}}},
        LineCase{"PointsChain", "LINE 0,0 100,0 100,50  ", {{{0, 0}, {100, 0}}, {{100, 0}, {100, 50}}}},
        LineCase{"ThirdSpaceRepeatsLine", "LINE 0,0 100,0   @0,50 @10,0  ",
                 {{{0, 0}, {100, 0}}, {{100, 50}, {110, 50}}}},
        LineCase{"RelativeAndLastPoint", "LINE 5,5 @ @0,-5  ", {{{5, 5}, {5, 5}}, {{5, 5}, {5, 0}}}},
        LineCase{"PolarRelative", "LINE 0,0 @100<90  ", {{{0, 0}, {0, 100}}}},
        // Backwards, and a repeated point inside one LINE: each drawn as given.
        LineCase{"NegativeAndZeroLengthSegments", "LINE 10,10 @-30,0 @0,0 @0,-5   @0,0 @25,0  ",
                 {{{10, 10}, {-20, 10}}, {{-20, 10}, {-20, 10}}, {{-20, 10}, {-20, 5}}, {{-20, 5}, {5, 5}}}},
        LineCase{"ThreeCoordinates", "LINE 1,2,0 3,4,0  ", {{{1, 2}, {3, 4}}}},
        LineCase{"CaseInsensitiveAndInternationalName", "_line 0,0 1,0  ", {{{0, 0}, {1, 0}}}},
        LineCase{"Alias", "L 0,0 1,0  ", {{{0, 0}, {1, 0}}}},
        LineCase{"CloseAfterTwoSegments", "LINE 0,0 10,0 10,10 C ",
                 {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 0}}}},
        LineCase{"UndoRemovesTheLastSegment", "LINE 0,0 10,0 20,0 U 10,5  ", {{{0, 0}, {10, 0}}, {{10, 0}, {10, 5}}}},
        LineCase{"EmptyInputAtFirstPointEndsLine", "LINE  ", {}},
        LineCase{"NulIsIgnoredAndBackspaceEdits", std::string_view("LI\0NX\bE 0,0 9\b1,0  ", 19),
                 {{{0, 0}, {1, 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each ended input is written after the prompt it answered, with lines joined by CR LF. The empty
// input that ends LINE adds nothing after the last prompt, so the history ends on that bare
// prompt.
TEST(CommandLine, HistoryHoldsEachFinishedInputAfterItsPrompt) {
  Cad cad;
  cad.type("LINE 0,0 10,0  ");
  EXPECT_EQ(cad.history(),
            "ｺﾏﾝﾄﾞ: LINE\r\n"
            "始点を指定: 0,0\r\n"
            "次の点を指定 または [元に戻す(U)]: 10,0\r\n"
            "次の点を指定 または [元に戻す(U)]:");
}

// Unfinished input is shown after the prompt and one space; a backspace takes off its last
// character, so "12" becomes "1".
TEST(CommandLine, PendingInputShowsAfterThePrompt) {
  Cad cad;
  cad.type("LINE 0,0 12");
  EXPECT_EQ(cad.command_line(), "次の点を指定 または [元に戻す(U)]: 12");
  cad.type("\b");
  EXPECT_EQ(cad.command_line(), "次の点を指定 または [元に戻す(U)]: 1");
}

// A backspace removes a whole double-byte character, not one of its bytes. The third backspace
// finds no input left and changes nothing.
TEST(CommandLine, BackspaceErasesAWholeDoubleByteCharacter) {
  Cad cad;
  cad.type("あい\b");
  EXPECT_EQ(cad.command_line(), "ｺﾏﾝﾄﾞ: あ");
  cad.type("\b\b");
  EXPECT_EQ(cad.command_line(), "ｺﾏﾝﾄﾞ:");
}

// The first space has no earlier command to repeat. After CIRCLE 0,0 5 the second space repeats
// CIRCLE, which asks for a centre again, and "10,0 5 " draws the second circle.
TEST(CommandLine, EmptyInputAtTheCommandPromptRepeatsTheLastCommand) {
  Cad cad;
  cad.type(" ");
  EXPECT_EQ(cad.command_line(), "ｺﾏﾝﾄﾞ:") << "nothing to repeat yet";
  cad.type("CIRCLE 0,0 5  ");
  EXPECT_EQ(cad.command_line(), "円の中心点を指定 または [3点(3P)/2点(2P)]:");
  cad.type("10,0 5 ");
  EXPECT_EQ(of_kind(cad, Entity::Kind::Circle).size(), 2u);
}

// The message names the typed word and is not a prompt (no trailing colon), and the line goes back
// to the command prompt.
TEST(CommandLine, UnknownCommandGivesAMessageAndStaysIdle) {
  Cad cad;
  cad.type("FOO ");
  std::string msg = last_line(cad);
  EXPECT_NE(msg.find("FOO"), std::string::npos);
  EXPECT_FALSE(ends_with(msg, ":"));
  EXPECT_EQ(cad.command_line(), "ｺﾏﾝﾄﾞ:");
}

// Command names are looked up in a table keyed by the name folded to upper case: every
// name and alias starts its command in any case and with the "_" and "'" prefixes, and
// nothing else does (a longer or shorter name, full-width letters, a double-byte name).
TEST(CommandLine, EveryNameStartsItsCommandInAnyCaseAndNoOtherNameDoes) {
  // Full names, aliases and dash forms in mixed case, plus one name with each prefix; a trailing
  // space ends each name.
  for (const char* name : {"LINE", "line", "L", "l", "Arc", "A", "CIRCLE", "c", "TEXT", "dText", "DT", "UCS",
                           "-OSNAP", "osnap", "-os", "OS", "ID", "SETVAR", "set", "SELECT", "SCRIPT", "scr",
                           "DXFOUT", "LAYER", "-layer", "LA", "-la", "-LINETYPE", "linetype", "-lt", "LT", "BREAK",
                           "br", "_line", "'_id"}) {
    SCOPED_TRACE(name);
    Cad cad;
    cad.type(std::string(name) + " ");
    // A command that started is waiting for its first input, so the line is not idle.
    EXPECT_FALSE(cad.idle()) << cad.command_line();
    EXPECT_EQ(cad.history().find("は不明です"), std::string::npos);
  }
  // Names one character short or long, a lone "-", full-width letters, raw double-byte bytes, and
  // a name followed by a DEL byte must all give the unknown-name message.
  for (const char* name : {"LIN", "LINES", "-LINETYPES", "AB", "-", "ＬＩＮＥ", "\x83\x61", "L\x83\x61", "LINE\x7f"}) {
    SCOPED_TRACE(name);
    Cad cad;
    cad.type(std::string(name) + " ");
    EXPECT_TRUE(cad.idle()) << cad.command_line();
    EXPECT_NE(last_line(cad).find("は不明です"), std::string::npos) << last_line(cad);
  }
}

struct RejectCase {
  const char* name;
  const char* bad;
};

class RejectedPoint : public ::testing::TestWithParam<RejectCase> {};

// After a rejected point the same prompt is asked again and LASTPOINT still holds the first point
// 0,0. So @7,0 then ends at x 7 and the two spaces finish a single line.
TEST_P(RejectedPoint, IsReportedAndThePromptIsAskedAgain) {
  Cad cad;
  cad.type("LINE 0,0 ");
  std::string prompt = cad.command_line();
  cad.type(std::string(GetParam().bad) + " ");
  EXPECT_EQ(last_line(cad), "点を指定 または ｵﾌﾟｼｮﾝのｷｰﾜｰﾄﾞを入力してください.");
  EXPECT_EQ(cad.command_line(), prompt);
  // LASTPOINT reads as x,y,z with four decimals.
  EXPECT_EQ(cad.variable("LASTPOINT"), "0.0000,0.0000,0.0000");
  cad.type("@7,0  ");
  ASSERT_EQ(cad.entities().size(), 1u);
  EXPECT_DOUBLE_EQ(cad.entities()[0].b.x, 7);
}

// A command name typed at a point prompt is bad input like any word, not the start of a new
// command.
INSTANTIATE_TEST_SUITE_P(Cases, RejectedPoint,
                         ::testing::Values(RejectCase{"CommandName", "LINE"}, RejectCase{"Word", "abc"},
                                           RejectCase{"FourCoordinates", "1,2,3,4"},
                                           RejectCase{"OneRelativeCoordinate", "@1"},
                                           RejectCase{"MissingY", "1,"}, RejectCase{"MissingX", ",1"},
                                           RejectCase{"BadPolar", "@5<"}, RejectCase{"Japanese", "点"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three spaces end 10,0, end LINE and then repeat it. "LINE" at the repeated first point is
// rejected, and the stream goes on: @5,5 is taken from 10,0, giving 15,5.
TEST(CommandLine, LineTypedAtARepeatedLinesFirstPointIsRejectedThenTheStreamGoesOn) {
  Cad cad;
  cad.type("LINE 0,0 10,0   LINE @5,5 @1,0  ");
  auto lines = of_kind(cad, Entity::Kind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[1].a.x, 15);
  EXPECT_DOUBLE_EQ(lines[1].a.y, 5);
  EXPECT_NE(cad.history().find("始点を指定: LINE\r\n点を指定 または ｵﾌﾟｼｮﾝのｷｰﾜｰﾄﾞを入力してください."),
            std::string::npos);
}

// The unfinished "20" is kept in the history with the cancel mark, and the segment 0,0 to 10,0
// already drawn stays.
TEST(Escape, CancelsTheRunningCommandAndKeepsWhatWasDrawn) {
  Cad cad;
  cad.type("LINE 0,0 10,0 20\x1b");
  EXPECT_EQ(cad.command_line(), "ｺﾏﾝﾄﾞ:");
  EXPECT_TRUE(cad.idle());
  EXPECT_EQ(last_line(cad), "次の点を指定 または [元に戻す(U)]: 20 *ｷｬﾝｾﾙ*");
  EXPECT_EQ(cad.entities().size(), 1u);
}

// A cancel line is written even with no command and no input.
TEST(Escape, AtTheCommandPromptLeavesACancelLine) {
  Cad cad;
  cad.type("\x1b");
  EXPECT_EQ(cad.history(), "ｺﾏﾝﾄﾞ: *ｷｬﾝｾﾙ*");
  EXPECT_EQ(cad.command_line(), "ｺﾏﾝﾄﾞ:");
}

// A single Escape ends both commands, and the cancel mark goes on the transparent prompt marked
// ">>".
TEST(Escape, CancelsATransparentCommandAndTheOneItInterrupted) {
  Cad cad;
  cad.type("LINE 0,0 'ID \x1b");
  EXPECT_TRUE(cad.idle());
  EXPECT_EQ(last_line(cad), ">>点を指定: *ｷｬﾝｾﾙ*");
}

// The carriage return ends the transparent name just as a space would. The pick answers ID and
// becomes LASTPOINT, so @10,0 ends at 60,50 while the line's start stays at 0,0.
TEST(Transparent, IdInsideLineShowsDoubleAngleAndResumes) {
  Cad cad;
  cad.type("LINE 0,0 '_Id\r");
  EXPECT_EQ(cad.command_line(), ">>点を指定:");
  EXPECT_TRUE(cad.wants_point());
  cad.pick({50, 50});
  // The last two history lines are the coordinate report and then the resume message.
  auto lines = lines_of(cad.history());
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "X = 50.0000     Y = 50.0000     Z = 0.0000");
  EXPECT_EQ(lines.back(), "ｺﾏﾝﾄﾞ再開.");
  EXPECT_EQ(cad.command_line(), "次の点を指定 または [元に戻す(U)]:");
  cad.type("@10,0  ");
  ASSERT_EQ(cad.entities().size(), 1u);
  EXPECT_DOUBLE_EQ(cad.entities()[0].a.x, 0);
  EXPECT_DOUBLE_EQ(cad.entities()[0].b.x, 60);
  EXPECT_DOUBLE_EQ(cad.entities()[0].b.y, 50);
}

// A refused transparent command leaves LINE at its next-point prompt, so 5,0 is taken as that
// point and only one line is drawn.
TEST(Transparent, ACommandThatCannotRunInsideAnotherIsRefused) {
  Cad cad;
  cad.type("LINE 0,0 'CIRCLE ");
  EXPECT_EQ(cad.command_line(), "次の点を指定 または [元に戻す(U)]:");
  EXPECT_FALSE(ends_with(last_line(cad), ":"));
  cad.type("5,0  ");
  EXPECT_EQ(cad.entities().size(), 1u);
}

// With no command running, the apostrophe is dropped and ID runs as a normal command.
TEST(Transparent, AtTheCommandPromptTheApostropheIsIgnored) {
  Cad cad;
  cad.type("'_Id\r3,4\r");
  EXPECT_EQ(last_line(cad), "X = 3.0000     Y = 4.0000     Z = 0.0000");
  EXPECT_EQ(cad.command_line(), "ｺﾏﾝﾄﾞ:");
}

// "ID 1,1 ID 2,2 " writes six lines; with the limit at 3 only the last three remain.
TEST(History, OldLinesScrollAwayBeyondTheLimit) {
  Cad cad;
  cad.set_history_limit(3);
  cad.type("ID 1,1 ID 2,2 ");
  EXPECT_EQ(cad.history(), "ｺﾏﾝﾄﾞ: ID\r\n点を指定: 2,2\r\nX = 2.0000     Y = 2.0000     Z = 0.0000");
}

// Lines that scroll away lend their buffers to new lines of other lengths, and a read keeps
// the joined text only until the next change: every read shows the lines as they are now.
TEST(History, EveryReadShowsTheLinesAsTheyAreNow) {
  Cad cad;
  cad.set_history_limit(2);
  cad.type("ID 12345.5,6\r");
  const std::string point = "X = 12345.5000     Y = 6.0000     Z = 0.0000";
  EXPECT_EQ(cad.history(), "点を指定: 12345.5,6\r\n" + point);
  // The new command line pushes out the point input line, keeping the limit of two.
  cad.type("L ");
  EXPECT_EQ(cad.history(), point + "\r\nｺﾏﾝﾄﾞ: L");
  // Lowering the limit trims at once, down to the newest line.
  cad.set_history_limit(1);
  EXPECT_EQ(cad.history(), "ｺﾏﾝﾄﾞ: L");
  // Raising the limit brings back no line already dropped.
  cad.set_history_limit(6);
  // Writes five more lines, so with "ｺﾏﾝﾄﾞ: L" there are exactly six, the new limit.
  cad.type("0,0 'ID 5,5 ");  // a transparent command ended by spaces: its prompt shows ">>"
  EXPECT_EQ(cad.history(),
            "ｺﾏﾝﾄﾞ: L\r\n始点を指定: 0,0\r\n次の点を指定 または [元に戻す(U)]: 'ID\r\n>>点を指定: 5,5\r\n"
            "X = 5.0000     Y = 5.0000     Z = 0.0000\r\nｺﾏﾝﾄﾞ再開.");
  // The cancel line is the seventh, so the oldest line, "ｺﾏﾝﾄﾞ: L", leaves.
  cad.type("\x1b");
  EXPECT_EQ(cad.history(),
            "始点を指定: 0,0\r\n次の点を指定 または [元に戻す(U)]: 'ID\r\n>>点を指定: 5,5\r\n"
            "X = 5.0000     Y = 5.0000     Z = 0.0000\r\nｺﾏﾝﾄﾞ再開.\r\n次の点を指定 または [元に戻す(U)]: *ｷｬﾝｾﾙ*");
}

// A pick is taken only by a prompt that asks for a point. At the command prompt it writes nothing,
// and at the text string prompt wants_point is false.
TEST(Picks, ArePointsOnlyWhereAPointIsAsked) {
  Cad cad;
  EXPECT_FALSE(cad.wants_point());
  cad.pick({1, 1});
  EXPECT_EQ(cad.history(), "") << "a pick at the command prompt does nothing";
  cad.type("LINE ");
  EXPECT_TRUE(cad.wants_point());
  cad.pick({1, 2});
  cad.pick({3, 4});
  // The two picks gave the first and next point; this space ends LINE, and the last pick, 3,4,
  // becomes LASTPOINT.
  cad.type(" ");
  ASSERT_EQ(cad.entities().size(), 1u);
  EXPECT_DOUBLE_EQ(cad.entities()[0].b.y, 4);
  EXPECT_EQ(cad.variable("LASTPOINT"), "3.0000,4.0000,0.0000");
  cad.type("TEXT 0,0 5 0 ");
  EXPECT_FALSE(cad.wants_point()) << "the text string prompt takes no point";
}

// Every state in which a command waits shows a prompt ending with ":".
class WaitingPrompt : public ::testing::TestWithParam<const char*> {};

// The setup stream runs first and leaves a last point at 10,0 before each parameter's input is
// typed.
TEST_P(WaitingPrompt, EndsWithAColon) {
  Cad cad;
  cad.type("LINE 0,0 10,0  FILEDIA 0 ");
  cad.type(GetParam());
  EXPECT_FALSE(cad.idle());
  EXPECT_TRUE(ends_with(cad.command_line(), ":")) << cad.command_line();
}

// Each string stops a command at one of its steps, including option sub-prompts and a transparent
// ID inside LINE.
INSTANTIATE_TEST_SUITE_P(States, WaitingPrompt,
                         ::testing::Values("LINE ", "LINE 0,0 ", "LINE 0,0 1,0 2,2 ", "ARC ", "ARC 0,0 ",
                                           "ARC 0,0 E ", "ARC 0,0 E 5,0 ", "ARC 0,0 E 5,0 R ", "ARC C ",
                                           "CIRCLE ", "CIRCLE 0,0 ", "CIRCLE 0,0 D ", "TEXT ", "TEXT J ",
                                           "TEXT J M ", "TEXT J M 0,0 ", "TEXT 0,0 5 ", "TEXT 0,0 5 0 ", "UCS ",
                                           "UCS Z ", "-OSNAP ", "ID ", "SETVAR ", "SETVAR FILEDIA ", "SETVAR ? ",
                                           "SELECT ", "SELECT W ", "SELECT W 0,0 ", "SELECT R ", "SCRIPT ",
                                           "DXFOUT ", "-LAYER ", "-LAYER M ", "-LAYER S ", "LINE 0,0 'ID "));

}  // namespace
}  // namespace cadline::test
