// standin.exe: the stand-in CAD as a program of its own.
//   --release R13|R14|LT95|LT97|LT98|LT2000   (default: from this executable's ProductVersion)
//   --drawing NAME      drawing name (default Drawing1.dwg)
//   --script FILE       a script typed in at start (every line end is one Enter)
//   --svg FILE          the drawing as SVG, written after that script and again on closing
//   --modal             start with the modal dialog up
//   --no-text-children  a text window without its command line and history windows
//   --no-repaint        typed input repaints nothing (benches: no repaint between messages)
//   --close-all         ask every running stand-in to close, then exit (for scripts)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <standin/win.h>

namespace {

using cadline::Release;

std::optional<Release> parse_release(const std::string& name) {
  static const std::pair<const char*, Release> kNames[] = {
      {"R13", Release::R13},   {"R14", Release::R14},   {"LT95", Release::LT95},
      {"LT97", Release::LT97}, {"LT98", Release::LT98}, {"LT2000", Release::LT2000},
  };
  for (const auto& [n, r] : kNames)
    if (_stricmp(n, name.c_str()) == 0) return r;
  return std::nullopt;
}

// The release this executable is built as, told by its ProductVersion as the control tells
// it: "R4" LT 97, "R5" LT 98, anything else LT 2000.
Release release_of_this_executable() {
  char path[MAX_PATH];
  if (!GetModuleFileNameA(nullptr, path, MAX_PATH)) return Release::LT98;
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path, &handle);
  if (!size) return Release::LT98;
  std::vector<char> info(size);
  if (!GetFileVersionInfoA(path, 0, size, info.data())) return Release::LT98;
  struct Translation {
    WORD language, codepage;
  }* tr = nullptr;
  UINT len = 0;
  if (!VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&tr), &len) || len < sizeof *tr)
    return Release::LT98;
  char key[64];
  std::snprintf(key, sizeof key, "\\StringFileInfo\\%04x%04x\\ProductVersion", tr->language, tr->codepage);
  char* version = nullptr;
  if (!VerQueryValueA(info.data(), key, reinterpret_cast<void**>(&version), &len) || !version) return Release::LT98;
  if (std::strncmp(version, "R4", 2) == 0) return Release::LT97;
  if (std::strncmp(version, "R5", 2) == 0) return Release::LT98;
  return Release::LT2000;
}

void usage_error(const std::string& what) {
  MessageBoxA(nullptr, what.c_str(), "standin", MB_ICONERROR);
  std::exit(2);
}

standin::win::Options parse(int argc, char** argv) {
  standin::win::Options o;
  o.release = release_of_this_executable();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage_error(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--release") {
      const std::string name = value();
      const auto r = parse_release(name);
      if (!r) usage_error("unknown release " + name);
      o.release = *r;
    } else if (arg == "--drawing") {
      o.drawing = value();
    } else if (arg == "--script") {
      o.script = value();
    } else if (arg == "--svg") {
      o.svg_out = value();
    } else if (arg == "--modal") {
      o.modal_dialog = true;
    } else if (arg == "--no-text-children") {
      o.text_children = false;
    } else if (arg == "--no-repaint") {
      o.repaint_after_input = false;
    } else {
      usage_error("unknown option " + arg);
    }
  }
  return o;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (__argc == 2 && std::strcmp(__argv[1], "--close-all") == 0) return standin::win::close_running_standins() > 0 ? 0 : 1;
  return standin::win::run(parse(__argc, __argv));
}
