/*
 * Keeps a table of named system variables, built once. Each has a getter that renders the
 * session's value as text, and writable ones have a setter that checks typed text and either
 * stores it or returns a refusal message. Every public function finds a name in that table through
 * find, so is_variable, variable_read_only, read_variable and write_variable agree on which names
 * exist. write_variable turns an unknown name or a read-only variable into a message before any
 * setter runs. set_int and set_positive share the range checks of most setters.
 */
#include "variables.h"

#include <ctime>
#include <cstdio>
#include <functional>

#include "session.h"
#include "text.h"

namespace cadline::detail {

namespace {

// One table row: the name that find compares, a getter every row supplies, and a setter whose
// emptiness is what variable_read_only and write_variable test.
struct Variable {
  const char* name;
  std::function<std::string(const Session&)> get;
  // Empty for a read-only variable; returns a refusal message or nothing.
  std::function<std::optional<std::string>(Session&, std::string_view)> set;
};

// Converts the world point into the session's UCS before printing; only X and Y of the result are
// used and Z is always printed as 0.
std::string point_text(const Session& s, Point world) {
  Point p = s.ucs().to_ucs(world);
  return fixed4(p.x) + "," + fixed4(p.y) + "," + fixed4(0);
}

// R13 and LT95 share a value, as do R14 and LT97; a release not in the switch gives an empty
// string.
std::string acadver(Release r) {
  switch (r) {
    case Release::R13: return "13";
    case Release::LT95: return "13";
    case Release::R14: return "14.0";
    case Release::LT97: return "14.0";
    case Release::LT98: return "14.01";
    case Release::LT2000: return "15.0";
  }
  return "";
}

std::string julian_now() {
  // <chrono> does not build with the CP932 execution character set; time() does, everywhere.
  double days = static_cast<double>(std::time(nullptr)) / 86400.0;
  char buf[64];
  // Seconds divided by 86400 give fractional days; the constant is added and eight decimals are
  // printed, well within the 64-byte buffer.
  std::snprintf(buf, sizeof buf, "%.8f", days + 2440587.5);
  return buf;
}

// Accepts only an integer inside lo..hi inclusive, and the target stays untouched on any refusal.
// Example: AFLAGS given "16" with range 0..15 returns the range message and keeps the old value.
std::optional<std::string> set_int(int& target, std::string_view v, int lo, int hi) {
  auto n = parse_int(v);
  if (!n) return std::string("整数値を入力してください.");
  if (*n < lo || *n > hi)
    return std::to_string(lo) + " から " + std::to_string(hi) + " までの値を入力してください.";
  target = *n;
  return std::nullopt;
}

// Zero and negatives are refused like unparsable text, and the old value is kept.
std::optional<std::string> set_positive(double& target, std::string_view v) {
  auto n = parse_number(v);
  if (!n) return std::string("数値を入力してください.");
  if (*n <= 0) return std::string("正の 0 以外の値を入力してください.");
  target = *n;
  return std::nullopt;
}

// A function-local static, built on the first call; find scans it in this order, so the first row
// whose name matches wins.
const std::vector<Variable>& table() {
  static const std::vector<Variable> vars = {
      {"ACADVER", [](const Session& s) { return acadver(s.release); }, {}},
      {"AFLAGS", [](const Session& s) { return std::to_string(s.aflags); },
       [](Session& s, std::string_view v) { return set_int(s.aflags, v, 0, 15); }},
      {"ATTDIA", [](const Session& s) { return std::to_string(s.attdia); },
       [](Session& s, std::string_view v) { return set_int(s.attdia, v, 0, 1); }},
      {"ATTREQ", [](const Session& s) { return std::to_string(s.attreq); },
       [](Session& s, std::string_view v) { return set_int(s.attreq, v, 0, 1); }},
      {"CLAYER", [](const Session& s) { return s.current_layer(); },
       [](Session& s, std::string_view v) -> std::optional<std::string> {
         // Only an existing layer can become current, and the layer's own name is passed on rather
         // than the typed text.
         const Layer* l = s.find_layer(v);
         if (!l) return "画層 \"" + std::string(v) + "\" は見つかりません.";
         s.set_current_layer(l->name);
         return std::nullopt;
       }},
      {"DATE", [](const Session&) { return julian_now(); }, {}},
      {"DWGNAME", [](const Session& s) { return s.drawing_name; }, {}},
      {"EXPERT", [](const Session& s) { return std::to_string(s.expert); },
       [](Session& s, std::string_view v) { return set_int(s.expert, v, 0, 5); }},
      {"FILEDIA", [](const Session& s) { return std::to_string(s.filedia); },
       [](Session& s, std::string_view v) { return set_int(s.filedia, v, 0, 1); }},
      {"LASTPOINT", [](const Session& s) { return point_text(s, s.last_point()); },
       [](Session& s, std::string_view v) -> std::optional<std::string> {
         // Text the session cannot parse as a point is refused with kPointRejected; otherwise it
         // becomes the last point.
         auto p = s.parse_point(v);
         if (!p) return std::string(kPointRejected);
         s.set_last_point(*p);
         return std::nullopt;
       }},
      // The status line's own text; "." empties it, as in AutoCAD.
      {"MODEMACRO", [](const Session& s) { return s.modemacro; },
       [](Session& s, std::string_view v) -> std::optional<std::string> {
         // Any other text is stored as typed, with no check at all.
         s.modemacro = v == "." ? "" : std::string(v);
         return std::nullopt;
       }},
      {"OSMODE", [](const Session& s) { return std::to_string(s.osmode); },
       [](Session& s, std::string_view v) { return set_int(s.osmode, v, 0, 16383); }},
      {"TEXTSIZE", [](const Session& s) { return fixed4(s.textsize); },
       [](Session& s, std::string_view v) { return set_positive(s.textsize, v); }},
      {"CIRCLERAD", [](const Session& s) { return fixed4(s.circle_radius); },
       [](Session& s, std::string_view v) -> std::optional<std::string> {
         // Unlike TEXTSIZE, zero is accepted here; only unparsable or negative text is refused.
         auto n = parse_number(v);
         if (!n || *n < 0) return std::string("0 以上の数値を入力してください.");
         s.circle_radius = *n;
         return std::nullopt;
       }},
  };
  return vars;
}

const Variable* find(std::string_view name) {
  for (const auto& v : table())
    if (iequals(v.name, name)) return &v;
  return nullptr;
}

}  // namespace

bool is_variable(std::string_view name) { return find(name) != nullptr; }

// An unknown name gives false, so false does not mean the name is writable.
bool variable_read_only(std::string_view name) {
  const Variable* v = find(name);
  return v && !v->set;
}

// nullopt only for an unknown name; every known variable yields its getter's text.
std::optional<std::string> read_variable(const Session& s, std::string_view name) {
  const Variable* v = find(name);
  if (!v) return std::nullopt;
  return v->get(s);
}

// A returned string is always a message: unknown name, the current value marked read-only, or the
// setter's refusal; nullopt means the value was stored.
std::optional<std::string> write_variable(Session& s, std::string_view name, std::string_view value) {
  const Variable* v = find(name);
  if (!v) return std::string("システム変数名が不明です.");
  if (!v->set) return std::string(v->name) + " = " + v->get(s) + " (読み込み専用)";
  return v->set(s, value);
}

// Table order, which is not alphabetical (CIRCLERAD comes last).
std::vector<std::string> variable_names() {
  std::vector<std::string> names;
  for (const auto& v : table()) names.push_back(v.name);
  return names;
}

}  // namespace cadline::detail
