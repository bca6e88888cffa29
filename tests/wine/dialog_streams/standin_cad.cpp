#include "standin_cad.h"

#include <vector>

namespace dialog_streams {
namespace {

// Returning TRUE keeps the enumeration going, so every window is collected.
BOOL CALLBACK collect(HWND w, LPARAM out) {
  reinterpret_cast<std::vector<HWND>*>(out)->push_back(w);
  return TRUE;
}

std::vector<HWND> top_windows(DWORD pid) {
  std::vector<HWND> all, mine;
  EnumWindows(collect, reinterpret_cast<LPARAM>(&all));
  for (HWND w : all) {
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner == pid && IsWindowVisible(w)) mine.push_back(w);
  }
  return mine;
}

std::vector<HWND> children(HWND w) {
  std::vector<HWND> all;
  EnumChildWindows(w, collect, reinterpret_cast<LPARAM>(&all));
  return all;
}

// Another process's window: GetWindowTextA gives its stored name. Lengths are upper bounds.
std::string stored_text(HWND w) {
  const int n = GetWindowTextLengthA(w);
  // One byte more than the reported length leaves room for the terminator. c_str() then cuts at
  // the first NUL, since the real text may be shorter than the length.
  std::string text(static_cast<std::size_t>(n < 0 ? 0 : n) + 1, '\0');
  GetWindowTextA(w, text.data(), static_cast<int>(text.size()));
  return text.c_str();
}

// What the window's procedure answers: the live text.
std::string asked_text(HWND w) {
  if (!w) return {};
  DWORD_PTR length = 0;
  // Both sends wait at most 5 s and give up on a hung window. Any failure yields an empty string.
  if (!SendMessageTimeoutA(w, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutA(w, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                           5000, &copied))
    return {};
  return text.c_str();
}

std::string class_of(HWND w) {
  char name[256] = {};
  GetClassNameA(w, name, sizeof name);
  return name;
}

// substr clamps to the string's end, so a string shorter than head never compares equal.
bool starts_with(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }
bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

bool wait_until(const std::function<bool()>& check, double seconds) {
  // The tick count is steady; <chrono> does not build with the CP932 execution charset.
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
  while (GetTickCount64() < deadline) {
    if (check()) return true;
    Sleep(50);
  }
  // One last check runs after the deadline, so a condition that turns true at the end still
  // counts, and seconds 0 still checks once.
  return check();
}

std::string windows_path(const std::string& path) {
  if (path.empty() || path[0] != '/') return path;
  // For example, /home/a becomes Z:\home\a.
  std::string out = "Z:" + path;
  for (char& c : out)
    if (c == '/') c = '\\';
  return out;
}

StandinCad::StandinCad(const std::string& exe, const std::string& drawing) {
  std::string line = "\"" + exe + "\" --drawing " + drawing;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // CreateProcessA may write into its command-line argument, so it gets the string's own writable
  // buffer.
  if (!CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
    failure_ = "cannot start " + exe + " (error " + std::to_string(GetLastError()) +
               "; tools/wine-env.sh up installs the stand-in into the prefix)";
    return;
  }
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  pid_ = info.dwProcessId;
  HWND text = nullptr;
  const bool found = wait_until(
      [&] {
        // Each poll rescans the windows, so late windows are still found. The children are
        // searched only once both top-level windows are known.
        for (HWND w : top_windows(pid_)) {
          const std::string caption = stored_text(w);
          // The text window's caption starts with "AutoCAD" too, and its class is an Afx one.
          if (ends_with(caption, "ｳｨﾝﾄﾞｳ")) text = w;
          else if (starts_with(caption, "AutoCAD") && starts_with(class_of(w), "Afx:")) main_ = w;
        }
        if (!main_ || !text) return false;
        for (HWND c : children(text)) {
          const std::string name = stored_text(c);
          if (starts_with(name, "Headlands")) command_line_ = c;
          if (starts_with(name, "MountTam")) history_ = c;
        }
        return command_line_ && history_;
      },
      30);
  if (!found) {
    failure_ = "the windows of " + exe + " did not come up within 30 s";
    // Clearing history_ makes ready() false, while process_ stays set so the destructor still ends
    // the process.
    history_ = nullptr;
  }
}

StandinCad::StandinCad(HWND main, HWND command_line, HWND history)
    : main_(main), command_line_(command_line), history_(history) {
  if (!main_ || !command_line_ || !history_) {
    failure_ = "the stand-in's windows are missing";
    history_ = nullptr;
  }
}

StandinCad::~StandinCad() {
  if (!process_) return;
  // A running process is first asked to close with WM_CLOSE and is killed only if it has not
  // exited within 10 s.
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    if (main_) PostMessageA(main_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_, 10000) != WAIT_OBJECT_0) TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 10000);
  }
  CloseHandle(process_);
}

void StandinCad::terminate() {
  if (!process_ && main_) PostMessageA(main_, WM_CLOSE, 0, 0);
  if (process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 10000);
  }
}

std::string StandinCad::command_line() const {
  std::string text = asked_text(command_line_);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.pop_back();
  return text;
}

std::string StandinCad::history() const { return asked_text(history_); }

std::string StandinCad::history_tail(int lines) const {
  const std::string all = history();
  std::size_t start = all.size();
  // This walks back lines+1 newlines. For "a\nb\nc\n" and 1, start goes 6, 5, 3, giving "\nc\n".
  // If no newline is found, the whole text is returned.
  for (int n = 0; n <= lines && start > 0; ++n) {
    const std::size_t nl = all.rfind('\n', start - 1);
    if (nl == std::string::npos) {
      start = 0;
      break;
    }
    start = nl;
  }
  return all.substr(start);
}

bool StandinCad::shows(std::string_view prompt) const { return ends_with(command_line(), prompt); }

bool StandinCad::type(std::string_view text) const {
  std::string bytes(text);
  COPYDATASTRUCT data{};
  // cbData counts the terminating NUL, so the receiver gets a C string.
  data.dwData = 1;
  data.cbData = static_cast<DWORD>(bytes.size() + 1);
  data.lpData = bytes.data();
  DWORD_PTR answer = 0;
  // This is false when there is no main window, when the send times out after 30 s, or when the
  // answer is anything but TRUE.
  return main_ &&
         SendMessageTimeoutA(main_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, 30000,
                             &answer) &&
         answer == TRUE;
}

bool StandinCad::export_dxf(const std::string& path) const {
  // Deleting the old file first keeps a file from an earlier export from passing as this one.
  DeleteFileA(path.c_str());
  if (!type("FILEDIA 0 DXFOUT \"" + path + "\" ")) return false;
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string StandinCad::osmode() const {
  // "OSMODE の新しい値 <239>:"
  if (!type("OSMODE ")) return {};
  const std::string line = command_line();
  // Enter keeps the value and is typed before the line is parsed, so the prompt is left even when
  // parsing fails.
  type(" ");
  const std::size_t open = line.rfind('<'), close = line.rfind('>');
  if (!starts_with(line, "OSMODE") || open == std::string::npos || close == std::string::npos || close < open)
    return {};
  // For a line ending "<239>:", this returns 239.
  return line.substr(open + 1, close - open - 1);
}

}  // namespace dialog_streams
