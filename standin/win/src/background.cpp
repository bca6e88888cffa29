// The stand-in on a thread of its own inside a test host.
#include <condition_variable>
#include <future>
#include <thread>

#include "session.h"

namespace standin::win {

struct Background::State {
  std::mutex mutex;
  std::condition_variable ready_cv;
  bool ready = false;
  bool ok = false;
  Windows windows;
  std::thread thread;
};

namespace {

// Setting ready under the lock means a waiter checking its predicate cannot miss this
// notification.
void mark_ready(std::mutex& mutex, std::condition_variable& cv, bool& ready) {
  std::lock_guard lock(mutex);
  ready = true;
  cv.notify_all();
}

}  // namespace

Background::Background(Options options) : state_(std::make_unique<State>()) {
  State* st = state_.get();
  options.in_process_caption_reads = true;
  st->thread = std::thread([st, options = std::move(options)] {
    // on_ready runs once the windows exist, while run goes on serving messages, so the constructor
    // returns with the thread still running.
    const int rc = run(options, [st](const Windows& w) {
      st->windows = w;
      st->ok = true;
      mark_ready(st->mutex, st->ready_cv, st->ready);
    });
    // When the windows could not be created, on_ready never ran; ready is set here with ok still
    // false, ending the constructor's wait.
    if (rc != 0) mark_ready(st->mutex, st->ready_cv, st->ready);
  });
  std::unique_lock lock(st->mutex);
  st->ready_cv.wait(lock, [st] { return st->ready; });
}

Background::~Background() { close(); }

bool Background::started() const { return state_->ok; }

const Windows& Background::windows() const { return state_->windows; }

// After a join the thread is not joinable, so a second call, such as the destructor's, returns
// here.
void Background::close() {
  if (!state_->thread.joinable()) return;
  if (state_->ok) request_close(state_->windows.main);
  state_->thread.join();
}

void Background::with_cad(const std::function<void(const Cad&)>& fn) const {
  if (state_->ok) SendMessageA(state_->windows.main, kWithCad, 0, reinterpret_cast<LPARAM>(&fn));
}

void Background::handle_posted() const {
  if (!state_->ok) return;
  // Posted messages are handled in order: once this one has run, so have the earlier ones.
  std::promise<void> done;
  const std::function<void(const Cad&)> mark = [&done](const Cad&) { done.set_value(); };
  // The wait happens only if the post succeeded; otherwise mark would never run and done would
  // never be set.
  if (PostMessageA(state_->windows.main, kWithCad, 0, reinterpret_cast<LPARAM>(&mark))) done.get_future().wait();
}

}  // namespace standin::win
