/*
 * Counts marked fittings placed in plan DXF files and writes the totals as CSV or JSON.
 * count_fittings reads each plan with read_dxf and passes it to one Counter. Its plan() walks the
 * model space through nested block references, composing an Affine at each level and multiplying
 * MINSERT arrays into counts, and records each marked reference under its code and number. Texts
 * met along the way are then checked for fittings that were exploded into loose entities. Totals,
 * first-seen data and conflicts carry over across plans, and finish() drops conflicted marks and
 * sorts the rest.
 */
#include "count/fitting_count.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <unordered_map>

#include "catalogue/catalogue_dialogs.h"
#include "count/dxf_read.h"
#include "platform/text_codec.h"
#include "request/element_request.h"
#include "shell/dialog.h"

namespace zumora::count {
namespace {

using exporter::fold_name;

constexpr std::string_view block_prefix = "ZUMORA-";
constexpr int max_nesting = 32;  // deeper than any drawing nests blocks; a cycle stops here too

// x' = a x + b y + e, y' = c x + d y + f
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  // The product maps a point through this transform and then through o; for example, a translation
  // by (5,0) followed by a doubling sends (1,0) to (12,0).
  Affine then(const Affine& o) const {  // this first, then o
    return {o.a * a + o.b * c, o.a * b + o.b * d, o.c * a + o.d * c, o.c * b + o.d * d,
            o.a * e + o.b * f + o.e, o.c * e + o.d * f + o.f};
  }
  double x(double px, double py) const { return a * px + b * py + e; }
  double y(double px, double py) const { return c * px + d * py + f; }
  // The square root of the absolute determinant is the mean scale: a 2 by 3 scaling gives sqrt 6 ≈
  // 2.449, which is used to scale text heights.
  double size() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

// Block coordinates to the coordinates the reference sits in.
Affine placement(const DxfEntity& ref, const DxfBlock* block) {
  const double base_x = block ? block->base_x : 0, base_y = block ? block->base_y : 0;
  const double r = ref.rotation * std::acos(-1.0) / 180, cs = std::cos(r), sn = std::sin(r);
  // Scaling followed by counter-clockwise rotation by the reference's angle in degrees.
  Affine m{ref.scale_x * cs, -ref.scale_y * sn, ref.scale_x * sn, ref.scale_y * cs, 0, 0};
  // The translation is chosen so that the block's base point lands on the insertion point: base
  // (10,0) inserted at (100,50) with no rotation gives e = 90 and f = 50.
  m.e = ref.x - (m.a * base_x + m.b * base_y);
  m.f = ref.y - (m.c * base_x + m.d * base_y);
  if (ref.extrusion_down) m = m.then({-1, 0, 0, 1, 0, 0});  // seen from below: x mirrored
  return m;
}

std::string short_number(double v) {
  char buf[400];  // the largest double has 309 digits
  // Magnitudes under 5e-4 print as 0, so "-0.000" never appears.
  std::snprintf(buf, sizeof buf, "%.3f", std::fabs(v) < 5e-4 ? 0.0 : v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

// Compares the name's first characters with the prefix after fold_name; shorter names compare as a
// whole.
bool is_fitting_block(std::string_view name) { return fold_name(name.substr(0, block_prefix.size())) == block_prefix; }

// Returns the first attribute whose folded tag matches, trimmed. A blank value reads the same as a
// missing attribute, and has_attribute is what tells them apart.
std::string attribute(const DxfEntity& ref, std::string_view tag) {
  for (const auto& a : ref.attributes)
    if (fold_name(a.tag) == tag) return trimmed(a.value);
  return {};
}

bool has_attribute(const DxfEntity& ref, std::string_view tag) {
  for (const auto& a : ref.attributes)
    if (fold_name(a.tag) == tag) return true;
  return false;
}

// One placed reference of a marked fitting.
struct Reference {
  std::string mark, type, elevation, name, w, h, d, options, room;
  long long count = 0;
  std::string place;
};

// A text not inside a marked block, where the drawing shows it.
struct LooseText {
  std::string text, tag, kind;
  double x = 0, y = 0, height = 0;
  std::string place;
  bool used = false;
};

// "AW1", "AW-1" -> "AW", "1": the code is what comes before the first digit.
std::pair<std::string, std::string> split_mark(std::string_view mark) {
  std::size_t i = 0;
  while (i < mark.size() && !(mark[i] >= '0' && mark[i] <= '9')) {
    const unsigned char b = static_cast<unsigned char>(mark[i]);
    // A CP932 lead byte takes its trail byte with it, so a trail byte that happens to be a digit's
    // value does not end the code.
    i += ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) && i + 1 < mark.size() ? 2 : 1;
  }
  std::string code = trimmed(mark.substr(0, i));
  while (!code.empty() && code.back() == '-') code.pop_back();
  return {trimmed(code), trimmed(mark.substr(i))};
}

// What the schedule draws a type with: a plan dialog's elevation (frmW1_10, frmW1_50 ->
// frmW1_50_2), an elevation dialog itself, or a catalogue type's id; else the type as written.
std::string elevation_of(const std::string& type) {
  if (const Dialog* d = find_dialog(type)) {
    const std::string name(d->form->name);
    if (name.ends_with("_50_2")) return name;
    // A plan form's prefix before the first '_' is tried with "_50_2"; when no such dialog exists,
    // the catalogue is asked next.
    if (const auto under = name.find('_'); under != std::string::npos)
      if (const Dialog* e = find_dialog(name.substr(0, under) + "_50_2")) return std::string(e->form->name);
  }
  if (const catalogue::FittingType* t = catalogue::active_catalogue().find(type)) return t->id;
  return type;
}

bool same_number(const std::string& a, const std::string& b) {
  if (a == b) return true;
  char* end_a = nullptr;
  char* end_b = nullptr;
  const double x = std::strtod(a.c_str(), &end_a), y = std::strtod(b.c_str(), &end_b);
  // Equal strings always match; otherwise both strings must parse fully as numbers, so "900" and
  // "900.0" match but "900mm" never matches a number.
  return !a.empty() && !b.empty() && *end_a == 0 && *end_b == 0 && std::fabs(x - y) < 1e-6;
}

// How a conflict names one reference's data.
std::string described(const Reference& r) {
  std::string s = r.type;
  for (const auto& [k, v] : {std::pair{"W", &r.w}, {"H", &r.h}, {"D", &r.d}})
    if (!v->empty()) s += std::string(" ") + k + "=" + *v;
  if (!r.options.empty()) s += " " + r.options;
  return s + " at " + r.place;
}

bool same_fitting(const Reference& a, const Reference& b) {
  // Name and room are not compared, so references that differ only in those still count as the
  // same fitting.
  return fold_name(a.elevation) == fold_name(b.elevation) && same_number(a.w, b.w) && same_number(a.h, b.h) &&
         same_number(a.d, b.d) && a.options == b.options;
}

class Counter {
 public:
  explicit Counter(CountResult& out) : out_(out) {}

  // Loose texts and the nesting stack are kept for one plan only, while marks, first references
  // and conflicts build up across every plan.
  void plan(const PlanFile& file, const DxfDrawing& dxf) {
    file_ = &file;
    dxf_ = &dxf;
    loose_.clear();
    stack_.clear();
    walk(dxf.model, Affine{}, 1, "");
    find_exploded();
  }

  void finish() {
    for (auto& [key, m] : marks_) {
      if (conflicted_.count(key)) continue;
      out_.marks.push_back(m);
    }
    // The sort key is the folded code, then numbers made only of digits before the rest, then
    // their value (first 15 digits), then the folded text: AW2 comes before AW10.
    auto order = [](const CountedMark& m) {
      const bool digits = !m.number.empty() && m.number.find_first_not_of("0123456789") == std::string::npos;
      return std::tuple(fold_name(m.code), digits ? 0 : 1, digits ? std::stoll("0" + m.number.substr(0, 15)) : 0LL,
                        fold_name(m.number));
    };
    // Stable, so marks whose keys tie keep their map order.
    std::stable_sort(out_.marks.begin(), out_.marks.end(),
                     [&](const CountedMark& a, const CountedMark& b) { return order(a) < order(b); });
  }

 private:
  std::string place(const DxfEntity& e, const Affine& t, const std::string& inside) const {
    return file_->name + " line " + std::to_string(e.line) + " (" + short_number(t.x(e.x, e.y)) + ", " +
           short_number(t.y(e.x, e.y)) + ")" + inside;
  }

  void walk(const std::vector<DxfEntity>& entities, const Affine& t, long long times, const std::string& inside) {
    for (const auto& e : entities) {
      if (e.kind == "TEXT" || e.kind == "ATTDEF") {
        loose_.push_back({e.text, e.tag, e.kind, t.x(e.x, e.y), t.y(e.x, e.y), e.height * t.size(), place(e, t, inside)});
        continue;
      }
      if (e.kind != "INSERT" && e.kind != "MINSERT") continue;
      // Kept far below overflow: no drawing places a fitting 2^40 times.
      constexpr long long most = 1LL << 40;
      // The cap is applied after each multiplication: times is at most 2^40 and columns at most
      // 32767, so each product stays within long long. A MINSERT of 3 columns by 2 rows inside a
      // reference already counted 4 times gives 24.
      const long long n = std::min(std::min(times * e.columns, most) * e.rows, most);
      const auto found = dxf_->blocks.find(e.block);
      const DxfBlock* block = found == dxf_->blocks.end() ? nullptr : &found->second;
      // A marked reference is counted as one fitting and its block is not entered, so fittings
      // nested inside it are not counted.
      if (is_fitting_block(e.block) || has_attribute(e, "MARK")) {
        reference(e, t, n, inside);
        continue;
      }
      // Missing blocks, nesting past max_nesting, and a block already on the stack (a cycle) are
      // not entered.
      if (!block || stack_.size() >= max_nesting ||
          std::find(stack_.begin(), stack_.end(), block) != stack_.end())
        continue;
      stack_.push_back(block);
      // Block coordinates map first into the reference's coordinates and then through t to the
      // drawing.
      walk(block->entities, placement(e, block).then(t), n, inside + " in block " + block->name);
      stack_.pop_back();
    }
  }

  void reference(const DxfEntity& e, const Affine& t, long long n, const std::string& inside) {
    Reference r;
    r.place = place(e, t, inside);
    r.mark = attribute(e, "MARK");
    // Without a MARK attribute, the mark is the block name after the prefix.
    if (r.mark.empty() && is_fitting_block(e.block)) r.mark = trimmed(std::string_view(e.block).substr(block_prefix.size()));
    r.type = attribute(e, "TYPE");
    r.name = attribute(e, "NAME");
    r.w = attribute(e, "W");
    r.h = attribute(e, "H");
    r.d = attribute(e, "D");
    r.options = attribute(e, "OPTIONS");
    r.room = attribute(e, "ROOM");
    r.count = n;
    if (r.type.empty() || r.w.empty() || r.h.empty()) {
      out_.not_countable.push_back("a reference of " + e.block + " at " + r.place +
                                   " has no TYPE, W or H attribute (were its attributes lost?)");
      return;
    }
    const auto [code, number] = split_mark(r.mark);
    if (code.empty() || number.empty()) {
      out_.not_countable.push_back("the mark \"" + r.mark + "\" at " + r.place + " is not a code and a number (AW1)");
      return;
    }
    r.elevation = elevation_of(r.type);
    const Affine whole = placement(e, nullptr).then(t);
    // The lengths of the transform's columns; a mirror keeps both at 1, so only real scaling is
    // warned about.
    const double sx = std::hypot(whole.a, whole.c), sy = std::hypot(whole.b, whole.d);
    if (std::fabs(sx - 1) > 1e-6 || std::fabs(sy - 1) > 1e-6)
      out_.warnings.push_back(r.mark + " at " + r.place + " is scaled (" + short_number(sx) + " x " + short_number(sy) +
                              "): counted with the size its attributes give");
    add(r, code, number);
  }

  void add(const Reference& r, const std::string& code, const std::string& number) {
    // The NUL separator keeps each code and number pair distinct inside one key.
    const std::string key = fold_name(code) + '\0' + fold_name(number);
    auto [it, first] = firsts_.try_emplace(key, r);
    // The first reference under a key is what later ones are compared with. Each differing one
    // adds a message, and counting goes on, but finish() leaves the mark out.
    if (!first && !same_fitting(it->second, r)) {
      out_.conflicts.push_back(r.mark + ": " + described(it->second) + ", but " + described(r));
      conflicted_.insert({key, true});
    }
    CountedMark& m = marks_[key];
    if (first) {
      m.mark = r.mark;
      m.code = code;
      m.number = number;
      m.type = r.type;
      m.elevation = r.elevation;
      m.name = r.name;
      m.w = r.w;
      m.h = r.h;
      m.d = r.d;
      m.options = r.options;
    }
    // The total is capped at 1e9 so that it fits in an int.
    m.count = static_cast<int>(std::min<long long>(m.count + r.count, 1'000'000'000));
    // Rooms are listed once each, in the order they were first seen.
    if (!r.room.empty() && std::find(m.rooms.begin(), m.rooms.end(), r.room) == m.rooms.end()) m.rooms.push_back(r.room);
  }

  // A fitting exploded into loose entities: the texts of a marked block's symbol lying
  // loose, spaced as in the block; or an attribute definition tagged MARK (what exploding a
  // reference leaves in some CADs).
  void find_exploded() {
    std::unordered_map<std::string, std::vector<std::size_t>> by_text;
    for (std::size_t i = 0; i < loose_.size(); ++i)
      if (loose_[i].kind == "TEXT") by_text[loose_[i].text].push_back(i);
    for (const auto& [name, block] : dxf_->blocks) {
      if (!is_fitting_block(name)) continue;
      std::vector<const DxfEntity*> texts;
      for (const auto& e : block.entities)
        if (e.kind == "TEXT" && !trimmed(e.text).empty()) texts.push_back(&e);
      if (texts.empty()) continue;
      const auto firsts = by_text.find(texts[0]->text);
      if (firsts == by_text.end()) continue;
      for (std::size_t l : firsts->second) {
        if (loose_[l].used) continue;
        // The scale comes from the height ratio to the block's first text, and is 1 when either
        // height is 0.
        const double s = texts[0]->height > 0 && loose_[l].height > 0 ? loose_[l].height / texts[0]->height : 1;
        std::vector<std::size_t> found{l};
        // The search stops at the first text of the block that cannot be matched.
        for (std::size_t j = 1; j < texts.size() && found.size() == j; ++j) {
          // Only distances from the first text are compared, so rotated or mirrored copies still
          // match. For block texts 200 apart at height 100, a loose first text of height 50 wants
          // a partner 100 away, within 0.101.
          const double want = s * std::hypot(texts[j]->x - texts[0]->x, texts[j]->y - texts[0]->y);
          const auto others = by_text.find(texts[j]->text);
          if (others == by_text.end()) break;
          for (std::size_t o : others->second) {
            if (loose_[o].used || std::find(found.begin(), found.end(), o) != found.end()) continue;
            const double got = std::hypot(loose_[o].x - loose_[l].x, loose_[o].y - loose_[l].y);
            if (std::fabs(got - want) <= 1e-3 * (1 + want)) {
              found.push_back(o);
              break;
            }
          }
        }
        // Only a complete match marks its texts used, so they cannot count toward a second
        // exploded copy.
        if (found.size() != texts.size()) continue;
        for (std::size_t f : found) loose_[f].used = true;
        out_.not_countable.push_back("an exploded " + std::string(name.substr(block_prefix.size())) + " at " +
                                     loose_[l].place + ": its symbol without a block reference, not counted");
      }
    }
    // Every MARK attribute definition is reported, including those found inside blocks that were
    // walked.
    for (const auto& t : loose_)
      if (t.kind == "ATTDEF" && fold_name(t.tag) == "MARK")
        out_.not_countable.push_back("an exploded fitting at " + t.place +
                                     ": an attribute definition MARK without a block reference, not counted");
  }

  CountResult& out_;
  const PlanFile* file_ = nullptr;
  const DxfDrawing* dxf_ = nullptr;
  std::vector<LooseText> loose_;
  std::vector<const DxfBlock*> stack_;
  std::map<std::string, Reference> firsts_;
  std::map<std::string, CountedMark> marks_;
  std::map<std::string, bool> conflicted_;
};

// A CSV field in UTF-8, quoted where it must be.
std::string csv_field(std::string_view cp932) {
  const std::string utf8 = exporter::cp932_to_utf8(cp932);
  // Fields containing a comma, a quote, CR or LF, or with spaces or tabs at either end, are
  // quoted, and inner quotes are doubled.
  if (utf8.find_first_of(",\"\r\n") == std::string::npos && trimmed(utf8) == utf8) return utf8;
  std::string out = "\"";
  for (char c : utf8) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string json_string(std::string_view cp932) {
  std::string out = "\"";
  for (char c : exporter::cp932_to_utf8(cp932)) {
    if (c == '"' || c == '\\') out += std::string("\\") + c;
    else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += buf;
    } else out += c;
  }
  return out + "\"";
}

std::string fields_of(const CountedMark& m) {
  std::string s;
  if (!m.w.empty()) s += "W=" + m.w;
  if (!m.h.empty()) s += (s.empty() ? "" : " ") + std::string("H=") + m.h;
  return s;
}

std::string rooms_of(const CountedMark& m) {
  std::string s;
  for (const auto& r : m.rooms) s += (s.empty() ? "" : "・") + r;
  return s;
}

}  // namespace

CountResult count_fittings(const std::vector<PlanFile>& plans) {
  CountResult out;
  Counter counter(out);
  for (const auto& plan : plans) {
    const DxfDrawing dxf = read_dxf(plan.bytes);
    // The first plan that cannot be read ends the count: only its name and error are returned, and
    // what earlier plans gave is dropped.
    if (!dxf.error.empty()) return {{}, {}, {}, {}, plan.name + ": " + dxf.error};
    if (dxf.unconvertible_texts)
      out.warnings.push_back(plan.name + ": " + std::to_string(dxf.unconvertible_texts) +
                             " texts have characters Shift-JIS (CP932) lacks, shown as ?");
    counter.plan(plan, dxf);
  }
  counter.finish();
  return out;
}

std::string count_csv(const CountResult& result) {
  std::string out = "記号,番号,姿図,寸法,オプション,数量,場所,見込\r\n";
  // The header text is converted with cp932_to_utf8, like every field.
  out = exporter::cp932_to_utf8(out);
  for (const auto& m : result.marks)
    out += csv_field(m.code) + "," + csv_field(m.number) + "," + csv_field(m.elevation) + "," + csv_field(fields_of(m)) +
           "," + csv_field(m.options) + "," + std::to_string(m.count) + "," + csv_field(rooms_of(m)) + "," + csv_field(m.d) + "\r\n";
  return out;
}

std::string count_json(const CountResult& result) {
  std::string out = "[";
  for (std::size_t i = 0; i < result.marks.size(); ++i) {
    const CountedMark& m = result.marks[i];
    // The "dialog" key holds the elevation and "place" holds the joined rooms.
    out += std::string(i ? ",\n " : "\n ") + "{\"code\": " + json_string(m.code) + ", \"number\": " + json_string(m.number) +
           ", \"dialog\": " + json_string(m.elevation) + ", \"fields\": " + json_string(fields_of(m)) +
           ", \"options\": " + json_string(m.options) + ", \"count\": " + std::to_string(m.count) +
           ", \"place\": " + json_string(rooms_of(m)) + ", \"depth\": " + json_string(m.d) + "}";
  }
  // An empty result is written as "[]".
  return out + (result.marks.empty() ? "]\n" : "\n]\n");
}

}  // namespace zumora::count
