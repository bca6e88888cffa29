// Command text as it goes to AutoCAD's command line: key names and the size of one
// copy-data message.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvessa {

// One copy-data message carries at most this many text bytes (plus the closing zero).
inline constexpr std::size_t kMaxDeliveryBytes = 255;

// {NUL}, {BS}, {ENTER} and {ESC}, in any case, become the characters 0, 8, 13 and 27.
// Other brace groups stay as they are; braces inside double-byte characters are not braces.
std::string replace_key_names(std::string_view text);

// Splits a text (key names already replaced) into the messages that deliver it. A text of
// up to 255 bytes is one message. A longer one is cut only after a carriage return, so
// that every message ends with complete commands, and packed into messages of at most 255
// bytes. When a single command (the run of bytes up to and including its CR) is itself
// longer than 255 bytes the text cannot be delivered without cutting a command in two:
// the result is empty (nothing at all is to be sent).
std::optional<std::vector<std::string>> split_for_delivery(std::string_view text);

// Whether a text (key names not yet replaced) can be delivered: a helper that sends several
// texts checks them all before the first goes out, so a refusal leaves nothing half-typed.
inline bool deliverable(std::string_view text) { return split_for_delivery(replace_key_names(text)).has_value(); }

}  // namespace orvessa
