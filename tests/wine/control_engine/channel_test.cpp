// Delivering, reading and waiting.
#include "ac_thread.h"
#include "orvessa/prompt.h"
#include "orvessa/sjis_text.h"
#include "standin_fixture.h"

#include <tlhelp32.h>  // after windows.h

using namespace enginetest;

namespace {

class Channel : public StandinTest {};

// A LINE command from (0,0) to (x,0) padded with zeros to exactly `bytes` bytes.
std::string line_command(int x, size_t bytes) {
  const std::string head = "LINE\r0,0\r" + std::to_string(x) + ".";
  const std::string tail = ",0\r\r";
  return head + std::string(bytes - head.size() - tail.size(), '0') + tail;
}

TEST_F(Channel, DeliverWithKeyNamesAndReadBack) {
  link();
  engine_.AcCommand("LINE{enter}0,0{ENTER}100,0{Enter}{enter}");
  EXPECT_EQ(entity_count(), 1u);
  EXPECT_EQ(std::string(orvessa::trim(engine_.GetCommandLine())), "ｺﾏﾝﾄﾞ:");
  EXPECT_NE(engine_.GetHist().find("ｺﾏﾝﾄﾞ: LINE"), std::string::npos);
  EXPECT_EQ(engine_.GetHist(), history());
}

TEST_F(Channel, LongTextsAreSplitBetweenCommandsOrRefused) {
  link();
  engine_.AcCommand(line_command(10, 255));  // exactly 255 bytes: one message
  EXPECT_EQ(entity_count(), 1u);
  engine_.AcCommand(line_command(20, 120) + line_command(30, 120) + line_command(40, 120));
  EXPECT_EQ(entity_count(), 4u);

  const std::string before = history();
  EXPECT_THROW(engine_.AcCommand("LINE\r0,0\r" + line_command(50, 300)), OrvexError);
  EXPECT_EQ(entity_count(), 4u);
  EXPECT_EQ(history(), before);  // nothing at all was typed
}

TEST_F(Channel, SendCommandStopsAtPromptsAndCancel) {
  link();
  const std::string prompt = engine_.Ac_SendCommand("LINE\r");
  EXPECT_EQ(prompt, std::string(orvessa::trim(cmdline())));
  ASSERT_FALSE(prompt.empty());
  EXPECT_EQ(prompt.back(), ':');
  EXPECT_EQ(engine_.Ac_SendCommand("{ESC}"), "ｺﾏﾝﾄﾞ:");       // cancelled: 1
  EXPECT_EQ(engine_.Ac_SendCommand("_UCS\rW\r"), "");         // ends at once: 9
  EXPECT_EQ(engine_.Ac_SendCommand(""), "");
}

TEST_F(Channel, ANegativeOrZeroIntervalStillWaitsNormally) {
  link();
  for (long interval : {0L, -1L}) {
    engine_.interval = interval;  // kept as written; the wait polls every millisecond or so
    const std::string prompt = engine_.Ac_SendCommand("LINE\r");
    ASSERT_FALSE(prompt.empty()) << interval;
    EXPECT_EQ(prompt.back(), ':');
    EXPECT_EQ(engine_.Ac_SendCommand("{ESC}"), "ｺﾏﾝﾄﾞ:") << interval;
  }
  engine_.interval = 50;
}

TEST_F(Channel, SendCommandEnablesALockedWindowAgain) {
  link();
  engine_.Ac_Lock(false);
  EXPECT_FALSE(::IsWindowEnabled(w().main));
  // A disabled main window cannot be watched (it does not link), but the text goes in and
  // the window is enabled again afterwards.
  engine_.Ac_SendCommand("LINE\r");
  EXPECT_TRUE(::IsWindowEnabled(w().main));
  EXPECT_NE(cmdline().find("点を指定"), std::string::npos);
  engine_.Ac_Lock(false);
  engine_.Ac_Lock(true);
  EXPECT_TRUE(::IsWindowEnabled(w().main));
  engine_.AcCommand("{ESC}");
}

TEST_F(Channel, WaitForUserInputs) {
  link();
  engine_.AcCommand("LINE\r");
  const HWND main = w().main;
  const HWND cl = w().command_line;
  bool ok = false;
  {
    User user([&] {
      ::Sleep(500);
      type_keys(main, "0,0\r");
      eventually([&] { return text_of(cl).find("次の点") != std::string::npos; });
      ::Sleep(500);
      type_keys(main, "10,0\r");
    });
    ok = engine_.Ac_Wait(2);  // two inputs, each ending at the next point prompt
  }
  EXPECT_TRUE(ok);
  {
    User user([&] {
      ::Sleep(500);
      type_keys(main, "\r");  // Enter ends LINE: back at the command prompt
    });
    ok = engine_.Ac_Wait(0);
  }
  EXPECT_TRUE(ok);
  EXPECT_EQ(entity_count(), 1u);
}

TEST_F(Channel, EscapeEndsAWaitWithZero) {
  link();
  orvessa::win::TAcThread thread(w().main, 50, orvessa::kStopsWaitCommandPrompt);
  const HWND main = w().main;
  int32_t result = -1;
  {
    User user([&] {
      ::Sleep(500);
      press_escape();
      // Should Escape go unnoticed, end the wait the other way so that the test fails
      // instead of hanging.
      ::Sleep(5000);
      type_keys(main, "_UCS\rW\r");
    });
    result = thread.Run();
  }
  EXPECT_EQ(result, 0);
}

TEST_F(Channel, CancelledCommandStopsTheWaitWithOne) {
  link();
  engine_.AcCommand("LINE\r0,0\r");
  orvessa::win::TAcThread thread(w().main, 50, orvessa::kStopsWaitCommandPrompt);
  const HWND main = w().main;
  int32_t result = -1;
  {
    User user([&] {
      ::Sleep(300);
      type_keys(main, "\x1b");
    });
    result = thread.Run();
  }
  EXPECT_EQ(result, 1);
}

// One polling thread serves waits one after the other: each still gets its own snapshot,
// stop set and Escape state (a press that ended one wait does not end the next).
TEST_F(Channel, WaitsInARowOnOnePollingThreadStayApart) {
  link();
  const HWND main = w().main;
  orvessa::win::PollingThread poller;
  engine_.AcCommand("LINE\r0,0\r");
  {
    orvessa::win::TAcThread wait(main, 50, orvessa::kStopsWaitCommandPrompt);
    User user([&] {
      ::Sleep(300);
      type_keys(main, "\x1b");
    });
    EXPECT_EQ(wait.Run(poller), 1);  // cancelled
  }
  {
    orvessa::win::TAcThread wait(main, 50, orvessa::kStopsWaitCommandPrompt);
    User user([&] {
      ::Sleep(300);
      press_escape();
      ::Sleep(5000);  // should Escape go unnoticed, end the wait the other way
      type_keys(main, "_UCS\rW\r");
    });
    EXPECT_EQ(wait.Run(poller), 0);
  }
  for (int i = 0; i < 3; ++i) {
    orvessa::win::TAcThread wait(main, 20, orvessa::kStopsWaitCommandPrompt);
    User user([&] {
      ::Sleep(200);
      type_keys(main, "_UCS\rW\r");
    });
    EXPECT_EQ(wait.Run(poller), orvessa::kResultCommandPrompt) << i;  // the earlier Escape is not seen again
  }
  EXPECT_TRUE(poller.running());
}

// A window of the host's thread whose handler calls back into the engine, as a script host's
// event or another thread's sent message does while a wait of the same engine runs.
class SentMessageHandler {
 public:
  explicit SentMessageHandler(std::function<void()> handle) : handle_(std::move(handle)) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    ::RegisterClassA(&wc);  // already there from an earlier test: fine
    window_ = ::CreateWindowA(kClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    ::SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~SentMessageHandler() { ::DestroyWindow(window_); }
  SentMessageHandler(const SentMessageHandler&) = delete;
  SentMessageHandler& operator=(const SentMessageHandler&) = delete;
  HWND window() const { return window_; }

 private:
  static constexpr char kClass[] = "OrvessaTestSentMessageHandler";
  static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<SentMessageHandler*>(::GetWindowLongPtrA(w, GWLP_USERDATA));
    if (msg == WM_APP && self) {
      self->handle_();
      return 1;
    }
    return ::DefWindowProcA(w, msg, wp, lp);
  }
  std::function<void()> handle_;
  HWND window_ = nullptr;
};

// A waiting member called from a message served during another wait of the same engine gets
// the result of its own wait, and the outer wait goes on to its own end.
TEST_F(Channel, AWaitCalledFromAMessageServedDuringAWaitHasItsOwnResult) {
  link();
  const HWND main = w().main;
  engine_.interval = 50;
  engine_.AcCommand("LINE\r0,0\r");
  std::string nested = "(not called)";
  SentMessageHandler handler([&] { nested = engine_.Ac_SendCommand("100,0\r"); });
  bool outer = false;
  {
    User user([&] {
      ::Sleep(400);
      // Bounded, so that a nested wait that never ends fails the test instead of hanging it.
      DWORD_PTR answer = 0;
      ::SendMessageTimeoutA(handler.window(), WM_APP, 0, 0, SMTO_NORMAL, 10000, &answer);
      ::Sleep(300);
      type_keys(main, "\r");  // Enter ends LINE: the outer wait's command prompt
    });
    outer = engine_.Ac_Wait(0);
  }
  ASSERT_FALSE(nested.empty()) << "the nested wait returned the outer one's command prompt";
  EXPECT_NE(nested.find("点を指定"), std::string::npos) << nested;
  EXPECT_EQ(nested.back(), ':');
  EXPECT_TRUE(outer) << "the outer wait lost its own end";
  EXPECT_EQ(entity_count(), 1u);
  EXPECT_EQ(std::string(orvessa::trim(cmdline())), "ｺﾏﾝﾄﾞ:");
}

size_t threads_of_this_process() {
  const HANDLE snap = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snap == INVALID_HANDLE_VALUE) return 0;
  size_t n = 0;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Thread32First(snap, &entry); more; more = ::Thread32Next(snap, &entry)) {
    if (entry.th32OwnerProcessID == ::GetCurrentProcessId()) ++n;
  }
  ::CloseHandle(snap);
  return n;
}

