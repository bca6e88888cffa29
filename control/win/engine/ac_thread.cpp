#include "ac_thread.h"

#include "win_handles.h"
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

DWORD WINAPI TAcThread::ThreadMain(LPVOID self) {
  return static_cast<DWORD>(static_cast<TAcThread*>(self)->Body());
}

int32_t TAcThread::Body() noexcept {
  try {
    EscapeWatch escape;
    PollLoop loop(snapshot_history_, snapshot_cmdline_, stops_);
    for (;;) {
      ::Sleep(interval_ms_);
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

int32_t TAcThread::Run() {
  DWORD id = 0;
  Handle thread(::CreateThread(nullptr, 0, ThreadMain, this, CREATE_SUSPENDED, &id));
  if (!thread) throw OrvexError("The polling thread could not be started.");
  ::SetThreadPriority(thread.get(), THREAD_PRIORITY_HIGHEST);
  ::ResumeThread(thread.get());

  HANDLE h = thread.get();
  for (;;) {
    const DWORD r = ::MsgWaitForMultipleObjects(1, &h, FALSE, INFINITE, QS_SENDMESSAGE);
    if (r == WAIT_OBJECT_0) break;
    if (r == WAIT_OBJECT_0 + 1) {
      MSG msg;
      ::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_SENDMESSAGE);  // serves sent messages only
      continue;
    }
    ::WaitForSingleObject(h, INFINITE);
    break;
  }
  DWORD code = 0;
  ::GetExitCodeThread(h, &code);
  return static_cast<int32_t>(code);
}

}  // namespace orvessa::win
