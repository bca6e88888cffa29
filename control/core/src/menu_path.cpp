/*
 * Splits a menu path into segments and finds, among a menu's item texts, the item a segment names.
 * A segment holding '&' keeps only the text after its last '&' and matches an item's accelerator
 * or shortcut, ignoring ASCII case. Any other segment must equal the item's label byte for byte.
 * parse_menu_item splits an item text into label, accelerator and shortcut, recognising both the
 * "(&X)" form and a bare "&X".
 */
#include "orvessa/menu_path.h"

#include "orvessa/sjis_text.h"

namespace orvessa {
namespace {

// Everything up to and including the last single-byte '&' is dropped: "File&F" gives text "F" with
// accelerator set.
MenuSegment make_segment(std::string_view raw) {
  MenuSegment seg;
  const std::size_t amp = find_last_char(raw, "&");
  seg.accelerator = amp != npos;
  seg.text = std::string(seg.accelerator ? raw.substr(amp + 1) : raw);
  return seg;
}

}  // namespace

std::optional<std::vector<MenuSegment>> split_menu_path(std::string_view path) {
  if (path.empty()) return std::nullopt;
  std::vector<std::string_view> raw;
  std::size_t start = 0;
  for (std::size_t bar = find_char(path, '|'); bar != npos; bar = find_char(path, '|', start)) {
    raw.push_back(path.substr(start, bar - start));
    start = bar + 1;
  }
  raw.push_back(path.substr(start));
  std::vector<MenuSegment> segments;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const bool last = i + 1 == raw.size();
    // Example: "A||B|" has raw segments "A", "", "B" and "": the inner empty one is skipped and
    // the empty last one gives nullopt, as does a last segment of only "&".
    if (raw[i].empty() && !last) continue;
    MenuSegment seg = make_segment(raw[i]);
    if (last && seg.text.empty()) return std::nullopt;
    segments.push_back(std::move(seg));
  }
  return segments;
}

MenuItemText parse_menu_item(std::string_view text) {
  MenuItemText item;
  std::string_view label = text;
  // The first control character, such as a tab, ends the label, and everything after it is the
  // shortcut.
  for (std::size_t i = 0; i < text.size(); i += char_length(text, i)) {
    if (char_length(text, i) == 1 && static_cast<unsigned char>(text[i]) < 32) {
      label = text.substr(0, i);
      item.shortcut = std::string(text.substr(i + 1));
      break;
    }
  }

  // The "(&X)" form is tried before a bare '&'. When two characters follow "(&" but the second is
  // not ')', the whole label is kept and no accelerator is set. Example: "保存(&S)" gives label "保存"
  // and accelerator "S"; when the form starts the label, the label is the text after ')'.
  const std::size_t paren = find_text(label, "(&");
  if (paren != npos) {
    const std::size_t first = paren + 2;
    if (first < label.size()) {
      const std::size_t second = first + char_length(label, first);
      if (second < label.size()) {  // at least two more characters
        const std::size_t after_second = second + char_length(label, second);
        if (label.substr(second, after_second - second) == ")") {
          item.accelerator = std::string(label.substr(first, second - first));
          item.label = std::string(paren == 0 ? label.substr(after_second) : label.substr(0, paren));
        } else {
          item.label = std::string(label);
        }
        return item;
      }
    }
  }

  // A bare '&' takes the one character after it as the accelerator; the label is the text before
  // the '&', or the text after that character when the '&' comes first.
  const std::size_t amp = find_char(label, '&');
  if (amp != npos && amp + 1 < label.size()) {
    const std::size_t next = amp + 1;
    const std::size_t after = next + char_length(label, next);
    item.accelerator = std::string(label.substr(next, after - next));
    item.label = std::string(amp == 0 ? label.substr(after) : label.substr(0, amp));
    return item;
  }
  item.label = std::string(label);
  return item;
}

// Separators and unusable items are skipped, and the first match wins.
std::optional<std::size_t> find_menu_item(const std::vector<MenuItem>& items, const MenuSegment& segment) {
  for (std::size_t pos = 0; pos < items.size(); ++pos) {
    const MenuItem& item = items[pos];
    if (item.text.empty() || !item.usable) continue;
    const MenuItemText parsed = parse_menu_item(item.text);
    const bool match = segment.accelerator
                           ? (!parsed.accelerator.empty() && equals_ignoring_case(segment.text, parsed.accelerator)) ||
                                 (!parsed.shortcut.empty() && equals_ignoring_case(segment.text, parsed.shortcut))
                           : segment.text == parsed.label;
    if (match) return pos;
  }
  return std::nullopt;
}

}  // namespace orvessa
