// Finding and linking the stand-in: records, kinds, index rules, disabled windows.
#include <cstring>
#include <set>

#include "orvessa/sjis_text.h"
#include "standin_fixture.h"

using namespace enginetest;

namespace {

class Discovery : public StandinTest {};

TEST_F(Discovery, SearchRecordsAndLinksTheStandin) {
  ASSERT_EQ(engine_.Search(), 1);
  EXPECT_EQ(engine_.Count(), 1);
  EXPECT_EQ(engine_.Index(), 0);
  EXPECT_TRUE(engine_.IsLinked());
  const TAcList rec = engine_.Record(0);
  EXPECT_EQ(rec.AcWndHnd, w().main);
  EXPECT_EQ(rec.TxWndHnd, w().text);
  EXPECT_EQ(rec.ViewHnd, w().view);
  EXPECT_EQ(rec.ZumenName, "Drawing1.dwg");
  EXPECT_EQ(rec.Version, acLT98);  // App Paths name the installed copy with ProductVersion R5.0
  EXPECT_EQ(engine_.Record(-1).AcWndHnd, rec.AcWndHnd);
  EXPECT_EQ(engine_.Record(300).AcWndHnd, nullptr);
  EXPECT_FALSE(engine_.SelectIfAny(1));
  EXPECT_FALSE(engine_.SelectIfAny(300));
  EXPECT_TRUE(engine_.SelectIfAny(0));
}

TEST_F(Discovery, ActivateBringsTheMainWindowToTheFront) {
  link();
  EXPECT_NO_THROW(engine_.Activate());
  EXPECT_EQ(::GetForegroundWindow(), w().main);
}

// A delivery goes only to a linked window whose caption still begins with "AutoCAD".
TEST_F(Discovery, ADeliveryNeedsTheLinkedWindowsAutoCADCaption) {
  link();
  const std::string own_caption = text_of(w().main);
  const std::string history_before = history();
  ASSERT_TRUE(::SetWindowTextA(w().main, "Notepad - Drawing1.dwg"));
  EXPECT_FALSE(engine_.IsLinked());
  EXPECT_NO_THROW(engine_.AcCommand("LINE\r"));  // sends nothing: the delivery is synchronous
  EXPECT_EQ(history(), history_before);
  EXPECT_EQ(orvessa::trim(cmdline()), "ｺﾏﾝﾄﾞ:");

  ASSERT_TRUE(::SetWindowTextA(w().main, own_caption.c_str()));
  engine_.AcCommand("LINE\r");
  EXPECT_NE(history(), history_before);
  engine_.AcCommand("{ESC}");
}

// On NT the release of AutoCAD LT comes from the executable that App Paths name.
TEST_F(Discovery, LtKindFollowsTheProductVersionOfTheAppPathsExecutable) {
  const char* key_path = "SOFTWARE\\Microsoft\\windows\\CurrentVersion\\App Paths\\aclt.exe";
  HKEY key = nullptr;
  ASSERT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, key_path, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key), ERROR_SUCCESS);
  char saved[MAX_PATH] = {};
  DWORD size = sizeof saved;
  ASSERT_EQ(::RegQueryValueExA(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(saved), &size), ERROR_SUCCESS);
  struct Case {
    const char* exe;
    int kind;
  } cases[] = {
      {"C:\\Program Files\\AutoCAD LT 97\\aclt.exe", acLT97},   // ProductVersion R4.0
      {"C:\\Program Files\\ACAD LT 2000\\aclt.exe", acNon},     // R15.0
      {"C:\\Program Files\\Nowhere\\aclt.exe", acNon},          // no file: "UnKnown"
      {"%ProgramFiles%\\AutoCAD LT 98\\aclt.exe", acLT98},        // expanded first
  };
  for (const auto& c : cases) {
    ::RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(c.exe), static_cast<DWORD>(strlen(c.exe) + 1));
    ASSERT_EQ(engine_.Search(), 1);
    EXPECT_EQ(engine_.Record(0).Version, c.kind) << c.exe;
  }
  ::RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(saved), static_cast<DWORD>(strlen(saved) + 1));
  ::RegCloseKey(key);
}

