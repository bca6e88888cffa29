#include "driver.h"

#include <tlhelp32.h>

#include <cstring>
#include <fstream>

#include "form_window.h"   // the control identifiers of the boxes
#include "shell/dialog.h"

namespace zumora_drive {

Settings& settings() {
  static Settings s;
  return s;
}

std::string windows_path(const std::string& path) {
  if (path.empty() || path[0] != '/') return path;
  std::string out = "Z:" + path;
  for (char& c : out)
    if (c == '/') c = '\\';
  return out;
}

bool parse_arguments(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* key) -> const char* {
      const std::size_t n = std::strlen(key);
      return arg.compare(0, n, key) == 0 ? argv[i] + n : nullptr;
    };
    if (const char* v = value("--zumora=")) settings().zumora = windows_path(v);
    if (const char* v = value("--out=")) settings().out = windows_path(v);
    if (const char* v = value("--shots=")) settings().shots = windows_path(v);
  }
  if (settings().out.empty()) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    settings().out = temp;
  }
  while (!settings().out.empty() && settings().out.back() == '\\') settings().out.pop_back();
  return !settings().zumora.empty();
}

bool wait_until(const std::function<bool()>& check, double seconds) {
  // <chrono> does not build with the CP932 execution charset; the tick count is steady too.
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
  while (GetTickCount64() < deadline) {
    if (check()) return true;
    Sleep(50);
  }
  return check();
}

std::string stored_text(HWND w) {
  // Lengths across processes are upper bounds only: allocate from them, cut at the zero.
  const int n = GetWindowTextLengthA(w);
  std::string text(static_cast<std::size_t>(n < 0 ? 0 : n) + 1, '\0');
  GetWindowTextA(w, text.data(), static_cast<int>(text.size()));
  return text.c_str();
}

