// System variables, picking a point and counting a selection, with a user at the stand-in.
#include "standin_fixture.h"

using namespace enginetest;

namespace {

class Helpers : public StandinTest {
 protected:
  std::string variable(const char* name) const {
    std::string v;
    standin_->with_cad([&](const cadline::Cad& cad) { v = cad.variable(name).value_or("?"); });
    return v;
  }
  // The user answers once the command line shows `prompt` (after the engine's next wait
  // has had time to take its snapshot).
  void answer_when(const std::string& prompt, const std::string& keys) {
    eventually([&] { return text_of(w().command_line).find(prompt) != std::string::npos; });
    ::Sleep(400);
    type_keys(w().main, keys);
  }
};

TEST_F(Helpers, SetVariableReturnsThePreviousValue) {
  link();
  engine_.AcCommand("'_Setvar\rOSMODE\r5\r");
  EXPECT_EQ(engine_.Ac_SetVar("OSMODE", "0"), "5");
  EXPECT_TRUE(eventually([&] { return variable("OSMODE") == "0"; }));
  EXPECT_EQ(engine_.Ac_SetVar("OSMODE", ""), "0");  // Enter keeps the value
  EXPECT_TRUE(eventually([&] { return std::string(cmdline()).find("ｺﾏﾝﾄﾞ:") == 0; }));
  EXPECT_EQ(variable("OSMODE"), "0");
}

TEST_F(Helpers, OverlongNameOrValueSendsNothing) {
  link();
  const std::string long_text(300, '1');
  const struct {
    std::string name, value;
  } cases[] = {{"OSMODE", long_text}, {long_text, "0"}};
  for (const auto& c : cases) {
    const std::string before = history();
    EXPECT_THROW(engine_.Ac_SetVar(c.name, c.value), OrvexError);
    EXPECT_EQ(history(), before) << "nothing typed";
    EXPECT_EQ(std::string(cmdline()).find("ｺﾏﾝﾄﾞ:"), 0u) << "not left inside SETVAR";
  }
  engine_.AcCommand("'_Setvar\rOSMODE\r5\r");
  EXPECT_EQ(engine_.Ac_SetVar("OSMODE", "0"), "5") << "the next call works as usual";
}

TEST_F(Helpers, ReadOnlyAndUnknownVariables) {
  link();
  EXPECT_EQ(engine_.Ac_SetVar("DWGNAME", "other.dwg"), "Drawing1.dwg");
  EXPECT_EQ(variable("DWGNAME"), "Drawing1.dwg");
  const size_t lines_before = history().size();
  EXPECT_EQ(engine_.Ac_SetVar("NOSUCHVARIABLE", "1"), "");
  EXPECT_GT(history().size(), lines_before);
  EXPECT_EQ(history().find("ｺﾏﾝﾄﾞ: 1"), std::string::npos);  // the value was not typed
}

TEST_F(Helpers, PickAPoint) {
  link();
  std::string point;
  {
    User user([&] { answer_when("点を指定:", "10,20\r"); });
    point = engine_.AcCmd_Id("");
  }
  EXPECT_EQ(point, "10.0000,20.0000,0.0000");

  {
    User user([&] { answer_when("点を指定:", "30,40\r"); });
    point = engine_.AcCmd_Id("_END");
  }
  EXPECT_EQ(point, "30.0000,40.0000,0.0000");
  EXPECT_NE(history().find("_endp"), std::string::npos);
}

TEST_F(Helpers, EscapeDuringAPickGivesNothing) {
  link();
  const HWND main = w().main;
  std::string point = "unset";
  {
    User user([&] {
      answer_when("点を指定:", "");
      press_escape();
      ::Sleep(5000);
      type_keys(main, "1,1\r");  // only reached when Escape went unnoticed
    });
    point = engine_.AcCmd_Id("");
  }
  EXPECT_EQ(point, "");
}

TEST_F(Helpers, CancelledPickGivesNothing) {
  link();
  std::string point = "unset";
  {
    User user([&] { answer_when("点を指定:", "\x1b"); });
    point = engine_.AcCmd_Id("");
  }
  EXPECT_EQ(point, "");
}

TEST_F(Helpers, SelectAllCountsEverything) {
  link();
  engine_.AcCommand("LINE\r0,0\r100,0\r\rLINE\r0,10\r100,10\r\rCIRCLE\r50,50\r5\r");
  ASSERT_EQ(entity_count(), 3u);
  long count = -2;
  {
    User user([&] { answer_when("ｵﾌﾞｼﾞｪｸﾄを選択:", "\r"); });
    count = engine_.AcCmd_Select("all");
  }
  EXPECT_EQ(count, 3);
}

TEST_F(Helpers, EscapeDuringASelectionGivesMinusOne) {
  link();
  engine_.AcCommand("LINE\r0,0\r100,0\r\r");
  const HWND main = w().main;
  long count = -2;
  {
    User user([&] {
      answer_when("ｵﾌﾞｼﾞｪｸﾄを選択:", "");
      press_escape();
      ::Sleep(5000);
      type_keys(main, "\r");  // only reached when Escape went unnoticed
    });
    count = engine_.AcCmd_Select("");
  }
  EXPECT_EQ(count, -1);
}

TEST_F(Helpers, SelectWindowThenRemove) {
  link();
  engine_.AcCommand("LINE\r0,0\r100,0\r\rLINE\r0,10\r100,10\r\rLINE\r0,20\r100,20\r\r");
  ASSERT_EQ(entity_count(), 3u);
  long count = -2;
  {
    User user([&] {
      answer_when("1 つ目のコーナー", "-10,-10\r");
      answer_when("もう一方のコーナー", "200,200\r");
      answer_when("ｵﾌﾞｼﾞｪｸﾄを選択:", "R\r");
      answer_when("除外するｵﾌﾞｼﾞｪｸﾄを選択:", "L\r");
      eventually([&] { return text_of(w().history).find("除外された数") != std::string::npos; });
      answer_when("除外するｵﾌﾞｼﾞｪｸﾄを選択:", "\r");
    });
    count = engine_.AcCmd_Select("w");
  }
  EXPECT_EQ(count, 2);  // three in the window, the last one drawn removed
}

}  // namespace
