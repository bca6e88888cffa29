// The catalogue window's own controls (the types, the view, the preview) and how the program
// opens it; its boxes, options and buttons are a drawing dialog's (DialogWindow).
#include "app_windows.h"

#include "catalogue/catalogue_drawing.h"

namespace zumora::win {
namespace {

// Ids of the type list and the view drop-down made here; on_notify matches the WM_COMMAND
// notifications it is handed against these two values.
constexpr int types_id = 4000, views_id = 4001;

}  // namespace

// The preview area, given in twips by catalogue::preview_rect, in client pixels. on_notify
// invalidates it and paint_more draws in it, so the area redrawn and the area painted are the
// same.
RECT CatalogueWindow::preview_pixels() const {
  const forms::Rect& r = catalogue::preview_rect;
  return {px_x(r.left), px_y(r.top), px_x(r.left + r.width), px_y(r.top + r.height)};
}

// Runs LinkedWindow's setup first, then adds the type list and the view drop-down. Each is filled
// from the active catalogue, with the chosen entry selected.
void CatalogueWindow::on_created() {
  LinkedWindow::on_created();
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  // A 9-point font at the screen's vertical DPI. px_y(1440) is the pixels in one inch, so at 96
  // DPI the height is -MulDiv(9, 96, 72) = -12; a negative height asks for that character height.
  // It lives in list_font_ because both lists and the preview text use it after this method
  // returns.
  list_font_.reset(CreateFontA(-MulDiv(9, px_y(1440), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                               "ＭＳ Ｐゴシック"));
  // Makes one bordered, scrolling child with a tab stop at a form rectangle and the given id, and
  // gives it the list font.
  const auto make = [&](const char* kind, DWORD style, const forms::Rect& r, int id) {
    HWND w = CreateWindowExA(WS_EX_CLIENTEDGE, kind, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | style,
                             px_x(r.left), px_y(r.top), px_x(r.width), px_y(r.height), hwnd(),
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(list_font_.get()), FALSE);
    return w;
  };
  types_ = make("LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, catalogue::type_list_rect, types_id);
  const catalogue::CatalogueDialog& chosen = catalogue_form.chosen();
  const auto& types = catalogue::active_catalogue().types();
  // An entry is selected only when it is the very object chosen.type() refers to, so nothing is
  // selected unless the chosen type is an element of this vector.
  for (std::size_t k = 0; k < types.size(); ++k) {
    SendMessageA(types_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(catalogue::list_line(types[k]).c_str()));
    if (&types[k] == &chosen.type()) SendMessageA(types_, LB_SETCURSEL, k, 0);
  }
  views_ = make("COMBOBOX", CBS_DROPDOWNLIST, catalogue::view_choice_rect, views_id);
  // view_choices_ keeps the views in list order so on_notify can map the drop-down's selected
  // index back to a view.
  view_choices_ = catalogue::views_of(chosen.type());
  for (std::size_t k = 0; k < view_choices_.size(); ++k) {
    SendMessageA(views_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(catalogue::view_caption(view_choices_[k]).c_str()));
    if (view_choices_[k] == chosen.view()) SendMessageA(views_, CB_SETCURSEL, k, 0);
  }
}

// Picking another type reopens the window through App::open_catalogue, keeping the current view;
// picking another view keeps the type. Picking the current entry again does nothing. Both list
// notifications are reported as used, so the form's button handling never sees them.
bool CatalogueWindow::on_notify(int id, int code) {
  const catalogue::CatalogueDialog& chosen = catalogue_form.chosen();
  if (id == types_id && code == LBN_SELCHANGE) {
    const auto& types = catalogue::active_catalogue().types();
    // With no selection LB_GETCURSEL returns LB_ERR (-1). Cast to size_t that becomes the largest
    // value and fails the bound check.
    const auto k = static_cast<std::size_t>(SendMessageA(types_, LB_GETCURSEL, 0, 0));
    // The window goes and another comes: nothing of this one is touched after.
    if (k < types.size() && &types[k] != &chosen.type()) app_.open_catalogue(types[k].id, chosen.view());
    return true;
  }
  if (id == views_id && code == CBN_SELCHANGE) {
    const auto k = static_cast<std::size_t>(SendMessageA(views_, CB_GETCURSEL, 0, 0));
    if (k < view_choices_.size() && view_choices_[k] != chosen.view())
      app_.open_catalogue(chosen.type().id, view_choices_[k]);
    return true;
  }
  if (code == EN_CHANGE) {  // a box typed into or an option chosen: the preview follows
    // Only the preview area is redrawn, and it is erased first (TRUE) so the old drawing does not
    // show through.
    const RECT r = preview_pixels();
    InvalidateRect(hwnd(), &r, TRUE);
  }
  return false;
}

// Draws over the form's own picture: a white frame, then either work_out's error in red, wrapped
// inside an 8-pixel margin, or the fitted shapes and yellow texts. The result is worked out from
// the boxes' current texts on every paint.
void CatalogueWindow::paint_more(HDC dc) {
  const RECT area = preview_pixels();
  Pen white(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
  HGDIOBJ old_pen = SelectObject(dc, white.get());
  HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  HGDIOBJ old_font = SelectObject(dc, list_font_.get());
  Rectangle(dc, area.left, area.top, area.right, area.bottom);
  const catalogue::CatalogueDialog& chosen = catalogue_form.chosen();
  const catalogue::Worked worked =
      catalogue::work_out(chosen.type(), chosen.view(), catalogue_form.preview_values(read_fields()));
  SetBkMode(dc, TRANSPARENT);
  if (!worked.error.empty()) {
    RECT inside{area.left + 8, area.top + 8, area.right - 8, area.bottom - 8};
    SetTextColor(dc, RGB(255, 0, 0));
    DrawTextA(dc, worked.error.c_str(), static_cast<int>(worked.error.size()), &inside, DT_WORDBREAK | DT_NOPREFIX);
  } else {
    // The shapes are scaled into the area's width and height with 12 passed as a margin. The
    // points come back relative to the area's top-left corner, which is why area.left and area.top
    // are added below.
    const catalogue::Preview preview =
        catalogue::fit_preview(worked.shapes, area.right - area.left, area.bottom - area.top, 12);
    for (const auto& chain : preview.chains) {
      std::vector<POINT> points;
      for (const auto& p : chain) points.push_back({area.left + p.x, area.top + p.y});
      Polyline(dc, points.data(), static_cast<int>(points.size()));
    }
    SetTextColor(dc, RGB(255, 255, 0));
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    for (const auto& t : preview.texts)
      TextOutA(dc, area.left + t.at.x, area.top + t.at.y, t.text.c_str(), static_cast<int>(t.text.size()));
    // The alignment is put back to top-left, since it is a device-context setting and is not
    // undone by the SelectObject calls below.
    SetTextAlign(dc, TA_LEFT | TA_TOP);
  }
  // The earlier font, brush and pen are selected back so the device context is left as it came.
  SelectObject(dc, old_font);
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
}

// Does nothing while a dialog other than a catalogue window is open. Otherwise it resolves a type
// and a view and hands a new CatalogueWindow to show_dialog, which puts it in place of the window
// open now.
void App::open_catalogue(std::string_view type_id, catalogue::ViewKind view) {
  if (dialog_ && !dynamic_cast<CatalogueWindow*>(dialog_.get())) return;
  const catalogue::Catalogue& all = catalogue::active_catalogue();
  if (!catalogue_told_) {
    // Users' files replaced or left out: said once, when the catalogue is first opened.
    catalogue_told_ = true;
    std::string notes;
    // Notes are joined with newlines: "a" and "b" give "a\nb". With no notes no box is shown.
    for (const std::string& n : all.notes()) notes += (notes.empty() ? "" : "\n") + n;
    if (!notes.empty())
      MessageBoxA(dialog_ ? dialog_->hwnd() : main_ ? main_->hwnd() : nullptr, notes.c_str(),
                  std::string(main_window::title).c_str(), MB_OK | MB_ICONINFORMATION);
  }
  // An empty or unknown id falls back to the first type; with no types at all nothing opens.
  const catalogue::FittingType* type = type_id.empty() ? nullptr : all.find(type_id);
  if (!type && !all.types().empty()) type = &all.types().front();
  if (!type) return;
  const auto views = catalogue::views_of(*type);
  if (views.empty()) return;
  // A view the type lacks becomes its first view, so a change of type keeps the view only where
  // the new type has it.
  if (!type->view(view)) view = views.front();
  const catalogue::CatalogueDialog* chosen = catalogue::find_dialog(type->id, view);
  if (!chosen) return;
  show_dialog(std::make_unique<CatalogueWindow>(*this, *chosen));
}

}  // namespace zumora::win
