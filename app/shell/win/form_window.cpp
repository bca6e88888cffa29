/*
 * Builds a Win32 window from a forms::Form table and dispatches its messages. create registers the
 * shared window class once, reads the screen DPI and sizes a centred frame around the form's
 * client size in twips. It passes this object as the creation parameter, which procedure keeps in
 * the window's user data and uses to route every later message to handle. build_controls makes the
 * edit boxes, push buttons, option groups and check boxes with ids in fixed ranges. Labels, lines,
 * shapes and frames are painted on each WM_PAINT, and WM_COMMAND reaches the virtual hooks
 * on_menu, on_notify and on_button.
 */
#include "form_window.h"

#include <commctrl.h>

#include <span>

#include "text_codec.h"

namespace zumora::win {
namespace {

// The class name shared by every form window; create registers it once per process.
constexpr char window_class[] = "ZumoraForm";

// forms::Colour holds red in bits 16-23, green in 8-15 and blue in 0-7, the reverse of COLORREF's
// order: 0x336699 gives RGB(0x33, 0x66, 0x99).
COLORREF to_colorref(forms::Colour c) { return RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// Enumeration callback: the first match sets the flag, and returning 0 stops the enumeration
// there.
int CALLBACK note_found(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// True when a font family with this face name is installed; lstrcpynA cuts the name to LF_FACESIZE
// - 1 characters.
bool font_installed(const std::string& face) {
  LOGFONTA wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(wanted.lfFaceName, face.c_str(), LF_FACESIZE);
  bool found = false;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExA(dc, &wanted, note_found, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

// The named face, else an installed Japanese face of the same kind (proportional or fixed
// pitch), else the name itself for the font mapper to resolve. `digits`: the text typed into
// the narrow dimension boxes. IPA's proportional face has wider digits than MS P Gothic (four
// of them overflow a box); IPA's fixed face has the same half-width digits, so there it comes
// before the proportional ones.
std::string installed_face(std::string_view face, bool digits) {
  const std::string named(face);
  if (font_installed(named)) return named;
  // A full-width P in the name marks the face as proportional; otherwise the fixed-pitch list is
  // tried.
  const bool proportional = face.find("Ｐ") != std::string_view::npos;
  static const char* const proportional_faces[] = {"MS PGothic", "IPAPGothic", "IPAPゴシック", "VL PGothic",
                                                   "MS UI Gothic"};
  static const char* const digit_faces[] = {"MS PGothic", "IPAGothic", "IPAゴシック"};
  static const char* const fixed_faces[] = {"MS Gothic", "IPAGothic", "IPAゴシック", "VL Gothic"};
  // For a proportional face in the dimension boxes the digit list comes first and the proportional
  // list after it. The first installed candidate wins.
  if (proportional && digits)
    for (const char* candidate : digit_faces)
      if (font_installed(candidate)) return candidate;
  for (const char* candidate : proportional ? std::span<const char* const>(proportional_faces)
                                            : std::span<const char* const>(fixed_faces))
    if (font_installed(candidate)) return candidate;
  // With no candidate installed, the name goes to CreateFontA unchanged.
  return named;
}

// The cache key comparison, over face, size, bold and italic.
bool same_font(const forms::Font& a, const forms::Font& b) {
  return a.face == b.face && a.points_x100 == b.points_x100 && a.bold == b.bold && a.italic == b.italic;
}

}  // namespace

// The user-data pointer is cleared first, so messages sent during DestroyWindow, WM_DESTROY among
// them, get DefWindowProcA rather than this object's virtual hooks while it is being destroyed.
FormWindow::~FormWindow() {
  if (hwnd_) {
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

bool FormWindow::create(HINSTANCE instance, std::string_view caption) {
  // Only the first call registers the class, using that call's instance. A failed registration
  // makes this and every later create return false.
  static const bool registered = [instance] {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &FormWindow::procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(1));
    wc.lpszClassName = window_class;
    return RegisterClassExA(&wc) != 0;
  }();
  if (!registered) return false;

  // The DPI is read per window, and px_x and px_y scale twips by it: 1440 twips is 96 pixels at 96
  // DPI and 144 pixels at 144 DPI.
  HDC screen = GetDC(nullptr);
  dpi_x_ = GetDeviceCaps(screen, LOGPIXELSX);
  dpi_y_ = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD ex_style = WS_EX_CONTROLPARENT;
  // The form gives the client size; AdjustWindowRectEx adds the caption and border so the client
  // area comes out exactly that size.
  RECT frame{0, 0, px_x(form_.client_width), px_y(form_.client_height)};
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  // Centred on the primary screen; a frame larger than the screen gets a negative position.
  const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  back_brush_.reset(CreateSolidBrush(to_colorref(form_.back)));
  const std::string title(caption.empty() ? form_.caption : caption);
  // This object is the creation parameter. procedure sets hwnd_ from it at WM_NCCREATE, before
  // CreateWindowExA returns.
  hwnd_ = CreateWindowExA(ex_style, window_class, title.c_str(), style, x, y, width, height, nullptr, nullptr,
                          instance, this);
  if (!hwnd_) return false;
  // The controls are built before on_created, so a subclass's setup can read and fill them.
  build_controls();
  on_created();
  return true;
}

void FormWindow::show() {
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
}

void FormWindow::unload() {
  // A window already destroyed is left alone. Unloading goes through WM_DESTROY and on_destroyed
  // but never through on_close.
  if (!hwnd_) return;
  HWND gone = hwnd_;
  DestroyWindow(gone);  // WM_DESTROY clears hwnd_
}

// One font per description and digits flag per window. The cache is searched in order, and fonts_
// owns the handles, so they last as long as the window object.
HFONT FormWindow::font_for(const forms::Font& font, bool digits) {
  for (const auto& [key, for_digits, handle] : font_cache_)
    if (same_font(key, font) && for_digits == digits) return handle;
  const std::string face = installed_face(font.face, digits);
  // Shift-JIS charset: where the named face is missing, the font mapper takes an installed
  // Japanese one.
  Font made(CreateFontA(-MulDiv(font.points_x100, dpi_y_, 7200), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL,
                        font.italic, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
  HFONT handle = made.get();
  fonts_.push_back(std::move(made));
  font_cache_.emplace_back(font, digits, handle);
  return handle;
}

RECT FormWindow::to_pixels(const forms::Rect& r, int dx, int dy) const {
  return {px_x(r.left + dx), px_y(r.top + dy), px_x(r.left + dx + r.width), px_y(r.top + dy + r.height)};
}

// Adds a tool covering a whole control; with TTF_SUBCLASS the tooltip watches the mouse itself.
// Empty text, or no tooltip window, adds nothing.
void FormWindow::add_tooltip(HWND control, std::string_view text) {
  if (text.empty() || !tooltips_) return;
  std::string copy(text);
  TTTOOLINFOA info{};
  info.cbSize = TTTOOLINFOA_V2_SIZE;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = hwnd_;
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = copy.data();  // copied by the tooltip control
  SendMessageA(tooltips_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

// Adds a tool for a painted rectangle of the client area, such as a label or a group frame.
void FormWindow::add_tooltip(const RECT& area, std::string_view text) {
  if (text.empty() || !tooltips_) return;
  // Each rectangle tool takes the next number from this counter, which is shared by all windows.
  static UINT_PTR next_id = 1;
  std::string copy(text);
  TTTOOLINFOA info{};
  info.cbSize = TTTOOLINFOA_V2_SIZE;
  info.uFlags = TTF_SUBCLASS;
  info.hwnd = hwnd_;
  info.uId = next_id++;
  info.rect = area;
  info.lpszText = copy.data();
  SendMessageA(tooltips_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

void FormWindow::build_controls() {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  // Made before any control, so that add_tooltip has a window to add to; its owner is the form
  // window.
  tooltips_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                              instance, nullptr);
  const forms::Font& box_font = form_.box_font;
  // Buttons use a fixed 8.25-point bold face rather than a font from the form.
  const forms::Font button_font{"ＭＳ Ｐゴシック", 825, true, false};
  auto child = [&](const char* cls, std::string_view text, DWORD style, DWORD ex, const RECT& r, int id,
                   HFONT font) {
    const std::string t(text);
    HWND h = CreateWindowExA(ex, cls, t.c_str(), WS_CHILD | style, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                             nullptr);
    SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return h;
  };

  // label_texts_ gets one entry per form label, in the same order; set_label and paint pair the
  // two by index.
  for (const auto& label : form_.labels) label_texts_.emplace_back(label.caption);
  for (const auto& label : form_.labels) add_tooltip(to_pixels(label.rect), label.tooltip);

  // Box ids run up from first_box_id in form order. boxes_ keeps that order, and read_fields and
  // set_box pair it with form_.boxes by index.
  int id = first_box_id;
  for (const auto& box : form_.boxes) {
    const DWORD align = box.align == forms::Align::right ? ES_RIGHT
                        : box.align == forms::Align::centre ? ES_CENTER
                                                            : ES_LEFT;
    // State fields are real boxes too, below the client area and never shown.
    HWND h = child("EDIT", box.initial, (box.hidden ? 0 : WS_VISIBLE | WS_TABSTOP) | ES_AUTOHSCROLL | align,
                   WS_EX_CLIENTEDGE, to_pixels(box.rect), id++, font_for(box_font, true));
    // Narrow boxes: keep the inner margins small so a four-digit width shows whole.
    SendMessageA(h, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(1, 1));
    add_tooltip(h, box.tooltip);
    boxes_.push_back(h);
  }

  // Button ids run up from first_button_id, so press maps an id back to form_.buttons[id -
  // first_button_id].
  id = first_button_id;
  for (std::size_t i = 0; i < form_.buttons.size(); ++i) {
    const auto& b = form_.buttons[i];
    HWND h = child("BUTTON", b.caption, WS_VISIBLE | WS_TABSTOP | (b.is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                   0, to_pixels(b.rect), id++, font_for(button_font));
    add_tooltip(h, b.tooltip);
    buttons_.push_back(h);
    // If a form marks several buttons as default or cancel, the last of each is kept.
    if (b.is_default) default_button_ = static_cast<int>(i);
    if (b.is_cancel) cancel_button_ = static_cast<int>(i);
  }

  // Each group gets a frame and radio buttons with ids first_option_id + group * 16 + index: group
  // 1, option 2 is 3018. press decodes the id by / 16 and % 16, which holds for up to 16 options
  // per group.
  for (std::size_t g = 0; g < form_.option_groups.size(); ++g) {
    const auto& group = form_.option_groups[g];
    const RECT frame = to_pixels(group.frame);
    // The frame takes id -1 and its handle is not kept; its tooltip is added over the painted area
    // instead.
    child("BUTTON", group.frame_caption, WS_VISIBLE | BS_GROUPBOX, 0, frame, -1, font_for(box_font));
    add_tooltip(frame, group.frame_tooltip);
    std::vector<HWND> radios;
    for (std::size_t i = 0; i < group.buttons.size(); ++i) {
      const auto& option = group.buttons[i];
      // Only the first radio starts a group and takes a tab stop. Option rectangles are relative
      // to the frame, so its left and top are added. BS_RADIOBUTTON does not check itself;
      // choose_option does that when one is clicked.
      HWND h = child("BUTTON", option.caption, WS_VISIBLE | BS_RADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0),
                     0, to_pixels(option.rect, group.frame.left, group.frame.top),
                     first_option_id + static_cast<int>(g * 16 + i), font_for(box_font));
      // The form's selected index is checked at the start; an index matching no button leaves all
      // of them unchecked.
      SendMessageA(h, BM_SETCHECK, static_cast<int>(i) == group.selected ? BST_CHECKED : BST_UNCHECKED, 0);
      add_tooltip(h, option.tooltip);
      radios.push_back(h);
    }
    option_buttons_.push_back(std::move(radios));
  }

  for (std::size_t i = 0; i < form_.check_boxes.size(); ++i) {
    const auto& c = form_.check_boxes[i];
    // Check boxes toggle themselves (BS_AUTOCHECKBOX) and are read back through checked. Their ids
    // start at first_check_id, below the ranges press acts on, so while there are fewer than 100
    // of them a click does nothing more than toggle.
    HWND h = child("BUTTON", c.caption, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, to_pixels(c.rect),
                   first_check_id + static_cast<int>(i), font_for(box_font));
    add_tooltip(h, c.tooltip);
    check_boxes_.push_back(h);
  }
}

// An unknown name gives false; where a name is repeated, the first match answers.
bool FormWindow::checked(std::string_view name) const {
  for (std::size_t i = 0; i < check_boxes_.size(); ++i)
    if (form_.check_boxes[i].name == name) return SendMessageA(check_boxes_[i], BM_GETCHECK, 0, 0) == BST_CHECKED;
  return false;
}

// Reads every box, hidden state boxes included, into Fields under the box's form name.
Fields FormWindow::read_fields() const {
  Fields fields(form_);
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const int n = GetWindowTextLengthA(boxes_[i]);
    // The buffer leaves room for the terminating zero. It is then cut to the count GetWindowTextA
    // reports, which is zero when the call fails.
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(boxes_[i], text.data(), n + 1)));
    fields.set(form_.boxes[i].name, std::move(text));
  }
  return fields;
}

// Every box with that name is written, not just the first.
void FormWindow::set_box(std::string_view name, const std::string& text) {
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    if (form_.boxes[i].name == name) SetWindowTextA(boxes_[i], text.c_str());
}

// Labels are painted rather than being controls, so the whole client area is repainted. With no
// window yet, only the text is stored.
void FormWindow::set_label(std::string_view name, std::string text) {
  for (std::size_t i = 0; i < form_.labels.size(); ++i)
    if (form_.labels[i].name == name) label_texts_[i] = std::move(text);
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

// Checks one radio of the group by hand and writes the option's value into the group's state box,
// and its second value into the second state box when the group names one. group and index must be
// in range; press checks both.
void FormWindow::choose_option(std::size_t group, std::size_t index) {
  const auto& g = form_.option_groups[group];
  for (std::size_t i = 0; i < option_buttons_[group].size(); ++i)
    SendMessageA(option_buttons_[group][i], BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
  for (std::size_t b = 0; b < form_.boxes.size(); ++b)
    if (form_.boxes[b].name == g.state_box) SetWindowTextA(boxes_[b], std::string(g.buttons[index].value).c_str());
  for (std::size_t b = 0; b < form_.boxes.size(); ++b)
    if (!g.second_state_box.empty() && form_.boxes[b].name == g.second_state_box)
      SetWindowTextA(boxes_[b], std::string(g.buttons[index].second_value).c_str());
}

void FormWindow::press(int id) {
  // Option ids are tested first because their range has no upper end. Id 3018 gives group (3018 -
  // 3000) / 16 = 1 and index 18 % 16 = 2; an id with no such group or option is dropped.
  if (id >= first_option_id) {
    const auto group = static_cast<std::size_t>((id - first_option_id) / 16);
    const auto index = static_cast<std::size_t>((id - first_option_id) % 16);
    if (group < form_.option_groups.size() && index < form_.option_groups[group].buttons.size())
      choose_option(group, index);
    return;
  }
  // Any other id outside the button range, such as a check box, is ignored.
  if (id >= first_button_id && id < first_button_id + static_cast<int>(form_.buttons.size()))
    on_button(form_.buttons[static_cast<std::size_t>(id - first_button_id)]);
}

// Paints in layers: lines, shapes, white frames, the icon, the labels, and last the subclass's
// paint_more, so each layer covers the ones before it.
void FormWindow::paint(HDC dc) {
  SetBkMode(dc, TRANSPARENT);  // a dotted line's gaps show the picture beneath
  for (const auto& line : form_.lines) {
    // GDI draws a styled pen only one pixel wide.
    const bool dotted = line.dash == forms::Dash::dotted;
    Pen pen(CreatePen(dotted ? PS_DOT : PS_SOLID, dotted ? 1 : line.width_px, to_colorref(line.colour)));
    HGDIOBJ old = SelectObject(dc, pen.get());
    MoveToEx(dc, px_x(line.x1), px_y(line.y1), nullptr);
    LineTo(dc, px_x(line.x2), px_y(line.y2));
    SelectObject(dc, old);
  }
  for (const auto& shape : form_.shapes) {
    Pen pen(CreatePen(PS_SOLID, 1, to_colorref(shape.border)));
    Brush fill(shape.filled ? CreateSolidBrush(to_colorref(shape.fill)) : nullptr);
    HGDIOBJ old_pen = SelectObject(dc, pen.get());
    // An unfilled shape uses the stock null brush, so only its border shows.
    HGDIOBJ old_brush = SelectObject(dc, fill ? static_cast<HGDIOBJ>(fill.get()) : GetStockObject(NULL_BRUSH));
    const RECT r = to_pixels(shape.rect);
    if (shape.kind == forms::ShapeKind::circle) Ellipse(dc, r.left, r.top, r.right, r.bottom);
    else Rectangle(dc, r.left, r.top, r.right, r.bottom);
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
  }
  {
    Pen white(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    HGDIOBJ old_pen = SelectObject(dc, white.get());
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    for (const auto& frame : form_.white_frames) {
      const RECT r = to_pixels(frame);
      Rectangle(dc, r.left, r.top, r.right, r.bottom);
    }
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
  }
  if (form_.show_icon) {
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1));
    // Icon resource 1 of the program, else the system's default application icon.
    DrawIcon(dc, px_x(form_.icon_left), px_y(form_.icon_top), icon ? icon : LoadIcon(nullptr, IDI_APPLICATION));
  }
  for (std::size_t i = 0; i < form_.labels.size(); ++i) {
    const auto& label = form_.labels[i];
    if (label.hidden) continue;
    RECT r = to_pixels(label.rect);
    // An opaque label first fills its rectangle with its own back colour.
    if (!label.transparent) {
      Brush back(CreateSolidBrush(to_colorref(label.back)));
      FillRect(dc, &r, back.get());
    }
    HGDIOBJ old = SelectObject(dc, font_for(label.font));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, to_colorref(label.fore));
    const UINT align = label.align == forms::Align::right ? DT_RIGHT
                       : label.align == forms::Align::centre ? DT_CENTER
                                                             : DT_LEFT;
    // Single-line, with & shown as written; text wider than the rectangle is clipped at its edges.
    DrawTextA(dc, label_texts_[i].c_str(), static_cast<int>(label_texts_[i].size()), &r,
              align | DT_NOPREFIX | DT_SINGLELINE);
    SelectObject(dc, old);
  }
  paint_more(dc);
}

// The entry point for every window of the class. WM_NCCREATE, one of the first messages a window
// gets, carries the pointer given to CreateWindowExA. Messages before it, or after the destructor
// clears the user data, get default handling.
LRESULT CALLBACK FormWindow::procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcA(hwnd, message, wparam, lparam);
  return self->handle(hwnd, message, wparam, lparam);
}

LRESULT FormWindow::handle(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    // Fills the client area with the form's colour; returning 1 tells Windows the background is
    // erased.
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(hwnd_, &r);
      FillRect(reinterpret_cast<HDC>(wparam), &r, back_brush_.get());
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd_, &ps);
      paint(dc);
      EndPaint(hwnd_, &ps);
      return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      // Group boxes and option buttons on the form's background.
      HDC dc = reinterpret_cast<HDC>(wparam);
      const forms::Colour back = form_.back;
      // A background whose three channels add up to less than 384 (an average under 128) counts as
      // dark and gets white text: 0x203040 adds up to 32 + 48 + 64 = 144.
      const bool dark = ((back >> 16 & 0xFF) + (back >> 8 & 0xFF) + (back & 0xFF)) < 384;
      SetTextColor(dc, dark ? RGB(255, 255, 255) : RGB(0, 0, 0));
      SetBkColor(dc, to_colorref(back));
      // Returning the form's brush makes the control paint its background in the form's colour.
      return reinterpret_cast<LRESULT>(back_brush_.get());
    }
    case WM_COMMAND: {
      // A menu choice has no control handle and notification code 0. IDOK and IDCANCEL are kept
      // out of this branch so they reach the default and cancel button handling below.
      const int id = LOWORD(wparam);
      if (lparam == 0 && HIWORD(wparam) == 0 && id != IDOK && id != IDCANCEL) {
        on_menu(id);
        return 0;
      }
      // A control the subclass made gets first say, and when it uses the notification nothing else
      // runs.
      if (lparam != 0 && on_notify(id, HIWORD(wparam))) return 0;
      // IDOK (Enter) and IDCANCEL (Esc) press the form's default or cancel button; with none, they
      // fall through to the click test.
      if (id == IDOK && default_button_ >= 0) return press(first_button_id + default_button_), 0;
      if (id == IDCANCEL && cancel_button_ >= 0) return press(first_button_id + cancel_button_), 0;
      // Other clicks go to press, which tells option buttons from push buttons by id range.
      if (HIWORD(wparam) == BN_CLICKED) press(id);
      return 0;
    }
    // The close box only runs on_close; the subclass decides whether the window goes, and the
    // default unloads it.
    case WM_CLOSE:
      on_close();
      return 0;
    case WM_DESTROY:
      // hwnd_ is cleared before on_destroyed, so unload and the destructor see the window as gone
      // and do not destroy it again.
      hwnd_ = nullptr;
      on_destroyed();
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wparam, lparam);
  }
}

}  // namespace zumora::win
