// SETVAR (normal, read-only, unknown), ID and SELECT in the words the control reads back.
#include <gtest/gtest.h>

#include "test_support.h"

namespace cadline::test {
namespace {

struct SetCase {
  const char* name;
  const char* typed;
  const char* variable;
  const char* value;
};

class Setvar : public ::testing::TestWithParam<SetCase> {};

TEST_P(Setvar, SetsTheVariableAndEnds) {
  Cad cad;
  cad.type(GetParam().typed);
  EXPECT_EQ(cad.variable(GetParam().variable), GetParam().value);
  EXPECT_TRUE(cad.idle());
}

// The cases cover a variable name typed as a command, the transparent '_Setvar form, and a
// lowercase name that reads back through a lowercase lookup. LASTPOINT is printed with four
// decimals and z, and Enter keeps the current value. TEXTSIZE 3.5 reads back as 3.5000, and CLAYER
// names a layer made with -LAYER N just before.
INSTANTIATE_TEST_SUITE_P(
    Cases, Setvar,
    ::testing::Values(SetCase{"Filedia", "SETVAR FILEDIA 0 ", "FILEDIA", "0"},
                      SetCase{"NameAsCommand", "_filedia 0 ", "FILEDIA", "0"},
                      SetCase{"TransparentForm", "'_Setvar\rOSMODE\r7\r", "OSMODE", "7"},
                      SetCase{"LowerCaseName", "setvar osmode 4 ", "osmode", "4"},
                      SetCase{"LastPoint", "SETVAR LASTPOINT 100,50 ", "LASTPOINT", "100.0000,50.0000,0.0000"},
                      SetCase{"EnterKeepsTheValue", "ID 1,2 SETVAR LASTPOINT \r", "LASTPOINT", "1.0000,2.0000,0.0000"},
                      SetCase{"Textsize", "TEXTSIZE 3.5 ", "TEXTSIZE", "3.5000"},
                      SetCase{"Clayer", "-LAYER N A  CLAYER A ", "CLAYER", "A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetvarPrompt, ShowsTheCurrentValueBetweenAngleBrackets) {
  Cad cad;
  // ID sets LASTPOINT to 100,50. The prompt then shows that value in angle brackets, in the
  // variable's own format.
  cad.type("ID 100,50 SETVAR ");
  EXPECT_EQ(cad.command_line(), "変数名を入力 または [?]:");
  cad.type("LASTPOINT ");
  EXPECT_EQ(cad.command_line(), "LASTPOINT の新しい値 <100.0000,50.0000,0.0000>:");
  cad.type("\r");
  EXPECT_TRUE(cad.idle());
}

TEST(SetvarPrompt, InsideACommandItIsTransparent) {
  Cad cad;
  // Inside LINE, the transparent SETVAR prompt gets a ">>" prefix. After Enter, LINE resumes with
  // its next-point prompt.
  cad.type("LINE 0,0 '_Setvar\rLASTPOINT\r");
  EXPECT_EQ(cad.command_line(), ">>LASTPOINT の新しい値 <0.0000,0.0000,0.0000>:");
  cad.type("\r");
  EXPECT_EQ(last_line(cad), "ｺﾏﾝﾄﾞ再開.");
  EXPECT_EQ(cad.command_line(), "次の点を指定 または [元に戻す(U)]:");
}

TEST(SetvarPrompt, ARefusedValueIsAskedAgain) {
  Cad cad;
  // The refused 5 leaves FILEDIA at 1, and the prompt is asked again until an accepted value is
  // typed.
  cad.type("SETVAR FILEDIA 5 ");
  EXPECT_EQ(cad.command_line(), "FILEDIA の新しい値 <1>:");
  EXPECT_EQ(cad.variable("FILEDIA"), "1");
  cad.type("0 ");
  EXPECT_EQ(cad.variable("FILEDIA"), "0");
}

TEST(SetvarPrompt, QuestionMarkListsAndWaitsForEnter) {
  Cad cad;
  cad.type("SETVAR ? ");
  EXPECT_EQ(cad.command_line(), "続行するには[Enter]を押してください:");
  EXPECT_NE(cad.history().find("FILEDIA = 1"), std::string::npos);
  cad.type("\r");
  EXPECT_TRUE(cad.idle());
}

class ReadOnly : public ::testing::TestWithParam<const char*> {};

TEST_P(ReadOnly, AnswersInTheHistoryAndEndsAtOnce) {
  Cad cad(Release::LT98);
  cad.type(std::string("'_Setvar\r") + GetParam() + "\r");
  EXPECT_TRUE(cad.idle());
  EXPECT_EQ(cad.command_line(), "ｺﾏﾝﾄﾞ:");
  std::string line = last_line(cad);
  const std::string tail = "(読み込み専用)";
  // The literal must compile to 14 bytes, because the control strips exactly that many bytes.
  ASSERT_EQ(tail.size(), 14u);
  ASSERT_TRUE(ends_with(line, tail)) << line;
  // rfind starting at 0 works as a starts-with test for "NAME = ".
  EXPECT_EQ(line.rfind(std::string(GetParam()) + " = ", 0), 0u);
  // The control reads the value as the text after the last "=", without those 14 bytes.
  std::string value = line.substr(line.rfind('=') + 1);
  value = value.substr(0, value.size() - 14);
  value = value.substr(value.find_first_not_of(' '));
  value = value.substr(0, value.find_last_not_of(' ') + 1);
  if (std::string(GetParam()) != "DATE") {  // the clock moves on between the two reads
    EXPECT_EQ(cad.variable(GetParam()), value);
  }
}

INSTANTIATE_TEST_SUITE_P(Names, ReadOnly, ::testing::Values("DWGNAME", "ACADVER", "DATE"));

TEST(ReadOnlyValues, FollowTheRelease) {
  EXPECT_EQ(Cad(Release::LT98).variable("ACADVER"), "14.01");
  EXPECT_EQ(Cad(Release::LT2000).variable("ACADVER"), "15.0");
  // A new drawing is named Drawing1.dwg whatever the release.
  EXPECT_EQ(Cad().variable("DWGNAME"), "Drawing1.dwg");
}

TEST(UnknownVariable, EndsWithAMessageThatIsNotReadOnly) {
  Cad cad;
  // An unknown name ends SETVAR at once, with no value prompt and no read-only tail, and
  // variable() holds nothing for it.
  cad.type("'_Setvar\rNOSUCHVAR\r");
  EXPECT_TRUE(cad.idle());
  EXPECT_FALSE(ends_with(last_line(cad), "(読み込み専用)"));
  EXPECT_EQ(cad.command_line().find("新しい値 <"), std::string::npos);
  EXPECT_FALSE(cad.variable("NOSUCHVAR").has_value());
}

TEST(Id, ReportsThePointAndMakesItTheLastPoint) {
  Cad cad;
  cad.type("ID ");
  EXPECT_EQ(cad.command_line(), "点を指定:");
  cad.type("100,50 ");
  EXPECT_EQ(last_line(cad), "X = 100.0000     Y = 50.0000     Z = 0.0000");
  EXPECT_EQ(cad.variable("LASTPOINT"), "100.0000,50.0000,0.0000");
  // There are no entities to snap to, so the transparent ID with an endpoint override reports the
  // raw pick.
  cad.type("'_Id\r_endp\r");
  EXPECT_EQ(cad.command_line(), "点を指定:") << "an object snap override waits for the point";
  cad.pick({-2.5, 0.25});
  EXPECT_EQ(last_line(cad), "X = -2.5000     Y = 0.2500     Z = 0.0000");
}

// Five lines: three short ones near the origin, two far away.
class Select : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three short lines at y 0, 5 and 10 run from x 0 to 10. One line runs from 100,0 to 110,0,
    // and a diagonal runs from 100,100 to 200,200.
    cad.type("LINE 0,0 10,0  LINE 0,5 10,5  LINE 0,10 10,10  LINE 100,0 110,0  LINE 100,100 200,200  ");
  }
  Cad cad;
};

TEST_F(Select, AllAndDuplicates) {
  cad.type("SELECT ");
  EXPECT_EQ(cad.command_line(), "ｵﾌﾞｼﾞｪｸﾄを選択:");
  cad.type("ALL ");
  EXPECT_EQ(last_line(cad), "認識された数 : 5");
  // The window encloses the lines at y 0 and 5, which ALL already took, so it finds 2 and both are
  // duplicates.
  cad.type("W -1,-1 11,6 ");
  EXPECT_EQ(last_line(cad), "認識された数 : 2 (重複している数 : 2)");
  EXPECT_EQ(cad.command_line(), "ｵﾌﾞｼﾞｪｸﾄを選択:");
  cad.type(" ");
  EXPECT_TRUE(cad.idle());
}

TEST_F(Select, WindowTakesWhatLiesInsideCrossingWhatItTouches) {
  cad.type("SELECT W ");
  EXPECT_EQ(cad.command_line(), "1 つ目のコーナーを指定:");
  cad.type("-1,-1 ");
  EXPECT_EQ(cad.command_line(), "もう一方のコーナーを指定:");
  cad.type("11,6 ");
  EXPECT_EQ(last_line(cad), "認識された数 : 2");
  // The crossing box x 5..105, y -1..1 touches the y 0 line and the 100,0 line. Only the y 0 line
  // was already in the set, so there is one duplicate.
  cad.type("C 5,-1 105,1 ");
  EXPECT_EQ(last_line(cad), "認識された数 : 2 (重複している数 : 1)");
}

TEST_F(Select, RemoveAndAdd) {
  cad.type("SELECT ALL R ");
  EXPECT_EQ(cad.command_line(), "除外するｵﾌﾞｼﾞｪｸﾄを選択:");
  // R switches to removing: the window takes the two enclosed lines out, and the same window again
  // removes 0. A returns to adding, and L takes the diagonal drawn last, which ALL already holds.
  cad.type("W -1,-1 11,6 ");
  EXPECT_EQ(last_line(cad), "認識された数 : 2, 除外された数 : 2");
  cad.type("W -1,-1 11,6 ");
  EXPECT_EQ(last_line(cad), "認識された数 : 2, 除外された数 : 0");
  cad.type("A L ");
  EXPECT_EQ(cad.command_line(), "ｵﾌﾞｼﾞｪｸﾄを選択:");
  EXPECT_EQ(last_line(cad), "認識された数 : 1 (重複している数 : 1)");
}

TEST_F(Select, PreviousIsTheSetOfTheLastFinishedSelection) {
  cad.type("SELECT W -1,-1 11,11  ");
  // Escape cancels this selection, so P still gives the three lines from the window to 11,11.
  cad.type("SELECT ALL \x1b");  // a cancelled selection does not replace it
  cad.type("SELECT P ");
  EXPECT_EQ(last_line(cad), "認識された数 : 3");
}

TEST_F(Select, APickTakesTheNearestEntityOrStartsAWindow) {
  cad.set_pick_tolerance(2);
  cad.type("SELECT ");
  EXPECT_TRUE(cad.wants_point());
  // With tolerance 2, the pick at 5,4 is 1 from the y 5 line and takes it. 50,50 is near no line,
  // so it starts a window. Its other corner at -1,-1 lies to the left, so it is a crossing box
  // that touches the three short lines, one of them already picked.
  cad.pick({5, 4});
  EXPECT_EQ(last_line(cad), "認識された数 : 1");
  cad.pick({50, 50});
  EXPECT_EQ(cad.command_line(), "もう一方のコーナーを指定:");
  cad.pick({-1, -1});  // right to left: crossing
  EXPECT_EQ(last_line(cad), "認識された数 : 3 (重複している数 : 1)");
}

TEST_F(Select, AnUnknownKeywordIsReportedAndTheSelectionGoesOn) {
  cad.type("SELECT XYZ ");
  EXPECT_EQ(cad.command_line(), "ｵﾌﾞｼﾞｪｸﾄを選択:");
  EXPECT_EQ(last_line(cad), "*無効な選択*");
  cad.type("L  ");
  // L adds the last line, and the blank after it ends SELECT.
  EXPECT_TRUE(cad.idle());
}

}  // namespace
}  // namespace cadline::test
