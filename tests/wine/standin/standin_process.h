// Starting stand-in executables as separate processes and finding their windows the way the
// control does: top-level windows by caption and class, descendants in enumeration order.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace standin_test {

// Folder of the stand-in executables and the DXF output path, from the command line.
struct Paths {
  std::string bin;  // Windows path of the folder holding standin.exe
  std::string dxf;  // Windows path the DXF test writes
};
Paths& paths();

// "/a/b" -> "Z:\a\b"; Windows paths are returned unchanged.
std::string windows_path(const std::string& path);

struct Found {
  HWND main = nullptr, mdi_client = nullptr, drawing = nullptr, view = nullptr;
  HWND text = nullptr, command_line = nullptr, history = nullptr;
  int main_candidates = 0;  // collected windows of the process with an MDI client first
};

std::string class_name(HWND w);
std::string stored_name(HWND w);   // GetWindowTextA (another process: the stored name)
std::string asked_text(HWND w);    // WM_GETTEXTLENGTH + WM_GETTEXT
std::vector<HWND> descendants(HWND w);
std::string trimmed(const std::string& s);

// Everything the control finds for the instance of one process (empty handles when absent).
Found discover(DWORD process_id);

// Repeats check until it holds or about 20 s have passed; returns its last result.
bool eventually(const std::function<bool()>& check);

// Copy-data kind 1 as the control sends it; returns the window's answer.
LRESULT send_typed(HWND main, const std::string& text);

class StandinProcess {
 public:
  // exe: file name in the bin folder; args appended to the command line.
  StandinProcess(const std::string& exe, const std::string& args = "");
  ~StandinProcess();
  StandinProcess(const StandinProcess&) = delete;
  StandinProcess& operator=(const StandinProcess&) = delete;

  bool started() const { return process_ != nullptr; }
  // Waits until the windows are up (and linkable), then returns what was found.
  Found windows();
  DWORD id() const { return id_; }

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

}  // namespace standin_test
