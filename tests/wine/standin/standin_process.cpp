#include "standin_process.h"

#include <cstring>

namespace standin_test {

Paths& paths() {
  static Paths p;
  return p;
}

std::string windows_path(const std::string& path) {
  if (path.empty() || path[0] != '/') return path;
  std::string out = "Z:" + path;
  for (char& c : out)
    if (c == '/') c = '\\';
  return out;
}

std::string class_name(HWND w) {
  char buf[256] = {};
  GetClassNameA(w, buf, sizeof buf);
  return buf;
}

std::string stored_name(HWND w) {
  char buf[256] = {};
  GetWindowTextA(w, buf, sizeof buf);
  return buf;
}

std::string asked_text(HWND w) {
  // The length is only an upper bound across processes: allocate from it, cut at the zero.
  const LRESULT len = SendMessageA(w, WM_GETTEXTLENGTH, 0, 0);
  std::string buf(static_cast<size_t>(len) + 1, '\0');
  SendMessageA(w, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()));
  return buf.c_str();
}

std::string trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return s.substr(b, e - b);
}

namespace {

BOOL CALLBACK collect(HWND w, LPARAM out) {
  reinterpret_cast<std::vector<HWND>*>(out)->push_back(w);
  return TRUE;
}

std::vector<HWND> top_level_windows() {
  std::vector<HWND> all;
  EnumWindows(collect, reinterpret_cast<LPARAM>(&all));
  return all;
}

DWORD process_of(HWND w) {
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  return pid;
}

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::vector<HWND> descendants(HWND w) {
  std::vector<HWND> all;
  EnumChildWindows(w, collect, reinterpret_cast<LPARAM>(&all));
  return all;
}

Found discover(DWORD pid) {
  Found f;
  for (HWND w : top_level_windows()) {
    if (process_of(w) != pid) continue;
    const std::string caption = stored_name(w);
    // The control collects "AutoCAD…" windows of an "Afx:" class; among them a main window
    // has an MDI client first, and the text window's caption ends with "ｳｨﾝﾄﾞｳ".
    if (caption.rfind("AutoCAD", 0) != 0 || class_name(w).rfind("Afx:", 0) != 0) continue;
    const auto kids = descendants(w);
    if (!kids.empty() && class_name(kids[0]) == "MDIClient") {
      ++f.main_candidates;
      if (kids.size() >= 3) {
        f.main = w;
        f.mdi_client = kids[0];
        f.drawing = kids[1];
        f.view = kids[2];
      }
    }
    if (ends_with(caption, "ｳｨﾝﾄﾞｳ")) f.text = w;
  }
  if (f.text) {
    for (HWND d : descendants(f.text)) {
      const std::string name = stored_name(d);
      if (!f.command_line && name.rfind("Headlands", 0) == 0) f.command_line = d;
      if (!f.history && name.rfind("MountTam", 0) == 0) f.history = d;
    }
  }
  return f;
}

bool eventually(const std::function<bool()>& check) {
  for (int i = 0; i < 200; ++i) {
    if (check()) return true;
    Sleep(100);
  }
  return check();
}

LRESULT send_typed(HWND main, const std::string& text) {
  std::string bytes = text;
  COPYDATASTRUCT cds{};
  cds.dwData = 1;
  cds.cbData = static_cast<DWORD>(bytes.size() + 1);
  cds.lpData = bytes.data();
  return SendMessageA(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
}

StandinProcess::StandinProcess(const std::string& exe, const std::string& args) {
  std::string command = "\"" + paths().bin + "\\" + exe + "\" " + args;
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return;
  CloseHandle(pi.hThread);
  process_ = pi.hProcess;
  id_ = pi.dwProcessId;
  WaitForInputIdle(process_, 10000);
}

StandinProcess::~StandinProcess() {
  if (!process_) return;
  const Found f = discover(id_);
  if (f.main) PostMessageA(f.main, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process_, 10000) != WAIT_OBJECT_0) TerminateProcess(process_, 1);
  CloseHandle(process_);
}

Found StandinProcess::windows() {
  Found f;
  eventually([&] {
    f = discover(id_);
    return f.main && f.text && f.command_line && f.history;
  });
  return f;
}

}  // namespace standin_test
