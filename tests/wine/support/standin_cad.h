// The stand-in CAD as AutoCAD LT runs beside the program: its windows found as the control
// finds them, its command line and history read, typed into as the control delivers and as
// a user types, waited on, and exported from.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "child_process.h"

namespace winetest {

inline constexpr char command_prompt[] = "ｺﾏﾝﾄﾞ:";
inline constexpr char point_prompt[] = "点を指定:";

// Where tools/wine-env.sh installs the stand-in, under the AutoCAD LT registry keys.
enum class Release { lt98, lt2000 };
const char* installed_standin(Release release);

// What the control finds for the instance of one process (null handles when absent).
struct StandinWindows {
  HWND main = nullptr, mdi_client = nullptr, drawing = nullptr, view = nullptr;
  HWND text = nullptr, command_line = nullptr, history = nullptr;
  int main_candidates = 0;  // "AutoCAD…" Afx windows of the process with an MDI client first
  bool complete() const { return main && text && command_line && history; }
};
StandinWindows find_standin_windows(DWORD pid);

// Copy-data kind 1 as the control sends it (the bytes and a closing zero); the window's
// answer, FALSE when it did not answer within 30 s.
LRESULT send_copy_data(HWND main, std::string_view text);

class StandinCad {
 public:
  // Starts `exe` with `args` and waits (at most 30 s) for its windows.
  StandinCad(const std::string& exe, const std::string& args);
  // A stand-in running on a thread of this process (so that the control can read its menu):
  // its windows only; the thread that owns them stays with the caller.
  StandinCad(HWND main, HWND command_line, HWND history);
  ~StandinCad();
  StandinCad(const StandinCad&) = delete;
  StandinCad& operator=(const StandinCad&) = delete;

  // The process was started (or the windows were given).
  bool started() const { return process_ ? process_->started() : windows_.main != nullptr; }
  // Its process has not ended (for one on a thread: its main window is there).
  bool running() const { return process_ ? process_->running() : IsWindow(windows_.main) != FALSE; }
  // Main window, text window, command line and history all found.
  bool ready() const { return windows_.history != nullptr; }
  const std::string& failure() const { return failure_; }
  const StandinWindows& windows() const { return windows_; }
  HWND main() const { return windows_.main; }
  DWORD id() const;

  std::string command_line() const;  // the live command line, trailing blanks cut
  std::string history() const;
  // The last `lines` lines of the history, for failure messages.
  std::string history_tail(int lines = 25) const;
  // At the command prompt with nothing running (no ">>" of a transparent command either).
  bool idle() const { return command_line() == command_prompt; }
  // The command line ends with `prompt` (a transparent command's ">>" in front allowed).
  bool shows(std::string_view prompt) const;
  // The command line is `prompt` within `seconds`.
  bool wait_prompt(std::string_view prompt, double seconds) const;
  // The history holds `text` within `seconds`.
  bool wait_history(std::string_view text, double seconds) const;

  // Input as the control delivers it (copy-data kind 1); true once it has run.
  bool type(std::string_view text) const;
  // Keys as a user types them: one character message each, `gap_ms` apart.
  void type_keys(std::string_view text, int gap_ms = 0) const;
  // FILEDIA 0 DXFOUT into `path` (a Windows path); true when the file is there afterwards.
  bool export_dxf(const std::string& path) const;
  // The running object snaps (OSMODE) as the stand-in shows them, or "" when it did not
  // ask; the variable is kept (Enter) and the prompt is left idle again.
  std::string osmode() const;

  // Ends it at once (a routine waiting on it then stops waiting).
  void terminate();

 private:
  std::unique_ptr<Process> process_;  // none for a stand-in on a thread
  StandinWindows windows_;
  std::string failure_;
};

}  // namespace winetest
