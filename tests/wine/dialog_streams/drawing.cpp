/*
 * Parses an R12 ASCII DXF into Want entities and checks them against expected rows. read_dxf walks
 * code/value line pairs and collects each entity's groups inside the ENTITIES section. It hands
 * them to add_entity when the next code 0 arrives, and other entity types are recorded only by
 * name. placed moves a row's entity into world coordinates. compare pairs each expected entity
 * with one unused drawn entity within a tolerance and lists misses and extras through describe.
 */
#include "drawing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace dialog_streams {
namespace {

using Kind = Want::Kind;

// Strips spaces, CR, LF and tabs from both ends; used for group codes and for every value except
// text contents.
std::string trimmed(std::string s) {
  const auto blank = [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; };
  while (!s.empty() && blank(s.back())) s.pop_back();
  std::size_t start = 0;
  while (start < s.size() && blank(s[start])) ++start;
  return s.substr(start);
}

// One entity's group codes, the first value of each code.
using Groups = std::map<int, std::string>;

// A missing group reads as 0, so an absent code such as 50 gives a rotation of 0 degrees; text
// strtod cannot parse also gives 0.
double number(const Groups& g, int code) {
  const auto it = g.find(code);
  return it == g.end() ? 0.0 : std::strtod(it->second.c_str(), nullptr);
}

std::string text_of(const Groups& g, int code) {
  const auto it = g.find(code);
  return it == g.end() ? std::string() : it->second;
}

// The Y code is always the X code plus 10: point(g, 10) reads groups 10 and 20, and point(g, 11)
// reads 11 and 21.
Pt point(const Groups& g, int x_code) { return {number(g, x_code), number(g, x_code + 10)}; }

// DXF groups 72 (0 left, 1 centre, 2 right, 4 middle) and 73 (0 baseline, 1 bottom,
// 2 middle, 3 top) as the option letters of TEXT.
std::string justification(int h, int v) {
  // With a baseline (73 = 0) only the horizontal letter is used, e.g. 72 = 4 gives "M", and an
  // unknown 72 shows as "?72=n"; otherwise the vertical letter comes first, e.g. 73 = 2 with 72 =
  // 0 gives "ML", and any 73 other than 2 or 3 counts as bottom.
  if (v == 0) {
    switch (h) {
      case 0: return "";
      case 1: return "C";
      case 2: return "R";
      case 4: return "M";
      default: return "?72=" + std::to_string(h);
    }
  }
  const char* vertical = v == 3 ? "T" : v == 2 ? "M" : "B";
  const char* horizontal = h == 1 ? "C" : h == 2 ? "R" : "L";
  return std::string(vertical) + horizontal;
}

void add_entity(Drawing& d, const std::string& type, const Groups& g) {
  Want w;
  w.layer = text_of(g, 8);
  if (type == "LINE") {
    w.kind = Kind::line;
    w.a = point(g, 10);
    w.b = point(g, 11);
  } else if (type == "ARC" || type == "CIRCLE") {
    w.kind = type == "ARC" ? Kind::arc : Kind::circle;
    w.centre = point(g, 10);
    w.radius = number(g, 40);
    w.start_deg = number(g, 50);
    w.end_deg = number(g, 51);
  } else if (type == "TEXT") {
    w.kind = Kind::text;
    const int h = static_cast<int>(number(g, 72));
    const int v = static_cast<int>(number(g, 73));
    // A justified text is placed by its second alignment point; a left one by its first.
    w.at = h != 0 || v != 0 ? point(g, 11) : point(g, 10);
    w.justify = justification(h, v);
    w.height = number(g, 40);
    w.rotation_deg = number(g, 50);
    w.text = text_of(g, 1);
  } else {
    d.other_entities.push_back(type);
    return;
  }
  d.entities.push_back(std::move(w));
}

std::string format_point(Pt p) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.9g, %.9g)", p.x, p.y);
  return buf;
}

bool near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }
bool near(Pt a, Pt b, double tolerance) { return near(a.x, b.x, tolerance) && near(a.y, b.y, tolerance); }
// Angles compare modulo 360 both ways: for 359.9999995 and 0 the difference is 359.9999995, and
// 360 minus that is 5e-7, within 1e-6.
bool same_angle(double a, double b, double tolerance) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d <= tolerance || 360.0 - d <= tolerance;
}

// `e` expected (its layer already the one it must be on), `d` drawn.
bool same(const Want& e, const Want& d, double t) {
  // The layer must match exactly; a line also matches when it was drawn in the opposite direction.
  if (e.kind != d.kind || e.layer != d.layer) return false;
  switch (e.kind) {
    case Kind::line:
      return (near(e.a, d.a, t) && near(e.b, d.b, t)) || (near(e.a, d.b, t) && near(e.b, d.a, t));
    case Kind::arc:
      return near(e.centre, d.centre, t) && near(e.radius, d.radius, t) && same_angle(e.start_deg, d.start_deg, t) &&
             same_angle(e.end_deg, d.end_deg, t);
    case Kind::circle:
      return near(e.centre, d.centre, t) && near(e.radius, d.radius, t);
    case Kind::text:
      return near(e.at, d.at, t) && e.justify == d.justify && near(e.height, d.height, t) &&
             same_angle(e.rotation_deg, d.rotation_deg, t) && e.text == d.text;
  }
  return false;
}

}  // namespace

