/*
 * Turns one element's words, or a batch of them, into ElementRequests. parse_element reads the
 * options through one shared parser, takes the first other word as the dialog and every later one
 * as a BOX=VALUE field. A batch is either lines of such words, split and converted to CP932 word
 * by word, or a JSON array of such lines or of objects. BatchReader picks the form from the first
 * non-blank character, reads a JSON array whole but lines one per next(), and stops at its first
 * error.
 */
#include "request/element_arguments.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <mutex>
#include <set>

#include "request/command_line.h"
#include "request/json_reader.h"
#include "writers/number_format.h"
#include "shell/field_read.h"
#include "i18n/translation.h"

namespace zumora::exporter {
namespace {

using i18n::_;
using i18n::format;

std::string quoted(std::string_view s) { return "\"" + shown_in_message(s) + "\""; }

// Coordinates and angles a CAD can hold and a script can write in 15 significant digits.
bool within_cad_range(double v) { return std::fabs(v) < 1e15; }
constexpr const char* out_of_cad_range = "must lie within -1e15 and 1e15";

// Splits "KEY=VALUE" at its first "=" (never inside a double-byte character: "=" is below
// every trail byte).
std::optional<std::pair<std::string, std::string>> key_value(std::string_view w) {
  const auto eq = w.find('=');
  // A key needs at least one byte ("=5" is refused), but an empty value ("W=") is kept.
  if (eq == std::string_view::npos || eq == 0) return std::nullopt;
  return std::pair{std::string(w.substr(0, eq)), std::string(w.substr(eq + 1))};
}

bool is_option(std::string_view w, std::string_view name) {
  // Matches "--output" and "--output=x" but not "--outputs".
  return w == name || (w.starts_with(name) && w.size() > name.size() && w[name.size()] == '=');
}

}  // namespace

// Only spaces are trimmed, not tabs. One '+' is dropped because from_chars refuses it. The whole
// rest must be read and the value must be finite: " +12.5 " gives 12.5, while "12mm", "", "+",
// "inf" and "1e999" give none.
std::optional<double> parse_number(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<cadline::Point> parse_point(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  // Split at the first comma, so "1,2,3" fails on "2,3". Spaces around each number are allowed:
  // "10, 20".
  const auto x = parse_number(text.substr(0, comma));
  const auto y = parse_number(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return cadline::Point{*x, *y};
}

std::optional<MarkSide> parse_mark_side(std::string_view text) {
  if (text == "in") return MarkSide::in;
  if (text == "out") return MarkSide::out;
  return std::nullopt;
}

std::optional<Flow> parse_flow(std::string_view text) {
  if (text == "lt98" || text == "LT98" || text == "98") return Flow::lt98;
  if (text == "lt2000" || text == "LT2000" || text == "2000") return Flow::lt2000;
  return std::nullopt;
}

ParsedElement parse_element(const std::vector<std::string>& words) {
  ParsedElement out;
  ElementRequest& r = out.request;
  // Set up once: a batch parses one line for each element.
  static std::mutex lock;
  // Static and shared by every call; the lock serializes parse, which changes the parser's state.
  // --option may repeat, --wall takes three words, and each other option takes one word once.
  static CommandLineParser parser({{"--option", "--option needs a value", true},
                                   {"--at", "--at needs a value"},
                                   {"--angle", "--angle needs a value"},
                                   {"--button", "--button needs a value"},
                                   {"--view", "--view needs a value: plan100, plan50 or elevation"},
                                   {"--mark", "--mark needs a value: the fitting's mark, e.g. AW1"},
                                   {"--mark-side", "--mark-side needs a value: in or out"},
                                   {"--room", "--room needs a value: the room's name"},
                                   {"--wall", "--wall needs three points: P1 P2 P3, each X,Y", false, 3}});
  // The lock is held only while parsing; the result is a copy that the parser no longer touches.
  const CommandLine line = [&] {
    const std::scoped_lock hold(lock);
    return parser.parse(words);
  }();
  // Either CLI11's message or the rule's missing_value, when the option ended the line.
  if (!line.error.empty()) return {{}, line.error};
  for (const auto& v : line.values("--option")) {
    const auto kv = key_value(v);
    if (!kv) return {{}, format(_("--option wants GROUP=INDEX, not %s"), {quoted(v)})};
    r.options.push_back({kv->first, kv->second});
  }
  // value gives the last value given, and a non-repeatable option given twice has already been
  // refused.
  if (const auto v = line.value("--at")) {
    const auto p = parse_point(*v);
    if (!p) return {{}, format(_("--at wants X,Y (two numbers), not %s"), {quoted(*v)})};
    if (!within_cad_range(p->x) || !within_cad_range(p->y)) return {{}, _("--at: coordinates must lie within -1e15 and 1e15")};
    r.at = *p;
  }
  if (const auto v = line.value("--angle")) {
    r.angle = parse_number(*v);
    if (!r.angle) return {{}, format(_("--angle wants a number of degrees, not %s"), {quoted(*v)})};
    if (!within_cad_range(*r.angle)) return {{}, _("--angle: the angle must lie within -1e15 and 1e15")};
  }
  if (const auto words = line.values("--wall"); !words.empty()) {
    std::array<cadline::Point, 3> points;
    if (words.size() != points.size()) return {{}, _("--wall needs three points: P1 P2 P3, each X,Y")};
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto p = parse_point(words[i]);
      if (!p) return {{}, format(_("--wall wants three points P1 P2 P3, each X,Y, not %s"), {quoted(words[i])})};
      if (!within_cad_range(p->x) || !within_cad_range(p->y)) return {{}, _("--wall: coordinates must lie within -1e15 and 1e15")};
      points[i] = *p;
    }
    // Checked only after all three points parse, so a bad point is reported before the conflict.
    if (line.value("--at") || line.value("--angle"))
      return {{}, _("--wall places the element by the wall's points: it cannot be given with --at or --angle")};
    r.wall = points;
  }
  r.button = line.value("--button");
  r.view = line.value("--view");
  if (const auto v = line.value("--mark")) r.mark = *v;
  if (const auto v = line.value("--mark-side")) {
    r.mark_side = parse_mark_side(*v);
    if (!r.mark_side) return {{}, "--mark-side wants in or out, not " + quoted(*v)};
  }
  if (const auto v = line.value("--room")) r.room = *v;
  // A word longer than "-" that starts with '-' is an unknown option. The first other word is the
  // dialog, unless it has '='. Every word after it must be KEY=VALUE.
  for (const std::string& w : line.rest) {
    if (w.size() > 1 && w.starts_with("-")) {
      return {{}, format(_("unknown option %s"), {quoted(w)})};
    } else if (r.dialog.empty()) {
      if (w.find('=') != std::string::npos) return {{}, format(_("the dialog name comes first, before %s"), {quoted(w)})};
      r.dialog = w;
    } else if (const auto kv = key_value(w)) {
      r.boxes.push_back({kv->first, kv->second});
    } else {
      return {{}, format(_("expected BOX=VALUE, not %s"), {quoted(w)})};
    }
  }
  if (r.dialog.empty()) return {{}, _("no dialog named")};
  return out;
}

std::optional<std::vector<std::string>> split_words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size() || line[i] == '#') return words;
    std::string word;
    bool quoted_part = false;
    for (; i < line.size(); ++i) {
      const char c = line[i];
      if (quoted_part) {
        if (c == '"') quoted_part = false;
        else if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) word += line[++i];
        else word += c;
      } else if (c == '"') {
        quoted_part = true;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        break;
      } else {
        word += c;
      }
    }
    // The line ended inside quotes.
    if (quoted_part) return std::nullopt;
    words.push_back(std::move(word));
  }
}