// Engines created, used for several waits and freed, again and again, leave no thread behind.
TEST_F(Channel, FreeingTheEngineEndsItsPollingThread) {
  link();
  const size_t before = threads_of_this_process();
  ASSERT_GT(before, 0u);
  for (int round = 0; round < 3; ++round) {
    auto engine = std::make_unique<TOrvex>();
    ASSERT_EQ(engine->Search(), 1);
    engine->interval = 20;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(engine->Ac_SendCommand("_UCS\rW\r"), "") << round << " " << i;  // ends at once: 9
      EXPECT_FALSE(engine->Ac_SendCommand("LINE\r").empty()) << round << " " << i;
      EXPECT_EQ(engine->Ac_SendCommand("{ESC}"), "ｺﾏﾝﾄﾞ:") << round << " " << i;
    }
    EXPECT_EQ(threads_of_this_process(), before + 1) << round;  // its polling thread, kept
    engine.reset();
    EXPECT_EQ(threads_of_this_process(), before) << round;
  }
}

TEST(ChannelUnlinked, EverythingIsANoOp) {
  TOrvex engine;
  EXPECT_FALSE(engine.IsLinked());
  EXPECT_EQ(engine.GetCommandLine(), "");
  EXPECT_EQ(engine.GetHist(), "");
  EXPECT_NO_THROW(engine.AcCommand("LINE\r"));
  EXPECT_NO_THROW(engine.Ac_Lock(false));
  EXPECT_EQ(engine.Ac_SendCommand("LINE\r"), "");
  EXPECT_FALSE(engine.Ac_Wait(0));
  EXPECT_EQ(engine.Ac_SetVar("OSMODE", "0"), "");
  EXPECT_EQ(engine.AcCmd_Id("end"), "");
  EXPECT_EQ(engine.AcCmd_Select("all"), -1);
  EXPECT_FALSE(engine.Ac_Menu("LAYER 表示|建　具|建具/断面線"));
  EXPECT_EQ(engine.Ac_GetEnv("StandinRelease"), "");
  EXPECT_FALSE(engine.Ac_SetEnv("X", "1"));
  EXPECT_NO_THROW(engine.Activate());
}

}  // namespace
