/*
 * Reads a fitting schedule, given as CSV or as a JSON array of objects, into rows ready to draw.
 * Both readers turn each fitting into a RawRow of CP932 texts keyed by Column. add_row passes that
 * to finish_row, which checks it, picks the elevation dialog or catalogue type, and builds the
 * FittingRow with its boxes, options, count and notes. A failing row goes to list.bad with its
 * line while the rest are still read, and list.error is set only when the whole list cannot be
 * used.
 */
#include "schedule/fitting_list.h"

#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "catalogue/catalogue_dialogs.h"
#include "schedule/csv_records.h"
#include "request/element_request.h"
#include "request/json_reader.h"
#include "request/text_bytes.h"
#include "platform/text_codec.h"
#include "shell/dialog.h"
#include "shell/field_read.h"

namespace zumora::schedule {
namespace {

using exporter::fold_name;

// These are the keys of RawRow::texts, a std::map, so finish_row checks columns for control
// characters in this order and reports the earliest bad one.
enum class Column {
  code, number, dialog, fields, width, height, options, count, place, notes, glass, finish, hardware,
  // What a Japanese schedule shows beside the notes; each optional, drawn only where given.
  operation, material, depth, side, airtight, watertight, wind, insulation, sound, fire
};

struct ColumnName {
  Column column;
  std::vector<std::string_view> names;  // compared folded
};

// The first name of each entry is the English one that column_title uses; matching goes in table
// order, so a folded name found under two columns goes to the earlier one.
const std::vector<ColumnName>& column_names() {
  static const std::vector<ColumnName> table{
      {Column::code, {"CODE", "SYMBOL", "記号", "建具記号", "符号"}},
      {Column::number, {"NUMBER", "NO", "NO.", "番号", "建具番号"}},
      {Column::dialog, {"DIALOG", "TYPE", "KIND", "姿図", "種類", "種別", "建具種別"}},
      {Column::fields, {"FIELDS", "VALUES", "寸法", "値"}},
      {Column::width, {"W", "WIDTH", "幅", "有効幅"}},
      {Column::height, {"H", "HEIGHT", "高さ", "高", "有効高", "窓高"}},
      {Column::options, {"OPTIONS", "オプション", "選択"}},
      {Column::count, {"COUNT", "QTY", "QUANTITY", "数量", "個数", "箇所数"}},
      {Column::place, {"PLACE", "ROOM", "場所", "室名", "設置場所"}},
      {Column::notes, {"NOTES", "NOTE", "REMARKS", "備考"}},
      {Column::glass, {"GLASS", "ガラス"}},
      {Column::finish, {"FINISH", "仕上", "仕上げ"}},
      {Column::hardware, {"HARDWARE", "金物"}},
      {Column::operation, {"OPERATION", "開閉形式", "開閉方式"}},
      {Column::material, {"MATERIAL", "材質"}},
      {Column::depth, {"DEPTH", "見込", "見込み"}},
      {Column::side, {"SIDE", "内外"}},
      {Column::airtight, {"AIRTIGHTNESS", "気密", "気密性"}},
      {Column::watertight, {"WATERTIGHTNESS", "水密", "水密性"}},
      {Column::wind, {"WIND_PRESSURE", "耐風圧", "耐風圧性"}},
      {Column::insulation, {"INSULATION", "断熱", "断熱性"}},
      {Column::sound, {"SOUND_INSULATION", "遮音", "遮音性"}},
      {Column::fire, {"FIRE", "防火"}},
  };
  return table;
}

std::optional<Column> column_named(std::string_view cp932) {
  const std::string folded = fold_name(cp932);
  for (const auto& c : column_names())
    for (auto n : c.names)
      if (fold_name(n) == folded) return c.column;
  return std::nullopt;
}

// How a message names a column: its English and Japanese names.
std::string column_title(Column c) {
  for (const auto& n : column_names())
    if (n.column == c) {
      // English is the first name, lowercased, and Japanese is the first name with a non-ASCII
      // first byte: Column::wind gives "wind_pressure (耐風圧)".
      std::string english(n.names[0]), japanese;
      for (auto name : n.names)
        if (static_cast<unsigned char>(name[0]) >= 0x80) {
          japanese = name;
          break;
        }
      for (auto& ch : english) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      return english + " (" + japanese + ")";
    }
  return "?";
}

std::string in_quotes(std::string_view s) { return "\"" + shown_in_message(s) + "\""; }

std::string trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

// Tab, CR and LF count as control characters here, as does DEL.
bool has_control_character(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') return true;
  return false;
}

std::string without_line_breaks(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

// The text's lines, trimmed, blank ones left out.
std::vector<std::string> lines_of(std::string_view s) {
  std::vector<std::string> out;
  while (!s.empty()) {
    const auto nl = s.find('\n');
    // Splits on LF only; a CR is dropped wherever it stands, so a lone CR joins the text on each
    // side rather than breaking it.
    std::string line = trimmed(without_line_breaks(s.substr(0, nl)));
    if (!line.empty()) out.push_back(std::move(line));
    s = nl == std::string_view::npos ? std::string_view() : s.substr(nl + 1);
  }
  return out;
}

// One row as the list gives it, every text already CP932.
struct RawRow {
  std::size_t line = 0;
  // Holds only the columns the source gave, which add_schedule_details relies on; boxes, options
  // and notes are filled from JSON members, and finish_row adds the W and H boxes.
  std::map<Column, std::string> texts;
  std::vector<exporter::BoxValue> boxes;
  std::vector<exporter::OptionChoice> options;
  std::vector<std::string> notes;  // a JSON array of notes
};

// The element's name inside the caption's brackets: "Zumora  展開図用　＜引違窓＞　姿図" -> "引違窓".
std::string kind_of(const Dialog& d) {
  // The offsets take each bracket as two bytes; a missing bracket, or a ＞ found before the ＜,
  // gives an empty kind.
  const std::string_view caption = d.form->caption;
  const auto open = caption.find("＜");
  const auto close = caption.find("＞");
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
  return trimmed(caption.substr(open + 2, close - open - 2));
}

bool is_elevation(const Dialog& d) { return std::string_view(d.form->name).ends_with("_50_2"); }

// A name matches the form name, the whole menu entry, the menu entry up to its first space, or the
// kind, all compared folded; the first elevation dialog in all_dialogs order wins, and an empty
// kind never matches.
const Dialog* elevation_named(std::string_view name) {
  const std::string folded = fold_name(name);
  for (const Dialog* d : all_dialogs()) {
    if (!is_elevation(*d)) continue;
    std::string entry(d->menu_entry);
    const std::vector<std::string> names{std::string(d->form->name), entry, entry.substr(0, entry.find(' ')), kind_of(*d)};
    for (const auto& n : names)
      if (!n.empty() && fold_name(n) == folded) return d;
  }
  return nullptr;
}

std::string elevation_names() {
  std::string out;
  for (const Dialog* d : all_dialogs())
    if (is_elevation(*d)) out += (out.empty() ? "" : ", ") + std::string(d->form->name) + " " + kind_of(*d);
  return out;
}

std::optional<std::vector<std::string>> words_of(std::string_view text) { return exporter::split_words(text); }

// "KEY=VALUE" words of a fields or options column.
std::string pairs_from_words(std::string_view text, Column c, std::vector<std::pair<std::string, std::string>>& out) {
  // Splits each word at its first "=", so A=B=C gives A and B=C, and W= gives W with an empty
  // value; a word with no "=", or one that starts with "=", rejects the whole column. Pairs are
  // appended to out, and the result is the error, empty on success.
  const auto words = words_of(text);
  if (!words) return column_title(c) + ": a double quote is not closed";
  for (const auto& w : *words) {
    const auto eq = w.find('=');
    if (eq == std::string::npos || eq == 0) return column_title(c) + ": expected NAME=VALUE, not " + in_quotes(w);
    out.emplace_back(w.substr(0, eq), w.substr(eq + 1));
  }
  return {};
}

// Takes digits only and the whole text: "3" gives 3, while "0", "-2", "+3", "3.0" and a value too
// large for int give none.
std::optional<int> whole_count(std::string_view text) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < 1) return std::nullopt;
  return v;
}

// "ガラス：FL5" and the like; the label is the column's Japanese name.
std::string labelled(std::string_view label, std::string_view text) { return std::string(label) + "：" + std::string(text); }

// How an elevation dialog's kind opens, for a 開閉形式 column left empty.
std::string operation_of(std::string_view kind) {
  // The first part found in the kind wins, so a kind holding 片引戸 gives 片引き, not 引戸; a kind that
  // matches no part gives an empty operation and so no note.
  static const std::pair<std::string_view, std::string_view> table[] = {
      {"引違", "引違い"}, {"FIX", "はめ殺し"}, {"片開", "片開き"}, {"両開", "両開き"},
      {"回転", "回転"},   {"片引", "片引き"},  {"引き戸", "引戸"}, {"引戸", "引戸"}};
  for (const auto& [part, operation] : table)
    if (kind.find(part) != std::string_view::npos) return std::string(operation);
  return {};
}

// 開閉形式, 材質, 見込, 内外 and 性能 as labelled notes before the others, each only where
// the list has its column.
std::string add_schedule_details(RawRow& raw, FittingRow& row) {
  // Expects finish_row to have set row.kind and row.elevation already. Notes are added in the
  // order 開閉形式, 材質, 見込, 内外, 性能. given uses count, not operator[], so a column that is present but
  // empty still counts while one absent from the source does not; no detail column may be touched
  // with operator[] before its given check.
  auto given = [&](Column c) { return raw.texts.count(c) != 0; };
  auto text = [&](Column c) { return trimmed(raw.texts[c]); };
  if (given(Column::operation)) {
    std::string op = text(Column::operation);
    // An empty 開閉形式 is filled from the catalogue type's own operation for catalogue rows and from
    // the kind for dialog rows; when neither yields one, no note is added.
    if (op.empty() && row.elevation.view == "elevation") {  // a catalogue type says its own
      if (const catalogue::FittingType* t = catalogue::active_catalogue().find(row.elevation.dialog)) op = t->operation;
    } else if (op.empty()) {
      op = operation_of(row.kind);
    }
    if (!op.empty()) row.notes.push_back(labelled("開閉形式", op));
  }
  if (given(Column::material) && !text(Column::material).empty()) row.notes.push_back(labelled("材質", text(Column::material)));
  if (given(Column::depth) && !text(Column::depth).empty()) row.notes.push_back(labelled("見込", text(Column::depth)));
  if (given(Column::side) && !text(Column::side).empty()) {
    const std::string side = fold_name(text(Column::side));
    if (side == "内部" || side == "内" || side == "INSIDE" || side == "INTERIOR") row.notes.push_back(labelled("内外", "内部"));
    else if (side == "外部" || side == "外" || side == "OUTSIDE" || side == "EXTERIOR") row.notes.push_back(labelled("内外", "外部"));
    else return column_title(Column::side) + " must be 内部 or 外部, not " + in_quotes(text(Column::side));
  }
  // The performance grades on one line: "性能：気密A-4 水密W-4".
  constexpr std::pair<Column, std::string_view> grades[] = {{Column::airtight, "気密"}, {Column::watertight, "水密"},
                                                            {Column::wind, "耐風圧"},   {Column::insulation, "断熱"},
                                                            {Column::sound, "遮音"},    {Column::fire, "防火"}};
  std::string performance;
  // Grades follow this table's order, not the order of the columns in the list.
  for (const auto& [c, label] : grades)
    if (given(c) && !text(c).empty()) performance += (performance.empty() ? "" : " ") + std::string(label) + text(c);
  if (!performance.empty()) row.notes.push_back(labelled("性能", performance));
  return {};
}

// Checks and fills in a fixed order: control characters, code, number, dialog, boxes, options,
// count, place, details, then notes. The first failure returns its message, and add_row drops the
// half-filled row.
std::string finish_row(RawRow& raw, FittingRow& row) {
  row.line = raw.line;
  // Notes may run over lines, as a spreadsheet's cell may: each line is a note.
  auto is_note = [](Column c) { return c == Column::notes || c == Column::glass || c == Column::finish || c == Column::hardware; };
  // Note columns may hold line breaks, which later become separate notes; other columns may hold
  // no control character at all, tab included.
  for (const auto& [column, text] : raw.texts)
    if (has_control_character(is_note(column) ? without_line_breaks(text) : text))
      return column_title(column) + " holds a line break or another control character";
  auto text = [&](Column c) { return trimmed(raw.texts[c]); };

  row.code = text(Column::code);
  if (row.code.empty()) return "no symbol code: " + column_title(Column::code) + " is empty";
  row.number = text(Column::number);
  if (row.number.empty()) return "no fitting number: " + column_title(Column::number) + " is empty";

  const std::string dialog = text(Column::dialog);
  if (dialog.empty()) return "no elevation dialog: " + column_title(Column::dialog) + " is empty";
  // A built-in elevation dialog is tried before the catalogue, so it wins when a name fits both.
  if (const Dialog* d = elevation_named(dialog)) {
    row.elevation.dialog = d->form->name;
    row.kind = kind_of(*d);
  } else if (const catalogue::FittingType* t = catalogue::active_catalogue().find(dialog)) {
    // A catalogue type, drawn by its elevation view.
    if (!t->view(catalogue::ViewKind::elevation)) return "the catalogue type " + in_quotes(dialog) + " has no elevation";
    row.elevation.dialog = t->id;
    row.elevation.view = "elevation";
    row.kind = t->name;
  } else {
    return "unknown elevation dialog " + in_quotes(dialog) + " (" + elevation_names() + ")";
  }

  std::vector<std::pair<std::string, std::string>> pairs;
  // Boxes from the fields column come first, then W and H; in JSON rows raw.boxes already holds
  // the fields members ahead of these.
  if (std::string e = pairs_from_words(raw.texts[Column::fields], Column::fields, pairs); !e.empty()) return e;
  for (auto& [k, v] : pairs) raw.boxes.push_back({k, v});
  if (!text(Column::width).empty()) raw.boxes.push_back({"W", text(Column::width)});
  if (!text(Column::height).empty()) raw.boxes.push_back({"H", text(Column::height)});
  row.elevation.boxes = raw.boxes;

  pairs.clear();
  if (std::string e = pairs_from_words(raw.texts[Column::options], Column::options, pairs); !e.empty()) return e;
  // A schedule draws on the shipped layers unless the row says otherwise.
  row.elevation.preset_options.push_back({"LAYER", "1"});
  for (auto& o : raw.options) row.elevation.options.push_back(o);
  for (auto& [k, v] : pairs) row.elevation.options.push_back({k, v});

  const std::string count = text(Column::count);
  if (count.empty()) return "no count: " + column_title(Column::count) + " is empty";
  const auto n = whole_count(count);
  if (!n) return column_title(Column::count) + " must be a whole number of 1 or more, not " + in_quotes(count);
  row.count = *n;

  row.place = text(Column::place);
  if (std::string e = add_schedule_details(raw, row); !e.empty()) return e;
  // Each line of a glass, finish or hardware cell becomes a note labelled with its column, so a
  // glass cell with FL5 on one line and 網入 on the next gives ガラス：FL5 and ガラス：網入; lines of the
  // notes column follow unlabelled.
  constexpr std::pair<Column, std::string_view> labelled_notes[] = {
      {Column::glass, "ガラス"}, {Column::finish, "仕上"}, {Column::hardware, "金物"}};
  for (const auto& [c, label] : labelled_notes)
    for (const auto& line : lines_of(raw.texts[c])) row.notes.push_back(labelled(label, line));
  for (const auto& line : lines_of(raw.texts[Column::notes])) row.notes.push_back(line);
  // JSON notes are checked here because they are not in raw.texts and so were missed by the check
  // at the top.
  for (const auto& note : raw.notes) {
    if (has_control_character(without_line_breaks(note)))
      return column_title(Column::notes) + " holds a control character";
    for (const auto& line : lines_of(note)) row.notes.push_back(line);
  }
  return {};
}

std::string cell_to_cp932(std::string_view utf8, std::string& out) {
  const auto t = exporter::utf8_to_cp932(utf8);
  if (!t) return "has characters that Shift-JIS (CP932) lacks";
  out = *t;
  return {};
}

// The rows taken so far by their folded code and number (never holding a control character,
// so "\0" between them is unambiguous), with their lines: one look-up a row.
using TakenRows = std::unordered_map<std::string, std::size_t>;

void add_row(FittingList& list, TakenRows& taken, RawRow& raw) {
  FittingRow row;
  if (std::string e = finish_row(raw, row); !e.empty()) {
    list.bad.push_back({raw.line, e});
    return;
  }
  const auto [earlier, first] = taken.try_emplace(fold_name(row.code) + '\0' + fold_name(row.number), row.line);
  if (!first) {
    list.bad.push_back({raw.line, row.code + " " + row.number + " is already on line " + std::to_string(earlier->second)});
    return;
  }
  list.rows.push_back(std::move(row));
}

// The first non-blank record is the header. Any header fault fails the whole list through
// list.error, while faults in later records go to list.bad.
FittingList from_csv(std::string_view utf8) {
  FittingList list;
  TakenRows taken;
  const CsvText csv = read_csv(utf8);
  if (!csv.error.empty()) return {{}, {}, csv.error};
  if (csv.records.empty()) return {{}, {}, "the list is empty"};
  const CsvRecord& header = csv.records.front();
  std::vector<std::optional<Column>> columns;
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    std::string name;
    if (!cell_to_cp932(header.fields[i], name).empty())
      return {{}, {}, "line " + std::to_string(header.line) + ": column " + std::to_string(i + 1) + " has an unknown name"};
    const auto c = column_named(name);
    // A blank header cell leaves its column unread, so the data in that column is ignored.
    if (!c && !trimmed(name).empty())
      return {{}, {}, "line " + std::to_string(header.line) + ": unknown column " + in_quotes(trimmed(name)) +
                          " (code 記号, number 番号, dialog 姿図, fields 寸法, W, H, options オプション, count 数量, "
                          "place 場所, notes 備考, glass ガラス, finish 仕上, hardware 金物, operation 開閉形式, material 材質, "
                          "depth 見込, side 内外, 気密, 水密, 耐風圧, 断熱, 遮音, 防火)"};
    for (const auto& earlier : columns)
      if (c && earlier == c)
        return {{}, {}, "line " + std::to_string(header.line) + ": column " + column_title(*c) + " is named twice"};
    columns.push_back(c);
  }
  for (Column needed : {Column::code, Column::number, Column::dialog, Column::count}) {
    bool found = false;
    for (const auto& c : columns) found = found || c == needed;
    if (!found) return {{}, {}, "line " + std::to_string(header.line) + ": no column " + column_title(needed)};
  }
  for (std::size_t r = 1; r < csv.records.size(); ++r) {
    const CsvRecord& record = csv.records[r];
    RawRow raw{record.line, {}, {}, {}, {}};
    std::string error;
    for (std::size_t i = 0; i < record.fields.size() && error.empty(); ++i) {
      // A record may be shorter than the header, which leaves the missing columns absent from
      // texts; extra fields are allowed only when blank. The first bad cell ends the check of the
      // record.
      if (i >= columns.size()) {
        if (!trimmed(record.fields[i]).empty()) error = "more fields than the header names";
        continue;
      }
      if (!columns[i]) continue;
      if (std::string e = cell_to_cp932(record.fields[i], raw.texts[*columns[i]]); !e.empty())
        error = column_title(*columns[i]) + " " + e;
    }
    if (!error.empty()) list.bad.push_back({record.line, error});
    else add_row(list, taken, raw);
  }
  // list.error is set only when no row was read at all; a list whose rows all failed reports
  // through bad alone.
  if (list.rows.empty() && list.bad.empty()) list.error = "the list has no fittings";
  return list;
}

