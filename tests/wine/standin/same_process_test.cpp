// The stand-in on a second thread of the test host: its menu can be read here (Wine serves
// a menu only to its own process), so the menu paths, the layer commands and the menu
// messages the main window receives are checked in this process.
#include <gtest/gtest.h>

#include "layer_set/layer_set.h"

#include <standin/win.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using cadline::Cad;
using standin::win::Background;

std::string item_text(HMENU menu, int pos) {
  char buf[256] = {};
  GetMenuStringA(menu, static_cast<UINT>(pos), buf, sizeof buf, MF_BYPOSITION);
  return buf;
}

std::optional<int> find_item(HMENU menu, const std::string& text) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i)
    if (item_text(menu, i) == text) return i;
  return std::nullopt;
}

// "a|b|c" walked from the menu bar; returns the last item's menu and position.
std::optional<std::pair<HMENU, int>> walk(HMENU bar, const std::string& path) {
  HMENU menu = bar;
  size_t start = 0;
  for (;;) {
    const size_t bar_pos = path.find('|', start);
    const auto pos = find_item(menu, path.substr(start, bar_pos - start));
    if (!pos) return std::nullopt;
    if (bar_pos == std::string::npos) return std::make_pair(menu, *pos);
    menu = GetSubMenu(menu, *pos);
    if (!menu) return std::nullopt;
    start = bar_pos + 1;
  }
}

LRESULT type(HWND main, std::string text) {
  COPYDATASTRUCT cds{1, static_cast<DWORD>(text.size() + 1), text.data()};
  return SendMessageA(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
}

template <typename T>
T read_cad(const Background& b, T (*get)(const Cad&)) {
  T value{};
  b.with_cad([&](const Cad& cad) { value = get(cad); });
  return value;
}

void drain(const Background& b) { b.handle_posted(); }

class StandinThread : public testing::Test {
 protected:
  void SetUp() override {
    standin::win::Options o;
    o.menu_log = &log_;
    cad_ = std::make_unique<Background>(o);
    ASSERT_TRUE(cad_->started());
    main_ = cad_->windows().main;
  }
  standin::win::MenuLog log_;
  std::unique_ptr<Background> cad_;
  HWND main_ = nullptr;
};

TEST_F(StandinThread, EveryLayerPathLeadsToAnEnabledItemThatMakesItsLayerCurrent) {
  HMENU bar = GetMenu(main_);
  ASSERT_NE(bar, nullptr);
  // Every row of the shipped layer set, the paths the drawing dialogs name among them.
  for (const layer_set::Layer& row : layer_set::layers()) {
    const char* path = row.path.c_str();
    SCOPED_TRACE(path);
    const auto item = walk(bar, path);
    ASSERT_TRUE(item.has_value());
    const UINT state = GetMenuState(item->first, static_cast<UINT>(item->second), MF_BYPOSITION);
    EXPECT_EQ(state & (MF_GRAYED | MF_DISABLED), 0u);
    const UINT id = GetMenuItemID(item->first, item->second);

    // Chosen while a LINE waits for its next point: the command is cancelled first.
    EXPECT_EQ(type(main_, "LINE 0,0 "), TRUE);
    EXPECT_FALSE(read_cad<bool>(*cad_, [](const Cad& c) { return c.idle(); }));
    PostMessageA(main_, WM_COMMAND, id, 0);
    drain(*cad_);
    EXPECT_EQ(read_cad<std::string>(*cad_, [](const Cad& c) { return c.current_layer(); }), row.name);
    EXPECT_TRUE(read_cad<bool>(*cad_, [](const Cad& c) { return c.idle(); }));
  }
  // Each layer once, whatever the order of use.
  const auto layers = read_cad<std::vector<std::string>>(*cad_, [](const Cad& c) { return c.layers(); });
  EXPECT_EQ(layers.size(), layer_set::layers().size() + 1);
}

TEST_F(StandinThread, FileMenuHasAnAcceleratorWithShortcutAndAGreyedItem) {
  HMENU bar = GetMenu(main_);
  const auto open = walk(bar, "ﾌｧｲﾙ(&F)|開く(&O)...\tCtrl+O");
  ASSERT_TRUE(open.has_value());
  EXPECT_EQ(GetMenuState(open->first, static_cast<UINT>(open->second), MF_BYPOSITION) & MF_GRAYED, 0u);
  const auto save = walk(bar, "ﾌｧｲﾙ(&F)|上書き保存(&S)\tCtrl+S");
  ASSERT_TRUE(save.has_value());
  EXPECT_NE(GetMenuState(save->first, static_cast<UINT>(save->second), MF_BYPOSITION) & MF_GRAYED, 0u);
  // Choosing the greyed item's command does nothing; "開く" shows the modal dialog.
  PostMessageA(main_, WM_COMMAND, GetMenuItemID(save->first, save->second), 0);
  drain(*cad_);
  EXPECT_TRUE(IsWindowEnabled(main_));
  PostMessageA(main_, WM_COMMAND, GetMenuItemID(open->first, open->second), 0);
  drain(*cad_);
  EXPECT_FALSE(IsWindowEnabled(main_));
}

TEST_F(StandinThread, MenuMessagesAreLoggedInOrderWithTheirParameters) {
  HMENU bar = GetMenu(main_);
  const auto item = walk(bar, "LAYER 表示|仕　上|仕上/屋内（仕上）");
  ASSERT_TRUE(item.has_value());
  const UINT id = GetMenuItemID(item->first, item->second);
  log_.clear();
  // The sequence a program simulating a menu choice sends.
  const std::vector<standin::win::MenuMessage> sent = {
      {WM_ENTERMENULOOP, FALSE, 0},
      {WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0},
      {WM_ENTERIDLE, MSGF_MENU, reinterpret_cast<LPARAM>(bar)},
      {WM_CAPTURECHANGED, 0, 0},
      {WM_MENUSELECT, MAKEWPARAM(id, 0xFFFF), 0},
      {WM_EXITMENULOOP, FALSE, 0},
      {WM_COMMAND, id, 0},
      {WM_NCACTIVATE, FALSE, 0},
      {WM_MOUSEMOVE, 0, MAKELPARAM(10, 10)},
      {WM_SETCURSOR, reinterpret_cast<WPARAM>(main_), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)},
  };
  for (const auto& m : sent) {
    if (m.message == WM_COMMAND || m.message == WM_MOUSEMOVE) {
      PostMessageA(main_, m.message, m.wparam, m.lparam);
      drain(*cad_);  // a later sent message would otherwise overtake it
    } else if (m.message == WM_SETCURSOR) {
      SendNotifyMessageA(main_, m.message, m.wparam, m.lparam);
    } else {
      SendMessageA(main_, m.message, m.wparam, m.lparam);
    }
  }
  drain(*cad_);
  // Other messages of these kinds may come in between (activation); ours arrive in order.
  const auto logged = log_.messages();
  size_t next = 0;
  for (const auto& m : logged)
    if (next < sent.size() && m.message == sent[next].message && m.wparam == sent[next].wparam &&
        m.lparam == sent[next].lparam)
      ++next;
  EXPECT_EQ(next, sent.size()) << "first message not seen in order: 0x" << std::hex
                               << (next < sent.size() ? sent[next].message : 0);
  EXPECT_EQ(read_cad<std::string>(*cad_, [](const Cad& c) { return c.current_layer(); }),
            standin::win::layer_name_for_item("仕上/屋内（仕上）"));
}

