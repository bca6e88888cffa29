// What the control's benchmarks share: the control embedded as the program embeds it (the
// DLL registered from the path given), the host's memory, stand-in CADs started in their own
// processes, and a clock.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "com_test_support.h"
#include "embedded_host.h"
#include "standin_cad.h"

namespace bench {

using orvessa_test::CallResult;
using orvessa_test::Control;
using orvessa_test::EmbeddedHost;
using orvessa_test::Variant;

// Registers the control from `dll_path` (DllRegisterServer of that file) so that the
// embedding host creates it by its program identifier; false with a message on stderr.
bool register_control(const std::string& dll_path);

// The host process's memory: the bytes in use in all its heaps (what a leak grows; counted
// block by block, since Wine reports no private bytes) and the working set; handles and
// GDI/USER objects, which a leak of window or thread handles grows instead.
struct Memory {
  size_t heap_bytes = 0, working_set = 0;
  DWORD handles = 0, gdi = 0, user = 0;
};
Memory memory_now();

// Stand-ins of one release, each in its own process with its own drawing name.
class Standins {
 public:
  // Starts `count` more, each with `options` added to its command line; false (message on
  // stderr) when one did not come up.
  bool start(int count, winetest::Release release = winetest::Release::lt98, const std::string& options = "");
  const winetest::StandinCad& at(size_t i) const { return *cads_[i]; }
  size_t size() const { return cads_.size(); }

 private:
  std::vector<std::unique_ptr<winetest::StandinCad>> cads_;
};

// How the control's benchmarks begin: the control registered from `dll_path`, one stand-in
// started, the control embedded, and AcSerch finding that stand-in (with `alone`, it must be
// the only CAD found: the benchmark counts what it finds). False, with a message on stderr,
// when any of it failed. `standin_options` go on the stand-in's command line.
class LinkedControl {
 public:
  bool start(const std::string& dll_path, bool alone, const std::string& standin_options = "");
  const Control& control() const { return host_->control(); }
  Standins& cads() { return cads_; }

 private:
  Standins cads_;
  std::optional<EmbeddedHost> host_;  // created once the control is registered
};

// Brings `window` to the front and returns once it is there (at most 5 s), checking as often
// as the scheduler allows: the platform's own time for a switch.
void bring_to_front(HWND window);

// A visible window of the benchmark's own, to put in front before a timed switch to a CAD,
// as a dialog is in front when its button is clicked.
class OwnWindow {
 public:
  OwnWindow();
  ~OwnWindow();
  OwnWindow(const OwnWindow&) = delete;
  OwnWindow& operator=(const OwnWindow&) = delete;
  void to_front() const { bring_to_front(window_); }

 private:
  HWND window_;
};

// The performance counter in seconds (<chrono> does not build with a CP932 execution
// character set).
inline double seconds_now() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Runs `fn` `count` times; seconds per run.
template <typename Fn>
double time_per_call(long count, Fn&& fn) {
  const double start = seconds_now();
  for (long i = 0; i < count; ++i) fn();
  return (seconds_now() - start) / static_cast<double>(count);
}

// The control's automation string of a CP932 byte string and back.
std::wstring wide(const std::string& cp932);

}  // namespace bench
