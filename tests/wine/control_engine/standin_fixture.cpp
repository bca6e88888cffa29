/*
 * Shared helpers and fixture for the engine tests: polling, reading window text, typing into a
 * window, and the StandinTest lifecycle. SetUp starts a background CAD built from the options()
 * hook. Tests then call link() before any engine call that needs a link. entity_count and
 * current_layer read the CAD's state through with_cad.
 */
#include "standin_fixture.h"

#include <vector>

namespace enginetest {

// Checks every 20 ms and then runs done() once more after the limit, so a condition met during the
// last sleep still counts; a limit of 0 means one check.
bool eventually(const std::function<bool()>& done, int limit_ms) {
  for (int waited = 0; waited < limit_ms; waited += 20) {
    if (done()) return true;
    ::Sleep(20);
  }
  return done();
}

std::string text_of(HWND w) {
  char buf[4096] = {};
  ::SendMessageA(w, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf));
  return buf;
}

void type_keys(HWND main, const std::string& bytes) {
  for (unsigned char c : bytes) ::PostMessageA(main, WM_CHAR, c, 1);
}

void press_escape() {
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_KEYBOARD;
  in[0].ki.wVk = in[1].ki.wVk = VK_ESCAPE;
  in[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ::SendInput(2, in, sizeof(INPUT));
}

void StandinTest::SetUp() {
  standin::win::Options o = options();
  o.menu_log = &menu_log_;
  standin_ = std::make_unique<standin::win::Background>(o);
  ASSERT_TRUE(standin_->started());
  engine_.interval = 50;
}

void StandinTest::TearDown() { standin_.reset(); }

size_t StandinTest::entity_count() const {
  size_t n = 0;
  standin_->with_cad([&](const cadline::Cad& cad) { n = cad.entities().size(); });
  return n;
}

std::string StandinTest::current_layer() const {
  std::string layer;
  standin_->with_cad([&](const cadline::Cad& cad) { layer = cad.current_layer(); });
  return layer;
}

// Search must report exactly one CAD and leave the engine linked.
void StandinTest::link() {
  char cls[256] = {};
  ::GetClassNameA(w().text, cls, sizeof cls);
  // AutoCAD's text window is one of its "Afx:" windows; the search looks for it only there.
  ASSERT_EQ(std::string(cls).rfind("Afx:", 0), 0u) << "the stand-in's text window has the class " << cls;
  ASSERT_EQ(engine_.Search(), 1);
  ASSERT_TRUE(engine_.IsLinked());
}

}  // namespace enginetest