TEST_F(StandinThread, ClickInTheViewPicksTheWorldPointUnderTheCursor) {
  // The view is zoomed to the extents of the drawing: its centre is the centre of the line.
  EXPECT_EQ(type(main_, "LINE -40,10 60,90  LINE 0,0 "), TRUE);
  ASSERT_TRUE(read_cad<bool>(*cad_, [](const Cad& c) { return c.wants_point(); }));
  HWND view = cad_->windows().view;
  RECT rc;
  GetClientRect(view, &rc);
  SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rc.right / 2, rc.bottom / 2));
  SendMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(rc.right / 2, rc.bottom / 2));
  EXPECT_EQ(type(main_, " "), TRUE);
  const auto entities = read_cad<std::vector<cadline::Entity>>(*cad_, [](const Cad& c) { return c.entities(); });
  ASSERT_EQ(entities.size(), 2u);
  const auto& picked = entities[1];
  EXPECT_NEAR(picked.b.x, 10, 1.0);
  EXPECT_NEAR(picked.b.y, 50, 1.0);
}

TEST_F(StandinThread, ClickWithoutAPointPromptDrawsNothing) {
  HWND view = cad_->windows().view;
  SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  EXPECT_TRUE(read_cad<bool>(*cad_, [](const Cad& c) { return c.idle(); }));
  EXPECT_TRUE(read_cad<bool>(*cad_, [](const Cad& c) { return c.entities().empty(); }));
}

TEST_F(StandinThread, CaptionReadsInThisProcessSeeTheNamesAndTextReadsTheLiveTexts) {
  EXPECT_EQ(type(main_, "LINE 0,0 "), TRUE);
  const struct {
    HWND window;
    const char* name;
    std::string live;
  } cases[] = {
      {cad_->windows().command_line, "Headlands",
       read_cad<std::string>(*cad_, [](const Cad& c) { return c.command_line(); })},
      {cad_->windows().history, "MountTam", read_cad<std::string>(*cad_, [](const Cad& c) { return c.history(); })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    char caption[256] = {};
    GetWindowTextA(c.window, caption, sizeof caption);
    EXPECT_EQ(std::string(caption), c.name);
    // Length first, then that many bytes plus one: the live text.
    const LRESULT length = SendMessageA(c.window, WM_GETTEXTLENGTH, 0, 0);
    std::string live(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(c.window, WM_GETTEXT, live.size(), reinterpret_cast<LPARAM>(live.data()));
    live.resize(static_cast<size_t>(length));
    EXPECT_FALSE(live.empty());
    EXPECT_EQ(live, c.live);
    // Any other buffer size without a length request: the live text as well.
    char big[4096] = {};
    SendMessageA(c.window, WM_GETTEXT, sizeof big, reinterpret_cast<LPARAM>(big));
    EXPECT_EQ(std::string(big), live);
  }
}

TEST(StandinLayerNames, ItemLabelsNameTheShippedLayers) {
  const struct {
    const char* label;
    const char* layer;
  } cases[] = {
      {"建具/断面線", "建具／断面線"},
      {"壁：ＲＣ/鉄骨（下地）", "壁：ＲＣ／鉄骨（下地）"},
      {"開き勝手　(一点鎖線）", "開き勝手　（一点鎖線）"},  // "(" is no part of an LT 98 layer name
      {"建　具", ""},                                       // a submenu
      {"無い項目", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(standin::win::layer_name_for_item(c.label), c.layer) << c.label;
}

}  // namespace
