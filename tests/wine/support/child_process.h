// A process started by a test: ended only through its own handle, never by name.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

namespace winetest {

class Process {
 public:
  // `exe` quoted, then `args`; the child inherits no handles.
  Process(const std::string& exe, const std::string& args);
  // Closes it politely first (WM_CLOSE to its windows), then ends it if it stays.
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool started() const { return handle_ != nullptr; }
  DWORD id() const { return id_; }
  bool running() const;
  // Threads the process has now.
  std::size_t threads() const;
  // True once it has ended within `seconds`; its exit code in `code`.
  bool wait_exit(double seconds, DWORD* code = nullptr);
  // Ends it at once.
  void terminate();
  const std::string& command() const { return command_; }
  // GetLastError of a failed start.
  DWORD start_error() const { return start_error_; }

 private:
  HANDLE handle_ = nullptr;
  DWORD id_ = 0;
  DWORD start_error_ = 0;
  std::string command_;
};

}  // namespace winetest
