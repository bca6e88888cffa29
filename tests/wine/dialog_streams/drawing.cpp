#include "drawing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace dialog_streams {
namespace {

std::string trimmed(std::string s) {
  const auto blank = [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; };
  while (!s.empty() && blank(s.back())) s.pop_back();
  std::size_t start = 0;
  while (start < s.size() && blank(s[start])) ++start;
  return s.substr(start);
}

// One entity's group codes, the first value of each code.
using Groups = std::map<int, std::string>;

double number(const Groups& g, int code) {
  const auto it = g.find(code);
  return it == g.end() ? 0.0 : std::strtod(it->second.c_str(), nullptr);
}

std::string text_of(const Groups& g, int code) {
  const auto it = g.find(code);
  return it == g.end() ? std::string() : it->second;
}

// DXF groups 72 (0 left, 1 centre, 2 right, 4 middle) and 73 (0 baseline, 1 bottom,
// 2 middle, 3 top) as the option letters of TEXT.
std::string justification(int h, int v) {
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
  const std::string layer = text_of(g, 8);
  if (type == "LINE") {
    d.lines.push_back({{number(g, 10), number(g, 20)}, {number(g, 11), number(g, 21)}, "", layer});
  } else if (type == "CIRCLE") {
    d.circles.push_back({{number(g, 10), number(g, 20)}, number(g, 40), "", layer});
  } else if (type == "TEXT") {
    const int h = static_cast<int>(number(g, 72));
    const int v = static_cast<int>(number(g, 73));
    // A justified text is placed by its second alignment point; a left one by its first.
    const bool justified = h != 0 || v != 0;
    const Point at = justified ? Point{number(g, 11), number(g, 21)} : Point{number(g, 10), number(g, 20)};
    d.texts.push_back({at, justification(h, v), number(g, 40), number(g, 50), text_of(g, 1), "", layer});
  } else {
    d.other_entities.push_back(type);
  }
}

std::string format_point(Point p) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.9g, %.9g)", p.x, p.y);
  return buf;
}

std::string on(const std::string& layer) { return layer.empty() ? std::string() : " on \"" + layer + "\""; }

std::string describe(const Line& l) {
  return "LINE " + format_point(l.from) + " -> " + format_point(l.to) + on(l.layer);
}
std::string describe(const Circle& c) {
  char buf[48];
  std::snprintf(buf, sizeof buf, " r %.9g", c.radius);
  return "CIRCLE " + format_point(c.centre) + buf + on(c.layer);
}
std::string describe(const Text& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, " height %.9g rotation %.9g", t.height, t.rotation);
  return "TEXT \"" + t.content + "\" " + (t.justify.empty() ? std::string("left") : t.justify) + " at " +
         format_point(t.at) + buf + on(t.layer);
}

bool near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }
bool near(Point a, Point b, double tolerance) { return near(a.x, b.x, tolerance) && near(a.y, b.y, tolerance); }

// `a` expected, `b` drawn.
bool same_layer(const std::string& a, const std::string& b) { return a.empty() || a == b; }
bool same(const Line& a, const Line& b, double t) {
  return near(a.from, b.from, t) && near(a.to, b.to, t) && same_layer(a.layer, b.layer);
}
bool same(const Circle& a, const Circle& b, double t) {
  return near(a.centre, b.centre, t) && near(a.radius, b.radius, t) && same_layer(a.layer, b.layer);
}
bool same(const Text& a, const Text& b, double t) {
  return near(a.at, b.at, t) && a.justify == b.justify && near(a.height, b.height, t) &&
         near(a.rotation, b.rotation, t) && a.content == b.content && same_layer(a.layer, b.layer);
}

template <class T>
void match(const std::vector<T>& expected, const std::vector<T>& drawn, double tolerance,
           std::vector<std::string>& misses) {
  std::vector<bool> used(drawn.size(), false);
  for (const T& e : expected) {
    bool found = false;
    for (std::size_t i = 0; i < drawn.size() && !found; ++i) {
      if (!used[i] && same(e, drawn[i], tolerance)) used[i] = found = true;
    }
    if (!found) misses.push_back("missing " + e.what + ": " + describe(e));
  }
  for (std::size_t i = 0; i < drawn.size(); ++i)
    if (!used[i]) misses.push_back("drawn but not expected: " + describe(drawn[i]));
}

}  // namespace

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
  while (std::getline(in, code_line) && std::getline(in, value)) {
    const std::string code_text = trimmed(code_line);
    char* end = nullptr;
    const long code = std::strtol(code_text.c_str(), &end, 10);
    if (code_text.empty() || *end != '\0') {
      d.error = "not a group code: \"" + code_text + "\" in " + path;
      return d;
    }
    // Texts keep their blanks: only the line end goes.
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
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
    if (section_name_next && code == 2) {
      in_entities = trimmed(value) == "ENTITIES";
      section_name_next = false;
      continue;
    }
    if (!type.empty()) groups.emplace(static_cast<int>(code), code == 1 ? value : trimmed(value));
  }
  return d;
}

std::vector<std::string> compare(const Drawing& expected, const Drawing& drawn, double tolerance) {
  std::vector<std::string> misses;
  match(expected.lines, drawn.lines, tolerance, misses);
  match(expected.circles, drawn.circles, tolerance, misses);
  match(expected.texts, drawn.texts, tolerance, misses);
  for (const std::string& type : drawn.other_entities) misses.push_back("drawn but not expected: " + type);
  return misses;
}

std::vector<std::string> not_on_layer(const Drawing& drawn, const std::string& layer) {
  std::vector<std::string> out;
  for (const Line& l : drawn.lines)
    if (l.layer != layer) out.push_back(describe(l));
  for (const Circle& c : drawn.circles)
    if (c.layer != layer) out.push_back(describe(c));
  for (const Text& t : drawn.texts)
    if (t.layer != layer) out.push_back(describe(t));
  return out;
}

namespace {

template <class T>
void give_layers(std::vector<T>& entities, const std::vector<LayerRule>& rules) {
  for (T& e : entities)
    for (const LayerRule& rule : rules)
      if (e.what.rfind(rule.what_prefix, 0) == 0) e.layer = rule.layer;
}

}  // namespace

Drawing on_layers(Drawing d, const std::vector<LayerRule>& rules) {
  give_layers(d.lines, rules);
  give_layers(d.circles, rules);
  give_layers(d.texts, rules);
  return d;
}

}  // namespace dialog_streams
