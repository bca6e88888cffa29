// Recognising what AutoCAD is doing from its command line and history, and the poll loop
// of a wait, as pure logic: the polling thread feeds it the texts it reads.
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace orvessa {

// Codes of one poll.
enum PollCode : int {
  kNothing = 0,
  kCancelled = 1,
  kRejected = 2,
  kWherePrompt = 3,
  kTransparent = 4,
  kContinuePrompt = 5,
  kInputPrompt = 6,
  kCommandPrompt = 7,
};

// What a wait returns for a code it stopped on (6 and 7 become 8 and 9).
int32_t wait_result(int code);
inline constexpr int32_t kResultCommandPrompt = 9;
inline constexpr int32_t kResultEscape = 0;

extern const char* const kCommandPromptText;  // "ｺﾏﾝﾄﾞ:"

// Classifies one reading. `cmdline` and `history` are the raw window texts.
int classify(std::string_view cmdline, std::string_view history);

class StopSet {
 public:
  StopSet(std::initializer_list<int> codes);
  static StopSet from_mask(unsigned mask);  // bit n set: code n stops
  unsigned mask() const { return static_cast<unsigned>(bits_.to_ulong()); }
  bool contains(int code) const { return code >= 0 && code < 8 && bits_.test(static_cast<std::size_t>(code)); }

 private:
  std::bitset<8> bits_;
};

inline const StopSet kStopsSendCommand{kCancelled, kTransparent, kContinuePrompt, kInputPrompt, kCommandPrompt};
inline const StopSet kStopsWaitInputs{kCancelled, kContinuePrompt, kInputPrompt, kCommandPrompt};
inline const StopSet kStopsWaitCommandPrompt{kCancelled, kCommandPrompt};

// The loop of a wait: the first reading that differs from the snapshot arms it, the polls
// after that classify, and the first code in the stop set ends it.
class PollLoop {
 public:
  PollLoop(std::string snapshot_history, std::string snapshot_cmdline, StopSet stops);
  // One poll with fresh texts; the wait's return value once it stops.
  std::optional<int32_t> poll(std::string_view history, std::string_view cmdline);
  bool armed() const { return changed_; }

 private:
  std::string snapshot_history_, snapshot_cmdline_;
  StopSet stops_;
  bool changed_ = false;
};

}  // namespace orvessa
