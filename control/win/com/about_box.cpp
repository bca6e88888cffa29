/*
 * Shows the modal About dialog from its resource and lays it out by hand when it opens. ShowModal
 * creates two fonts on its stack and passes their address as the dialog's init parameter. On
 * WM_INITDIALOG the window is sized to a 244 by 157 client area and centred, then each control is
 * placed at a fixed pixel rectangle and given its font. The fonts live until DialogBoxParamW
 * returns, after the dialog's windows are gone.
 */
#include "about_box.h"

#include "gdi_handles.h"
#include "module.h"
#include "resource_ids.h"

namespace orvessa_com {
namespace {

constexpr int kClientWidth = 244;
constexpr int kClientHeight = 157;
constexpr wchar_t kFace[] = L"ＭＳ Ｐ明朝";

UniqueFont MakeFont(int pixels, bool bold) {
  // A negative height asks GDI for that character height in pixels; the font is italic and uses
  // the Shift_JIS character set.
  return UniqueFont(CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, TRUE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_ROMAN, kFace));
}

// Fonts of the open box; they must outlive its windows.
struct AboutFonts {
  UniqueFont name = MakeFont(19, true);
  UniqueFont text = MakeFont(16, false);
};

void Place(HWND dialog, int id, int x, int y, int width, int height) {
  // A control missing from the resource is skipped.
  if (HWND item = GetDlgItem(dialog, id)) MoveWindow(item, x, y, width, height, FALSE);
}

void LayOut(HWND dialog, const AboutFonts& fonts) {
  RECT frame{0, 0, kClientWidth, kClientHeight};
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE));
  const DWORD ex_style = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE));
  // Converts the client size into the outer window size for this style, without a menu.
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // Centred on the primary screen: a frame 250 pixels wide on a 1024-pixel screen gets x = 387.
  const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  SetWindowPos(dialog, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);

  Place(dialog, IDC_ABOUT_FRAME, 8, 8, 228, 104);
  Place(dialog, IDC_ABOUT_ICON, 16, 20, 32, 32);
  Place(dialog, IDC_ABOUT_NAME, 56, 20, 176, 24);
  Place(dialog, IDC_ABOUT_VERSION, 56, 52, 176, 20);
  Place(dialog, IDC_ABOUT_DESCRIPTION, 56, 78, 176, 20);
  Place(dialog, IDOK, 87, 122, 70, 25);

  SendDlgItemMessageW(dialog, IDC_ABOUT_NAME, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.name.get()), FALSE);
  SendDlgItemMessageW(dialog, IDC_ABOUT_VERSION, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.text.get()), FALSE);
  SendDlgItemMessageW(dialog, IDC_ABOUT_DESCRIPTION, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.text.get()), FALSE);
}

}  // namespace

void TOrvessaCtlAbout::ShowModal(HWND owner) {
  AboutFonts fonts;
  DialogBoxParamW(ModuleHandle(), MAKEINTRESOURCEW(IDD_ABOUT), owner, &TOrvessaCtlAbout::DialogProc,
                  reinterpret_cast<LPARAM>(&fonts));
}

INT_PTR CALLBACK TOrvessaCtlAbout::DialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      LayOut(dialog, *reinterpret_cast<const AboutFonts*>(lparam));
      // TRUE lets the system give focus to the default control.
      return TRUE;
    case WM_COMMAND:
      // OK is the default and the cancel button: Enter, Escape and the close box all end here.
      if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      break;
    default:
      break;
  }
  return FALSE;
}

}  // namespace orvessa_com
