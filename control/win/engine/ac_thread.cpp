#include "ac_thread.h"

#include "window_text.h"

namespace orvessa::win {

bool WatchLinks::LinkTo(HWND main) {
  for (long i = 0; i < Count(); ++i) {
    if (SelectInstance(i) && main_ == main) return true;
  }
  return false;
}

bool WatchLinks::LinkKnown(HWND main, HWND text_window) {
  if (!main || !text_window) return false;
  DWORD main_process = 0, text_process = 0;
  ::GetWindowThreadProcessId(main, &main_process);
  ::GetWindowThreadProcessId(text_window, &text_process);
  if (main_process == 0 || main_process != text_process) return false;  // a handle taken by another program
  table_[0] = TAcList{};
  table_[0].AcWndHnd = main;
  table_[0].TxWndHnd = text_window;
  count_ = 1;
  return SelectInstance(0);
}

namespace {

// A key tap shows up as "pressed since the last call" or as a flip of the toggle bit; the
// "down" bit alone is rarely seen at a poll of a few hundred milliseconds.
class EscapeWatch {
 public:
  EscapeWatch() {
    ::GetAsyncKeyState(VK_ESCAPE);  // forget presses made before the wait
    toggle_ = ::GetKeyState(VK_ESCAPE) & 1;
  }
  bool pressed() const {
    return (::GetAsyncKeyState(VK_ESCAPE) & 0x8001) != 0 || (::GetKeyState(VK_ESCAPE) & 1) != toggle_;
  }

 private:
  SHORT toggle_ = 0;
};

void pump_own_messages() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

}  // namespace

TAcThread::TAcThread(HWND watch, long interval, const StopSet& stops, bool escape_check, HWND watch_text_window)
    // A zero or negative interval would spin at the highest priority or sleep for ever.
    : interval_ms_(interval < 1 ? 1u : static_cast<DWORD>(interval)), stops_(stops), escape_check_(escape_check) {
  // The direct link spares a wait the search of every other CAD running, whose cost grows
  // with their number.
  bool linked = links_.LinkKnown(watch, watch_text_window);
  if (!linked) {
    links_.Search();
    linked = links_.LinkTo(watch);
  }
  if (linked) {
    snapshot_history_ = window_text(links_.history());
    snapshot_cmdline_ = window_text(links_.command_line());
  }
}

int32_t TAcThread::Run() {
  PollingThread thread;
  return thread.Run(*this);
}

int32_t TAcThread::Body(const std::atomic<bool>& quit) noexcept {
  try {
    EscapeWatch escape;
    PollLoop loop(snapshot_history_, snapshot_cmdline_, stops_);
    // Polls are due every interval from the start: the time the reads take comes out of the
    // next sleep instead of adding up. A poll that falls behind still sleeps a little, so
    // polls never run back to back.
    DWORD due = ::GetTickCount();
    for (;;) {
      due += interval_ms_;
      const DWORD now = ::GetTickCount();
      auto ahead = static_cast<LONG>(due - now);
      if (ahead < 1) {
        ahead = 1;
        due = now + 1;
      }
      ::Sleep(static_cast<DWORD>(ahead));
      if (quit.load()) return 0;
      pump_own_messages();
      if (escape_check_ && escape.pressed()) return kResultEscape;
      const std::string history = window_text(links_.history());
      const std::string cmdline = window_text(links_.command_line());
      if (auto result = loop.poll(history, cmdline)) return *result;
    }
  } catch (...) {
    return 0;  // a window is gone
  }
}

PollingThread::~PollingThread() { Stop(); }

void PollingThread::Start() {
  work_ = Handle(::CreateEventA(nullptr, FALSE, FALSE, nullptr));
  done_ = Handle(::CreateEventA(nullptr, FALSE, FALSE, nullptr));
  if (!work_ || !done_) throw OrvexError("The polling thread could not be started.");
  // The thread holds its own reference to this module and drops it as it ends, so an unload
  // can never pull the code from under a thread that is still finishing.
  HMODULE module = nullptr;
  ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(&PollingThread::ThreadMain),
                       &module);
  DWORD id = 0;
  Handle thread(::CreateThread(nullptr, 0, ThreadMain, this, CREATE_SUSPENDED, &id));
  if (!thread) {
    if (module) ::FreeLibrary(module);
    throw OrvexError("The polling thread could not be started.");
  }
  ::SetThreadPriority(thread.get(), THREAD_PRIORITY_HIGHEST);
  quit_ = false;
  ::ResumeThread(thread.get());
  thread_ = std::move(thread);
}

void PollingThread::Stop() noexcept {
  if (!thread_) return;
  quit_ = true;
  ::SetEvent(work_.get());
  // An idle thread ends at once. The bound only matters if the host ends the engine while
  // holding the loader's lock, which the ending thread needs: it then finishes on its own.
  ::WaitForSingleObject(thread_.get(), 5000);
  thread_.reset();
}

DWORD WINAPI PollingThread::ThreadMain(LPVOID self) {
  static_cast<PollingThread*>(self)->Serve();
  HMODULE module = nullptr;
  if (::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCSTR>(&PollingThread::ThreadMain), &module)) {
    ::FreeLibraryAndExitThread(module, 0);
  }
  return 0;
}

void PollingThread::Serve() noexcept {
  // The handles are read once: after the end is signalled the owner may be gone.
  const HANDLE work = work_.get(), done = done_.get();
  for (;;) {
    if (::WaitForSingleObject(work, INFINITE) != WAIT_OBJECT_0 || quit_.load()) return;
    result_ = wait_ ? wait_->Body(quit_) : 0;
    ::SetEvent(done);
  }
}

int32_t PollingThread::Run(TAcThread& wait) {
  // A host may call a waiting member again from a message sent to it during a wait (an
  // event, a timer of another thread). This thread is then busy with the outer wait, whose
  // result and frame its one slot holds: the nested wait gets a thread of its own, and the
  // outer one goes on untouched underneath.
  if (wait_) {
    PollingThread own;
    return own.Run(wait);
  }
  if (!thread_) Start();
  wait_ = &wait;
  result_ = 0;
  ::ResetEvent(done_.get());
  ::SetEvent(work_.get());

  const HANDLE handles[2] = {done_.get(), thread_.get()};
  for (;;) {
    const DWORD r = ::MsgWaitForMultipleObjects(2, handles, FALSE, INFINITE, QS_SENDMESSAGE);
    if (r == WAIT_OBJECT_0) break;
    if (r == WAIT_OBJECT_0 + 1) {  // the thread is gone: the next wait starts another
      thread_.reset();
      wait_ = nullptr;
      return 0;
    }
    if (r == WAIT_OBJECT_0 + 2) {
      MSG msg;
      ::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_SENDMESSAGE);  // serves sent messages only
      continue;
    }
    ::WaitForSingleObject(done_.get(), INFINITE);
    break;
  }
  wait_ = nullptr;
  return result_;
}

}  // namespace orvessa::win