namespace {

std::string where(std::size_t entry) { return "entry " + std::to_string(entry) + ": "; }

// A JSON number keeps its written text, so "W": 2400 becomes the field value "2400" and not a
// reformatted double.
std::optional<std::string> text_of(const json::Value& v) {
  if (const auto* s = std::get_if<std::string>(&v.data)) return *s;
  if (const auto* n = std::get_if<json::Number>(&v.data)) return n->text;
  return std::nullopt;
}

// A numeric string is accepted too, so "12.5" and 12.5 both give 12.5.
std::optional<double> number_of(const json::Value& v) {
  if (const auto* n = std::get_if<json::Number>(&v.data)) return n->value;
  if (const auto* s = std::get_if<std::string>(&v.data)) return parse_number(*s);
  return std::nullopt;
}

// An object entry; its texts are UTF-8 until converted.
std::string element_from_object(const json::Object& o, ElementRequest& r, const ToCp932& to_cp932) {
  auto convert = [&](const std::string& utf8, std::string& out) -> bool {
    const auto t = to_cp932(utf8);
    if (t) out = *t;
    return t.has_value();
  };
  std::set<std::string_view> seen;
  for (const auto& [key, value] : o) {
    // A key that appears twice in the object is refused. A key CP932 cannot show is named "?".
    if (!seen.insert(key).second) return "member " + quoted(to_cp932(key).value_or("?")) + " is given more than once";
    if (key == "dialog") {
      const auto t = text_of(value);
      if (!t || !convert(*t, r.dialog)) return "\"dialog\" must be a name";
    } else if (key == "fields" || key == "options") {
      const auto* members = std::get_if<std::shared_ptr<json::Object>>(&value.data);
      if (!members) return quoted(key) + " must be an object";
      for (const auto& [name, v] : **members) {
        const auto t = text_of(v);
        std::string n, val;
        // Both the name and its value must convert to CP932; a number given as a value uses its
        // written text.
        if (!t || !convert(name, n) || !convert(*t, val))
          return quoted(key) + ": bad value for " + quoted(to_cp932(name).value_or("?"));
        if (key == "fields") r.boxes.push_back({n, val});
        else r.options.push_back({n, val});
      }
    } else if (key == "at") {
      std::optional<cadline::Point> p;
      // "at" is either an array of two numbers (or numeric strings) or a "X,Y" string as on the
      // command line.
      if (const auto* a = std::get_if<std::shared_ptr<json::Array>>(&value.data); a && (*a)->size() == 2) {
        const auto x = number_of((**a)[0]), y = number_of((**a)[1]);
        if (x && y) p = cadline::Point{*x, *y};
      } else if (const auto* s = std::get_if<std::string>(&value.data)) {
        p = parse_point(*s);
      }
      if (!p) return "\"at\" must be [X, Y] or \"X,Y\"";
      if (!within_cad_range(p->x) || !within_cad_range(p->y)) return std::string("\"at\": coordinates ") + out_of_cad_range;
      r.at = *p;
    } else if (key == "angle") {
      r.angle = number_of(value);
      if (!r.angle) return "\"angle\" must be a number";
      if (!within_cad_range(*r.angle)) return std::string("\"angle\" ") + out_of_cad_range;
    } else if (key == "wall") {
      std::array<cadline::Point, 3> points;
      const auto* a = std::get_if<std::shared_ptr<json::Array>>(&value.data);
      if (!a || (*a)->size() != 3) return "\"wall\" must be three points [[X1, Y1], [X2, Y2], [X3, Y3]]";
      for (std::size_t i = 0; i < 3; ++i) {
        const auto* xy = std::get_if<std::shared_ptr<json::Array>>(&(**a)[i].data);
        std::optional<double> x, y;
        if (xy && (*xy)->size() == 2) x = number_of((**xy)[0]), y = number_of((**xy)[1]);
        if (!x || !y) return "\"wall\" must be three points [[X1, Y1], [X2, Y2], [X3, Y3]]";
        if (!within_cad_range(*x) || !within_cad_range(*y)) return std::string("\"wall\": coordinates ") + out_of_cad_range;
        points[i] = {*x, *y};
      }
      r.wall = points;
    } else if (key == "button") {
      const auto t = text_of(value);
      std::string b;
      if (!t || !convert(*t, b)) return "\"button\" must be a name";
      r.button = b;
    } else if (key == "view") {
      const auto t = text_of(value);
      std::string v;
      if (!t || !convert(*t, v)) return "\"view\" must be plan100, plan50 or elevation";
      r.view = v;
    } else if (key == "mark" || key == "room") {
      const auto t = text_of(value);
      std::string v;
      if (!t || !convert(*t, v)) return quoted(key) + " must be a text";
      (key == "mark" ? r.mark : r.room) = v;
    } else if (key == "mark_side") {
      const auto t = text_of(value);
      // Compared without converting to CP932, since only "in" and "out" pass.
      r.mark_side = t ? parse_mark_side(*t) : std::nullopt;
      if (!r.mark_side) return "\"mark_side\" must be \"in\" or \"out\"";
    } else {
      return "unknown member " + quoted(key) + " (dialog, fields, options, at, angle, button, wall, view, mark, mark_side, room)";
    }
  }
  if (r.dialog.empty()) return "no \"dialog\"";
  // Checked after every member is read, so the order of "wall", "at" and "angle" in the object
  // does not matter.
  if (r.wall && std::any_of(o.begin(), o.end(), [](const auto& m) { return m.first == "at" || m.first == "angle"; }))
    return "\"wall\" places the element by the wall's points: it cannot be given with \"at\" or \"angle\"";
  return {};
}

ParsedElement element_from_words(std::string_view utf8_line, const ToCp932& to_cp932) {
  // The UTF-8 line is split first: quotes, blanks and '#' are ASCII in both encodings. Only then
  // is each word converted, and the failing word is counted from 1.
  const auto words = split_words(utf8_line);
  if (!words) return {{}, "unterminated double quote"};
  std::vector<std::string> converted;
  for (const auto& w : *words) {
    const auto t = to_cp932(w);
    if (!t) return {{}, "word " + std::to_string(converted.size() + 1) + " has characters that CP932 lacks"};
    converted.push_back(*t);
  }
  for (const auto& w : converted)
    if (w == "-o" || is_option(w, "--output") || is_option(w, "--flow"))
      return {{}, quoted(w) + " applies to the whole batch, not to one element"};
  return parse_element(converted);
}

ParsedBatch batch_from_json(std::string_view utf8, const ToCp932& to_cp932) {
  ParsedBatch out;
  const json::Parsed parsed = json::parse(utf8);
  if (!parsed.error.empty()) return {{}, parsed.error};
  const auto* items = std::get_if<std::shared_ptr<json::Array>>(&parsed.value.data);
  if (!items) return {{}, "a JSON batch is an array of elements"};
  // Entries are counted from 1 for messages.
  std::size_t n = 0;
  for (const auto& item : **items) {
    ++n;
    // A string entry is one line's words, under the same rules as a line of a text batch.
    if (const auto* line = std::get_if<std::string>(&item.data)) {
      ParsedElement e = element_from_words(*line, to_cp932);
      if (!e.error.empty()) return {{}, where(n) + e.error};
      out.elements.push_back(std::move(e.request));
    } else if (const auto* o = std::get_if<std::shared_ptr<json::Object>>(&item.data)) {
      ElementRequest r;
      if (std::string e = element_from_object(**o, r, to_cp932); !e.empty()) return {{}, where(n) + e};
      out.elements.push_back(std::move(r));
    } else {
      return {{}, where(n) + "an element is a string or an object"};
    }
  }
  return out;
}

}  // namespace

