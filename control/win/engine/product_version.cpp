/*
 * Finds the executable behind a CAD main window and reads the ProductVersion string from that
 * file's version resource, then keeps the results across searches in ProductVersions.
 * ProductVersions::of keys each process by its id, start time and executable path, so a reused
 * process id with a new start time is read afresh. Within one search, by_executable_ lets
 * processes of the same executable share one file read. end_search must run after each search's
 * calls to of: it drops entries for processes that search did not see and clears the per-search
 * caches.
 */
#include "product_version.h"

#include <tlhelp32.h>

#include <cstdio>
#include <vector>

#include "orvessa/instances.h"
#include "orvessa/registry_keys.h"
#include "registry_access.h"
#include "win_handles.h"

namespace orvessa::win {
namespace {

// Returns true only when the platform id reports the 9x family; a failed version query counts as
// not 9x, so the App Paths lookup is used.
bool is_windows_9x() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!::GetVersionExA(&info)) return false;
#pragma GCC diagnostic pop
  return info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

// Matches the window's process id against a process snapshot and returns szExeFile as the snapshot
// gives it; no match, or a failed snapshot, gives "".
std::string executable_from_snapshot(HWND main) {
  DWORD pid = 0;
  ::GetWindowThreadProcessId(main, &pid);
  FileHandle snap(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snap) return {};
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL ok = ::Process32First(snap.get(), &entry); ok; ok = ::Process32Next(snap.get(), &entry)) {
    if (entry.th32ProcessID == pid) return entry.szExeFile;
  }
  return {};
}

// Reads the key's default value (empty value name), expands environment references and makes the
// path absolute. Each step's size check turns an overlong or failed result into "". The result
// does not depend on the window.
std::string executable_from_app_paths() {
  const auto value = read_registry_text(HKEY_LOCAL_MACHINE, kAcltAppPathKey, "");
  if (!value || value->empty()) return {};
  char expanded[MAX_PATH * 2] = {};
  const DWORD n = ::ExpandEnvironmentStringsA(value->c_str(), expanded, sizeof expanded);
  // ExpandEnvironmentStrings returns the size it needs, counting the zero, so a value above the
  // buffer size means the text was cut.
  if (n == 0 || n > sizeof expanded) return {};
  char full[MAX_PATH * 2] = {};
  const DWORD m = ::GetFullPathNameA(expanded, sizeof full, full, nullptr);
  // GetFullPathName returns the length without the zero when it fits, and the needed size with the
  // zero when it does not, so m at or above the buffer size means there is no full path.
  if (m == 0 || m >= sizeof full) return {};
  return file_exists(full) ? std::string(full) : std::string();
}

}  // namespace

std::string executable_of(HWND main) {
  return is_windows_9x() ? executable_from_snapshot(main) : executable_from_app_paths();
}

std::string product_version(const std::string& path) {
  if (path.empty()) return kUnknownVersion;
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeA(path.c_str(), &ignored);
  if (size == 0) return kUnknownVersion;
  std::vector<char> data(size);
  if (!::GetFileVersionInfoA(path.c_str(), 0, size, data.data())) return kUnknownVersion;
  void* translation = nullptr;
  UINT length = 0;
  if (!::VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", &translation, &length) || length < 4)
    return kUnknownVersion;
  const auto* pair = static_cast<const WORD*>(translation);
  char query[64];
  // The query is built from the first language and code-page pair, each as four lowercase hex
  // digits.
  std::snprintf(query, sizeof query, "\\StringFileInfo\\%4.4x%4.4x\\ProductVersion", pair[0], pair[1]);
  void* text = nullptr;
  if (!::VerQueryValueA(data.data(), query, &text, &length) || !text) return kUnknownVersion;
  // The length counts characters and may include the closing zero: cut at the zero.
  return std::string(static_cast<const char*>(text), ::strnlen(static_cast<const char*>(text), length));
}

namespace {

// When the process started (nothing when that cannot be read).
std::optional<unsigned long long> start_of(DWORD process_id) {
  if (process_id == 0) return std::nullopt;
  Handle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id));
  if (!process) process = Handle(::OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, process_id));  // before Vista
  FILETIME created{}, exited{}, kernel{}, user{};
  if (!process || !::GetProcessTimes(process.get(), &created, &exited, &kernel, &user)) return std::nullopt;
  // The creation FILETIME becomes one 64-bit count, so two processes with the same id but
  // different starts give different keys.
  return (static_cast<unsigned long long>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

}  // namespace

std::string ProductVersions::of(HWND main) {
  DWORD process_id = 0;
  ::GetWindowThreadProcessId(main, &process_id);
  const std::optional<unsigned long long> start = start_of(process_id);
  const std::string path = executable_of(main);
  std::optional<Key> key;
  if (start) {
    key = Key{process_id, *start, path};
    seen_.insert(*key);
    // A process seen in an earlier search returns its kept version without touching the file.
    if (auto known = kept_.find(*key); known != kept_.end()) return known->second;
  }
  auto it = by_executable_.find(path);
  // Within one search, each executable path's version resource is read once, even for processes
  // whose start time is unknown.
  if (it == by_executable_.end()) it = by_executable_.emplace(path, product_version(path)).first;
  if (key) kept_.emplace(*key, it->second);
  return it->second;
}

void ProductVersions::end_search() {
  // Forgets the kept versions of processes this search did not see; seen_ and by_executable_ start
  // empty for the next search.
  std::erase_if(kept_, [&](const auto& entry) { return !seen_.contains(entry.first); });
  seen_.clear();
  by_executable_.clear();
}

}  // namespace orvessa::win
