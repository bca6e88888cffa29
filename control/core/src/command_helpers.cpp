/*
 * Builds the command texts for SETVAR, ID and SELECT and reads results back out of the command
 * line and history texts. The keyword functions normalise user text with prepare_keyword, then
 * pick a fixed keyword from its first few characters. current_value_in_prompt and read_only_value
 * pull a variable's value out of a prompt or a history line. new_history_part isolates the text
 * written since an earlier history read, and count_selected walks that text, summing the counts
 * reported around selection prompts. Numbers are read through read_number, and searches use the
 * character-aware helpers so trail bytes never match.
 */
#include "orvessa/command_helpers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "orvessa/sjis_text.h"

namespace orvessa {
namespace {

// Texts searched for in the application's output; they must match it byte for byte.
constexpr std::string_view kNewValue = "新しい値 <";
constexpr std::string_view kReadOnly = "(読み込み専用)";
constexpr std::string_view kSelectPrompt = "ｵﾌﾞｼﾞｪｸﾄを選択:";
constexpr std::string_view kRemovePrompt = "除外するｵﾌﾞｼﾞｪｸﾄを選択:";
constexpr std::string_view kFound = "認識された数 :";
constexpr std::string_view kDuplicates = "(重複している数 :";
constexpr std::string_view kRemoved = "除外された数 :";
constexpr std::string_view kRemoveWord = "除外する";

// Walks by character so that a trail byte equal to '_' is kept and only single-byte underscores
// are dropped. Example: " end_point " becomes "ENDPOINT".
std::string prepare_keyword(std::string_view text) {
  const std::string upper = to_upper_ascii(trim(text));
  std::string out;
  for (std::size_t i = 0; i < upper.size(); i += char_length(upper, i)) {
    const std::size_t len = char_length(upper, i);
    if (len == 1 && upper[i] == '_') continue;
    out.append(upper, i, len);
  }
  return out;
}

// The single-byte character at character position `n` (0-based), or 0.
char nth_char(std::string_view s, int n) {
  std::size_t i = 0;
  for (int k = 0; i < s.size(); ++k) {
    const std::size_t len = char_length(s, i);
    // A double-byte character at position n gives 0, which no keyword case matches.
    if (k == n) return len == 1 ? s[i] : '\0';
    i += len;
  }
  return '\0';
}

// The whole text when the mark is absent.
std::string_view before(std::string_view s, std::string_view mark) {
  const std::size_t at = find_text(s, mark);
  return at == npos ? s : s.substr(0, at);
}

// The text after `mark` up to `end_mark` (or the end); "" without `mark`.
std::string_view between(std::string_view s, std::string_view mark, std::string_view end_mark) {
  const std::size_t at = find_text(s, mark);
  if (at == npos) return {};
  s.remove_prefix(at + mark.size());
  return before(s, end_mark);
}

// At most eight hex digits, so every value fits in 32 bits; values above 7FFFFFFF come out
// negative through the cast, e.g. "FFFFFFFF" gives -1.
bool parse_hex(std::string_view digits, int32_t& out) {
  if (digits.empty() || digits.size() > 8) return false;
  uint32_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (ec != std::errc() || end != digits.data() + digits.size()) return false;
  out = static_cast<int32_t>(value);
  return true;
}

// from_chars does not take a leading '+', so one is stripped here and a second is refused: "+12.5"
// parses, "++3" does not.
bool parse_decimal(std::string_view text, double& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  // Plain decimal notation only (digits, one point, exponent); no "inf"/"nan" or hex floats.
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
  }
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// A '{' means the text holds key names, and it is passed on untouched. Otherwise the first letter
// chooses and a later letter separates words that share it: "intersection" has 'T' at index 2 and
// gives "_int", while "insert" gives "_ins". Text starting with '@' is returned in prepared form;
// any other text gives nullopt, so no keyword is sent.
std::optional<std::string> object_snap_keyword(std::string_view text) {
  if (find_char(text, '{') != npos) return std::string(text);
  const std::string k = prepare_keyword(text);
  switch (nth_char(k, 0)) {
    case 'A': return "_appint";
    case 'C': return "_cen";
    case 'E': return "_endp";
    case 'F': return "_from";
    case 'I': return nth_char(k, 2) == 'T' ? "_int" : "_ins";
    case 'M': return "_mid";
    case 'N':
      // 'A' or 'D' at index 2 chooses "_nea" or "_nod"; any other N word gives "_non".
      if (nth_char(k, 2) == 'A') return "_nea";
      if (nth_char(k, 2) == 'D') return "_nod";
      return "_non";
    case 'P': return "_per";
    case 'Q': return nth_char(k, 1) == 'U' ? "_quick" : "_qua";
    case 'T': return nth_char(k, 1) == 'R' ? "_tracking" : "_tan";
    case '@': return k;
    default: return std::nullopt;
  }
}

// Same normalisation; the second letter splits the A, C and W words, e.g. "cp" gives "CPolygon"
// and "c" alone gives "Crossing".
std::optional<std::string> selection_keyword(std::string_view text) {
  if (find_char(text, '{') != npos) return std::string(text);
  const std::string k = prepare_keyword(text);
  switch (nth_char(k, 0)) {
    case 'A':
      if (nth_char(k, 1) == 'L') return "ALL";
      if (nth_char(k, 1) == 'U') return "AUto";
      return "Add";
    case 'B': return "BOX";
    case 'C': return nth_char(k, 1) == 'P' ? "CPolygon" : "Crossing";
    case 'F': return "Fence";
    case 'L': return "Last";
    case 'M': return "Multiple";
    case 'P': return "Previous";
    case 'R': return "Remove";
    case 'S': return "SIngle";
    case 'U': return "Undo";
    case 'W': return nth_char(k, 1) == 'P' ? "WPolygon" : "Window";
    default: return std::nullopt;
  }
}

std::string set_variable_command(std::string_view name) { return "'_Setvar\r" + std::string(name) + "\r"; }

std::string pick_point_command(std::string_view snap_text) {
  std::string text = "'_Id\r";
  // Unrecognised snap text adds nothing, and only the ID command itself is sent.
  if (auto k = object_snap_keyword(snap_text)) text += *k + "\r";
  return text;
}

std::string select_command(std::string_view keyword_text) {
  std::string text = "\x1b_Select\r";
  if (auto k = selection_keyword(keyword_text)) text += *k + "\r";
  return text;
}

// Example: "...新しい値 < 1 >" gives "1"; a line without the marker gives "".
std::string current_value_in_prompt(std::string_view cmdline) {
  return std::string(trim(between(cmdline, kNewValue, ">")));
}

// Only a history that ends, after trimming, with the read-only marker counts; the value is the
// trimmed text after the last single-byte '=', or the whole rest without one. Example: "NAME = 12
// (読み込み専用)" gives "12".
std::string read_only_value(std::string_view history) {
  std::string_view h = trim(history);
  if (h.size() < kReadOnly.size() || h.substr(h.size() - kReadOnly.size()) != kReadOnly) return "";
  h.remove_suffix(kReadOnly.size());
  const std::size_t eq = find_last_char(h, "=");
  return std::string(trim(eq == npos ? h : h.substr(eq + 1)));
}

std::string new_history_part(std::string_view old_history, std::string_view new_history) {
  // Look for the second half of the old history (1-based from h = L div 2) in the new one.
  const std::size_t h = old_history.size() / 2;
  const std::string_view tail = old_history.substr(h == 0 ? 0 : h - 1);
  // An empty old history, or a tail that no longer appears, returns the whole new history.
  const std::size_t found = tail.empty() ? npos : new_history.find(tail);
  if (found == npos) return std::string(new_history);
  // Example: old "abcdef" gives h 3 and tail "cdef"; in new "abcdefXY" it is found at 2, so drop
  // is 6 and "XY" is returned.
  const std::size_t drop = h + found + 1;  // h + p, with p 1-based
  return drop >= new_history.size() ? std::string() : std::string(new_history.substr(drop));
}

// Each round splits off the text before the next select prompt. If that prompt comes before any
// remove prompt, the number before the duplicates note is added and the duplicate count
// subtracted; otherwise the number between the removed label and the remove word is subtracted.
// The scan then jumps past the next found label, and the rest is added when no select prompt
// remains in it.
int32_t count_selected(std::string_view part) {
  int64_t sum = 0;
  std::string_view t = part;
  while (!t.empty()) {
    const std::size_t a = find_text(t, kSelectPrompt);
    const std::size_t r = find_text(t, kRemovePrompt);
    const bool adding = a != npos && (r == npos || a < r);
    std::string_view piece = t;
    if (a == npos) {
      t = {};
    } else {
      piece = t.substr(0, a);
      t = t.substr(a + kSelectPrompt.size());
    }
    if (adding) {
      sum += read_number(before(piece, kDuplicates));
      // Without a duplicates note nothing is subtracted, since read_number of an empty view is 0.
      sum -= read_number(find_text(piece, kDuplicates) == npos ? std::string_view() : between(piece, kDuplicates, ")"));
    } else {
      sum -= read_number(between(piece, kRemoved, kRemoveWord));
    }
    const std::size_t found = find_text(t, kFound);
    t = found == npos ? std::string_view() : t.substr(found + kFound.size());
    // read_number gives 0 unless the whole remaining text, trimmed, is a number.
    if (find_text(t, kSelectPrompt) == npos) sum += read_number(t);
  }
  // The 64-bit sum is clamped to the int32 range instead of wrapping.
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

// Examples: " 12.9 " gives 12, "-3.7" gives -3, "$1F" gives 31, "abc" gives 0 and "3e9" clamps to
// the int32 maximum.
int32_t read_number(std::string_view text) {
  text = trim(text);
  if (!text.empty() && text.front() == '$') {
    int32_t value = 0;
    return parse_hex(text.substr(1), value) ? value : 0;
  }
  double value = 0;
  if (!parse_decimal(text, value) || std::isnan(value)) return 0;
  value = std::trunc(value);
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace orvessa
