#include "txpanel.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "about_box.h"
#include "gdi_handles.h"
#include "module.h"

namespace orvessa_com {
namespace {

constexpr wchar_t kPanelClass[] = L"TXOrvessaPanel";
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The panel's own font: the system's GUI font.
LOGFONTW PanelFont() {
  LOGFONTW font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
  return font;
}

// The panel font enlarged by 2 points, bold, italic and underlined: the caption's font.
LOGFONTW CaptionFont(HDC dc, LOGFONTW font) {
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  const int points = MulDiv(std::abs(font.lfHeight), 72, dpi);
  font.lfHeight = -MulDiv(points + 2, dpi, 72);
  font.lfWidth = 0;
  font.lfWeight = FW_BOLD;
  font.lfItalic = TRUE;
  font.lfUnderline = TRUE;
  return font;
}

void DrawCentred(HDC dc, const std::string& text, RECT band) {
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &band, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
}

bool EnsureWindowClass() {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  if (GetClassInfoExW(ModuleHandle(), kPanelClass, &existing)) return true;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = DefWindowProcW;  // replaced per window by TXPanel::WindowProc below
  wc.hInstance = ModuleHandle();
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = kPanelClass;
  return RegisterClassExW(&wc) != 0;
}

}  // namespace

UINT PanelStatusTextMessage() {
  static const UINT message = RegisterWindowMessageW(L"OrvessaCtl.PanelStatusText");
  return message;
}

void UnregisterPanelClass() { UnregisterClassW(kPanelClass, ModuleHandle()); }

TXPanel::TXPanel() = default;

TXPanel::~TXPanel() { DestroyPanelWindow(); }

HWND TXPanel::CreatePanelWindow(HWND parent, const RECT& position) {
  if (window_) return window_;
  if (!EnsureWindowClass()) return nullptr;
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (visible_ ? WS_VISIBLE : 0) | (enabled_ ? 0 : WS_DISABLED);
  HWND window = CreateWindowExW(0, kPanelClass, L"", style, position.left, position.top, kWidth, kHeight, parent,
                                nullptr, ModuleHandle(), nullptr);
  if (!window) return nullptr;
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TXPanel::WindowProc));
  SetWindowTextA(window, caption_.c_str());
  window_ = window;
  return window_;
}

void TXPanel::DestroyPanelWindow() {
  if (!window_) return;
  HWND window = window_;
  window_ = nullptr;
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  DestroyWindow(window);
}

void TXPanel::MoveTo(const RECT& position) {
  if (window_) SetWindowPos(window_, nullptr, position.left, position.top, kWidth, kHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TXPanel::SetVisible(bool visible) {
  visible_ = visible;
  if (window_) ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
}

void TXPanel::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (window_) EnableWindow(window_, enabled);
}

void TXPanel::SetStatusText(const std::string& text) {
  status_ = text;
  Repaint();
}

void TXPanel::Repaint() const {
  if (window_) InvalidateRect(window_, nullptr, TRUE);
}

void TXPanel::Draw(HDC dc, const RECT& bounds) const {
  RECT inner = bounds;
  DrawEdge(dc, &inner, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);  // raised bevel, 1 pixel
  FillRect(dc, &inner, GetSysColorBrush(COLOR_BTNFACE));

  const LOGFONTW panel_font = PanelFont();
  const LOGFONTW caption_font = CaptionFont(dc, panel_font);
  UniqueFont caption(CreateFontIndirectW(&caption_font));
  UniqueFont status(CreateFontIndirectW(&panel_font));
  if (!caption || !status) return;

  const int previous_mode = SetBkMode(dc, TRANSPARENT);
  const COLORREF previous_color = GetTextColor(dc);
  const int middle = (bounds.top + bounds.bottom) / 2;
  {
    SelectInScope select(dc, caption.get());
    SIZE w{};
    GetTextExtentPoint32A(dc, "W", 1, &w);
    const int h = w.cy;
    SetTextColor(dc, kNavy);
    DrawCentred(dc, caption_, RECT{bounds.left, middle - h, bounds.right, middle});
    SelectInScope select_status(dc, status.get());
    SetTextColor(dc, kBlack);
    DrawCentred(dc, status_, RECT{bounds.left, middle + 2, bounds.right, middle + 2 + h});
  }
  SetTextColor(dc, previous_color);
  SetBkMode(dc, previous_mode);
}

void TXPanel::OnDoubleClick() { TOrvessaCtlAbout::ShowModal(window_ ? GetAncestor(window_, GA_ROOT) : nullptr); }

LRESULT CALLBACK TXPanel::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* panel = reinterpret_cast<TXPanel*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!panel || panel->window_ != window) return DefWindowProcW(window, message, wparam, lparam);
  return panel->HandleMessage(message, wparam, lparam);
}

LRESULT TXPanel::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  HWND window = window_;
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills everything
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      RECT client;
      GetClientRect(window, &client);
      Draw(dc, client);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_PRINTCLIENT: {
      RECT client;
      GetClientRect(window, &client);
      Draw(reinterpret_cast<HDC>(wparam), client);
      return 0;
    }
    case WM_WINDOWPOSCHANGING: {
      // The panel keeps its size whatever the container asks for.
      auto* pos = reinterpret_cast<WINDOWPOS*>(lparam);
      if (!(pos->flags & SWP_NOSIZE)) {
        pos->cx = kWidth;
        pos->cy = kHeight;
      }
      return 0;
    }
    case WM_LBUTTONDBLCLK:
      OnDoubleClick();
      return 0;
    case WM_NCDESTROY:
      window_ = nullptr;
      break;
    default:
      if (message == PanelStatusTextMessage()) {
        auto* buffer = reinterpret_cast<char*>(lparam);
        if (buffer && wparam > 0) {
          size_t n = std::min<size_t>(status_.size(), wparam - 1);
          std::memcpy(buffer, status_.data(), n);
          buffer[n] = '\0';
        }
        return static_cast<LRESULT>(status_.size());
      }
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace orvessa_com