// The line each element of the top-level array starts on.
std::vector<std::size_t> element_lines(std::string_view text) {
  // Follows the text outside strings, counting lines and bracket depth, and records the line of
  // the first character after the opening bracket or after a comma at depth 1: for
  // "[\n{...},\n{...}]" it gives 2 and 3. It relies on the text having parsed, so each entry
  // matches the array element with the same index.
  std::vector<std::size_t> lines;
  std::size_t line = 1;
  int depth = 0;
  bool in_string = false, escaped = false, expecting = false;
  for (char c : text) {
    if (c == '\n') ++line;
    if (in_string) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') in_string = false;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (depth == 1 && expecting && c != ']') {
      lines.push_back(line);
      expecting = false;
    }
    if (c == '"') in_string = true;
    else if (c == '[' || c == '{') {
      if (++depth == 1) expecting = true;
    } else if (c == ']' || c == '}') --depth;
    else if (c == ',' && depth == 1) expecting = true;
  }
  return lines;
}

// A number gives its text as written, so 1.50 stays "1.50"; null, true, false, arrays and objects
// give none.
std::optional<std::string> text_of(const exporter::json::Value& v) {
  if (const auto* s = std::get_if<std::string>(&v.data)) return *s;
  if (const auto* n = std::get_if<exporter::json::Number>(&v.data)) return n->text;
  return std::nullopt;
}

