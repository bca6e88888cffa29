// TAcThread: one wait. It has its own instance table, linked to the watched main window,
// and only reads AutoCAD's texts; its polling body runs on a PollingThread and its result
// is the wait's return value.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "orvessa/prompt.h"
#include "orvex.h"
#include "win_handles.h"

namespace orvessa::win {

// An instance table of the thread's own, linked to one main window.
class WatchLinks : public TALinks {
 public:
  bool LinkTo(HWND main);
  // Links the instance whose windows the caller already knows, checked as any link is;
  // false when they no longer make an instance.
  bool LinkKnown(HWND main, HWND text_window);
  HWND command_line() const { return cmdline_; }
  HWND history() const { return history_; }
};

class TAcThread;

// A thread at the highest priority that runs waits one at a time for the engine that owns
// it. Starting and ending a thread costs several milliseconds under some platforms, so one
// thread serves every wait of the engine: started by the first wait, ended by the
// destructor (on the host's thread, never from the loader's notifications). A wait asked
// for while it serves another (called re-entrantly from a message the host serves during
// that wait) runs on a thread of its own, so each wait keeps its own state.
class PollingThread {
 public:
  PollingThread() = default;
  PollingThread(const PollingThread&) = delete;
  PollingThread& operator=(const PollingThread&) = delete;
  ~PollingThread();

  // Runs the wait's polling body on the thread (or, when the thread is busy with an outer
  // wait, on one started and ended for it) and blocks the caller until it ends, serving only
  // messages sent to the caller from other threads. The wait's return value.
  int32_t Run(TAcThread& wait);
  bool running() const { return static_cast<bool>(thread_); }

 private:
  void Start();
  void Stop() noexcept;
  static DWORD WINAPI ThreadMain(LPVOID self);
  void Serve() noexcept;

  Handle thread_;
  Handle work_;  // set by the host: a wait to run, or the end
  Handle done_;  // set by the thread: the wait has its result
  HMODULE module_ = nullptr;
  TAcThread* wait_ = nullptr;
  int32_t result_ = 0;
  std::atomic<bool> quit_{false};
};

class TAcThread {
 public:
  // Links its own table and takes the snapshot (on the calling thread). Given the watched
  // instance's text window, it links that instance directly; otherwise, or when those windows
  // no longer make an instance, it searches every running CAD and links the watched one.
  TAcThread(HWND watch, long interval, const StopSet& stops, bool escape_check = true,
            HWND watch_text_window = nullptr);
  TAcThread(const TAcThread&) = delete;
  TAcThread& operator=(const TAcThread&) = delete;

  // Runs the wait on the given polling thread (or on one of its own, started and ended for
  // it) and blocks the caller until it ends. The wait's return value.
  int32_t Run(PollingThread& thread) { return thread.Run(*this); }
  int32_t Run();

 private:
  friend class PollingThread;
  // Polls until a stop, Escape, a vanished window or the polling thread's end (`quit`).
  int32_t Body(const std::atomic<bool>& quit) noexcept;

  WatchLinks links_;
  DWORD interval_ms_;
  StopSet stops_;
  bool escape_check_;
  std::string snapshot_history_, snapshot_cmdline_;
};

}  // namespace orvessa::win
