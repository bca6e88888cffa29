// A window carrying the program's own control host (the GUI's OrvessaHost: "Orvessa.OrvessaCtl"
// placed through atl.dll's AtlAxWin and called late-bound), as each drawing dialog carries
// its OrvessaCtl1.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

#include "orvessa_host.h"
#include "shell/executor.h"

namespace dialog_streams {

class ControlWindow {
 public:
  ControlWindow();
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;

  bool ready() const { return ready_; }
  const std::string& failure() const { return failure_; }
  zumora::win::OrvessaHost& control() { return host_; }

  // How many CADs the last search found (the control's AcCount), -1 when it cannot be read.
  long linked_count() const;

  // The window's pending events, once, as a dialog's pacing pause runs them; false once the
  // window is gone.
  bool run_events_once() const;
  // The real pacing pause over this window's events.
  zumora::Pause pause() const;

 private:
  struct Destroyer {
    void operator()(HWND w) const {
      if (w) DestroyWindow(w);
    }
  };
  // Declared before the host: the control's interface is released before its window goes.
  std::unique_ptr<std::remove_pointer_t<HWND>, Destroyer> window_;
  zumora::win::OrvessaHost host_;
  bool ready_ = false;
  std::string failure_;
};

}  // namespace dialog_streams
