#include "standin_cad.h"

#include "window_search.h"

namespace winetest {

const char* installed_standin(Release release) {
  return release == Release::lt98 ? "C:\\Program Files\\AutoCAD LT 98\\aclt.exe"
                                  : "C:\\Program Files\\ACAD LT 2000\\aclt.exe";
}

StandinWindows find_standin_windows(DWORD pid) {
  StandinWindows f;
  for (HWND w : top_windows(pid, false)) {
    const std::string caption = stored_text(w);
    // The control collects "AutoCAD…" windows of an "Afx:" class; among them a main window
    // has an MDI client first, and the text window's caption ends with "ｳｨﾝﾄﾞｳ".
    if (!caption.starts_with("AutoCAD") || !class_of(w).starts_with("Afx:")) continue;
    const auto kids = children(w);
    if (!kids.empty() && class_of(kids[0]) == "MDIClient") {
      ++f.main_candidates;
      if (kids.size() >= 3) {
        f.main = w;
        f.mdi_client = kids[0];
        f.drawing = kids[1];
        f.view = kids[2];
      }
    }
    if (caption.ends_with("ｳｨﾝﾄﾞｳ")) f.text = w;
  }
  if (f.text) {
    for (HWND d : children(f.text)) {
      const std::string name = stored_text(d);
      if (!f.command_line && name.starts_with("Headlands")) f.command_line = d;
      if (!f.history && name.starts_with("MountTam")) f.history = d;
    }
  }
  return f;
}

LRESULT send_copy_data(HWND main, std::string_view text) {
  std::string bytes(text);
  COPYDATASTRUCT data{};
  data.dwData = 1;
  data.cbData = static_cast<DWORD>(bytes.size() + 1);
  data.lpData = bytes.data();
  DWORD_PTR answer = FALSE;
  if (!main || !SendMessageTimeoutA(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, 30000,
                                    &answer))
    return FALSE;
  return static_cast<LRESULT>(answer);
}

StandinCad::StandinCad(const std::string& exe, const std::string& args)
    : process_(std::make_unique<Process>(exe, args)) {
  if (!process_->started()) {
    failure_ = "cannot start " + exe + " (error " + std::to_string(process_->start_error()) +
               "; tools/wine-env.sh up installs the stand-in into the prefix)";
    return;
  }
  if (!wait_until([&] { return (windows_ = find_standin_windows(process_->id())).complete(); }, 30)) {
    failure_ = "the windows of " + exe + " did not come up within 30 s";
    windows_.history = nullptr;
  }
}

StandinCad::StandinCad(HWND main, HWND command_line, HWND history) {
  windows_.main = main;
  windows_.command_line = command_line;
  windows_.history = history;
  if (!main || !command_line || !history) {
    failure_ = "the stand-in's windows are missing";
    windows_.history = nullptr;
  }
}

StandinCad::~StandinCad() = default;

DWORD StandinCad::id() const { return process_ ? process_->id() : GetCurrentProcessId(); }

void StandinCad::terminate() {
  if (process_) process_->terminate();
  else if (windows_.main) PostMessageA(windows_.main, WM_CLOSE, 0, 0);
}

std::string StandinCad::command_line() const { return trimmed_end(asked_text(windows_.command_line)); }

std::string StandinCad::history() const { return asked_text(windows_.history); }

std::string StandinCad::history_tail(int lines) const {
  const std::string all = history();
  std::size_t start = all.size();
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

bool StandinCad::shows(std::string_view prompt) const { return command_line().ends_with(prompt); }

bool StandinCad::wait_prompt(std::string_view prompt, double seconds) const {
  return wait_until([&] { return command_line() == prompt; }, seconds);
}

bool StandinCad::wait_history(std::string_view text, double seconds) const {
  return wait_until([&] { return history().find(text) != std::string::npos; }, seconds);
}

bool StandinCad::type(std::string_view text) const { return send_copy_data(windows_.main, text) == TRUE; }

void StandinCad::type_keys(std::string_view text, int gap_ms) const {
  for (char c : text) {
    PostMessageA(windows_.main, WM_CHAR, static_cast<unsigned char>(c), 1);
    if (gap_ms > 0) Sleep(static_cast<DWORD>(gap_ms));
  }
}

bool StandinCad::export_dxf(const std::string& path) const {
  DeleteFileA(path.c_str());
  if (!type("FILEDIA 0 DXFOUT \"" + path + "\" ")) return false;
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string StandinCad::osmode() const {
  // "OSMODE の新しい値 <239>:"
  if (!type("OSMODE ")) return {};
  const std::string line = command_line();
  type(" ");
  const std::size_t open = line.rfind('<'), close = line.rfind('>');
  if (!line.starts_with("OSMODE") || open == std::string::npos || close == std::string::npos || close < open)
    return {};
  return line.substr(open + 1, close - open - 1);
}

}  // namespace winetest