class DisabledStandin : public StandinTest {
  standin::win::Options options() override {
    standin::win::Options o;
    o.modal_dialog = true;
    return o;
  }
};

TEST_F(DisabledStandin, IsCountedButNotLinkedUntilTheDialogCloses) {
  EXPECT_EQ(engine_.Search(), 1);
  EXPECT_FALSE(engine_.IsLinked());
  EXPECT_EQ(engine_.GetCommandLine(), "");
  const HWND dialog = reinterpret_cast<HWND>(::SendMessageA(w().main, standin::win::kModalDialogWindow, 0, 0));
  ASSERT_NE(dialog, nullptr);
  ::PostMessageA(dialog, WM_CLOSE, 0, 0);
  ASSERT_TRUE(eventually([&] { return ::IsWindowEnabled(w().main) != FALSE; }));
  EXPECT_EQ(engine_.Search(), 1);
  EXPECT_TRUE(engine_.IsLinked());
}

TEST(DiscoveryKinds, KindFromCaptionViewClassAndVersion) {
  struct Case {
    cadline::Release release;
    int kind;
  } cases[] = {{cadline::Release::R13, acR13},
               {cadline::Release::R14, acR14},
               {cadline::Release::LT95, acLT95},
               {cadline::Release::LT98, acLT98}};
  std::vector<std::unique_ptr<standin::win::Background>> running;
  for (const auto& c : cases) {
    standin::win::Options o;
    o.release = c.release;
    running.push_back(std::make_unique<standin::win::Background>(o));
    ASSERT_TRUE(running.back()->started());
  }
  TOrvex engine;
  ASSERT_EQ(engine.Search(), 4);
  for (size_t i = 0; i < 4; ++i) {
    bool found = false;
    for (long r = 0; r < 4; ++r) {
      if (engine.Record(r).AcWndHnd == running[i]->windows().main) {
        found = true;
        EXPECT_EQ(engine.Record(r).Version, cases[i].kind) << "release " << static_cast<int>(cases[i].release);
      }
    }
    EXPECT_TRUE(found);
  }
}

TEST(DiscoveryProcesses, TwoInstancesInOtherProcesses) {
  StandinProcess a("--drawing A.dwg"), b("--drawing B.dwg");
  ASSERT_TRUE(a.ready());
  ASSERT_TRUE(b.ready());
  TOrvex engine;
  engine.interval = 50;
  ASSERT_EQ(engine.Search(), 2);
  const std::set<std::string> names = {engine.Record(0).ZumenName, engine.Record(1).ZumenName};
  EXPECT_EQ(names, (std::set<std::string>{"A.dwg", "B.dwg"}));
  EXPECT_EQ(engine.Index(), 0);

  EXPECT_TRUE(engine.SelectIfAny(1));
  EXPECT_EQ(engine.Index(), 1);
  engine.SetIndex(15);  // clamps to 9, then to the count 2: nothing to select
  EXPECT_EQ(engine.Index(), 1);
  EXPECT_TRUE(engine.IsLinked());
  engine.SetIndex(-3);
  EXPECT_EQ(engine.Index(), 0);

  // The channel across processes: a prompt comes back, then a cancel.
  const std::string prompt = engine.Ac_SendCommand("LINE\r");
  EXPECT_EQ(prompt, std::string(orvessa::trim(engine.GetCommandLine())));
  EXPECT_EQ(prompt.back(), ':');
  EXPECT_EQ(engine.Ac_SendCommand("{ESC}"), "ｺﾏﾝﾄﾞ:");
}

TEST(DiscoveryProcesses, ClosedInstanceIsNoLongerLinked) {
  TOrvex engine;
  {
    StandinProcess a("--drawing A.dwg");
    ASSERT_TRUE(a.ready());
    ASSERT_EQ(engine.Search(), 1);
    ASSERT_TRUE(engine.IsLinked());
  }
  EXPECT_FALSE(engine.IsLinked());
  EXPECT_EQ(engine.GetHist(), "");
  EXPECT_NO_THROW(engine.AcCommand("LINE\r"));  // a delivery to a closed CAD sends nothing
  EXPECT_EQ(engine.Ac_SendCommand("LINE\r"), "");
  EXPECT_EQ(engine.Search(), 0);
}

}  // namespace
