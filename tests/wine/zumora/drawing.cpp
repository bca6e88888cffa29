#include "drawing.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>
#include <utility>

namespace zumora_drive {

DxfContents read_dxf(const std::string& path) {
  DxfContents out;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    out.error = "cannot open " + path;
    return out;
  }
  // Group code and value, one line each.
  std::vector<std::pair<int, std::string>> pairs;
  std::string code, value;
  auto strip = [](std::string& s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
  };
  while (std::getline(file, code) && std::getline(file, value)) {
    strip(code);
    strip(value);
    try {
      pairs.emplace_back(std::stoi(code), value);
    } catch (const std::exception&) {
      out.error = "not a group code: \"" + code + "\"";
      return out;
    }
  }
  bool in_entities = false;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const auto& [c, v] = pairs[i];
    if (c == 2 && i > 0 && pairs[i - 1] == std::pair<int, std::string>{0, "SECTION"}) in_entities = v == "ENTITIES";
    if (c == 0 && v == "ENDSEC") in_entities = false;
    if (!in_entities || c != 0) continue;
    if (v == "ARC") {
      ArcEntity a;
      for (std::size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j) {
        const auto& [gc, gv] = pairs[j];
        if (gc == 8) a.layer = gv;
        if (gc == 10) a.cx = std::stod(gv);
        if (gc == 20) a.cy = std::stod(gv);
        if (gc == 40) a.radius = std::stod(gv);
        if (gc == 50) a.start_deg = std::stod(gv);
        if (gc == 51) a.end_deg = std::stod(gv);
      }
      out.arcs.push_back(a);
      continue;
    }
    if (v != "LINE") {
      out.other_entities.push_back(v);
      continue;
    }
    Segment s;
    for (std::size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j) {
      const auto& [gc, gv] = pairs[j];
      if (gc == 8) s.layer = gv;
      if (gc == 10) s.x1 = std::stod(gv);
      if (gc == 20) s.y1 = std::stod(gv);
      if (gc == 11) s.x2 = std::stod(gv);
      if (gc == 21) s.y2 = std::stod(gv);
    }
    out.lines.push_back(s);
  }
  if (pairs.empty()) out.error = path + " is empty";
  return out;
}

std::vector<Segment> sliding_window(double W, double D) {
  return {
      {0, 0, 0, -D, "", "left jamb"},
      {W, 0, W, -D, "", "right jamb"},
      {0, 0, W, 0, "", "face line on the picking side"},
      {W, -D, 0, -D, "", "face line on the far side"},
      {0, -D / 2 + 20, W / 2 + 50, -D / 2 + 20, "", "first sash"},
      {W / 2 - 50, -D / 2 - 20, W, -D / 2 - 20, "", "second sash"},
      {W / 2, D / 2 + 30, W / 2, -3 * D / 2 - 30, "", "opening mark"},
  };
}

std::vector<Segment> fixed_window(double W, double D) {
  return {
      {0, 0, 0, -D, "", "left jamb"},
      {W, 0, W, -D, "", "right jamb"},
      {0, 0, W, 0, "", "face line on the picking side"},
      {W, -D, 0, -D, "", "face line on the far side"},
      {0, -D / 2, W, -D / 2, "", "glass line"},
      {W / 2, D / 2 + 30, W / 2, -3 * D / 2 - 30, "", "opening mark"},
  };
}

void to_world(double x, double y, double degrees, double* wx, double* wy) {
  const double a = degrees * std::numbers::pi / 180;
  *wx = x * std::cos(a) - y * std::sin(a);
  *wy = x * std::sin(a) + y * std::cos(a);
}

std::vector<Segment> placed(std::vector<Segment> lines, double base_x, double base_y, double degrees) {
  for (Segment& s : lines) {
    double x, y;
    to_world(s.x1, s.y1, degrees, &x, &y);
    s.x1 = base_x + x;
    s.y1 = base_y + y;
    to_world(s.x2, s.y2, degrees, &x, &y);
    s.x2 = base_x + x;
    s.y2 = base_y + y;
  }
  return lines;
}

namespace {

std::string describe(const Segment& s) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "(%.6f, %.6f) -> (%.6f, %.6f)", s.x1, s.y1, s.x2, s.y2);
  return buf;
}

bool same(const Segment& a, const Segment& b, double tolerance) {
  return std::fabs(a.x1 - b.x1) <= tolerance && std::fabs(a.y1 - b.y1) <= tolerance &&
         std::fabs(a.x2 - b.x2) <= tolerance && std::fabs(a.y2 - b.y2) <= tolerance;
}

Segment reversed(Segment s) {
  std::swap(s.x1, s.x2);
  std::swap(s.y1, s.y2);
  return s;
}

}  // namespace

std::vector<std::string> compare(const std::vector<Segment>& expected, const std::vector<Segment>& drawn,
                                 double tolerance, Ends ends) {
  std::vector<std::string> misses;
  std::vector<bool> used(drawn.size(), false);
  for (const Segment& e : expected) {
    bool found = false;
    for (std::size_t i = 0; i < drawn.size() && !found; ++i)
      if (!used[i] && (same(e, drawn[i], tolerance) ||
                       (ends == Ends::either_way && same(e, reversed(drawn[i]), tolerance))))
        used[i] = found = true;
    if (!found) misses.push_back(e.name + " " + describe(e) + " not drawn");
  }
  for (std::size_t i = 0; i < drawn.size(); ++i)
    if (!used[i]) misses.push_back("unexpected line " + describe(drawn[i]) + " on layer " + drawn[i].layer);
  return misses;
}

}  // namespace zumora_drive
