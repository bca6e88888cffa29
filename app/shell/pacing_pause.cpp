// Kept apart: <chrono> holds a character that has no CP932 form, so this unit alone is
// compiled with a UTF-8 execution character set (it has no texts of its own).
#include <chrono>
#include <thread>

#include "executor.h"

namespace zumora {

bool pacing_pause(const std::function<bool()>& run_events_once) {
  if (!run_events_once()) return false;
  // A steady clock: a pause across a change of the wall clock still ends after 0.1 s.
  std::this_thread::sleep_until(std::chrono::steady_clock::now() + std::chrono::milliseconds(100));
  return true;
}

}  // namespace zumora
