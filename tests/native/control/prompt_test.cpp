/*
 * Checks the classifier that turns the command line and history into one state code, and the loop
 * that polls those two texts until a state in its stop set appears. classify tries the states in a
 * fixed order, shown by cases where a later state would also match. PollLoop starts from a
 * snapshot of both texts; a reading equal to it does nothing, the first differing reading only
 * arms the loop, and later polls classify and return the state's result when the stop set holds
 * it.
 */
#include <gtest/gtest.h>

#include "orvessa/prompt.h"

using namespace orvessa;
using std::string;

namespace {
// Ends in a line break after an input prompt, so the cases append a line to make it the history's
// last one.
const string kHist = "ｺﾏﾝﾄﾞ: LINE\r\n始点を指定:\r\n";
}

// Rejection wins even at the command prompt. Then come transparent (">>" after trimming),
// cancelled, command prompt and input prompt (ending in ":", ">" or "?"). Cancelled needs the bare
// command prompt and, after trailing prompt lines are dropped, a last line ending in the cancel
// mark. A "resumed" or "invalid" last line blocks input prompts but turns the continue prompt on.
// Where prompts match case-insensitively, and a line still being typed is nothing.
TEST(Classify, EachStateInOrder) {
  struct Case {
    const char* what;
    string cmdline, history;
    int code;
  } cases[] = {
      {"rejected point", "点を指定:", kHist + "点を指定 または ｵﾌﾟｼｮﾝのｷｰﾜｰﾄﾞを入力してください.\r\n", kRejected},
      {"rejection wins over command prompt", "ｺﾏﾝﾄﾞ:", "点を指定 または ｵﾌﾟｼｮﾝのｷｰﾜｰﾄﾞを入力してください. ", kRejected},
      {"transparent", "  >>半径を指定:", kHist, kTransparent},
      {"cancelled", " ｺﾏﾝﾄﾞ: ", kHist + "次の点を指定: *ｷｬﾝｾﾙ*\r\nｺﾏﾝﾄﾞ:", kCancelled},
      {"cancelled, several prompts removed", "ｺﾏﾝﾄﾞ:", "ｺﾏﾝﾄﾞ: *ｷｬﾝｾﾙ*\r\nｺﾏﾝﾄﾞ:\r\nｺﾏﾝﾄﾞ:", kCancelled},
      {"empty history is no cancellation", "ｺﾏﾝﾄﾞ:", "", kCommandPrompt},
      {"only prompts in history", "ｺﾏﾝﾄﾞ:", "ｺﾏﾝﾄﾞ:\r\nｺﾏﾝﾄﾞ:", kCommandPrompt},
      {"star not at end", "ｺﾏﾝﾄﾞ:", "*ｷｬﾝｾﾙ* done\r\nｺﾏﾝﾄﾞ:", kCommandPrompt},
      {"cancel needs the command prompt", "ｺﾏﾝﾄﾞ: L", kHist + "*ｷｬﾝｾﾙ*", kNothing},
      {"command prompt", "ｺﾏﾝﾄﾞ:", kHist + "ｺﾏﾝﾄﾞ: _Id\r\nX = 10  Y = 20  Z = 0\r\nｺﾏﾝﾄﾞ:", kCommandPrompt},
      {"input prompt colon", "点を指定: ", kHist, kInputPrompt},
      {"input prompt >", "新しい値 <0>", kHist, kInputPrompt},
      {"input prompt ?", "よろしいですか?", kHist, kInputPrompt},
      {"resumed blocks input prompt", "点を指定:", kHist + "ｺﾏﾝﾄﾞ再開.", kNothing},
      {"invalid blocks input prompt", "点を指定:", kHist + "無効です.  \r\n", kNothing},
      {"where: どこの", "どこの", kHist, kWherePrompt},
      {"where: NON any case", "to non", kHist, kWherePrompt},
      {"where after invalid", "どこに", kHist + "無効です.", kWherePrompt},
      {"continue RETURN (after resumed)", "続行するには RETURN を押してください:", "ｺﾏﾝﾄﾞ再開.", kContinuePrompt},
      {"continue [enter] case-insensitive", "続行するには[ENTER]を押してください:", "無効です.", kContinuePrompt},
      {"continue is otherwise an input prompt", "続行するには[Enter]を押してください:", kHist, kInputPrompt},
      {"empty command line", "", kHist, kNothing},
      {"typing in progress", "始点を指定: 10,2", kHist, kNothing},
  };
  for (const auto& c : cases) EXPECT_EQ(classify(c.cmdline, c.history), c.code) << c.what;
}

