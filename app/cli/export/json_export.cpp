#include "json_export.h"

#include <cstdio>

#include "layer_names.h"
#include "number_format.h"

namespace zumora::exporter {
namespace {

std::string text(std::string_view cp932) { return json_string(standin::cp932_to_utf8(cp932)); }
std::string point(standin::Point p) { return "[" + exact_number(p.x) + ", " + exact_number(p.y) + "]"; }

const char* kind_name(standin::Entity::Kind k) {
  switch (k) {
    case standin::Entity::Kind::Line: return "line";
    case standin::Entity::Kind::Arc: return "arc";
    case standin::Entity::Kind::Circle: return "circle";
    case standin::Entity::Kind::Text: return "text";
  }
  return "?";
}

std::string entity(const standin::Entity& e) {
  using Kind = standin::Entity::Kind;
  std::string out = "{\"kind\": \"" + std::string(kind_name(e.kind)) + "\", \"layer\": " + text(cad_layer_name(e.layer));
  switch (e.kind) {
    case Kind::Line:
      out += ", \"start\": " + point(e.a) + ", \"end\": " + point(e.b);
      break;
    case Kind::Arc:
      out += ", \"center\": " + point(e.center) + ", \"radius\": " + exact_number(e.radius) +
             ", \"start_angle\": " + exact_number(e.start_deg) + ", \"end_angle\": " + exact_number(e.end_deg);
      break;
    case Kind::Circle:
      out += ", \"center\": " + point(e.center) + ", \"radius\": " + exact_number(e.radius);
      break;
    case Kind::Text:
      out += ", \"insert\": " + point(e.insert) + ", \"height\": " + exact_number(e.height) +
             ", \"rotation\": " + exact_number(e.rotation_deg) + ", \"justify\": " + text(e.justify.empty() ? "L" : e.justify) +
             ", \"text\": " + text(e.text);
      break;
  }
  return out + "}";
}

}  // namespace

std::string json_string(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      (out += '\\') += c;
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string to_json(const standin::Cad& cad) {
  std::string out = "{\n  \"units\": \"mm\",\n  \"angles\": \"degrees, counter-clockwise, world\",\n  \"layers\": [";
  bool first = true;
  for (const auto& l : cad.layer_table()) {
    out += first ? "\n    " : ",\n    ";
    first = false;
    char rgb[8];
    std::snprintf(rgb, sizeof rgb, "#%06x", static_cast<unsigned>(standin::layer_rgb(cad, l.name)));
    out += "{\"name\": " + text(cad_layer_name(l.name)) + ", \"color\": " + std::to_string(l.color) + ", \"rgb\": \"" + rgb +
           "\", \"linetype\": " + text(l.linetype) + "}";
  }
  out += "\n  ],\n  \"entities\": [";
  first = true;
  for (const auto& e : cad.entities()) {
    out += first ? "\n    " : ",\n    ";
    first = false;
    out += entity(e);
  }
  return out + "\n  ]\n}\n";
}

}  // namespace zumora::exporter
