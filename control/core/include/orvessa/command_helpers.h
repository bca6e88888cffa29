// Command texts and reply parsing of the helpers: system variables, point picking and
// object selection.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvessa {

// Keyword texts: trimmed, upper-cased, underscores removed, then the first character (and
// where needed the second or third) chooses. A text holding "{" is passed on unchanged.
std::optional<std::string> object_snap_keyword(std::string_view text);
std::optional<std::string> selection_keyword(std::string_view text);

std::string set_variable_command(std::string_view name);        // "'_Setvar\r" name "\r"
std::string pick_point_command(std::string_view snap_text);     // "'_Id\r" [keyword "\r"]
std::string select_command(std::string_view keyword_text);      // ESC "_Select\r" [keyword "\r"]

// The current value shown by the set-variable prompt: after the first "新しい値 <", up to
// the next ">" (or the end), trimmed; "" when the prompt is not there.
std::string current_value_in_prompt(std::string_view cmdline);
// A read-only variable's value from the history ("NAME = value (読み込み専用)"), or "".
std::string read_only_value(std::string_view history);

// The part of the new history written since the old one was read.
std::string new_history_part(std::string_view old_history, std::string_view new_history);
// Objects selected according to a history part (adds, duplicates and removals).
int32_t count_selected(std::string_view history_part);

// "$hex" as hexadecimal, otherwise a decimal number truncated toward zero; 0 when the text
// is not a number. Values beyond 32 bits are clamped.
int32_t read_number(std::string_view text);

}  // namespace orvessa
