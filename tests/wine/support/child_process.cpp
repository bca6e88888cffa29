#include "child_process.h"

#include <tlhelp32.h>

#include "window_search.h"

namespace winetest {

Process::Process(const std::string& exe, const std::string& args) {
  command_ = "\"" + exe + "\"" + (args.empty() ? "" : " " + args);
  std::string line = command_;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
    start_error_ = GetLastError();
    return;
  }
  CloseHandle(info.hThread);
  handle_ = info.hProcess;
  id_ = info.dwProcessId;
}

Process::~Process() {
  if (!handle_) return;
  if (running()) {
    for (HWND w : top_windows(id_)) PostMessageA(w, WM_CLOSE, 0, 0);
    if (!wait_exit(10)) terminate();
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

void Process::terminate() {
  if (!running()) return;
  TerminateProcess(handle_, 1);
  WaitForSingleObject(handle_, 10000);
}

}  // namespace winetest
