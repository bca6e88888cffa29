// TOrvex: the command channel (deliver, read, lock, send and wait).
#include <cstring>

#include "ac_thread.h"
#include "orvessa/instances.h"
#include "orvessa/key_names.h"
#include "orvessa/sjis_text.h"
#include "orvex.h"
#include "win_handles.h"
#include "window_text.h"

using namespace orvessa;
using namespace orvessa::win;

namespace {

// Enables AutoCAD's main window again when a send ends, however it ends.
class ReenableOnExit {
 public:
  explicit ReenableOnExit(HWND w) : w_(w) {}
  ReenableOnExit(const ReenableOnExit&) = delete;
  ReenableOnExit& operator=(const ReenableOnExit&) = delete;
  ~ReenableOnExit() {
    if (::IsWindow(w_) && !::IsWindowEnabled(w_)) ::EnableWindow(w_, TRUE);
  }

 private:
  HWND w_;
};

}  // namespace

TOrvex::TOrvex() : poller_(std::make_unique<PollingThread>()) {}
TOrvex::~TOrvex() = default;

LRESULT TOrvex::Deliver(const std::string& text) {
  // The link test in one read: the linked window still exists with a caption beginning
  // "AutoCAD" (a closed window has no caption). The input is attached to the thread the
  // window had when it was linked: a handle names one window while that window lives, so it
  // is still its thread; were that thread gone, the attach fails and nothing is sent.
  if (!main_ || text.empty() || !is_autocad_caption(caption(main_))) return 0;
  const auto pieces = split_for_delivery(replace_key_names(text));
  if (!pieces) {
    throw OrvexError("The command text was not sent: one command in it (up to a carriage return) is longer than " +
                     std::to_string(kMaxDeliveryBytes) + " bytes.");
  }
  AttachedInput input(::GetCurrentThreadId(), main_thread_);
  if (!input.attached()) return 0;
  LRESULT result = 0;
  for (const std::string& piece : *pieces) {
    char buffer[kMaxDeliveryBytes + 1] = {};
    std::memcpy(buffer, piece.data(), piece.size());
    COPYDATASTRUCT data{};
    data.dwData = 1;
    data.cbData = static_cast<DWORD>(piece.size() + 1);
    data.lpData = buffer;
    result = ::SendMessageA(main_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    ::PostMessageA(main_, WM_CHAR, 0, 0x00010001);
  }
  return result;
}

int32_t TOrvex::WaitFor(int stop_mask, const std::string* deliver_first) {
  TAcThread thread(main_, interval, StopSet::from_mask(static_cast<unsigned>(stop_mask)), true, text_);
  if (deliver_first) Deliver(*deliver_first);
  return thread.Run(*poller_);
}

std::string TOrvex::GetCommandLine() { return IsLinked() ? window_text(cmdline_) : std::string(); }
std::string TOrvex::GetHist() { return IsLinked() ? window_text(history_) : std::string(); }

void TOrvex::AcCommand(const std::string& value) { Deliver(value); }

void TOrvex::Ac_Lock(bool value) {
  if (IsLinked()) ::EnableWindow(main_, value ? TRUE : FALSE);
}

int32_t TOrvex::SendAndWait(const std::string& text) {
  ReenableOnExit reenable(main_);
  return WaitFor(static_cast<int>(kStopsSendCommand.mask()), &text);
}

std::string TOrvex::Ac_SendCommand(const std::string& value) {
  if (!IsLinked() || value.empty()) return "";
  const int32_t result = SendAndWait(value);
  if (result == 0 || result == kResultCommandPrompt) return "";
  return std::string(trim(window_text(cmdline_)));
}

bool TOrvex::Ac_Wait(long count) {
  if (!IsLinked()) return false;
  if (count == 0) return WaitFor(static_cast<int>(kStopsWaitCommandPrompt.mask()), nullptr) > 1;
  int32_t result = 0;
  for (long i = 0; i < count; ++i) {
    result = WaitFor(static_cast<int>(kStopsWaitInputs.mask()), nullptr);
    if (result == kResultEscape) break;  // Escape ends the whole wait, not one input of it
  }
  return result > 1;
}
