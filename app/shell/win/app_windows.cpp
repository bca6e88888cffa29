#include "app_windows.h"

#include <shellapi.h>

#include "shell/executor.h"
#include "shell/link_notice.h"
#include "shell/wall_placement.h"

namespace zumora::win {
namespace {

constexpr int first_menu_id = 100;

void message(HWND owner, const std::string& text, UINT icon) {
  MessageBoxA(owner, text.c_str(), std::string(main_window::title).c_str(), MB_OK | icon);
}

// Starts a program; a failure names the path.
void start(HWND owner, std::string_view path, int show) {
  std::string command = "\"" + std::string(path) + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(show);
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    message(owner, "起動できません: " + std::string(path), MB_ICONEXCLAMATION);
    return;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

bool file_exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The help file at its context; where it or its viewer is missing, the HTML user guide.
void open_help(HWND owner) {
  const std::string help(main_window::help_file), guide(main_window::guide_file);
  if (file_exists(help) && WinHelpA(owner, help.c_str(), HELP_CONTEXT, main_window::help_context)) return;
  if (file_exists(guide) &&
      reinterpret_cast<INT_PTR>(ShellExecuteA(owner, "open", guide.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32)
    return;
  message(owner, main_window::help_unavailable_message(file_exists(guide)), MB_ICONEXCLAMATION);
}

}  // namespace

void LinkedWindow::on_created() {
  // Below the visible client area: the control is never seen.
  RECT client;
  GetClientRect(hwnd(), &client);
  if (!control_.create(hwnd(), 0, client.bottom + 40)) {
    report(control_.failure_description());
    return;
  }
  search();
}

void LinkedWindow::search() {
  control_.AcSerch();
  link_.searched(control_.IsAc());
}

void LinkedWindow::report(const std::string& error) {
  if (!error.empty()) message(hwnd(), error, MB_ICONEXCLAMATION);
}

// MAIN

void MainWindow::build_menu(HMENU menu, std::span<const main_window::MenuItem> items) {
  for (const auto& item : items) {
    const std::string caption(item.caption);
    switch (item.action) {
      case main_window::Action::separator:
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        break;
      case main_window::Action::popup: {
        HMENU sub = CreatePopupMenu();
        build_menu(sub, item.items);
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), caption.c_str());
        break;
      }
      default: {
        const bool built = item.action != main_window::Action::open_dialog || find_dialog(item.dialog);
        menu_items_.push_back(&item);
        AppendMenuA(menu, MF_STRING | (built ? 0 : MF_GRAYED),
                    static_cast<UINT_PTR>(first_menu_id + menu_items_.size() - 1), caption.c_str());
      }
    }
  }
}

void MainWindow::on_created() {
  HMENU bar = CreateMenu();
  build_menu(bar, main_window::menu_bar());
  // The catalogue after the 作図 menu's dialogs (its items numbered after every other).
  if (HMENU draw = GetSubMenu(bar, static_cast<int>(main_window::draw_menu_index)))
    build_menu(draw, main_window::catalogue_menu_items());
  SetMenu(hwnd(), bar);
  // The menu bar takes room from the client area: grow the window to keep it.
  RECT frame{0, 0, px_x(form().client_width), px_y(form().client_height)};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(hwnd(), GWL_STYLE)), TRUE,
                     static_cast<DWORD>(GetWindowLongPtrA(hwnd(), GWL_EXSTYLE)));
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  SetWindowPos(hwnd(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER);
  LinkedWindow::on_created();
}

void MainWindow::on_button(const forms::Button& button) {
  if (button.role == forms::ButtonRole::quit) app_.quit_now();
  report(run_frame_button(button.role, control_).error);
}

void MainWindow::on_menu(int id) {
  const auto index = static_cast<std::size_t>(id - first_menu_id);
  if (id < first_menu_id || index >= menu_items_.size()) return;
  const main_window::MenuItem& item = *menu_items_[index];
  switch (item.action) {
    case main_window::Action::launch_lt2000: return start(hwnd(), main_window::lt2000_exe, SW_SHOWMAXIMIZED);
    case main_window::Action::launch_lt98: return start(hwnd(), main_window::lt98_exe, SW_SHOWMAXIMIZED);
    case main_window::Action::calculator: return start(hwnd(), main_window::calculator_exe, SW_SHOWNORMAL);
    case main_window::Action::exit: app_.quit_now();
    case main_window::Action::load_layers:
      return report(run_frame_button(forms::ButtonRole::load_layers, control_).error);
    case main_window::Action::open_help: return open_help(hwnd());
    case main_window::Action::about: return app_.show_about();
    case main_window::Action::open_dialog: return app_.open_dialog(item.dialog);
    case main_window::Action::open_catalogue: return app_.open_catalogue();
    default: return;
  }
}

void MainWindow::on_close() { app_.close_main(); }

// About box

void AboutWindow::on_created() {
  SetWindowTextA(hwnd(), main_window::about_caption().c_str());
  set_label("lblVersion", main_window::version_label());
  set_label("lblTitle", std::string(main_window::title));
}

// "OK" shows MAIN (loading it again when its close box had closed it), then goes.
void AboutWindow::on_button(const forms::Button&) {
  app_.show_main();
  app_.close_about();
}
void AboutWindow::on_close() { app_.close_about_box(); }

// Drawing dialogs

void DialogWindow::on_button(const forms::Button& button) {
  using forms::ButtonRole;
  switch (button.role) {
    case ButtonRole::quit: app_.quit_now();
    case ButtonRole::back: return app_.back_to_main();
    case ButtonRole::activate: return report(run_frame_button(button.role, control_).error);
    case ButtonRole::search:
    case ButtonRole::load_layers: {
      const Outcome outcome = run_frame_button(button.role, control_);
      link_.searched(control_.IsAc());
      return report(outcome.error);
    }
    default: break;
  }
  if (const ConvertFn convert = dialog_.converter(button.name)) {
    const Conversion conversion = convert(read_fields());
    for (const BoxWrite& w : conversion.writes) set_box(w.box, w.text);
    return report(conversion.error);
  }
  const RoutineFn routine = dialog_.routine(button.name);
  if (!routine) return;
  // The routine still runs (and sends nothing): only the silence is broken.
  if (!routines_.busy() && link_.tell(control_.IsAc()))
    message(hwnd(), std::string(link_lost_message), MB_ICONINFORMATION);
  // "壁に合わせる" on: the draw button that asks for the base point (LT 98) or the base-point
  // button (LT 2000) asks for the wall's three points instead.
  const wall::WallBoxes* wall_boxes = placed_boxes();
  const bool on_wall = wall_boxes && checked(wall::check_box_name) &&
                       (button.role == ButtonRole::draw_98 || button.role == ButtonRole::base_point_2000);
  routines_.run([&] {
    App& app = app_;
    const Pause pause = [this, &app] { return pacing_pause([this, &app] { return app.run_events_once(*this); }); };
    Outcome outcome;
    if (on_wall) {
      std::vector<BoxWrite> written;
      outcome = wall::run_on_wall(routine, *wall_boxes, routine_fields(), control_, pause, written);
      if (!closed_)
        for (const BoxWrite& w : written) set_box(w.box, w.text);
    } else {
      outcome = execute(routine(routine_fields()), control_, pause);
    }
    if (outcome.abandoned || closed_) return;
    report(outcome.error);
    std::string notes;
    for (const std::string& n : outcome.notes) notes += (notes.empty() ? "" : "\n") + n;
    if (!notes.empty()) message(hwnd(), notes, MB_ICONINFORMATION);
  });
}

void DialogWindow::on_close() { app_.end(); }

// App

bool App::show_main() {
  if (main_) return true;
  main_ = std::make_unique<MainWindow>(*this);
  if (!main_->create(instance_, {})) return false;
  main_->show();
  return true;
}

void App::show_about() {
  if (about_ && about_->hwnd()) {
    SetForegroundWindow(about_->hwnd());
    return;
  }
  about_ = std::make_unique<AboutWindow>(*this);
  if (!about_->create(instance_, {})) return;
  // Beside MAIN.
  if (main_ && main_->hwnd()) {
    RECT m;
    GetWindowRect(main_->hwnd(), &m);
    SetWindowPos(about_->hwnd(), nullptr, m.right + 8, m.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  about_->show();
}

void App::close_about() {
  if (!about_) return;
  if (main_ && main_->hwnd()) SetForegroundWindow(main_->hwnd());
  about_->unload();
  retired_.push_back(std::move(about_));
}

void App::close_main() {
  if (!(about_ && about_->hwnd())) return end();
  // The About box is still open: the program goes on until it is closed too.
  main_->unload();
  retired_.push_back(std::move(main_));
}

void App::close_about_box() {
  if (!(main_ && main_->hwnd())) return end();
  close_about();
}

void App::open_dialog(std::string_view name) {
  const Dialog* dialog = find_dialog(name);
  if (!dialog || dialog_) return;
  show_dialog(std::make_unique<DialogWindow>(*this, *dialog));
}

void App::show_dialog(std::unique_ptr<DialogWindow> window) {
  close_about();
  const auto retire = [this](auto& window) {
    if (!window) return;
    window->unload();
    retired_.push_back(std::move(window));
  };
  retire(main_);
  retire(dialog_);
  dialog_ = std::move(window);
  if (!dialog_->create(instance_, {})) {
    retired_.push_back(std::move(dialog_));
    show_main();
    return;
  }
  dialog_->show();
}

void App::back_to_main() {
  if (dialog_) {
    dialog_->unload();
    retired_.push_back(std::move(dialog_));
  }
  show_main();
}

void App::quit_now() { ExitProcess(0); }

void App::end() {
  if (main_) main_->unload();
  if (dialog_) dialog_->unload();
  if (about_) about_->unload();
  PostQuitMessage(0);
}

bool App::pre_translate(MSG& msg) {
  for (FormWindow* w : {static_cast<FormWindow*>(dialog_.get()), static_cast<FormWindow*>(main_.get()),
                        static_cast<FormWindow*>(about_.get())}) {
    if (w && w->hwnd() && (msg.hwnd == w->hwnd() || IsChild(w->hwnd(), msg.hwnd)))
      return IsDialogMessageA(w->hwnd(), &msg) != 0;
  }
  return false;
}

void App::collect() { retired_.clear(); }

bool App::run_events_once(const DialogWindow& dialog) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return false;
    }
    if (!pre_translate(msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  return !dialog.closed() && dialog_.get() == &dialog;
}

}  // namespace zumora::win
