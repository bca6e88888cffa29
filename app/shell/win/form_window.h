#pragma once
// A window built from a form table: fixed single border, centred, its boxes, buttons,
// option groups and tooltips as Win32 controls, its labels and picture painted.
#include <windows.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "shell/fields.h"
#include "shell/form.h"
#include "win_handles.h"

namespace zumora::win {

class FormWindow {
 public:
  explicit FormWindow(const forms::Form& form) : form_(form) {}
  virtual ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // Creates the window (not yet shown) with its controls; `caption` replaces the form's.
  bool create(HINSTANCE instance, std::string_view caption);
  void show();
  HWND hwnd() const { return hwnd_; }
  const forms::Form& form() const { return form_; }
  // Destroys the window without treating it as the user closing it.
  void unload();

  // The current texts of every box.
  Fields read_fields() const;
  // Writes a box's text, as a converter button does.
  void set_box(std::string_view name, const std::string& text);
  void set_label(std::string_view name, std::string text);
  // Whether a check box of the form is checked (false for one it does not have).
  bool checked(std::string_view name) const;

  int px_x(int twips) const { return MulDiv(twips, dpi_x_, 1440); }
  int px_y(int twips) const { return MulDiv(twips, dpi_y_, 1440); }

 protected:
  virtual void on_created() {}
  virtual void on_button(const forms::Button&) {}
  virtual void on_menu(int) {}
  // A notification from a control the subclass made itself; true when it was used.
  virtual bool on_notify(int /*id*/, int /*code*/) { return false; }
  // Painted after the form's own pictures and labels.
  virtual void paint_more(HDC) {}
  // The close box. Default: unload.
  virtual void on_close() { unload(); }
  virtual void on_destroyed() {}

 private:
  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT handle(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  void build_controls();
  void add_tooltip(HWND control, std::string_view text);
  void add_tooltip(const RECT& area, std::string_view text);
  void paint(HDC dc);
  void press(int id);
  void choose_option(std::size_t group, std::size_t index);
  // `digits`: for the dimension boxes (see installed_face).
  HFONT font_for(const forms::Font& font, bool digits = false);
  RECT to_pixels(const forms::Rect& r, int dx = 0, int dy = 0) const;

  const forms::Form& form_;
  HWND hwnd_ = nullptr;
  HWND tooltips_ = nullptr;
  int dpi_x_ = 96, dpi_y_ = 96;
  std::vector<HWND> boxes_, buttons_;
  std::vector<std::vector<HWND>> option_buttons_;
  std::vector<HWND> check_boxes_;
  std::vector<std::string> label_texts_;
  std::vector<Font> fonts_;
  std::vector<std::tuple<forms::Font, bool, HFONT>> font_cache_;
  Brush back_brush_;
  int default_button_ = -1, cancel_button_ = -1;
};

// Button, box and option control identifiers.
inline constexpr int first_button_id = 1000, first_box_id = 2000, first_option_id = 3000,
                     first_check_id = 900;

}  // namespace zumora::win
