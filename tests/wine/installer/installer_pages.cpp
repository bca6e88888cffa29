// The installer as a user walks it, by its own buttons: starts it without /S, and on each
// page it shows notes the page's title, whether the program is in its folder yet, the folder
// field and the check boxes, then presses the page's forward button ("次へ", "同意する",
// "インストール", "完了"). Check boxes are cleared first, so that the finish page starts
// nothing. One line a page, then the installer's exit code:
//   installer_pages.exe <installer.exe> <installed Zumora.exe to watch for> [<shots folder>]
// With a shots folder, each page is also photographed there as installer-<n>.png (by
// tests/wine/support/screenshot_taker.sh, which must be watching that folder).
//   page 1: <title> | installed=no | ...
//   exit 0
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "child_process.h"
#include "window_search.h"

using namespace winetest;

namespace {

constexpr int kForward = 1;        // the outer dialog's forward button
constexpr int kHeaderTitle = 1037;  // the header's title on the inner pages
constexpr int kBigTitle = 1201;     // the title of the welcome and finish pages

HWND outer_dialog(DWORD pid) {
  for (HWND w : top_windows(pid))
    if (class_of(w) == "#32770") return w;
  return nullptr;
}

// The page now shown: the visible dialog inside the outer one.
HWND current_page(HWND outer) {
  for (HWND w = GetWindow(outer, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
    if (class_of(w) == "#32770" && IsWindowVisible(w)) return w;
  return nullptr;
}

bool is_check_box(HWND w) {
  const LONG_PTR type = GetWindowLongPtrA(w, GWL_STYLE) & BS_TYPEMASK;
  return class_of(w) == "Button" && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX);
}

bool has_progress_bar(HWND page) {
  for (HWND w : children(page))
    if (class_of(w) == "msctls_progress32") return true;
  return false;
}

std::string page_title(HWND outer, HWND page) {
  std::string title = trimmed(asked_text(GetDlgItem(page, kBigTitle)));
  return title.empty() ? trimmed(asked_text(GetDlgItem(outer, kHeaderTitle))) : title;
}

// What the licence box holds: "english" (the licence), "japanese" (its reference translation),
// "unwrapped" (a paragraph is one line, so the box wraps it to its width).
std::string licence_parts(HWND box) {
  std::wstring text(static_cast<std::size_t>(SendMessageW(box, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(SendMessageW(box, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  std::string parts;
  auto add = [&](const wchar_t* needle, const char* name) {
    if (text.find(needle) != std::wstring::npos) parts += std::string(parts.empty() ? "" : ",") + name;
  };
  add(L"MIT License", "english");
  add(L"MIT \u30e9\u30a4\u30bb\u30f3\u30b9", "japanese");  // MIT ライセンス
  add(L"obtaining a copy of this software", "unwrapped");
  return parts.empty() ? "none" : parts;
}

std::string describe(HWND outer, HWND page, const std::string& watched) {
  const std::string title = page_title(outer, page);
  std::string line = title + " | installed=" + (GetFileAttributesA(watched.c_str()) == INVALID_FILE_ATTRIBUTES ? "no" : "yes");
  int boxes = 0, checked = 0;
  for (HWND w : children(page)) {
    if (!IsWindowVisible(w)) continue;
    if (class_of(w).starts_with("RichEdit")) line += " | licence=" + licence_parts(w);
    if (class_of(w) == "Edit" && GetWindowLongPtrA(w, GWL_STYLE) & ES_MULTILINE) continue;
    if (class_of(w) == "Edit") {
      const bool read_only = GetWindowLongPtrA(w, GWL_STYLE) & ES_READONLY;
      line += " | folder=" + asked_text(w) + (read_only ? " (fixed)" : " (editable)");
    } else if (is_check_box(w)) {
      ++boxes;
      if (SendMessageA(w, BM_GETCHECK, 0, 0) == BST_CHECKED) {
        ++checked;
        SendMessageA(w, BM_SETCHECK, BST_UNCHECKED, 0);
      }
    }
  }
  if (boxes) line += " | boxes=" + std::to_string(boxes) + " checked=" + std::to_string(checked);
  return line;
}

// Asks the screenshot taker for a picture of the installer's window and waits for it.
void photograph(HWND outer, const std::string& folder, int n) {
  RECT r{};
  if (!GetWindowRect(outer, &r)) return;
  const std::string base = folder + "\\installer-" + std::to_string(n);
  std::ofstream(base + ".request") << (r.right - r.left) << "x" << (r.bottom - r.top) << "+" << r.left << "+"
                                   << r.top << "\n";
  wait_until([&] { return GetFileAttributesA((base + ".png").c_str()) != INVALID_FILE_ATTRIBUTES; }, 20);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: installer_pages <installer.exe> <installed file to watch> [<shots folder>]\n");
    return 2;
  }
  const std::string watched = windows_path(argv[2]);
  const std::string shots = argc == 4 ? windows_path(argv[3]) : std::string();
  Process installer(windows_path(argv[1]), "");
  if (!installer.started()) {
    std::printf("cannot start %s\n", installer.command().c_str());
    return 1;
  }
  HWND outer = nullptr;
  if (!wait_until([&] { return (outer = outer_dialog(installer.id())) != nullptr; }, 60)) {
    std::printf("no installer window\n");
    return 1;
  }
  HWND seen = nullptr;
  for (int n = 1; n <= 12; ++n) {
    HWND page = nullptr;
    const bool shown = wait_until(
        [&] {
          page = IsWindow(outer) ? current_page(outer) : nullptr;
          return !installer.running() || (page && page != seen);
        },
        180);
    if (!shown || !installer.running()) break;
    // A page fills its controls after it appears: its title comes last.
    wait_until([&] { return !page_title(outer, page).empty(); }, 20);
    Sleep(300);
    seen = page;
    if (!shots.empty()) photograph(outer, shots, n);
    std::printf("page %d: %s\n", n, describe(outer, page, watched).c_str());
    std::fflush(stdout);
    HWND forward = GetDlgItem(outer, kForward);
    const auto moved_on = [&] { return !installer.running() || current_page(outer) != page; };
    wait_until([&] { return moved_on() || IsWindowEnabled(forward); }, 180);
    // The progress page, once done, moves on by itself a moment after it enables its button:
    // a press then would skip the finish page.
    if (has_progress_bar(page)) wait_until(moved_on, 5);
    if (moved_on()) continue;
    PostMessageA(outer, WM_COMMAND, MAKEWPARAM(kForward, BN_CLICKED), reinterpret_cast<LPARAM>(forward));
  }
  DWORD code = 0;
  if (!installer.wait_exit(60, &code)) {
    std::printf("the installer did not end\n");
    return 1;
  }
  std::printf("exit %lu\n", static_cast<unsigned long>(code));
  return 0;
}
