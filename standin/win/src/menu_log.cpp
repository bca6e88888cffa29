/*
 * Keeps the recorded menu messages behind a mutex; messages returns a copy taken under the lock.
 */
#include <standin/win.h>

namespace standin::win {

void MenuLog::add(const MenuMessage& m) {
  std::lock_guard lock(mutex_);
  messages_.push_back(m);
}

std::vector<MenuMessage> MenuLog::messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

void MenuLog::clear() {
  std::lock_guard lock(mutex_);
  messages_.clear();
}

}  // namespace standin::win
