// The stand-in CAD for the engine's tests: in this process on a thread of its own (so that
// its menu can be read), or as a separate process, and a "user" typing into it.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <standin/win.h>

#include "orvex.h"
#include "standin_cad.h"

namespace enginetest {

// The standin.exe path given on the command line (Windows form).
const std::string& standin_exe();

// Polls `done` every 20 ms for at most `limit_ms`; whether it became true.
bool eventually(const std::function<bool()>& done, int limit_ms = 15000);

std::string text_of(HWND w);  // WM_GETTEXT

// Types bytes into the stand-in's main window as keystrokes would (WM_CHAR).
void type_keys(HWND main, const std::string& bytes);
// Presses and releases Escape through the system's input.
void press_escape();

// Does things in AutoCAD while the engine waits, as the user would.
class User {
 public:
  explicit User(std::function<void()> act) : thread_(std::move(act)) {}
  ~User() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

class StandinTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual standin::win::Options options() { return {}; }

  const standin::win::Windows& w() const { return standin_->windows(); }
  std::string cmdline() const { return text_of(w().command_line); }
  std::string history() const { return text_of(w().history); }
  size_t entity_count() const;
  std::string current_layer() const;
  // Links the engine (one stand-in is running).
  void link();

  std::unique_ptr<standin::win::Background> standin_;
  standin::win::MenuLog menu_log_;
  TOrvex engine_;
};

// A stand-in in another process, started with `args`; closed and waited for on destruction.
class StandinProcess : public winetest::StandinCad {
 public:
  explicit StandinProcess(const std::string& args) : StandinCad(standin_exe(), args) {}
};

}  // namespace enginetest
