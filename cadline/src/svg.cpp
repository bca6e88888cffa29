// A standalone SVG picture of the drawing: world y up, fitted view box, colours by layer.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "export.h"
#include "geometry.h"
#include "text.h"

namespace cadline::detail {

namespace {

std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string xml_escape(std::string_view utf8) {
  std::string out;
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
  }
  return out;
}

std::string hex_color(std::uint32_t rgb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
  return buf;
}

int layer_color(const std::vector<Layer>& layers, const std::string& name) {
  for (const auto& l : layers)
    if (iequals(l.name, name)) return l.color;
  return 7;
}

}  // namespace

std::uint32_t color_rgb(int i) {
  static const std::uint32_t basic[] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                        0x0000FF, 0xFF00FF, 0x000000, 0x808080, 0xC0C0C0};
  if (i >= 0 && i <= 9) return basic[i];  // 7 (white) is drawn black on the white page
  if (i >= 250 && i <= 255) {
    auto g = static_cast<std::uint32_t>(51 + (i - 250) * 40);
    return g << 16 | g << 8 | g;
  }
  if (i < 10 || i > 255) return 0;
  // The rest of the index colours: hue in steps of 15 degrees, shade by the last digit.
  double hue = (i / 10 - 1) * 15.0;
  double value = 1.0 - (i % 10 / 2) * 0.2;
  double sat = i % 2 ? 0.5 : 1.0;
  auto channel = [&](double n) {
    double k = std::fmod(n + hue / 60, 6);
    double c = value - value * sat * std::max(0.0, std::min({k, 4 - k, 1.0}));
    return static_cast<std::uint32_t>(std::lround(c * 255));
  };
  return channel(5) << 16 | channel(3) << 8 | channel(1);
}

std::string svg_text(const std::vector<Entity>& entities, const std::vector<Layer>& layers) {
  Box box = extents(entities).value_or(Box{{0, 0}, {100, 100}});
  double w = std::max(box.max.x - box.min.x, 1e-6), h = std::max(box.max.y - box.min.y, 1e-6);
  double margin = std::max(w, h) * 0.05 + 1e-6;
  double vw = w + 2 * margin, vh = h + 2 * margin;
  double stroke = std::max(vw, vh) / 800;
  double px = 1000 / std::max(vw, vh);

  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(vw * px) + "\" height=\"" + num(vh * px) +
         "\" viewBox=\"" + num(box.min.x - margin) + " " + num(-(box.max.y + margin)) + " " + num(vw) + " " +
         num(vh) + "\">\n";
  out += "<rect x=\"" + num(box.min.x - margin) + "\" y=\"" + num(-(box.max.y + margin)) + "\" width=\"" +
         num(vw) + "\" height=\"" + num(vh) + "\" fill=\"#ffffff\"/>\n";
  out += "<g fill=\"none\" stroke-width=\"" + num(stroke) + "\" stroke-linecap=\"round\">\n";
  for (const Entity& e : entities) {
    std::string color = hex_color(color_rgb(layer_color(layers, e.layer)));
    switch (e.kind) {
      case Entity::Kind::Line:
        out += "<line x1=\"" + num(e.a.x) + "\" y1=\"" + num(-e.a.y) + "\" x2=\"" + num(e.b.x) + "\" y2=\"" +
               num(-e.b.y) + "\" stroke=\"" + color + "\"/>\n";
        break;
      case Entity::Kind::Circle:
        out += "<circle cx=\"" + num(e.center.x) + "\" cy=\"" + num(-e.center.y) + "\" r=\"" + num(e.radius) +
               "\" stroke=\"" + color + "\"/>\n";
        break;
      case Entity::Kind::Arc: {
        Point p0 = e.center + rotate({e.radius, 0}, e.start_deg);
        Point p1 = e.center + rotate({e.radius, 0}, e.end_deg);
        double sweep = normalize_deg(e.end_deg - e.start_deg);
        // Counter-clockwise in the world is clockwise on the page (y flipped): sweep flag 0.
        out += "<path d=\"M " + num(p0.x) + " " + num(-p0.y) + " A " + num(e.radius) + " " + num(e.radius) +
               " 0 " + (sweep > 180 ? "1" : "0") + " 0 " + num(p1.x) + " " + num(-p1.y) + "\" stroke=\"" +
               color + "\"/>\n";
        break;
      }
      case Entity::Kind::Text: {
        const std::string& j = e.justify;
        char hpos = j == "C" || j == "M" ? 'C' : j == "R" ? 'R' : j.size() == 2 ? j[1] : 'L';
        char vpos = j == "M" ? 'M' : j.size() == 2 ? j[0] : 'A';  // A: baseline
        const char* anchor = hpos == 'C' ? "middle" : hpos == 'R' ? "end" : "start";
        const char* dy = vpos == 'M' ? "0.35em" : vpos == 'T' ? "0.8em" : vpos == 'B' ? "-0.2em" : "0";
        out += "<text x=\"" + num(e.insert.x) + "\" y=\"" + num(-e.insert.y) + "\" dy=\"" + dy +
               "\" font-size=\"" + num(e.height) + "\" text-anchor=\"" + anchor +
               "\" font-family=\"IPAGothic, 'MS Gothic', sans-serif\" xml:space=\"preserve\" fill=\"" + color +
               "\" stroke=\"none\"";
        if (e.rotation_deg != 0)
          out += " transform=\"rotate(" + num(-e.rotation_deg) + " " + num(e.insert.x) + " " + num(-e.insert.y) + ")\"";
        out += ">" + xml_escape(cp932_to_utf8(e.text)) + "</text>\n";
        break;
      }
    }
  }
  out += "</g>\n</svg>\n";
  return out;
}

}  // namespace cadline::detail
