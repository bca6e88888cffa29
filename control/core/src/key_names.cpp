/*
 * Turns brace key names into control characters and cuts long command text into messages that each
 * fit one copy-data delivery. replace_key_names scans by character so that braces in trail bytes
 * are left alone, and compares each candidate name with a small table, ignoring case.
 * split_for_delivery packs whole CR-terminated commands into messages of at most kMaxDeliveryBytes
 * and refuses the text when one command is too long.
 */
#include "orvessa/key_names.h"

#include "orvessa/sjis_text.h"

namespace orvessa {
namespace {

struct KeyName {
  std::string_view name;
  char code;
};
constexpr KeyName kKeyNames[] = {{"NUL", '\0'}, {"BS", '\b'}, {"ENTER", '\r'}, {"ESC", '\x1b'}};

std::optional<char> key_code(std::string_view name) {
  for (const auto& k : kKeyNames) {
    if (equals_ignoring_case(name, k.name)) return k.code;
  }
  return std::nullopt;
}

}  // namespace

std::string replace_key_names(std::string_view text) {
  if (text.find('{') == std::string_view::npos) return std::string(text);  // no name to replace
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t len = char_length(text, i);
    if (len == 1 && text[i] == '{') {
      bool replaced = false;
      // Every later "}" in turn; only the first can close a name, but a later one never
      // matches anyway because the text between would then hold a "}".
      for (std::size_t close = find_char(text, '}', i + 1); close != npos; close = find_char(text, '}', close + 1)) {
        // The name is the text between the brace and the candidate close; "{Enter}" gives 13 and i
        // moves past the close. An unknown name such as "{F1}" is copied as it stands, brace
        // included.
        if (auto code = key_code(text.substr(i + 1, close - i - 1))) {
          out.push_back(*code);
          i = close + 1;
          replaced = true;
          break;
        }
      }
      if (replaced) continue;
    }
    out.append(text.substr(i, len));
    i += len;
  }
  return out;
}

std::optional<std::vector<std::string>> split_for_delivery(std::string_view text) {
  std::vector<std::string> pieces;
  // Short text goes out as one message even without a CR.
  if (text.size() <= kMaxDeliveryBytes) {
    pieces.emplace_back(text);
    return pieces;
  }
  std::string current;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t cr = text.find('\r', start);
    // A final run with no CR counts as one command and is packed like the others.
    const std::size_t end = cr == std::string_view::npos ? text.size() : cr + 1;
    const std::string_view command = text.substr(start, end - start);
    if (command.size() > kMaxDeliveryBytes) return std::nullopt;
    // Commands of 200 and 100 bytes give two messages, since together they exceed 255.
    if (current.size() + command.size() > kMaxDeliveryBytes) {
      pieces.push_back(std::move(current));
      current.clear();
    }
    current.append(command);
    start = end;
  }
  if (!current.empty()) pieces.push_back(std::move(current));
  return pieces;
}

}  // namespace orvessa
