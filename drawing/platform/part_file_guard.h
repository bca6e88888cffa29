#pragma once
// A part file written beside its target is removed when the program is interrupted while it
// exists (SIGINT, SIGTERM or SIGHUP; on Windows Ctrl+C, Ctrl+Break or the console closed), so
// an interrupted write leaves nothing behind and the file it was to replace is untouched.
// One guard at a time.
#include <filesystem>

namespace zumora::exporter {

class PartFileGuard {
 public:
  explicit PartFileGuard(const std::filesystem::path& part);
  ~PartFileGuard();  // by then the part file is renamed or removed
  PartFileGuard(const PartFileGuard&) = delete;
  PartFileGuard& operator=(const PartFileGuard&) = delete;
};

}  // namespace zumora::exporter
