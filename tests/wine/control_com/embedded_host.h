// A window holding the control through atl.dll's "AtlAxWin" host window, the way the
// program places its control.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

#include "com_test_support.h"

namespace orvessa_test {

struct WindowDeleter {
  void operator()(HWND window) const { DestroyWindow(window); }
};
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter>;

class EmbeddedHost {
 public:
  // Creates a top-level window with an AtlAxWin child that creates "Orvessa.OrvessaCtl".
  // ok() tells whether all of it worked.
  EmbeddedHost();
  ~EmbeddedHost();
  bool ok() const { return control_ != nullptr && panel_ != nullptr; }

  const Control& control() const { return *control_; }
  HWND frame() const { return frame_.get(); }
  HWND host() const { return host_.get(); }
  HWND panel() const { return panel_; }  // the control's own window (IOleWindow)

 private:
  UniqueWindow frame_;
  UniqueWindow host_;
  std::unique_ptr<Control> control_;
  HWND panel_ = nullptr;
};

void PumpMessages();

// The status line the panel paints ("Not Linked", "Linked to 0 - LT98"), asked from the
// panel window with its registered message (same process only).
std::string PanelStatus(HWND panel);

}  // namespace orvessa_test
