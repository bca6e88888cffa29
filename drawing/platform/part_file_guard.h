#pragma once
// The part file written beside its target before it replaces it. Where the system can make a
// file with no name (Linux's O_TMPFILE), the bytes go there and the file is given the part's
// name only once complete, so nothing that ends the program (SIGKILL included) leaves it
// behind. Otherwise the part file has its name from the start and is removed when the program
// is interrupted while it exists (SIGINT, SIGTERM or SIGHUP; on Windows Ctrl+C, Ctrl+Break or
// the console closed). Either way an interrupted write leaves the file it was to replace
// untouched. While a guard lives, a file-size limit (SIGXFSZ) fails the write instead of
// ending the program. One guard at a time.
#include <filesystem>
#include <string>

namespace zumora::exporter {

class PartFileGuard {
 public:
  explicit PartFileGuard(const std::filesystem::path& part);
  ~PartFileGuard();  // by then the part file is renamed or removed
  PartFileGuard(const PartFileGuard&) = delete;
  PartFileGuard& operator=(const PartFileGuard&) = delete;

  // Where the bytes are written: the file with no name, or the part file itself.
  const std::filesystem::path& write_path() const { return write_path_; }
  // Gives the complete file the part's name: "" when done (or it had it all along), else why not.
  std::string name_part();

 private:
  std::filesystem::path part_;
  std::filesystem::path write_path_;
  int unnamed_ = -1;  // the descriptor of the file with no name, if there is one
};

}  // namespace zumora::exporter