// Members of a JSON fields or options object as NAME=VALUE pairs, or the same words as a string.
std::string json_pairs(const exporter::json::Value& v, Column c, std::vector<std::pair<std::string, std::string>>& out) {
  // An object gives its members in file order, each value a text or a number: {"W": 1800} gives W
  // and 1800. Any other value must be a text or number that is split into words as in CSV; an
  // error names the member or the column.
  if (const auto* members = std::get_if<std::shared_ptr<exporter::json::Object>>(&v.data)) {
    for (const auto& [name, value] : **members) {
      const auto t = text_of(value);
      std::string n, val;
      if (!t || !cell_to_cp932(name, n).empty() || !cell_to_cp932(*t, val).empty())
        return column_title(c) + ": bad value for " + in_quotes(exporter::utf8_to_cp932(name).value_or("?"));
      out.emplace_back(n, val);
    }
    return {};
  }
  const auto t = text_of(v);
  std::string cp932;
  if (!t || !cell_to_cp932(*t, cp932).empty()) return column_title(c) + " must be an object or a string of NAME=VALUE words";
  return pairs_from_words(cp932, c, out);
}

// Each member name is mapped as a CSV header would be, and two names for one column, such as W and
// WIDTH, are rejected. Notes may be an array of texts or a single text; every other column takes a
// text or a number only.
std::string raw_from_object(const exporter::json::Object& o, RawRow& raw) {
  std::set<Column> seen;
  for (const auto& [key, value] : o) {
    std::string name;
    const auto c = cell_to_cp932(key, name).empty() ? column_named(name) : std::nullopt;
    if (!c) return "unknown member " + in_quotes(exporter::utf8_to_cp932(key).value_or("?"));
    if (!seen.insert(*c).second) return column_title(*c) + " is given more than once";
    std::vector<std::pair<std::string, std::string>> pairs;
    if (*c == Column::fields || *c == Column::options) {
      if (std::string e = json_pairs(value, *c, pairs); !e.empty()) return e;
      for (auto& [k, v] : pairs) {
        if (*c == Column::fields) raw.boxes.push_back({k, v});
        else raw.options.push_back({k, v});
      }
    } else if (const auto* notes = std::get_if<std::shared_ptr<exporter::json::Array>>(&value.data);
               notes && *c == Column::notes) {
      for (const auto& note : **notes) {
        const auto t = text_of(note);
        std::string cp932;
        if (!t || !cell_to_cp932(*t, cp932).empty()) return column_title(*c) + " must hold texts";
        raw.notes.push_back(cp932);
      }
    } else {
      const auto t = text_of(value);
      if (!t) return column_title(*c) + " must be a text or a number";
      if (std::string e = cell_to_cp932(*t, raw.texts[*c]); !e.empty()) return column_title(*c) + " " + e;
    }
  }
  return {};
}

