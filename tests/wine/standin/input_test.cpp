// Typed input from another process: copy-data as the control sends it, and WM_CHAR.
#include <gtest/gtest.h>

#include <string>

#include "standin_process.h"

namespace standin_test {
namespace {

bool at_command_prompt(const Found& f) { return trimmed(asked_text(f.command_line)) == "ｺﾏﾝﾄﾞ:"; }

bool at_other_prompt(const Found& f) {
  const std::string line = trimmed(asked_text(f.command_line));
  return !line.empty() && line.back() == ':' && line != "ｺﾏﾝﾄﾞ:";
}

// The history without its command prompts ends with "*" after a cancel.
bool history_ends_cancelled(const Found& f) {
  std::string h = asked_text(f.history);
  for (size_t p; (p = h.find("ｺﾏﾝﾄﾞ:")) != std::string::npos;) h.erase(p, 6);
  h = trimmed(h);
  return !h.empty() && h.back() == '*';
}

class StandinInput : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(cad_.started());
    f_ = cad_.windows();
    ASSERT_NE(f_.main, nullptr);
    ASSERT_NE(f_.command_line, nullptr);
  }
  StandinProcess cad_{"standin.exe"};
  Found f_;
};

TEST_F(StandinInput, CopyDataRunsALineAndReturnsToTheCommandPrompt) {
  EXPECT_EQ(send_copy_data(f_.main, "LINE 0,0 100,0  "), TRUE);
  EXPECT_EQ(trimmed(asked_text(f_.command_line)), "ｺﾏﾝﾄﾞ:");
  EXPECT_NE(asked_text(f_.history).find("100,0"), std::string::npos);

  // A command left waiting shows its prompt; Escape cancels it.
  EXPECT_EQ(send_copy_data(f_.main, "LINE 5,5 "), TRUE);
  const std::string prompt = trimmed(asked_text(f_.command_line));
  EXPECT_FALSE(prompt.empty());
  EXPECT_NE(prompt, "ｺﾏﾝﾄﾞ:");
  EXPECT_EQ(prompt.back(), ':');
  EXPECT_EQ(send_copy_data(f_.main, "\x1b"), TRUE);
  EXPECT_TRUE(at_command_prompt(f_));
  EXPECT_TRUE(history_ends_cancelled(f_));
}

// Benches start it with --no-repaint: the same input gives the same texts back.
TEST(StandinInputNoRepaint, TypedInputReadsBackAsWithRepaint) {
  StandinProcess cad("standin.exe", "--no-repaint");
  ASSERT_TRUE(cad.ready()) << cad.failure();
  const Found f = cad.windows();
  EXPECT_EQ(send_copy_data(f.main, "LINE 0,0 100,0  "), TRUE);
  EXPECT_TRUE(at_command_prompt(f));
  EXPECT_NE(asked_text(f.history).find("100,0"), std::string::npos);
  EXPECT_EQ(send_copy_data(f.main, "LINE 5,5 "), TRUE);
  EXPECT_TRUE(at_other_prompt(f));
}

TEST_F(StandinInput, CopyDataOfAnotherKindIsNotTyped) {
  std::string bytes = "LINE ";
  COPYDATASTRUCT cds{2, static_cast<DWORD>(bytes.size() + 1), bytes.data()};
  EXPECT_EQ(SendMessageA(f_.main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds)), FALSE);
  EXPECT_TRUE(at_command_prompt(f_));
}

TEST_F(StandinInput, CopyDataWithoutItsZeroIsReadOnlyToItsByteCount) {
  // "LINE " is counted; the bytes after it in the buffer must not be typed.
  std::string bytes = "LINE ZZZ 1";
  COPYDATASTRUCT cds{1, 5, bytes.data()};
  EXPECT_EQ(SendMessageA(f_.main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds)), TRUE);
  const std::string line = asked_text(f_.command_line);
  EXPECT_EQ(line.find("ZZZ"), std::string::npos) << line;
  EXPECT_FALSE(at_command_prompt(f_));
}

TEST_F(StandinInput, CharactersTypedIntoAnyOfItsWindowsReachTheCommandLine) {
  const struct {
    const char* name;
    HWND target;
  } targets[] = {{"main window", f_.main}, {"text window", f_.text}, {"view", f_.view}};
  for (const auto& t : targets) {
    SCOPED_TRACE(t.name);
    // A zero character (the control posts one after every copy-data) is ignored.
    for (char c : std::string("LINE\0 2,2 ", 10))
      PostMessageA(t.target, WM_CHAR, static_cast<unsigned char>(c), 0x00010001);
    EXPECT_TRUE(wait_until([&] { return at_other_prompt(f_); }, 20)) << asked_text(f_.command_line);
    PostMessageA(t.target, WM_CHAR, 27, 0x00010001);
    EXPECT_TRUE(wait_until([&] { return at_command_prompt(f_); }, 20));
    EXPECT_TRUE(history_ends_cancelled(f_));
    EXPECT_NE(asked_text(f_.history).rfind("2,2"), std::string::npos);
  }
}

}  // namespace
}  // namespace standin_test
