// What the user and the test bench do beside a script that drives the control: find a
// stand-in's windows by its drawing name, close its text window, and run the example script
// against a stand-in while answering its point prompt the way a user types a point.
//
//   script_user main <drawing>         exit code: the main window's handle (0 when none)
//   script_user text <drawing>         exit code: its text window's handle (0 when none)
//   script_user wait-ready <drawing>   0 once main and text window are up (at most 30 s)
//   script_user wait-gone <drawing>    0 once its main window has gone (at most 30 s)
//   script_user idle <drawing>         0 when its command line is the command prompt
//   script_user close-text <drawing>   0 when the text window was closed
//   script_user user <drawing> <input> started by a script (not waited for) just before it
//       waits in the control: once the wait has begun, types <input> and Enter into the
//       stand-in ("{ESC}" posts the escape character, as the CAD's own cancel does); should
//       no wait begin within 30 s, Enter alone, which ends the wait without <input>
//   script_user run-example <standin.exe> <script> <x,y> <dxf>
//       starts the stand-in and the script (Wine's cscript), types the point once the
//       control waits for it, then exports the drawing as DXF; 0 when every step went well
#include <windows.h>
#include <tlhelp32.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <standin/win.h>

#include "standin_cad.h"
#include "window_search.h"

namespace {

using winetest::asked_text;
using winetest::send_copy_data;
using winetest::StandinWindows;
using winetest::stored_text;
using winetest::trimmed;
using winetest::wait_until;

// The stand-in whose main window shows `drawing`.
StandinWindows find_standin(const std::string& drawing) {
  for (HWND w : winetest::top_windows()) {
    const std::string caption = stored_text(w);
    if (caption.starts_with("AutoCAD") && caption.ends_with("[" + drawing + "]"))
      return winetest::find_standin_windows(winetest::process_of(w));
  }
  return {};
}

// Typed into the command line as WM_COPYDATA kind 1 does it (CP932, zero at the end).
bool type_text(HWND main, const std::string& text) { return send_copy_data(main, text) == TRUE; }

// The control's wait runs a polling thread at the highest priority in its host: its sign
// that the picture of the command line has been taken. Windows reports the thread's base
// priority (normal class: 8 + 2), Wine the relative value (2).
bool has_polling_thread(DWORD pid) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  bool found = false;
  for (BOOL more = Thread32First(snapshot, &entry); more && !found; more = Thread32Next(snapshot, &entry))
    found = entry.th32OwnerProcessID == pid &&
            (entry.tpBasePri == THREAD_PRIORITY_HIGHEST || entry.tpBasePri == THREAD_PRIORITY_HIGHEST + 8);
  CloseHandle(snapshot);
  return found;
}

// The process that started this one (the script host, for `user`).
DWORD parent_process() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  DWORD parent = 0;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
    if (entry.th32ProcessID == GetCurrentProcessId()) parent = entry.th32ParentProcessID;
  CloseHandle(snapshot);
  return parent;
}

int act_in_wait(const std::string& drawing, const std::string& input) {
  const HWND main = find_standin(drawing).main;
  if (!main) return 1;
  const DWORD host = parent_process();
  if (!host || !wait_until([&] { return has_polling_thread(host); }, 30)) return type_text(main, "\r") ? 3 : 1;
  Sleep(300);  // a user reading the prompt
  if (input == "{ESC}") return PostMessageA(main, WM_CHAR, 27, 0x00010001) ? 0 : 1;
  return type_text(main, input + "\r") ? 0 : 1;
}

class Process {
 public:
  explicit Process(std::string command_line) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    if (!CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info_))
      info_ = {};
  }
  ~Process() {
    if (!info_.hProcess) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 1);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool started() const { return info_.hProcess != nullptr; }
  DWORD id() const { return info_.dwProcessId; }
  bool ended_within(DWORD ms) const { return WaitForSingleObject(info_.hProcess, ms) == WAIT_OBJECT_0; }

 private:
  PROCESS_INFORMATION info_{};
};

int fail(const std::string& what) {
  std::printf("DRIVER FAIL %s\n", what.c_str());
  std::fflush(stdout);
  return 1;
}

// Closes the stand-in however the run ends.
struct CloseStandin {
  HWND* main;
  ~CloseStandin() {
    if (*main) standin::win::request_close(*main);
  }
};

int run_example(const std::string& standin, const std::string& script, const std::string& point,
                const std::string& dxf) {
  const std::string drawing = "pick_and_draw.dwg";
  Process cad("\"" + standin + "\" --drawing " + drawing);
  if (!cad.started()) return fail("the stand-in did not start: " + standin);
  StandinWindows w;
  CloseStandin closer{&w.main};
  if (!wait_until([&] { return (w = find_standin(drawing)).command_line != nullptr; }, 30))
    return fail("the stand-in's windows did not come up");

  Process host("cscript.exe //nologo \"" + script + "\"");
  if (!host.started()) return fail("cscript did not start");
  if (!wait_until([&] { return trimmed(asked_text(w.command_line)).ends_with(winetest::point_prompt); }, 60))
    return fail("the stand-in never asked for a point; command line: " + asked_text(w.command_line));
  if (!wait_until([&] { return has_polling_thread(host.id()); }, 30))
    return fail("the script's control started no wait for the pick");
  Sleep(300);  // a user reading the prompt
  if (!type_text(w.main, point + " ")) return fail("the point could not be typed");
  if (!host.ended_within(120000)) return fail("the example script did not end within 120 s");

  DeleteFileA(dxf.c_str());
  if (!type_text(w.main, "FILEDIA\r0\rDXFOUT\r\"" + dxf + "\"\r")) return fail("DXFOUT could not be typed");
  if (!wait_until([&] { return GetFileAttributesA(dxf.c_str()) != INVALID_FILE_ATTRIBUTES; }, 30))
    return fail("the stand-in wrote no DXF at " + dxf);
  std::printf("DRIVER DONE\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "run-example" && argc == 6) return run_example(argv[2], argv[3], argv[4], argv[5]);
  if (command == "user" && argc == 4) return act_in_wait(argv[2], argv[3]);
  if (argc != 3) {
    std::fprintf(stderr, "usage: script_user main|text|wait-ready|wait-gone|idle|close-text <drawing>\n"
                         "       script_user user <drawing> <input>\n"
                         "       script_user run-example <standin.exe> <script> <x,y> <dxf>\n");
    return 2;
  }
  const std::string drawing = argv[2];
  // Handles are 32-bit values under every Windows we run on; the exit code carries them.
  if (command == "main") return static_cast<int>(reinterpret_cast<intptr_t>(find_standin(drawing).main));
  if (command == "text") return static_cast<int>(reinterpret_cast<intptr_t>(find_standin(drawing).text));
  if (command == "wait-ready") return wait_until([&] { return find_standin(drawing).text != nullptr; }, 30) ? 0 : 1;
  if (command == "wait-gone") return wait_until([&] { return find_standin(drawing).main == nullptr; }, 30) ? 0 : 1;
  if (command == "idle") {
    const HWND command_line = find_standin(drawing).command_line;
    return command_line && trimmed(asked_text(command_line)) == winetest::command_prompt ? 0 : 1;
  }
  if (command == "close-text") {
    const HWND main = find_standin(drawing).main;
    return main && SendMessageA(main, standin::win::kCloseTextWindow, 0, 0) == 1 ? 0 : 1;
  }
  return 2;
}
