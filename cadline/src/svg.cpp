// A standalone SVG picture of the drawing: world y up, fitted view box, each layer's colour,
// pen and linetype as a print at the drawing's scale shows them, its size in millimetres at
// that scale.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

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

// How the entities of one layer are drawn, as SVG attributes.
struct Pen {
  std::string color;
  std::string width;
  std::string dashes;  // empty: solid
};

Pen pen_for(const std::vector<Layer>& layers, const std::string& name, const PictureStyle& style) {
  const PlotPen plot = plot_pen(layers, name, style);
  Pen pen{hex_color(plot.rgb), num(plot.width), {}};
  for (double d : plot.dashes) pen.dashes += (pen.dashes.empty() ? "" : " ") + num(d);
  return pen;
}

}  // namespace

PictureFrame picture_frame(const std::optional<Box>& extents) {
  const Box box = extents.value_or(Box{{0, 0}, {100, 100}});
  const double w = std::max(box.max.x - box.min.x, 1e-6), h = std::max(box.max.y - box.min.y, 1e-6);
  const double margin = std::max(w, h) * 0.05 + 1e-6;
  return {box.min.x - margin, box.max.y + margin, w + 2 * margin, h + 2 * margin};
}

PictureFrame picture_frame(const std::vector<Entity>& entities) { return picture_frame(extents(entities)); }

void write_svg(const std::vector<Layer>& layers, const std::optional<Box>& extents, const PictureStyle& style,
               const EachEntity& each, const TextSink& sink, const std::optional<PictureFrame>& shown) {
  const double scale = std::isfinite(style.scale) && style.scale > 0 ? style.scale : 50;
  const PictureFrame frame = shown ? *shown : picture_frame(extents);
  const double vw = frame.width, vh = frame.height;

  // Drawing units are millimetres: the page is the view box at the drawing's scale, so that a
  // browser prints it at true size.
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(vw / scale) + "mm\" height=\"" + num(vh / scale) +
         "mm\" viewBox=\"" + num(frame.left) + " " + num(-frame.top) + " " + num(vw) + " " +
         num(vh) + "\">\n";
  const char* paper = style.background == Background::dark ? "#000000" : "#ffffff";
  out += "<rect x=\"" + num(frame.left) + "\" y=\"" + num(-frame.top) + "\" width=\"" +
         num(vw) + "\" height=\"" + num(vh) + "\" fill=\"" + paper + "\"/>\n";
  out += "<g fill=\"none\" stroke-linecap=\"round\">\n";
  std::map<std::string, Pen> pens;  // by layer name in capitals: layer names ignore case
  // The text goes out a chunk at a time, so a large drawing is never held as text.
  constexpr std::size_t chunk_bytes = 1 << 16;
  each([&](const Entity& e) {
    auto [it, added] = pens.try_emplace(upper(e.layer));
    if (added) it->second = pen_for(layers, e.layer, {.background = style.background, .scale = scale, .looks = style.looks});
    const Pen& pen = it->second;
    const std::string& color = pen.color;  // texts are filled with it
    const std::string stroke = " stroke-width=\"" + pen.width + "\"" +
                               (pen.dashes.empty() ? "" : " stroke-dasharray=\"" + pen.dashes + "\"") +
                               " stroke=\"" + color + "\"/>\n";
    switch (e.kind) {
      case Entity::Kind::Line:
        out += "<line x1=\"" + num(e.a.x) + "\" y1=\"" + num(-e.a.y) + "\" x2=\"" + num(e.b.x) + "\" y2=\"" +
               num(-e.b.y) + "\"" + stroke;
        break;
      case Entity::Kind::Circle:
        out += "<circle cx=\"" + num(e.center.x) + "\" cy=\"" + num(-e.center.y) + "\" r=\"" + num(e.radius) +
               "\"" + stroke;
        break;
      case Entity::Kind::Arc: {
        Point p0 = e.center + rotate({e.radius, 0}, e.start_deg);
        Point p1 = e.center + rotate({e.radius, 0}, e.end_deg);
        double sweep = normalize_deg(e.end_deg - e.start_deg);
        // Counter-clockwise in the world is clockwise on the page (y flipped): sweep flag 0.
        out += "<path d=\"M " + num(p0.x) + " " + num(-p0.y) + " A " + num(e.radius) + " " + num(e.radius) +
               " 0 " + (sweep > 180 ? "1" : "0") + " 0 " + num(p1.x) + " " + num(-p1.y) + "\"" + stroke;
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
      case Entity::Kind::Insert:               // its entities follow it, drawn as they are
      case Entity::Kind::AttributeDefinition:  // a block's data, not its picture
        break;
    }
    if (out.size() >= chunk_bytes) {
      sink(out);
      out.clear();
    }
  });
  out += "</g>\n</svg>\n";
  sink(out);
}

std::string svg_text(const std::vector<Entity>& entities, const std::vector<Layer>& layers,
                     const PictureStyle& style) {
  std::string out;
  write_svg(layers, extents(entities), style, cadline::each_of(entities), [&](std::string_view chunk) { out += chunk; });
  return out;
}

}  // namespace cadline::detail
