// Ac_Menu against the stand-in's menu bar (its windows run on a thread of this process).
#include "standin_fixture.h"

using namespace enginetest;
using standin::win::MenuMessage;

namespace {

class Menu : public StandinTest {
 protected:
  // Position of the first logged message equal to (msg, wp, lp) at or after `from`; -1 if none.
  static int find(const std::vector<MenuMessage>& log, UINT msg, WPARAM wp, LPARAM lp, int from = 0) {
    for (int i = from; i < static_cast<int>(log.size()); ++i) {
      if (log[i].message == msg && log[i].wparam == wp && log[i].lparam == lp) return i;
    }
    return -1;
  }
  UINT item_id(const char* submenu, const char* label) {
    HMENU bar = ::GetMenu(w().main);
    for (int i = 0; i < ::GetMenuItemCount(bar); ++i) {
      char text[256] = {};
      ::GetMenuStringA(bar, i, text, sizeof text, MF_BYPOSITION);
      if (std::string(text) != "LAYER 表示") continue;
      HMENU layers = ::GetSubMenu(bar, i);
      for (int j = 0; j < ::GetMenuItemCount(layers); ++j) {
        ::GetMenuStringA(layers, j, text, sizeof text, MF_BYPOSITION);
        if (std::string(text) != submenu) continue;
        HMENU sub = ::GetSubMenu(layers, j);
        for (int k = 0; k < ::GetMenuItemCount(sub); ++k) {
          ::GetMenuStringA(sub, k, text, sizeof text, MF_BYPOSITION);
          if (std::string(text) == label) return ::GetMenuItemID(sub, k);
        }
      }
    }
    return 0;
  }
};

TEST_F(Menu, LayerItemBecomesCurrentWithTheMenuMessageSequence) {
  link();
  const UINT id = item_id("建　具", "建具/断面線");
  ASSERT_NE(id, 0u);
  menu_log_.clear();
  ASSERT_TRUE(engine_.Ac_Menu("LAYER 表示|建　具|建具/断面線"));
  const std::string layer = standin::win::layer_name_for_item("建具/断面線");
  ASSERT_TRUE(eventually([&] { return current_layer() == layer; }));

  const auto bar = reinterpret_cast<WPARAM>(::GetMenu(w().main));
  RECT rc;
  ::GetClientRect(w().main, &rc);
  const LPARAM centre = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  std::vector<MenuMessage> log;
  ASSERT_TRUE(eventually([&] {
    log = menu_log_.messages();
    return find(log, WM_MOUSEMOVE, 0, centre) >= 0 && find(log, WM_SETCURSOR, reinterpret_cast<WPARAM>(w().main), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)) >= 0;
  }));
  // The sent part arrives in order.
  int at = find(log, WM_ENTERMENULOOP, FALSE, 0);
  ASSERT_GE(at, 0);
  at = find(log, WM_INITMENU, bar, 0, at + 1);
  ASSERT_GE(at, 0);
  for (int i = 0; i < 3; ++i) {
    at = find(log, WM_ENTERIDLE, MSGF_MENU, static_cast<LPARAM>(bar), at + 1);
    ASSERT_GE(at, 0) << "idle notice " << i;
  }
  at = find(log, WM_CAPTURECHANGED, 0, 0, at + 1);
  ASSERT_GE(at, 0);
  at = find(log, WM_MENUSELECT, MAKEWPARAM(id, 0xFFFF), 0, at + 1);
  ASSERT_GE(at, 0);
  const int exit_loop = find(log, WM_EXITMENULOOP, FALSE, 0, at + 1);
  ASSERT_GE(exit_loop, 0);
  // Then the posted command, the caption notice, the posted mouse move after both.
  const int command = find(log, WM_COMMAND, MAKEWPARAM(id, 0), 0, exit_loop + 1);
  const int caption = find(log, WM_NCACTIVATE, FALSE, 0, exit_loop + 1);
  const int move = find(log, WM_MOUSEMOVE, 0, centre, exit_loop + 1);
  EXPECT_GT(command, exit_loop);
  EXPECT_GT(caption, exit_loop);
  EXPECT_GT(move, command);
  EXPECT_GT(move, caption);
  EXPECT_EQ(find(log, WM_COMMAND, MAKEWPARAM(id, 0), 0, command + 1), -1);  // issued once
}

TEST_F(Menu, GreyedOrMissingItemsSendNothing) {
  link();
  menu_log_.clear();
  const std::string before = current_layer();
  EXPECT_FALSE(engine_.Ac_Menu("ﾌｧｲﾙ|上書き保存"));          // greyed
  EXPECT_FALSE(engine_.Ac_Menu("LAYER 表示|建　具|無い項目"));
  EXPECT_FALSE(engine_.Ac_Menu("LAYER 表示|建　具"));          // a submenu, no command
  EXPECT_FALSE(engine_.Ac_Menu("LAYER 表示|建　具|"));
  EXPECT_FALSE(engine_.Ac_Menu(""));
  EXPECT_FALSE(engine_.Ac_Menu("無い|建具/断面線"));
  for (const auto& m : menu_log_.messages()) {
    EXPECT_NE(m.message, WM_ENTERMENULOOP);
    EXPECT_NE(m.message, WM_COMMAND);
  }
  EXPECT_EQ(current_layer(), before);
}

TEST_F(Menu, AcceleratorAndShortcutSegments) {
  link();
  struct Case {
    const char* path;
  } cases[] = {{"&f|&o"}, {"&F|&ctrl+O"}};
  for (const auto& c : cases) {
    menu_log_.clear();
    ASSERT_TRUE(engine_.Ac_Menu(c.path)) << c.path;
    HWND dialog = nullptr;
    ASSERT_TRUE(eventually([&] {
      dialog = reinterpret_cast<HWND>(::SendMessageA(w().main, standin::win::kModalDialogWindow, 0, 0));
      return dialog != nullptr;
    })) << c.path;
    EXPECT_GE(find(menu_log_.messages(), WM_COMMAND, MAKEWPARAM(standin::win::kFileOpenCommand, 0), 0), 0);
    ::PostMessageA(dialog, WM_CLOSE, 0, 0);
    ASSERT_TRUE(eventually([&] { return ::IsWindowEnabled(w().main) != FALSE; }));
  }
}

}  // namespace
