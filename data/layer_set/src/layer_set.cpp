/*
 * Parses and checks the layer table, serves the embedded table, script and menu source, and reads
 * menu sources and their macros. Every split here walks CP932 bytes, stepping over the trail byte
 * after a lead byte, so a trail byte equal to a separator never splits a character. layers()
 * parses the embedded table once, on first use, and keeps it. The by_* lookups search that copy
 * linearly and return pointers into it.
 */
#include "layer_set/layer_set.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace layer_set {
namespace detail {
extern const std::string_view table;
extern const std::string_view plus_script;
extern const std::string_view menu_source;
}  // namespace detail

namespace {

// A byte in 0x81..0x9F or 0xE0..0xFC starts a two-byte character; callers then skip the next byte,
// whatever it is.
bool lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Splits at `sep`, never inside a double-byte character (a trail byte may equal "|" or "\").
std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (lead_byte(static_cast<unsigned char>(text[i]))) {
      ++i;
    } else if (text[i] == sep) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  // The text after the last separator is always added, so "a|b|" yields "a", "b" and an empty
  // part, and an empty text yields one empty part.
  parts.push_back(text.substr(start));
  return parts;
}

// A path with no "|" is returned whole.
std::string_view last_item(std::string_view path) { return split(path, '|').back(); }

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines = split(text, '\n');
  for (auto& l : lines)
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
  // Only the one trailing empty line left by a final newline is dropped; blank lines inside the
  // text stay, and parse skips them.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::optional<int> color_of(std::string_view cell) {
  int value = 0;
  auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // The whole cell must be a number in 1..255, so "12a", "" and "0" all fail.
  if (ec != std::errc() || end != cell.data() + cell.size() || value < 1 || value > 255) return std::nullopt;
  return value;
}

// Only upper-case letters are accepted, so "hidden" is refused.
bool linetype_name(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '$';
  });
}

// The reason a row is bad, or empty.
std::string check_row(const std::vector<std::string_view>& cells, const std::vector<Layer>& before) {
  // The cells are checked in order, and the first problem found is returned.
  if (cells.size() != 5) return "expected 5 tab-separated cells, found " + std::to_string(cells.size());
  const auto path = split(cells[0], '|');
  // The path needs at least three non-empty levels: "a|b|c" passes, while "a|b" and "a||b|c" fail.
  if (path.size() < 3 || std::any_of(path.begin(), path.end(), [](auto p) { return p.empty(); }))
    return "menu path must be \"menu|submenu|item\"";
  if (!valid_layer_name(cells[1])) return "invalid layer name \"" + std::string(cells[1]) + "\"";
  if (!color_of(cells[2])) return "colour must be 1..255";
  if (!linetype_name(cells[3])) return "invalid linetype \"" + std::string(cells[3]) + "\"";
  if (!weight_from_name(cells[4])) return "weight must be heavy, medium or thin";
  // Duplicates are checked only against earlier rows, so the later of two matching rows is the one
  // reported. The path, the layer name and the last item must each be unique.
  for (const Layer& l : before) {
    if (l.path == cells[0]) return "menu path listed twice";
    if (l.name == cells[1]) return "layer listed twice";
    if (last_item(l.path) == path.back()) return "menu item \"" + std::string(path.back()) + "\" listed twice";
  }
  return {};
}

template <class Pred>
const Layer* find(Pred pred) {
  const auto& all = layers();
  auto it = std::find_if(all.begin(), all.end(), pred);
  return it == all.end() ? nullptr : &*it;
}

}  // namespace

Table parse(std::string_view tsv) {
  Table t;
  const auto lines = lines_of(tsv);
  // The header must match exactly once the CR is removed; a missing or different header gives an
  // error and no layers.
  if (lines.empty() || lines[0] != "menu_path\tlayer\tcolor\tlinetype\tweight") {
    t.error = "line 1: header must be menu_path, layer, color, linetype, weight";
    return t;
  }
  for (std::size_t n = 1; n < lines.size(); ++n) {
    if (lines[n].empty()) continue;
    const auto cells = split(lines[n], '\t');
    if (std::string why = check_row(cells, t.layers); !why.empty()) {
      t.error = "line " + std::to_string(n + 1) + ": " + why;
      t.layers.clear();
      return t;
    }
    // check_row has already accepted the colour and weight, so both optionals hold a value here.
    t.layers.push_back(Layer{std::string(cells[0]), std::string(cells[1]), *color_of(cells[2]),
                             std::string(cells[3]), *weight_from_name(cells[4])});
  }
  return t;
}

