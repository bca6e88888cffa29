#pragma once
// The program's windows and their life cycle: MAIN, the About box and one drawing dialog at
// a time. Only one of MAIN and a dialog is loaded; closing the last open window with its close
// box ends the program.
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_window.h"
#include "form_window.h"
#include "orvessa_host.h"
#include "shell/dialog.h"
#include "shell/executor.h"
#include "shell/link_notice.h"
#include "shell/main_window.h"
#include "shell/wall_placement.h"

namespace zumora::win {

class App;

// A window carrying its own OrvessaCtl1, linked with AcSerch when it loads.
class LinkedWindow : public FormWindow {
 public:
  LinkedWindow(App& app, const forms::Form& form) : FormWindow(form), app_(app) {}
  OrvessaHost& control() { return control_; }

 protected:
  void on_created() override;
  // A failure status or a stopped routine: tell the user; the program goes on.
  void report(const std::string& error);
  // AcSerch, noting whether it linked a CAD.
  void search();

  App& app_;
  OrvessaHost control_;
  LinkNotice link_;  // tells once when a draw button finds the linked CAD gone
};

class MainWindow : public LinkedWindow {
 public:
  explicit MainWindow(App& app) : LinkedWindow(app, main_window::main_form()) {}

 protected:
  void on_created() override;
  void on_button(const forms::Button& button) override;
  void on_menu(int id) override;
  void on_close() override;

 private:
  void build_menu(HMENU menu, std::span<const main_window::MenuItem> items);
  std::vector<const main_window::MenuItem*> menu_items_;
};

class AboutWindow : public FormWindow {
 public:
  explicit AboutWindow(App& app) : FormWindow(main_window::about_form()), app_(app) {}

 protected:
  void on_created() override;
  void on_button(const forms::Button& button) override;
  void on_close() override;

 private:
  App& app_;
};

class DialogWindow : public LinkedWindow {
 public:
  DialogWindow(App& app, const Dialog& dialog) : LinkedWindow(app, *dialog.form), dialog_(dialog) {}
  bool closed() const { return closed_; }

 protected:
  void on_button(const forms::Button& button) override;
  void on_close() override;
  void on_destroyed() override { closed_ = true; }
  // What the routines read, and the boxes a wall placement writes (none: no "壁に合わせる").
  virtual Fields routine_fields() const { return read_fields(); }
  virtual const wall::WallBoxes* placed_boxes() const { return wall::wall_boxes(form().name); }

 private:
  const Dialog& dialog_;
  bool closed_ = false;
  RoutineGate routines_;  // a click during a routine does not start another
};

// The fitting catalogue: the types, the view, a preview, and the chosen view's dialog beside
// them (catalogue::CatalogueWindowForm). Choosing another type or view opens the window again.
struct CatalogueFormHolder {
  explicit CatalogueFormHolder(const catalogue::CatalogueDialog& chosen) : catalogue_form(chosen) {}
  catalogue::CatalogueWindowForm catalogue_form;
};

class CatalogueWindow : private CatalogueFormHolder, public DialogWindow {
 public:
  CatalogueWindow(App& app, const catalogue::CatalogueDialog& chosen)
      : CatalogueFormHolder(chosen), DialogWindow(app, catalogue_form.dialog()) {}

 protected:
  void on_created() override;
  bool on_notify(int id, int code) override;
  void paint_more(HDC dc) override;
  Fields routine_fields() const override { return catalogue_form.routine_fields(read_fields()); }
  const wall::WallBoxes* placed_boxes() const override { return catalogue_form.chosen().wall_boxes(); }

 private:
  RECT preview_pixels() const;
  HWND types_ = nullptr, views_ = nullptr;
  std::vector<catalogue::ViewKind> view_choices_;
  Font list_font_;
};

class App {
 public:
  explicit App(HINSTANCE instance) : instance_(instance) {}

  HINSTANCE instance() const { return instance_; }
  bool show_main();
  void show_about();
  void close_about();
  void open_dialog(std::string_view name);
  // The catalogue window at a type (by id) and view; the first type's first view when empty.
  void open_catalogue(std::string_view type_id = {}, catalogue::ViewKind view = catalogue::ViewKind::plan100);
  // "戻る": the dialog goes, MAIN comes back (and searches again).
  void back_to_main();
  // "終了": at once, even in the middle of a routine.
  [[noreturn]] void quit_now();
  // The close boxes: the program ends with the last window open (MAIN or the About box
  // alone, or a dialog); while the other is open, only the one closed goes.
  void close_main();
  void close_about_box();
  // The user closed the last window.
  void end();

  // Keyboard handling for the active form; true when the message was used.
  bool pre_translate(MSG& msg);
  // Frees windows that went away, once no routine of theirs is on the stack.
  void collect();
  // The pacing pause's "let pending events run once"; false when the window is gone.
  bool run_events_once(const DialogWindow& dialog);

 private:
  // MAIN, the About box and the dialog now open go (retired, not freed: a routine of theirs
  // may be on the stack); the window comes in the dialog's place, or MAIN where it fails.
  void show_dialog(std::unique_ptr<DialogWindow> window);

  HINSTANCE instance_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<AboutWindow> about_;
  std::unique_ptr<DialogWindow> dialog_;
  std::vector<std::unique_ptr<FormWindow>> retired_;
  bool catalogue_told_ = false;
};

}  // namespace zumora::win