BatchReader::BatchReader(std::string_view utf8, ToCp932 to_cp932) : to_cp932_(std::move(to_cp932)) {
  // A UTF-8 byte order mark is skipped.
  if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);  // byte order mark
  const auto first = utf8.find_first_not_of(" \t\r\n");
  // The first non-blank character decides the form: '{' is refused, '[' is JSON, and anything
  // else, empty text included, is read as lines.
  if (first != std::string_view::npos && utf8[first] == '{') {
    error_ = "a batch is one element a line (frmW1_10 W=2400 --at 0,0) or a JSON array of such lines or of "
             "objects ([{\"dialog\": \"frmW1_10\", \"fields\": {\"W\": 2400}}]), not a single JSON object";
  } else if (first != std::string_view::npos && utf8[first] == '[') {
    // A JSON array is read whole; lines are read as they are asked for.
    ParsedBatch b = batch_from_json(utf8, to_cp932_);
    json_ = std::move(b.elements);
    error_ = std::move(b.error);
    // An error found in the array is kept in error_, so next() yields nothing even if some
    // elements were read.
    from_json_ = true;
  } else {
    rest_ = utf8;
  }
}

std::optional<ElementRequest> BatchReader::next() {
  if (!error_.empty()) return std::nullopt;
  if (from_json_) {
    // After the last element, end() reports an empty array as an error.
    if (json_next_ == json_.size()) return end();
    return std::move(json_[json_next_++]);
  }
  while (!rest_.empty()) {
    ++line_no_;
    // Lines end with LF, CR LF or a CR alone.
    auto nl = rest_.find_first_of("\r\n");
    // A CR followed by LF is passed over, so the line ends at the LF. The CR it keeps is a blank
    // to split_words: "a\r\nb" gives the line "a\r" and leaves "b".
    while (nl != std::string_view::npos && rest_[nl] == '\r' && nl + 1 < rest_.size() && rest_[nl + 1] == '\n')
      nl = rest_.find_first_of("\r\n", nl + 1);
    const std::string_view line = rest_.substr(0, nl);
    rest_ = nl == std::string_view::npos ? std::string_view() : rest_.substr(nl + 1);
    const auto words = split_words(line);
    // An unclosed quote gives no words and is not skipped. element_from_words then reports it.
    if (words && words->empty()) continue;  // blank or comment
    ParsedElement e = element_from_words(line, to_cp932_);
    if (!e.error.empty()) {
      // line_no_ counts every line, blank and comment lines included, so the number matches the
      // file.
      error_ = format(_("line %s: %s"), {std::to_string(line_no_), e.error});
      return std::nullopt;
    }
    ++given_;
    return std::move(e.request);
  }
  return end();
}

std::optional<ElementRequest> BatchReader::end() {
  // Reached only when the input is used up. A text of nothing but blank or comment lines is an
  // error too. Once error_ is set, later next() calls return at once.
  if (from_json_ ? json_.empty() : given_ == 0) error_ = _("the batch has no elements");
  return std::nullopt;
}

ParsedBatch parse_batch(std::string_view utf8, const ToCp932& to_cp932) {
  BatchReader reader(utf8, to_cp932);
  ParsedBatch out;
  while (auto e = reader.next()) out.elements.push_back(std::move(*e));
  // On an error, the elements read before it are dropped and only the message is returned.
  if (!reader.error().empty()) return {{}, reader.error()};
  return out;
}

}  // namespace zumora::exporter