std::string asked_text(HWND w) {
  if (!w) return {};
  DWORD_PTR length = 0;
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

DWORD process_of(HWND w) {
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  return pid;
}

namespace {

BOOL CALLBACK collect(HWND w, LPARAM out) {
  reinterpret_cast<std::vector<HWND>*>(out)->push_back(w);
  return TRUE;
}

std::string trimmed_end(std::string s) {
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.pop_back();
  return s;
}

bool fail(std::string* failure, std::string why) {
  *failure = std::move(why);
  return false;
}

void post_key(HWND w, WORD key) {
  PostMessageA(w, WM_KEYDOWN, key, 1);
  PostMessageA(w, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

}  // namespace

std::vector<HWND> top_windows(DWORD pid) {
  std::vector<HWND> all, mine;
  EnumWindows(collect, reinterpret_cast<LPARAM>(&all));
  for (HWND w : all)
    if (process_of(w) == pid && IsWindowVisible(w)) mine.push_back(w);
  return mine;
}

HWND find_top(DWORD pid, std::string_view caption) {
  for (HWND w : top_windows(pid))
    if (stored_text(w) == caption) return w;
  return nullptr;
}

std::vector<HWND> children(HWND w) {
  std::vector<HWND> all;
  EnumChildWindows(w, collect, reinterpret_cast<LPARAM>(&all));
  return all;
}

// ---------------------------------------------------------------- processes

Process::Process(const std::string& exe, const std::string& args) {
  command_ = "\"" + exe + "\"" + (args.empty() ? "" : " " + args);
  std::string line = command_;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) return;
  CloseHandle(info.hThread);
  handle_ = info.hProcess;
  id_ = info.dwProcessId;
}

Process::~Process() {
  if (!handle_) return;
  if (running()) {
    // Politely first: its windows are asked to close.
    for (HWND w : top_windows(id_)) PostMessageA(w, WM_CLOSE, 0, 0);
    if (!wait_exit(10)) TerminateProcess(handle_, 1);
    WaitForSingleObject(handle_, 10000);
  }
  CloseHandle(handle_);
}

bool Process::running() const { return handle_ && WaitForSingleObject(handle_, 0) == WAIT_TIMEOUT; }

std::size_t Process::threads() const {
  std::size_t count = 0;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
    if (entry.th32OwnerProcessID == id_) ++count;
  CloseHandle(snapshot);
  return count;
}

bool Process::wait_exit(double seconds, DWORD* code) {
  if (!handle_) return false;
  if (WaitForSingleObject(handle_, static_cast<DWORD>(seconds * 1000)) != WAIT_OBJECT_0) return false;
  if (code) GetExitCodeProcess(handle_, code);
  return true;
}

// ---------------------------------------------------------------- the stand-in CAD

const char* installed_cad(Release release) {
  return release == Release::lt98 ? "C:\\Program Files\\AutoCAD LT 98\\aclt.exe"
                                  : "C:\\Program Files\\ACAD LT 2000\\aclt.exe";
}

Cad::Cad(Release release, const std::string& drawing) : process_(installed_cad(release), "--drawing " + drawing) {
  if (!process_.started()) {
    failure_ = std::string("cannot start ") + installed_cad(release) +
               " (is the stand-in installed in the prefix? tools/wine-env.sh up does it)";
    return;
  }
  HWND text = nullptr;
  const bool found = wait_until(
      [&] {
        for (HWND w : top_windows(process_.id())) {
          // Both are Afx windows whose captions begin with "AutoCAD"; the main one holds the
          // MDI client.
          const std::string caption = stored_text(w);
          const std::vector<HWND> kids = children(w);
          if (caption.size() >= 6 && caption.compare(caption.size() - 6, 6, "ｳｨﾝﾄﾞｳ") == 0) text = w;
          else if (caption.rfind("AutoCAD", 0) == 0 && !kids.empty() && class_of(kids.front()) == "MDIClient")
            main_ = w;
        }
        if (!main_ || !text) return false;
        for (HWND c : children(text)) {
          const std::string name = stored_text(c);
          if (name.rfind("Headlands", 0) == 0) command_line_ = c;
          if (name.rfind("MountTam", 0) == 0) history_ = c;
        }
        return command_line_ && history_;
      },
      30);
  if (!found) {
    failure_ = "the stand-in's main and text windows did not come up within 30 s";
    history_ = nullptr;
  }
}

Cad::~Cad() = default;

std::vector<HWND> Cad::others() const {
  std::vector<HWND> all, found;
  EnumWindows(collect, reinterpret_cast<LPARAM>(&all));
  for (HWND w : all) {
    if (process_of(w) == id() || !IsWindowVisible(w) || stored_text(w).rfind("AutoCAD", 0) != 0) continue;
    const std::vector<HWND> kids = children(w);
    if (!kids.empty() && class_of(kids.front()) == "MDIClient") found.push_back(w);
  }
  return found;
}

bool Cad::wait_prompt(std::string_view prompt, double seconds) const {
  return wait_until([&] { return trimmed_end(command_line()) == prompt; }, seconds);
}

bool Cad::wait_history(std::string_view text, double seconds) const {
  return wait_until([&] { return history().find(text) != std::string::npos; }, seconds);
}

void Cad::type_keys(std::string_view text, int gap_ms) const {
  for (char c : text) {
    PostMessageA(main_, WM_CHAR, static_cast<unsigned char>(c), 1);
    if (gap_ms > 0) Sleep(static_cast<DWORD>(gap_ms));
  }
}

bool Cad::type(std::string_view text) const {
  std::string bytes(text);
  COPYDATASTRUCT data{};
  data.dwData = 1;
  data.cbData = static_cast<DWORD>(bytes.size() + 1);
  data.lpData = bytes.data();
  DWORD_PTR answer = 0;
  return SendMessageTimeoutA(main_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, 30000,
                             &answer) &&
         answer == TRUE;
}

bool Cad::export_dxf(const std::string& path) const {
  DeleteFileA(path.c_str());
  if (!type("FILEDIA 0 DXFOUT \"" + path + "\" ")) return false;
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool answer_point_prompt(const Cad& cad, const Process& program, std::size_t threads, const std::string& point,
                         std::string* failure) {
  if (!wait_until([&] { return trimmed_end(cad.command_line()).ends_with("点を指定:"); }, 60))
    return fail(failure, "the stand-in never asked for the point; command line \"" + cad.command_line() + "\"");
  if (!wait_until([&] { return program.threads() > threads; }, 30))
    return fail(failure, "the program started no polling thread for its wait");
  Sleep(300);  // a user reading the prompt
  cad.type_keys(point + " ", 40);
  return true;
}

// ---------------------------------------------------------------- Zumora's windows

HWND DialogWindow::box(std::string_view name) const {
  if (!hwnd_ || !dialog_) return nullptr;
  const auto& boxes = dialog_->form->boxes;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i].name == name) return GetDlgItem(hwnd_, zumora::win::first_box_id + static_cast<int>(i));
  return nullptr;
}

bool DialogWindow::set_box(std::string_view name, const std::string& text) const {
  HWND w = box(name);
  DWORD_PTR done = 0;
  return w &&
         SendMessageTimeoutA(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG, 5000,
                             &done) &&
         asked_text(w) == text;
}

std::string DialogWindow::box_text(std::string_view name) const { return asked_text(box(name)); }

HWND DialogWindow::option(std::string_view caption) const { return button(hwnd_, caption); }

HWND button(HWND parent, std::string_view caption) {
  if (!parent) return nullptr;
  for (HWND c : children(parent))
    if (class_of(c) == "Button" || class_of(c) == "BUTTON")
      if (stored_text(c) == caption) return c;
  return nullptr;
}

bool click(HWND parent, std::string_view caption) {
  HWND b = button(parent, caption);
  return b && PostMessageA(b, BM_CLICK, 0, 0);
}

Zumora::Zumora() : process_(settings().zumora, "") {}
Zumora::~Zumora() = default;

HWND Zumora::wait_main(double seconds) const {
  HWND main = nullptr;
  wait_until([&] { return (main = find_top(process_.id(), "Zumora   <Main MENU>")) != nullptr; }, seconds);
  return main;
}

namespace {

std::vector<HWND> open_popups(DWORD pid) {
  std::vector<HWND> popups;
  for (HWND w : top_windows(pid))
    if (class_of(w) == "#32768") popups.push_back(w);
  return popups;
}

}  // namespace

bool Zumora::choose_from_menu(char mnemonic, const std::vector<WORD>& keys, std::string* failure) {
  HWND main = wait_main(30);
  if (!main) return fail(failure, "MAIN is not up");
  const DWORD pid = process_.id();
  PostMessageA(main, WM_SYSCOMMAND, SC_KEYMENU, static_cast<unsigned char>(mnemonic));
  std::size_t open = 1;
  if (!wait_until([&] { return open_popups(pid).size() == open; }, 15))
    return fail(failure, std::string("the menu of mnemonic '") + mnemonic + "' did not open");
  for (WORD key : keys) {
    post_key(open_popups(pid).front(), key);
    if (key == VK_RIGHT) {
      ++open;
      if (!wait_until([&] { return open_popups(pid).size() == open; }, 15))
        return fail(failure, "a submenu did not open");
    }
  }
  post_key(open_popups(pid).front(), VK_RETURN);
  if (!wait_until([&] { return open_popups(pid).empty(); }, 15)) return fail(failure, "the menu stayed open");
  return true;
}

DialogWindow Zumora::open_dialog(const std::vector<WORD>& keys, std::string_view caption, std::string_view name,
                                 std::string* failure) {
  const zumora::Dialog* dialog = zumora::find_dialog(name);
  if (!dialog) {
    fail(failure, "no dialog " + std::string(name) + " in this build");
    return {};
  }
  if (!choose_from_menu('d', keys, failure)) return {};
  HWND found = nullptr;
  if (!wait_until([&] { return (found = find_top(process_.id(), caption)) != nullptr; }, 30)) {
    *failure = "no window captioned \"" + std::string(caption) + "\" after the menu entry";
    if (HWND box = message_box()) *failure += "; a message box says: " + message_text(box);
    return {};
  }
  return DialogWindow(found, dialog);
}

std::string message_text(HWND box) {
  std::string text;
  for (HWND c : children(box))
    if (class_of(c) == "Static" || class_of(c) == "STATIC") text += stored_text(c);
  return text;
}

HWND Zumora::message_box() const {
  for (HWND w : top_windows(process_.id()))
    if (class_of(w) == "#32770") return w;
  return nullptr;
}

// ---------------------------------------------------------------- screenshots

bool screenshot(const std::string& name) {
  if (settings().shots.empty()) return true;
  // Let the windows paint before the picture is taken.
  Sleep(1000);
  const std::string base = settings().shots + "\\" + name;
  const std::string request = base + ".request", picture = base + ".png";
  DeleteFileA(picture.c_str());
  std::ofstream(request).put('\n');
  // The taker writes the picture, then removes the request.
  wait_until([&] { return GetFileAttributesA(request.c_str()) == INVALID_FILE_ATTRIBUTES; }, 30);
  return GetFileAttributesA(picture.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace zumora_drive
