// TOrvessaCtlAbout: the control's modal About box (AboutBox and a double click on the panel).
#pragma once

#include <windows.h>

namespace orvessa_com {

class TOrvessaCtlAbout {
 public:
  // Shows the box and returns when the user closes it.
  static void ShowModal(HWND owner);

 private:
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
};

}  // namespace orvessa_com
