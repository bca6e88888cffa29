// TAcThread: the polling thread of one wait. It has its own instance table, linked to the
// watched main window, and only reads AutoCAD's texts; its exit value is the result.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "orvessa/prompt.h"
#include "orvex.h"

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

class TAcThread {
 public:
  // Links its own table and takes the snapshot (on the calling thread). Given the watched
  // instance's text window, it links that instance directly; otherwise, or when those windows
  // no longer make an instance, it searches every running CAD and links the watched one.
  TAcThread(HWND watch, long interval, const StopSet& stops, bool escape_check = true,
            HWND watch_text_window = nullptr);
  TAcThread(const TAcThread&) = delete;
  TAcThread& operator=(const TAcThread&) = delete;

  // Runs the polling thread at the highest priority and blocks the caller until it ends,
  // serving only messages sent to the caller from other threads. The thread's exit value.
  int32_t Run();

 private:
  static DWORD WINAPI ThreadMain(LPVOID self);
  int32_t Body() noexcept;

  WatchLinks links_;
  DWORD interval_ms_;
  StopSet stops_;
  bool escape_check_;
  std::string snapshot_history_, snapshot_cmdline_;
};

}  // namespace orvessa::win
