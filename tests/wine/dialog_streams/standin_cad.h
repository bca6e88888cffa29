// The stand-in CAD in a process of its own, as AutoCAD LT runs beside the program: started
// here, read through its command line and history, typed into as a user types, and closed
// through its own process handle only.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace dialog_streams {

// Polls `check` every 50 ms until it holds or `seconds` have passed; its last result.
bool wait_until(const std::function<bool()>& check, double seconds);

// Unix paths become Z:\ paths; others stay.
std::string windows_path(const std::string& path);

inline constexpr char command_prompt[] = "ｺﾏﾝﾄﾞ:";
inline constexpr char point_prompt[] = "点を指定:";

class StandinCad {
 public:
  // `exe` is started with `--drawing <drawing>`; waits (bounded) for its windows.
  StandinCad(const std::string& exe, const std::string& drawing);
  // A stand-in running on a thread of this process (so that the control can read its menu);
  // its windows only, the thread that owns them stays with the caller.
  StandinCad(HWND main, HWND command_line, HWND history);
  ~StandinCad();
  StandinCad(const StandinCad&) = delete;
  StandinCad& operator=(const StandinCad&) = delete;

  bool ready() const { return history_ != nullptr; }
  const std::string& failure() const { return failure_; }

  std::string command_line() const;  // the live command line, trailing blanks cut
  std::string history() const;
  // The last `lines` lines of the history, for failure messages.
  std::string history_tail(int lines = 25) const;
  // At the command prompt with nothing running (no ">>" of a transparent command either).
  bool idle() const { return command_line() == command_prompt; }
  // The command line ends with `prompt` (a transparent command's ">>" in front allowed).
  bool shows(std::string_view prompt) const;

  // Input as the control delivers it (copy-data kind 1); true once it has run.
  bool type(std::string_view text) const;
  // FILEDIA 0 DXFOUT into `path` (a Windows path); true when the file is there afterwards.
  bool export_dxf(const std::string& path) const;
  // The running object snaps (OSMODE) as the stand-in shows them, or "" when it did not
  // ask; the variable is kept (Enter) and the prompt is left idle again.
  std::string osmode() const;

  // Ends it at once (a routine waiting on it then stops waiting).
  void terminate();

 private:
  HANDLE process_ = nullptr;
  DWORD pid_ = 0;
  HWND main_ = nullptr, command_line_ = nullptr, history_ = nullptr;
  std::string failure_;
};

}  // namespace dialog_streams
