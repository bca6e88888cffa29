#include <signal.h>
#include <unistd.h>

#include <array>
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

extern "C" void remove_part_and_end(int sig) {
  if (armed) ::unlink(part_path.data());
  // SA_RESETHAND has put back the default action: the signal ends the program as it would have.
  ::raise(sig);
}

}  // namespace

PartFileGuard::PartFileGuard(const std::filesystem::path& part) {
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
}

}  // namespace zumora::exporter