TEST(PollLoop, FirstChangeOnlyArms) {
  PollLoop loop(kHist, "ｺﾏﾝﾄﾞ:", kStopsWaitCommandPrompt);
  // Unchanged readings never classify, even though they show the command prompt.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(loop.poll(kHist, "ｺﾏﾝﾄﾞ:"));
  EXPECT_FALSE(loop.armed());
  // The change arms; the same reading classified on the next poll stops the wait.
  const string after = kHist + "ｺﾏﾝﾄﾞ: _Id\r\n点を指定: 1,2\r\nX = 1  Y = 2  Z = 0\r\nｺﾏﾝﾄﾞ:";
  EXPECT_FALSE(loop.poll(after, "ｺﾏﾝﾄﾞ:"));
  EXPECT_TRUE(loop.armed());
  // The command prompt stops this set with result 9, but only on the poll after arming.
  EXPECT_EQ(loop.poll(after, "ｺﾏﾝﾄﾞ:"), 9);
}

// Result codes per state here are 8 for input, 4 for transparent, 5 for continue, 1 for cancel and
// 9 for the command prompt. A state outside the set keeps the loop waiting (nullopt).
TEST(PollLoop, StopSetsAndResults) {
  struct Case {
    const char* what;
    StopSet stops;
    string cmdline, history;
    std::optional<int32_t> result;
  } cases[] = {
      {"send: input prompt -> 8", kStopsSendCommand, "点を指定:", kHist, 8},
      {"send: transparent", kStopsSendCommand, ">>x", kHist, 4},
      {"send: continue", kStopsSendCommand, "続行するには RETURN を押してください:", "無効です.", 5},
      {"send: cancel -> 1", kStopsSendCommand, "ｺﾏﾝﾄﾞ:", "*ｷｬﾝｾﾙ*", 1},
      {"send: where does not stop", kStopsSendCommand, "どこの", kHist, std::nullopt},
      {"send: rejected does not stop", kStopsSendCommand, "点を指定:", "点を指定 または ｵﾌﾟｼｮﾝのｷｰﾜｰﾄﾞを入力してください.", std::nullopt},
      {"inputs: transparent does not stop", kStopsWaitInputs, ">>x", kHist, std::nullopt},
      {"inputs: input prompt", kStopsWaitInputs, "点を指定:", kHist, 8},
      {"prompt: input prompt does not stop", kStopsWaitCommandPrompt, "点を指定:", kHist, std::nullopt},
      {"prompt: command prompt -> 9", kStopsWaitCommandPrompt, "ｺﾏﾝﾄﾞ:", kHist + "ｺﾏﾝﾄﾞ:", 9},
      {"prompt: cancel -> 1", kStopsWaitCommandPrompt, "ｺﾏﾝﾄﾞ:", kHist + "*ｷｬﾝｾﾙ*\r\nｺﾏﾝﾄﾞ:", 1},
      {"default {0} stops on the first poll", StopSet{0}, "x", "y", 0},
  };
  for (const auto& c : cases) {
    // The snapshot matches no case's readings, so the first poll always arms.
    PollLoop loop("snapshot", "snapshot", c.stops);
    auto first = loop.poll(c.history, c.cmdline);
    // A set holding 0 stops on the very first poll with result 0, armed or not.
    if (c.stops.contains(0)) {
      EXPECT_EQ(first, c.result) << c.what;
      continue;
    }
    EXPECT_FALSE(first) << c.what;
    EXPECT_EQ(loop.poll(c.history, c.cmdline), c.result) << c.what;
  }
}

// A change in either the history or the command line alone arms the loop.
TEST(PollLoop, ChangeOfEitherTextArms) {
  PollLoop a("h", "c", kStopsSendCommand);
  a.poll("h", "c2");
  EXPECT_TRUE(a.armed());
  PollLoop b("h", "c", kStopsSendCommand);
  b.poll("h2", "c");
  EXPECT_TRUE(b.armed());
}
