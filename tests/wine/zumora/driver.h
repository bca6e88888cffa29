// Driving Zumora.exe and the stand-in CAD from outside, as a user at the screen would:
// windows found by caption, menus walked with keys, boxes typed into, buttons clicked,
// coordinates typed at the CAD's prompt. Every wait has a deadline; only processes started
// here are ever ended, by their own handles.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zumora { struct Dialog; }

namespace zumora_drive {

// Where things are, from the command line (Unix paths become Z:\ paths).
struct Settings {
  std::string zumora;  // Zumora.exe
  std::string out;     // folder for exported drawings
  std::string shots;   // folder watched by the screenshot taker; empty: no screenshots
};
Settings& settings();
// Takes --zumora=, --out=, --shots= out of argv; false when --zumora= is missing.
bool parse_arguments(int argc, char** argv);
std::string windows_path(const std::string& path);

// Polls `check` every 50 ms until it holds or `seconds` have passed; its last result.
bool wait_until(const std::function<bool()>& check, double seconds);

// Window texts: GetWindowTextA (another process: the stored name) and WM_GETTEXT.
std::string stored_text(HWND w);
std::string asked_text(HWND w);
std::string class_of(HWND w);
DWORD process_of(HWND w);
// Visible top-level windows of a process, topmost first.
std::vector<HWND> top_windows(DWORD pid);
HWND find_top(DWORD pid, std::string_view caption);
std::vector<HWND> children(HWND w);

// A process started here; ended only through its own handle.
class Process {
 public:
  Process(const std::string& exe, const std::string& args);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool started() const { return handle_ != nullptr; }
  DWORD id() const { return id_; }
  bool running() const;
  // Threads the process has now.
  std::size_t threads() const;
  // True once it has ended within `seconds`; its exit code in `code`.
  bool wait_exit(double seconds, DWORD* code = nullptr);
  const std::string& command() const { return command_; }

 private:
  HANDLE handle_ = nullptr;
  DWORD id_ = 0;
  std::string command_;
};

// Answers the point prompt of the "９８作図" routine as a user does, only once the
// control's wait has begun: the control takes its picture of the command line after typing
// Id and would miss an answer typed before that. Its polling thread is the sign: `threads`
// is the program's thread count from before the click.
class Cad;
bool answer_point_prompt(const Cad& cad, const Process& program, std::size_t threads, const std::string& point,
                         std::string* failure);

// The stand-in CAD installed where the AutoCAD LT keys point.
enum class Release { lt98, lt2000 };
const char* installed_cad(Release release);

class Cad {
 public:
  explicit Cad(Release release, const std::string& drawing = "Zumora.dwg");
  ~Cad();
  // Main window, text window, command line and history all found.
  bool ready() const { return history_ != nullptr; }
  const std::string& failure() const { return failure_; }
  // Main windows of CADs of other processes on the display (the program would see them too).
  std::vector<HWND> others() const;
  DWORD id() const { return process_.id(); }
  HWND main() const { return main_; }

  std::string command_line() const { return asked_text(command_line_); }
  std::string history() const { return asked_text(history_); }
  // The command line shows this prompt (trailing blanks ignored) within `seconds`.
  bool wait_prompt(std::string_view prompt, double seconds) const;
  // History holds `text` within `seconds`.
  bool wait_history(std::string_view text, double seconds) const;
  // Keys as a user types them: one character message each, `gap_ms` apart.
  void type_keys(std::string_view text, int gap_ms = 0) const;
  // Command text as the control delivers it (copy-data kind 1); returns once it has run.
  bool type(std::string_view text) const;
  // FILEDIA 0 DXFOUT into `path` (Windows path); true when the file is there afterwards.
  bool export_dxf(const std::string& path) const;

 private:
  Process process_;
  HWND main_ = nullptr, command_line_ = nullptr, history_ = nullptr;
  std::string failure_;
};

// One of Zumora's drawing dialogs, its controls found through the dialog's own form table.
class DialogWindow {
 public:
  DialogWindow() = default;
  DialogWindow(HWND hwnd, const zumora::Dialog* dialog) : hwnd_(hwnd), dialog_(dialog) {}
  HWND hwnd() const { return hwnd_; }
  explicit operator bool() const { return hwnd_ != nullptr; }

  HWND box(std::string_view name) const;
  bool set_box(std::string_view name, const std::string& text) const;
  std::string box_text(std::string_view name) const;
  // The option button of a group by its caption ("指定画層").
  HWND option(std::string_view caption) const;

 private:
  HWND hwnd_ = nullptr;
  const zumora::Dialog* dialog_ = nullptr;
};

// The texts shown in a message box (its static controls), joined.
std::string message_text(HWND box);

// A button of a window by its caption; null when there is none.
HWND button(HWND parent, std::string_view caption);
// Clicks it as the platform does for a mouse click (posted; the program runs it later).
bool click(HWND parent, std::string_view caption);

class Zumora {
 public:
  Zumora();
  ~Zumora();
  Process& process() { return process_; }
  // MAIN, once it is up (null after `seconds`).
  HWND wait_main(double seconds = 30) const;
  // Walks MAIN's menu with keys: the menu's mnemonic, then the keys given (VK_DOWN,
  // VK_RIGHT, ...), each after the menu it works on is open; ends with Enter.
  bool choose_from_menu(char mnemonic, const std::vector<WORD>& keys, std::string* failure);
  // Opens a drawing dialog from MAIN's "作図(&D)" menu with `keys` (the first entry of each
  // popup is selected when it opens) and waits for a window captioned `caption`; its boxes
  // are found through the form table of dialog `name`.
  DialogWindow open_dialog(const std::vector<WORD>& keys, std::string_view caption, std::string_view name,
                           std::string* failure);
  // A message box of the program (class #32770), if one is up.
  HWND message_box() const;

 private:
  Process process_;
};

// Asks the screenshot taker for a picture of the whole display, named `name`.png; true
// once it is written (always true when no folder was given).
bool screenshot(const std::string& name);

}  // namespace zumora_drive
