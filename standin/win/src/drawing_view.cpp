// The drawing view: draws the entities zoomed to extents and takes point picks.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "gdi.h"
#include "session.h"
#include "view_transform.h"
#include "windows_internal.h"

namespace standin::win {
namespace {

// Paints every entity of the session's drawing into a back buffer in its layer's colour, and turns
// left clicks into picked world points. The drawing is fitted to the window by a ViewTransform
// built from the entities and the client rectangle. Arcs and circles are drawn as polylines, and
// text uses a rotated Shift-JIS font placed by its justification. Paint and pick each build the
// transform from the same entities and rectangle, so a click maps back through the fit of the last
// paint as long as neither has changed since.
constexpr COLORREF kBackground = RGB(255, 255, 255);

COLORREF layer_colour(const std::string& layer) {
  const std::uint32_t rgb = layer_rgb(session().cad, layer);
  // layer_rgb packs red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the shifts unpack
  // these for GDI's RGB.
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void draw_polyline_arc(HDC dc, const ViewTransform& t, Point c, double r, double from_deg, double to_deg) {
  // Sweeps counter-clockwise: from 350 to 10 gives -340, which is lifted to 20. Equal angles give
  // a full 360, so a circle can pass 0 and 360.
  double sweep = to_deg - from_deg;
  while (sweep <= 0) sweep += 360;  // counter-clockwise from start to end
  // About one segment per 3 degrees, with at least 8: a 20-degree sweep gets 8 segments, a full
  // circle 120.
  const int segments = std::max(8, static_cast<int>(sweep / 3));
  std::vector<POINT> pts;
  // i runs up to segments inclusive, so both end points are drawn.
  for (int i = 0; i <= segments; ++i) {
    const double a = (from_deg + sweep * i / segments) * std::numbers::pi / 180;
    pts.push_back(t.to_view({c.x + r * std::cos(a), c.y + r * std::sin(a)}));
  }
  Polyline(dc, pts.data(), static_cast<int>(pts.size()));
}

// Horizontal alignment from the justification letters: L (default), C, R; M alone centres.
UINT text_align(const std::string& j) {
  if (j == "M" || j.ends_with("C")) return TA_CENTER;
  if (j.ends_with("R")) return TA_RIGHT;
  return TA_LEFT;
}

// How far the baseline lies below the justification point, in text heights.
double baseline_drop(const std::string& j) {
  if (j.starts_with("T")) return 1.0;
  if (j == "M" || j.starts_with("M")) return 0.5;
  return 0.0;
}

void draw_text(HDC dc, const ViewTransform& t, const Entity& e) {
  // Text height in pixels at the view scale, at least 1 so that tiny text still gets a font.
  const int px = std::max(1, static_cast<int>(std::lround(e.height * t.scale())));
  const double a = e.rotation_deg * std::numbers::pi / 180;
  const double drop = baseline_drop(e.justify) * e.height;
  // Moves down the text's own rotated y axis by drop. At 0 degrees the baseline lies drop below
  // the insert point; at 90 degrees it lies drop to the right.
  const Point base{e.insert.x + drop * std::sin(a), e.insert.y - drop * std::cos(a)};
  LOGFONTA lf{};
  // A negative height asks GDI for that character height rather than the cell height.
  lf.lfHeight = -px;
  // GDI takes angles in tenths of a degree, so 30 degrees becomes 300.
  lf.lfEscapement = lf.lfOrientation = static_cast<LONG>(std::lround(e.rotation_deg * 10));
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lf.lfQuality = ANTIALIASED_QUALITY;
  GdiObject<HFONT> font(CreateFontIndirectA(&lf));
  // Declared after the font, so it is destroyed first and restores the old font before the font is
  // deleted.
  Selection sel(dc, font.get());
  SetTextAlign(dc, text_align(e.justify) | TA_BASELINE);
  const POINT p = t.to_view(base);
  TextOutA(dc, p.x, p.y, e.text.data(), static_cast<int>(e.text.size()));
}

void paint(HWND view) {
  PaintScope ps(view);
  RECT rc;
  GetClientRect(view, &rc);
  BackBuffer buffer(ps.dc(), rc.right, rc.bottom);
  HDC dc = buffer.dc();
  GdiObject<HBRUSH> background(CreateSolidBrush(kBackground));
  FillRect(dc, &rc, background.get());
  SetBkMode(dc, TRANSPARENT);
  const auto& entities = session().cad.entities();
  const ViewTransform t(entities, rc);
  for (const Entity& e : entities) {
    const COLORREF colour = layer_colour(e.layer);
    // One pen per entity in its layer colour. Locals die in reverse order, so the Selection below
    // puts the old pen back before this pen is deleted.
    GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
    Selection sel(dc, pen.get());
    // The text colour follows the layer too, for Text entities.
    SetTextColor(dc, colour);
    switch (e.kind) {
      case Entity::Kind::Line: {
        const POINT pts[2] = {t.to_view(e.a), t.to_view(e.b)};
        Polyline(dc, pts, 2);
        break;
      }
      case Entity::Kind::Arc:
        draw_polyline_arc(dc, t, e.center, e.radius, e.start_deg, e.end_deg);
        break;
      case Entity::Kind::Circle:
        draw_polyline_arc(dc, t, e.center, e.radius, 0, 360);
        break;
      case Entity::Kind::Text:
        draw_text(dc, t, e);
        break;
      case Entity::Kind::Insert:               // its entities follow it, drawn as they are
      case Entity::Kind::AttributeDefinition:  // data, not picture
        break;
    }
  }
  // Copies the finished frame to the screen in one step; until then the window keeps showing the
  // last frame.
  buffer.present();
}

void pick(HWND view, LPARAM lparam) {
  Cad& cad = session().cad;
  // Clicks do nothing while a dialog of ours is up or when the cad is not waiting for a point.
  if (session().modal_dialog || !cad.wants_point()) return;
  RECT rc;
  GetClientRect(view, &rc);
  const ViewTransform t(cad.entities(), rc);
  // Cast through short so that client coordinates keep their sign.
  const POINT p{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  cad.pick(t.to_world(p));
  refresh_all();
}

}  // namespace

LRESULT CALLBACK view_proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT:
      paint(w);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painted whole in WM_PAINT
    case WM_LBUTTONDOWN:
      // Takes focus so that the keys which follow arrive at this window's WM_CHAR.
      SetFocus(w);
      pick(w, lp);
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lp) == HTCLIENT) {
        // The view classes are registered without a cursor, so the client area sets one itself: a
        // cross while the cad waits for a point.
        SetCursor(LoadCursor(nullptr, session().cad.wants_point() ? IDC_CROSS : IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_CHAR:
      type_char(wp);
      return 0;
    case WM_SIZE:
      // The fit depends on the client size, so the whole view is repainted. FALSE skips erasing,
      // since paint fills every pixel.
      InvalidateRect(w, nullptr, FALSE);
      return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

}  // namespace standin::win