// The top level must be an array. Each element that is not a valid fitting object goes to bad with
// its line, and the rest are still read.
FittingList from_json(std::string_view utf8) {
  const exporter::json::Parsed parsed = exporter::json::parse(utf8);
  if (!parsed.error.empty()) return {{}, {}, parsed.error};
  const auto* items = std::get_if<std::shared_ptr<exporter::json::Array>>(&parsed.value.data);
  if (!items) return {{}, {}, "a JSON list is an array of fittings ([{\"code\": \"AW\", \"number\": 1, ...}])"};
  const auto lines = element_lines(utf8);
  FittingList list;
  TakenRows taken;
  for (std::size_t i = 0; i < (*items)->size(); ++i) {
    RawRow raw;
    raw.line = i < lines.size() ? lines[i] : 0;
    const auto* o = std::get_if<std::shared_ptr<exporter::json::Object>>(&(**items)[i].data);
    std::string error = o ? raw_from_object(**o, raw) : "a fitting is an object";
    if (!error.empty()) list.bad.push_back({raw.line, error});
    else add_row(list, taken, raw);
  }
  if (list.rows.empty() && list.bad.empty()) list.error = "the list has no fittings";
  return list;
}

}  // namespace

// Decodes the bytes first, as UTF-8 or as CP932 turned into UTF-8, and chooses the reader by the
// content of the text.
FittingList read_fitting_list(std::string_view bytes) {
  const auto utf8 = exporter::file_text_as_utf8(bytes);
  if (!utf8) return {{}, {}, "the list is neither UTF-8 nor Shift-JIS text"};
  const auto first = utf8->find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {{}, {}, "the list is empty"};
  // A text starting with { also goes to from_json, which answers it with the array hint.
  if ((*utf8)[first] == '[' || (*utf8)[first] == '{') return from_json(*utf8);
  // A text that is one JSON value (42, "AW", true) is a JSON list gone wrong, not a CSV header.
  if (exporter::json::parse(*utf8).error.empty()) return from_json(*utf8);
  return from_csv(*utf8);
}

}  // namespace zumora::schedule
