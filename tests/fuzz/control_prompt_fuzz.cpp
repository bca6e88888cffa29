// The control's readings of AutoCAD's texts: prompt classification, the poll loop, what a
// history adds, selection counts, the values shown in the set-variable prompt.
#include "fuzz_input.h"
#include "orvessa/command_helpers.h"
#include "orvessa/prompt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto f = fuzz::fields(data, size, 4);
  const std::string_view cmdline = f[0], history = f[1], later_history = f[2], later_cmdline = f[3];

  const int code = orvessa::classify(cmdline, history);
  FUZZ_CHECK(code >= orvessa::kNothing && code <= orvessa::kCommandPrompt);

  for (const auto& stops : {orvessa::kStopsSendCommand, orvessa::kStopsWaitInputs, orvessa::kStopsWaitCommandPrompt}) {
    orvessa::PollLoop loop{std::string(history), std::string(cmdline), stops};
    // Unchanged texts never arm the loop, so they never stop it.
    FUZZ_CHECK(!loop.poll(history, cmdline));
    FUZZ_CHECK(!loop.armed());
    // The poll that arms classifies nothing yet.
    FUZZ_CHECK(!loop.poll(later_history, later_cmdline));
    FUZZ_CHECK(loop.armed() == (later_history != history || later_cmdline != cmdline));
    if (loop.armed()) {
      const auto second = loop.poll(later_history, later_cmdline);
      const int again = orvessa::classify(later_cmdline, later_history);
      FUZZ_CHECK(second.has_value() == stops.contains(again));
    }
  }

  const std::string added = orvessa::new_history_part(history, later_history);
  FUZZ_CHECK(added.size() <= later_history.size());
  (void)orvessa::count_selected(added);
  (void)orvessa::count_selected(history);
  const std::string current = orvessa::current_value_in_prompt(cmdline);
  FUZZ_CHECK(current.size() <= cmdline.size());
  const std::string read_only = orvessa::read_only_value(history);
  FUZZ_CHECK(read_only.size() <= history.size());
  (void)orvessa::read_number(cmdline);
  (void)orvessa::object_snap_keyword(cmdline);
  (void)orvessa::selection_keyword(cmdline);
  return 0;
}