const std::vector<Layer>& layers() {
  // As a function-local static, this is parsed once, on the first call; a parse error would leave
  // it empty.
  static const std::vector<Layer> shipped = parse(detail::table).layers;
  return shipped;
}

std::string_view table_source() { return detail::table; }

const Layer* by_path(std::string_view menu_path) {
  return find([&](const Layer& l) { return l.path == menu_path; });
}
const Layer* by_name(std::string_view layer_name) {
  return find([&](const Layer& l) { return l.name == layer_name; });
}
const Layer* by_item(std::string_view item) {
  return find([&](const Layer& l) { return last_item(l.path) == item; });
}

std::string_view weight_name(Weight w) {
  switch (w) {
    case Weight::heavy: return "heavy";
    case Weight::medium: return "medium";
    case Weight::thin: return "thin";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

std::optional<Weight> weight_from_name(std::string_view name) {
  for (Weight w : {Weight::heavy, Weight::medium, Weight::thin})
    if (weight_name(w) == name) return w;
  return std::nullopt;
}

bool valid_layer_name(std::string_view name) {
  // The length is counted in bytes, so a name of double-byte characters holds at most 15 of them.
  if (name.empty() || name.size() > 31) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (lead_byte(c)) {
      if (++i == name.size()) return false;  // a lead byte without its trail
      continue;
    }
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '$' ||
                       c == '-' || c == '_';
    if (!plain) return false;
  }
  return true;
}

std::string_view plus_script() { return detail::plus_script; }
std::string_view menu_source() { return detail::menu_source; }

std::vector<MenuItem> parse_menu(std::string_view source) {
  std::vector<MenuItem> items;
  std::vector<std::string> open;  // the pull-down's title, then the open submenus
  bool in_pop = false;
  for (std::string_view line : lines_of(source)) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) continue;
    line.remove_prefix(first);
    if (line.starts_with("//")) continue;
    // Any "***" line starts a new section, and each section starts with no open submenus; only
    // ***POP sections are read.
    if (line.starts_with("***")) {
      in_pop = line.starts_with("***POP");
      open.clear();
      continue;
    }
    // Inside a pull-down, lines starting "**" are skipped.
    if (!in_pop || line.starts_with("**")) continue;
    // [tag] [label]macro: the label is the first bracketed text.
    const auto opening = line.find('[');
    if (opening == std::string_view::npos) continue;
    std::string_view rest = line.substr(opening + 1);
    std::size_t closing = std::string_view::npos;
    // The closing bracket search steps over trail bytes, so a trail byte equal to "]" does not end
    // the label.
    for (std::size_t i = 0; i < rest.size(); ++i) {
      if (lead_byte(static_cast<unsigned char>(rest[i]))) {
        ++i;
      } else if (rest[i] == ']') {
        closing = i;
        break;
      }
    }
    if (closing == std::string_view::npos) continue;
    std::string_view label = rest.substr(0, closing);
    const std::string_view macro = rest.substr(closing + 1);
    if (open.empty()) {  // the first item names the pull-down itself
      open.emplace_back(label);
      continue;
    }
    if (label.starts_with("->")) {
      open.emplace_back(label.substr(2));
      continue;
    }
    // "<-" prefixes close submenus after this item: "<-<-Last" adds Last under the current
    // submenu, then closes two levels.
    std::size_t closes = 0;
    while (label.starts_with("<-")) {
      label.remove_prefix(2);
      ++closes;
    }
    const bool greyed = label.starts_with("~");
    if (greyed) label.remove_prefix(1);
    // A separator ("--") gives no item, but its "<-" marks still close submenus.
    if (!label.starts_with("--")) {
      std::string path;
      for (const auto& o : open) path += o + "|";
      items.push_back(MenuItem{path + std::string(label), std::string(macro), greyed});
    }
    // The pull-down title is never popped, so extra "<-" marks cannot empty the path.
    for (; closes > 0 && open.size() > 1; --closes) open.pop_back();
  }
  return items;
}

std::string macro_keys(std::string_view macro) {
  std::string keys;
  for (std::size_t i = 0; i < macro.size(); ++i) {
    const char c = macro[i];
    // A lead byte and its trail are copied as a pair, so a trail byte equal to "^" or ";" is not
    // translated; a lead byte at the very end is copied alone.
    if (lead_byte(static_cast<unsigned char>(c)) && i + 1 < macro.size()) {
      keys += macro.substr(i, 2);
      ++i;
    } else if (c == '^' && i + 1 < macro.size() && (macro[i + 1] == 'C' || macro[i + 1] == 'c')) {
      keys += '\x1b';
      ++i;
    } else if (c == ';') {
      keys += '\r';
    } else {
      keys += c;
    }
  }
  return keys;
}

}  // namespace layer_set
