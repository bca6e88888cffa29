// Windows runs a console control handler on a thread of its own, where the part file may
// still be open for writing and so cannot be removed. The handler waits instead until the
// writer is done with it (written and renamed, or removed), and only then lets the program end.
#include <windows.h>

#include "platform/part_file_guard.h"

namespace zumora::exporter {
namespace {

SRWLOCK writing = SRWLOCK_INIT;

BOOL WINAPI wait_for_the_writer(DWORD) {
  AcquireSRWLockExclusive(&writing);  // kept: no write starts after this
  return FALSE;                        // the default handler ends the program
}

}  // namespace

// Windows has no file without a name that can be given one later: the part file is named
// from the start.
PartFileGuard::PartFileGuard(const std::filesystem::path& part) : part_(part), write_path_(part) {
  static const bool installed = SetConsoleCtrlHandler(wait_for_the_writer, TRUE) != 0;
  (void)installed;
  AcquireSRWLockExclusive(&writing);
}

PartFileGuard::~PartFileGuard() { ReleaseSRWLockExclusive(&writing); }

std::string PartFileGuard::name_part() { return {}; }

}  // namespace zumora::exporter
