#include <gtest/gtest.h>

#include "orvessa/command_helpers.h"

using namespace orvessa;
using std::string;

namespace {

// Histories as the stand-in writes them: "prompt + input" lines joined by CR LF, the
// current prompt line last.
const string kBefore = "ｺﾏﾝﾄﾞ: LINE\r\n始点を指定: 0,0\r\n次の点を指定 または [元に戻す(U)]: 100,0\r\n"
                       "次の点を指定 または [元に戻す(U)]:\r\nｺﾏﾝﾄﾞ:";
const string kSelectStart = "ｺﾏﾝﾄﾞ: *ｷｬﾝｾﾙ*\r\nｺﾏﾝﾄﾞ: _Select\r\n";

}  // namespace

TEST(SelectionCount, RealisticHistories) {
  struct Case {
    const char* what;
    string steps;  // what follows the start of the selection
    int32_t count;
  } cases[] = {
      {"all", "ｵﾌﾞｼﾞｪｸﾄを選択: ALL\r\n認識された数 : 5\r\nｵﾌﾞｼﾞｪｸﾄを選択:\r\nｺﾏﾝﾄﾞ:", 5},
      {"nothing chosen", "ｵﾌﾞｼﾞｪｸﾄを選択:\r\nｺﾏﾝﾄﾞ:", 0},
      {"duplicates", "ｵﾌﾞｼﾞｪｸﾄを選択: W\r\n認識された数 : 3\r\nｵﾌﾞｼﾞｪｸﾄを選択: C\r\n"
                     "認識された数 : 3 (重複している数 : 1)\r\nｵﾌﾞｼﾞｪｸﾄを選択:\r\nｺﾏﾝﾄﾞ:", 5},
      {"window then remove", "ｵﾌﾞｼﾞｪｸﾄを選択: W\r\n認識された数 : 5\r\nｵﾌﾞｼﾞｪｸﾄを選択: R\r\n"
                             "除外するｵﾌﾞｼﾞｪｸﾄを選択: W\r\n認識された数 : 2, 除外された数 : 2\r\n"
                             "除外するｵﾌﾞｼﾞｪｸﾄを選択:\r\nｺﾏﾝﾄﾞ:", 3},
      {"remove then add again", "ｵﾌﾞｼﾞｪｸﾄを選択: ALL\r\n認識された数 : 6\r\nｵﾌﾞｼﾞｪｸﾄを選択: R\r\n"
                                "除外するｵﾌﾞｼﾞｪｸﾄを選択: L\r\n認識された数 : 1, 除外された数 : 1\r\n"
                                "除外するｵﾌﾞｼﾞｪｸﾄを選択: A\r\nｵﾌﾞｼﾞｪｸﾄを選択: L\r\n認識された数 : 1\r\n"
                                "ｵﾌﾞｼﾞｪｸﾄを選択:\r\nｺﾏﾝﾄﾞ:", 6},
      {"two removals", "ｵﾌﾞｼﾞｪｸﾄを選択: ALL\r\n認識された数 : 10\r\nｵﾌﾞｼﾞｪｸﾄを選択: R\r\n"
                       "除外するｵﾌﾞｼﾞｪｸﾄを選択: W\r\n認識された数 : 3, 除外された数 : 3\r\n"
                       "除外するｵﾌﾞｼﾞｪｸﾄを選択: W\r\n認識された数 : 2, 除外された数 : 1\r\n"
                       "除外するｵﾌﾞｼﾞｪｸﾄを選択:\r\nｺﾏﾝﾄﾞ:", 6},
  };
  for (const auto& c : cases) {
    const string after = kBefore + "\r\n" + kSelectStart + c.steps;
    const string part = new_history_part(kBefore, after);
    EXPECT_EQ(part.find("ｺﾏﾝﾄﾞ: LINE"), string::npos) << c.what;
    EXPECT_EQ(count_selected(part), c.count) << c.what;
  }
}

TEST(SelectionCount, OldSelectionsInHistoryAreNotCountedAgain) {
  const string old = kBefore + "\r\nｺﾏﾝﾄﾞ: _Select\r\nｵﾌﾞｼﾞｪｸﾄを選択: ALL\r\n認識された数 : 40\r\nｵﾌﾞｼﾞｪｸﾄを選択:\r\nｺﾏﾝﾄﾞ:";
  const string now = old + "\r\n" + kSelectStart + "ｵﾌﾞｼﾞｪｸﾄを選択: L\r\n認識された数 : 1\r\nｵﾌﾞｼﾞｪｸﾄを選択:\r\nｺﾏﾝﾄﾞ:";
  EXPECT_EQ(count_selected(new_history_part(old, now)), 1);
}

TEST(SelectionCount, OldHistoryPartlyScrolledAway) {
  // The window dropped the first lines of the old text; its second half is still there.
  const string old = "ｵﾌﾞｼﾞｪｸﾄを選択: ALL\r\n認識された数 : 40\r\nｵﾌﾞｼﾞｪｸﾄを選択:\r\n" + kBefore;
  const string now = kBefore.substr(20) + "\r\n" + kSelectStart +
                     "ｵﾌﾞｼﾞｪｸﾄを選択: ALL\r\n認識された数 : 2\r\nｵﾌﾞｼﾞｪｸﾄを選択:\r\nｺﾏﾝﾄﾞ:";
  EXPECT_EQ(count_selected(new_history_part(old, now)), 2);

  // Everything old is gone: the whole new history is counted.
  const string fresh = kSelectStart + "ｵﾌﾞｼﾞｪｸﾄを選択: ALL\r\n認識された数 : 4\r\nｵﾌﾞｼﾞｪｸﾄを選択:\r\nｺﾏﾝﾄﾞ:";
  EXPECT_EQ(new_history_part(old, fresh), fresh);
  EXPECT_EQ(count_selected(fresh), 4);
}

TEST(SelectionCount, NewPartOffsets) {
  // h = L div 2; the old text from position h (1-based) is looked for; h + p bytes dropped.
  EXPECT_EQ(new_history_part("abcd", "abcdXY"), "XY");     // h=2: "bcd" at p=2, drop 4
  EXPECT_EQ(new_history_part("abcde", "abcdeXY"), "eXY");  // h=2: "bcde" at p=2, drop 4
  EXPECT_EQ(new_history_part("", "XY"), "XY");
  EXPECT_EQ(new_history_part("a", "zaXY"), "XY");          // h=0: whole old text, drop p
  EXPECT_EQ(new_history_part("abcd", "abcd"), "");
  EXPECT_EQ(new_history_part("abcd", "zzzz"), "zzzz");
}

TEST(SelectionCount, EmptyAndNoise) {
  EXPECT_EQ(count_selected(""), 0);
  EXPECT_EQ(count_selected("ｺﾏﾝﾄﾞ:"), 0);
  EXPECT_EQ(count_selected("認識された数 : 7"), 0);  // a number without a selection prompt is not read
}
