#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/part_file_guard.h"

namespace zumora::exporter {
namespace {

constexpr int signals[] = {SIGINT, SIGTERM, SIGHUP};

// What the handler may touch: a fixed buffer and a flag (nothing that allocates or locks).
std::array<char, 4096> part_path{};
volatile sig_atomic_t armed = 0;
struct sigaction previous[std::size(signals)];
bool installed[std::size(signals)] = {};
struct sigaction previous_file_size {};
bool file_size_installed = false;

extern "C" void remove_part_and_end(int sig) {
  if (armed) ::unlink(part_path.data());
  // SA_RESETHAND has put back the default action: the signal ends the program as it would have.
  ::raise(sig);
}

// A file with no name in `folder`, open for writing, and a path that opens it again; -1 where
// the system or the file system has none (or it could not be opened again by its path).
int open_unnamed(const std::filesystem::path& folder, std::filesystem::path& reopen) {
#if defined(__linux__) && defined(O_TMPFILE)
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  reopen = "/proc/self/fd/" + std::to_string(fd);
  if (::access(reopen.c_str(), W_OK) == 0) return fd;
  ::close(fd);
#else
  (void)folder, (void)reopen;
#endif
  return -1;
}

}  // namespace

PartFileGuard::PartFileGuard(const std::filesystem::path& part) : part_(part), write_path_(part) {
  unnamed_ = open_unnamed(part.parent_path().empty() ? std::filesystem::path(".") : part.parent_path(), write_path_);
  if (unnamed_ < 0) write_path_ = part;
  // Past a file-size limit a write fails (EFBIG) rather than ending the program, so the
  // failure is reported and the part file removed.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  file_size_installed = ::sigaction(SIGXFSZ, &ignore, &previous_file_size) == 0;

  const std::string& name = part.native();
  if (name.size() >= part_path.size()) return;  // too long to keep: the part may be left on interruption
  std::memcpy(part_path.data(), name.c_str(), name.size() + 1);
  armed = 1;
  for (std::size_t i = 0; i < std::size(signals); ++i) {
    struct sigaction old {};
    ::sigaction(signals[i], nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;  // run with the signal ignored (nohup): keep it so
    struct sigaction action {};
    action.sa_handler = remove_part_and_end;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    installed[i] = ::sigaction(signals[i], &action, &previous[i]) == 0;
  }
}

PartFileGuard::~PartFileGuard() {
  for (std::size_t i = 0; i < std::size(signals); ++i)
    if (installed[i]) {
      ::sigaction(signals[i], &previous[i], nullptr);
      installed[i] = false;
    }
  armed = 0;
  if (file_size_installed) ::sigaction(SIGXFSZ, &previous_file_size, nullptr);
  file_size_installed = false;
  if (unnamed_ >= 0) ::close(unnamed_);
}

std::string PartFileGuard::name_part() {
  if (unnamed_ < 0) return {};
  if (::linkat(AT_FDCWD, write_path_.c_str(), AT_FDCWD, part_.c_str(), AT_SYMLINK_FOLLOW) == 0) return {};
  return std::strerror(errno);
}

}  // namespace zumora::exporter