std::string describe(const Want& w) {
  char buf[160];
  std::string out;
  switch (w.kind) {
    case Kind::line:
      out = "LINE " + format_point(w.a) + " -> " + format_point(w.b);
      break;
    case Kind::arc:
      std::snprintf(buf, sizeof buf, " r %.9g from %.9g to %.9g deg", w.radius, w.start_deg, w.end_deg);
      out = "ARC " + format_point(w.centre) + buf;
      break;
    case Kind::circle:
      std::snprintf(buf, sizeof buf, " r %.9g", w.radius);
      out = "CIRCLE " + format_point(w.centre) + buf;
      break;
    case Kind::text:
      std::snprintf(buf, sizeof buf, " height %.9g rotation %.9g", w.height, w.rotation_deg);
      out = "TEXT \"" + w.text + "\" " + (w.justify.empty() ? std::string("left") : w.justify) + " at " +
            format_point(w.at) + buf;
      break;
  }
  return out + " on \"" + w.layer + "\"";
}

Drawing read_dxf(const std::string& path) {
  Drawing d;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    d.error = "cannot open " + path;
    return d;
  }
  std::string code_line, value;
  bool in_entities = false, section_name_next = false;
  std::string type;  // of the entity being read
  Groups groups;
  // Codes and values are read as pairs, so a trailing code line with no value ends the loop
  // without an error.
  while (std::getline(in, code_line) && std::getline(in, value)) {
    const std::string code_text = trimmed(code_line);
    char* end = nullptr;
    const long code = std::strtol(code_text.c_str(), &end, 10);
    // The whole trimmed code line must be an integer; otherwise the error is returned along with
    // the entities read so far.
    if (code_text.empty() || *end != '\0') {
      d.error = "not a group code: \"" + code_text + "\" in " + path;
      return d;
    }
    // Texts keep their blanks: only the line end goes.
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
    // Code 0 starts a new object, so the previous entity's groups are complete and are flushed
    // here; this is also how the last entity before ENDSEC is added.
    if (code == 0) {
      if (in_entities && !type.empty()) add_entity(d, type, groups);
      type.clear();
      groups.clear();
      const std::string v = trimmed(value);
      if (v == "SECTION") section_name_next = true;
      else if (v == "ENDSEC") in_entities = false;
      else if (in_entities) type = v;
      continue;
    }
    // The code 2 right after SECTION names the section, and only ENTITIES turns collection on.
    if (section_name_next && code == 2) {
      in_entities = trimmed(value) == "ENTITIES";
      section_name_next = false;
      continue;
    }
    // emplace keeps only the first value of each code; group 1, the text contents, keeps its
    // blanks.
    if (!type.empty()) groups.emplace(static_cast<int>(code), code == 1 ? value : trimmed(value));
  }
  return d;
}

// Moves by base first, then turns about the origin; angles simply gain the turn, so an arc from 0
// to 90 placed at 30 degrees runs from 30 to 120.
Want placed(Want w, Pt base, double degrees) {
  const auto world = [&](Pt p) { return zumora::geometry::turned({p.x + base.x, p.y + base.y}, degrees); };
  w.a = world(w.a);
  w.b = world(w.b);
  w.centre = world(w.centre);
  w.at = world(w.at);
  w.start_deg += degrees;
  w.end_deg += degrees;
  w.rotation_deg += degrees;
  return w;
}

// Greedy matching: each expected entity takes the first unused drawn entity that matches, so every
// drawn entity can satisfy only one expectation.
std::vector<std::string> compare(const std::vector<Want>& expected, const Drawing& drawn,
                                 const std::function<std::string(const Want&)>& layer_of, double tolerance) {
  std::vector<std::string> misses;
  std::vector<bool> used(drawn.entities.size(), false);
  // Taken by copy so that layer_of's answer can be written into it before matching.
  for (Want e : expected) {
    e.layer = layer_of(e);
    bool found = false;
    for (std::size_t i = 0; i < drawn.entities.size() && !found; ++i)
      if (!used[i] && same(e, drawn.entities[i], tolerance)) used[i] = found = true;
    if (!found) misses.push_back("missing " + describe(e));
  }
  for (std::size_t i = 0; i < drawn.entities.size(); ++i)
    if (!used[i]) misses.push_back("drawn but not expected: " + describe(drawn.entities[i]));
  for (const std::string& type : drawn.other_entities) misses.push_back("drawn but not expected: " + type);
  return misses;
}

}  // namespace dialog_streams
