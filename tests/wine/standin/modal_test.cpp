// The modal-dialog state: the main window is disabled (so the control cannot link it) and
// typed input is refused until Escape or the cancel button closes the dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <standin/win.h>

#include "standin_process.h"

namespace standin_test {
namespace {

using standin::win::kFileOpenCommand;
using standin::win::kModalDialogWindow;
using standin::win::kShowModalDialog;

// The private message asks the main window for its open dialog; the tests take a null answer to
// mean that none is shown.
HWND dialog_of(HWND main) { return reinterpret_cast<HWND>(SendMessageA(main, kModalDialogWindow, 0, 0)); }

// One way of closing the dialog, named for SCOPED_TRACE; close receives the dialog's handle.
struct Closer {
  const char* name;
  std::function<void(HWND dialog)> close;
};

// Built once and shared by both tests; every closer posts rather than sends, so callers must wait
// for the dialog to go.
const std::vector<Closer>& closers() {
  static const std::vector<Closer> all = {
      {"Escape key", [](HWND d) { PostMessageA(d, WM_KEYDOWN, VK_ESCAPE, 0x00010001); }},
      {"Escape character", [](HWND d) { PostMessageA(d, WM_CHAR, 27, 0x00010001); }},
      {"cancel button", [](HWND d) { PostMessageA(GetDlgItem(d, IDCANCEL), BM_CLICK, 0, 0); }},
  };
  return all;
}

// Expects a dialog to be open or opening; with refuses_input, copy-data must return FALSE while it
// is up.
void expect_modal_until_closed(const Found& f, const Closer& closer, bool refuses_input) {
  SCOPED_TRACE(closer.name);
  HWND dialog = nullptr;
  // A failed ASSERT here returns only from this helper, so the calling test goes on to its next
  // step.
  ASSERT_TRUE(wait_until([&] { return (dialog = dialog_of(f.main)) != nullptr; }, 20));
  EXPECT_FALSE(IsWindowEnabled(f.main));
  if (refuses_input) {
    EXPECT_EQ(send_copy_data(f.main, "LINE "), FALSE);
  }
  closer.close(dialog);
  // Closing must both enable the main window again and clear the dialog the main window reports.
  EXPECT_TRUE(wait_until([&] { return IsWindowEnabled(f.main) && dialog_of(f.main) == nullptr; }, 20));
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(trimmed(asked_text(f.command_line)), "ｺﾏﾝﾄﾞ:");
}

// With --modal the dialog is up before any input, and here the Escape key closes it.
TEST(StandinModal, StartOptionShowsTheDialogAtStart) {
  StandinProcess cad("standin.exe", "--modal");
  ASSERT_TRUE(cad.started());
  const Found f = cad.windows();
  ASSERT_NE(f.main, nullptr);
  expect_modal_until_closed(f, closers()[0], true);
  EXPECT_EQ(send_copy_data(f.main, "LINE "), TRUE) << "input is taken again once the dialog is closed";
}

// Three openers times three closers make nine rounds in one process; each round must leave the
// command prompt back, so the next opener starts from idle.
TEST(StandinModal, EveryWayOfOpeningClosesEveryWay) {
  StandinProcess cad("standin.exe");
  ASSERT_TRUE(cad.started());
  const Found f = cad.windows();
  ASSERT_NE(f.main, nullptr);
  const struct {
    const char* name;
    std::function<void()> open;
    bool refuses_input;
  } openers[] = {
      {"test message", [&] { SendMessageA(f.main, kShowModalDialog, 0, 0); }, true},
      {"file menu", [&] { PostMessageA(f.main, WM_COMMAND, kFileOpenCommand, 0); }, true},
      // The interpreter's own file dialog (DXFOUT asks for its file by dialog with FILEDIA 1).
      {"DXFOUT with FILEDIA 1", [&] { send_copy_data(f.main, "FILEDIA 1 DXFOUT "); }, false},
  };
  for (const auto& opener : openers) {
    SCOPED_TRACE(opener.name);
    for (const Closer& closer : closers()) {
      // Opening may be posted, so the helper waits for the dialog rather than expecting it at
      // once.
      opener.open();
      expect_modal_until_closed(f, closer, opener.refuses_input);
    }
  }
}

}  // namespace
}  // namespace standin_test
