// TXPanel: the control's status panel, a custom-painted child window of fixed size. The
// object lives without a window (a control created by a script host has none); the window
// exists only while a container has the control in-place active.
#pragma once

#include <windows.h>

#include <string>

namespace orvessa_com {

class TXPanel {
 public:
  static constexpr int kWidth = 140;
  static constexpr int kHeight = 40;

  TXPanel();
  TXPanel(const TXPanel&) = delete;
  TXPanel& operator=(const TXPanel&) = delete;
  virtual ~TXPanel();

  // Creates the window as a child of `parent` at the top left of `position`, hidden unless
  // Visible is set. Returns the window or nullptr.
  HWND CreatePanelWindow(HWND parent, const RECT& position);
  void DestroyPanelWindow();
  HWND Handle() const { return window_; }
  void MoveTo(const RECT& position);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  const std::string& Caption() const { return caption_; }
  const std::string& StatusText() const { return status_; }
  void SetStatusText(const std::string& text);

  // Paints the panel into `dc` within `bounds` (the window's own painting and the
  // container's IViewObject::Draw both use it).
  void Draw(HDC dc, const RECT& bounds) const;

 protected:
  virtual void OnDoubleClick();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void Repaint() const;

  HWND window_ = nullptr;
  bool visible_ = false;
  bool enabled_ = true;
  std::string caption_ = "OrvessaCtl 1.2";
  std::string status_ = "Not Linked";
};

// Registered message answered by the panel window with its status text: wParam is the size
// of the buffer in lParam (char*, same process); the result is the text's length in bytes.
UINT PanelStatusTextMessage();

// Called when the DLL is unloaded: the class must not outlive its window procedure.
void UnregisterPanelClass();

}  // namespace orvessa_com
