/*
 * Classifies what the host's command line and history text show, and turns the class into a stop
 * result for a waiting loop. classify runs a fixed-order series of Shift_JIS-aware text checks and
 * returns one code. PollLoop first waits for either text to differ from the snapshot it was built
 * with, then classifies on each later poll, and returns wait_result of the code only when its
 * StopSet holds that code.
 */
#include "orvessa/prompt.h"

#include "orvessa/sjis_text.h"

namespace orvessa {

const char* const kCommandPromptText = "ｺﾏﾝﾄﾞ:";

namespace {

constexpr std::string_view kPointAgain = "点を指定 または ｵﾌﾟｼｮﾝのｷｰﾜｰﾄﾞを入力してください.";
constexpr std::string_view kResumed = "ｺﾏﾝﾄﾞ再開.";
constexpr std::string_view kInvalid = "無効です.";
constexpr std::string_view kWhereEndings[] = {"どこの", "どこに", "NON"};
constexpr std::string_view kContinueEndings[] = {"続行するには RETURN を押してください:",
                                                 "続行するには[Enter]を押してください:"};

// Returns history with every occurrence of kCommandPromptText cut out, matched only at character
// starts; for A, P, B, P, with P the prompt, the result is AB.
std::string without_command_prompts(std::string_view history) {
  const std::string_view prompt = kCommandPromptText;
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = find_text(history, prompt); at != npos; at = find_text(history, prompt, from)) {
    out.append(history.substr(from, at - from));
    from = at + prompt.size();
  }
  out.append(history.substr(from));
  return out;
}

bool ends_with_any(std::string_view text, std::initializer_list<std::string_view> patterns) {
  for (auto p : patterns) {
    if (ends_with_prompt(text, p)) return true;
  }
  return false;
}

}  // namespace

// Codes other than kInputPrompt and kCommandPrompt are returned unchanged.
int32_t wait_result(int code) {
  if (code == kInputPrompt) return 8;
  if (code == kCommandPrompt) return 9;
  return code;
}

// The order of checks decides ties: a history ending in kPointAgain wins over everything, and an
// exact command prompt is caught before the ':' test below.
int classify(std::string_view raw_cmdline, std::string_view history) {
  const std::string_view cmdline = trim(raw_cmdline);
  const std::string_view command_prompt = kCommandPromptText;
  if (ends_with_prompt(history, kPointAgain)) return kRejected;
  if (starts_with(cmdline, ">>")) return kTransparent;
  const std::string rest = without_command_prompts(history);
  const std::string_view trimmed_rest = trim(rest);
  // An empty remainder does not end with "*" (the pattern check needs one byte).
  if (ends_with_prompt(trimmed_rest, "*") && cmdline == command_prompt) return kCancelled;
  if (cmdline == command_prompt) return kCommandPrompt;
  // Because this test precedes the ending lists, a cmdline ending in ':', as both kContinueEndings
  // texts do, yields kInputPrompt unless the history ends with kResumed or kInvalid. Only the last
  // byte is tested, and Shift_JIS trail bytes start at 0x40, so they never equal ':', '>' or '?'.
  if (!ends_with_any(history, {kResumed, kInvalid}) && !cmdline.empty()) {
    const char last = cmdline.back();
    if (last == ':' || last == '>' || last == '?') return kInputPrompt;
  }
  if (ends_with_any(cmdline, {kWhereEndings[0], kWhereEndings[1], kWhereEndings[2]})) return kWherePrompt;
  if (ends_with_any(cmdline, {kContinueEndings[0], kContinueEndings[1]})) return kContinuePrompt;
  return kNothing;
}

StopSet::StopSet(std::initializer_list<int> codes) {
  for (int c : codes) {
    // Codes outside 0 to 7 are dropped.
    if (c >= 0 && c < 8) bits_.set(static_cast<std::size_t>(c));
  }
}

StopSet StopSet::from_mask(unsigned mask) {
  StopSet s{};
  // Only the low eight bits count, and bit n stands for code n; mask 0x105 keeps codes 0 and 2.
  s.bits_ = std::bitset<8>(mask & 0xFFu);
  return s;
}

PollLoop::PollLoop(std::string snapshot_history, std::string snapshot_cmdline, StopSet stops)
    : snapshot_history_(std::move(snapshot_history)), snapshot_cmdline_(std::move(snapshot_cmdline)), stops_(stops) {}

std::optional<int32_t> PollLoop::poll(std::string_view history, std::string_view cmdline) {
  int code = kNothing;
  // The poll that first sees a change still checks kNothing, so classification starts on the next
  // poll; changed_ never resets.
  if (!changed_) {
    changed_ = history != snapshot_history_ || cmdline != snapshot_cmdline_;
  } else {
    code = classify(cmdline, history);
  }
  if (stops_.contains(code)) return wait_result(code);
  return std::nullopt;
}

}  // namespace orvessa
