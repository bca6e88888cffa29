// TOrvex helpers: system variables, picking a point, counting a selection.
#include "orvessa/command_helpers.h"

#include "orvessa/key_names.h"

#include "orvessa/prompt.h"
#include "orvex.h"

using namespace orvessa;

std::string TOrvex::Ac_SetVar(const std::string& name, const std::string& value) {
  if (!IsLinked()) return "";
  // Both texts are checked first: a value refused after the name went out would leave
  // AutoCAD at SETVAR's new-value prompt.
  if (!deliverable(set_variable_command(name)) || !deliverable(value + "\r")) {
    throw OrvexError("The system variable was not set: its name or value is longer than " +
                     std::to_string(kMaxDeliveryBytes) + " bytes. Nothing was sent.");
  }
  const std::string current = current_value_in_prompt(Ac_SendCommand(set_variable_command(name)));
  if (!current.empty()) {
    Deliver(value + "\r");  // an empty value presses Enter and keeps the variable
    return current;
  }
  // The command ended at once: a read-only variable shows its value in the history.
  return read_only_value(GetHist());
}

std::string TOrvex::AcCmd_Id(const std::string& keyword) {
  if (!IsLinked()) return "";
  Deliver(pick_point_command(keyword));
  if (WaitFor(static_cast<int>(kStopsWaitCommandPrompt.mask()), nullptr) != kResultCommandPrompt) return "";
  return Ac_SetVar("LASTPOINT", "");
}

long TOrvex::AcCmd_Select(const std::string& keyword) {
  if (!IsLinked()) return -1;
  const std::string old_history = GetHist();
  // Escape during the first wait ends the selection too (one press is enough).
  if (SendAndWait(select_command(keyword)) == kResultEscape) return -1;
  if (WaitFor(static_cast<int>(kStopsWaitCommandPrompt.mask()), nullptr) != kResultCommandPrompt) return -1;
  return count_selected(new_history_part(old_history, GetHist()));
}
