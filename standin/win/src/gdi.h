// Owners for GDI handles and device contexts.
#pragma once

#include <windows.h>

namespace standin::win {

template <typename Handle>
class GdiObject {
 public:
  explicit GdiObject(Handle h = nullptr) : h_(h) {}
  ~GdiObject() {
    if (h_) DeleteObject(h_);
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  Handle get() const { return h_; }

 private:
  Handle h_;
};

// Selects an object into a DC for the scope's lifetime.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ obj) : dc_(dc), old_(SelectObject(dc, obj)) {}
  ~Selection() { SelectObject(dc_, old_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

class PaintScope {
 public:
  explicit PaintScope(HWND w) : w_(w) { dc_ = BeginPaint(w, &ps_); }
  ~PaintScope() { EndPaint(w_, &ps_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC dc() const { return dc_; }

 private:
  HWND w_;
  PAINTSTRUCT ps_{};
  HDC dc_;
};

// An off-screen bitmap of the same size as a client area, copied to the screen at the end.
class BackBuffer {
 public:
  BackBuffer(HDC screen, int width, int height)
      : screen_(screen), width_(width), height_(height), dc_(CreateCompatibleDC(screen)),
        bitmap_(CreateCompatibleBitmap(screen, width, height)), select_(dc_.get(), bitmap_.get()) {}
  ~BackBuffer() = default;
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;
  HDC dc() const { return dc_.get(); }
  void present() { BitBlt(screen_, 0, 0, width_, height_, dc_.get(), 0, 0, SRCCOPY); }

 private:
  struct DcOwner {
    explicit DcOwner(HDC d) : dc(d) {}
    ~DcOwner() { DeleteDC(dc); }
    DcOwner(const DcOwner&) = delete;
    DcOwner& operator=(const DcOwner&) = delete;
    HDC get() const { return dc; }
    HDC dc;
  };
  HDC screen_;
  int width_, height_;
  DcOwner dc_;
  GdiObject<HBITMAP> bitmap_;
  Selection select_;
};

}  // namespace standin::win
