/*
 * Turns a drawing into UTF-8 JSON text: the layer table first, then each entity the `each`
 * callback hands over, every layer or entity as one compact object on its own line. `entity` fills
 * an object's fields by its kind, and `number` writes every coordinate and size, so whole values
 * print as integers. The text is built in one string and passed to `sink` once it reaches 64 KiB,
 * then once more with the rest and the closing brackets. `to_json` gathers all those chunks into
 * one string.
 */
#include "writers/json_export.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "writers/layer_names.h"

namespace zumora::exporter {
namespace {

using Json = nlohmann::ordered_json;

Json text(std::string_view cp932) { return cadline::cp932_to_utf8(cp932); }

// Whole numbers as integers (1800, not 1800.0); rounding noise around zero as 0.
Json number(double v) {
  // JSON has no form for NaN or infinity, so they become 0, as does noise such as -1e-12.
  if (!std::isfinite(v) || std::fabs(v) < 1e-9) return 0;
  // Below 2^53 every whole double fits an int64 exactly: 1800.0 is written as 1800, while 0.5
  // stays a double.
  if (v == std::trunc(v) && std::fabs(v) < 9007199254740992.0) return static_cast<std::int64_t>(v);
  return v;
}

Json point(cadline::Point p) { return Json::array({number(p.x), number(p.y)}); }

const char* kind_name(cadline::Entity::Kind k) {
  switch (k) {
    case cadline::Entity::Kind::Line: return "line";
    case cadline::Entity::Kind::Arc: return "arc";
    case cadline::Entity::Kind::Circle: return "circle";
    case cadline::Entity::Kind::Text: return "text";
    case cadline::Entity::Kind::Insert: return "insert";
    case cadline::Entity::Kind::AttributeDefinition: return "attribute_definition";
  }
  return "?";
}

Json entity(const cadline::Entity& e) {
  using Kind = cadline::Entity::Kind;
  Json out = {{"kind", kind_name(e.kind)}, {"layer", text(cad_layer_name(e.layer))}};
  switch (e.kind) {
    case Kind::Line:
      out["start"] = point(e.a);
      out["end"] = point(e.b);
      break;
    case Kind::Arc:
      out["center"] = point(e.center);
      out["radius"] = number(e.radius);
      out["start_angle"] = number(e.start_deg);
      out["end_angle"] = number(e.end_deg);
      break;
    case Kind::Circle:
      out["center"] = point(e.center);
      out["radius"] = number(e.radius);
      break;
    case Kind::Text:
      out["insert"] = point(e.insert);
      out["height"] = number(e.height);
      out["rotation"] = number(e.rotation_deg);
      // An entity with no justification is written as "L".
      out["justify"] = text(e.justify.empty() ? "L" : e.justify);
      out["text"] = text(e.text);
      break;
    case Kind::Insert: {
      // A block reference: its entities follow it in world coordinates (their "owner" its
      // handle), its attributes by tag.
      out["block"] = text(e.text);
      out["insert"] = point(e.insert);
      out["rotation"] = number(e.rotation_deg);
      out["handle"] = e.handle;
      Json attributes = Json::object();
      for (const cadline::Attribute& a : e.attributes) attributes[text(a.tag)] = text(a.value);
      out["attributes"] = std::move(attributes);
      break;
    }
    case Kind::AttributeDefinition:
      out["insert"] = point(e.insert);
      if (!e.attributes.empty()) out["tag"] = text(e.attributes.front().tag);
      break;
  }
  // An owner of 0 means the entity belongs to no block reference, so the key is left out.
  if (e.owner != 0) out["owner"] = e.owner;
  return out;
}

// An indent of -1 keeps each item on one line; bytes that are not valid UTF-8 are replaced instead
// of making dump throw.
std::string dumped(const Json& item) { return item.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

// One layer or entity a line: readable, and a change to a drawing shows as a change of lines.
void write_json(const cadline::Cad& cad, const cadline::EachEntity& each, const cadline::TextSink& sink) {
  std::string out = "{\n  \"units\": \"mm\",\n  \"angles\": \"degrees, counter-clockwise, world\",\n  \"layers\": [";
  bool first = true;
  for (const auto& l : cad.layer_table()) {
    char rgb[8];
    // A colour value written as "#%06x" gives six hex digits, for example "#ff0000".
    std::snprintf(rgb, sizeof rgb, "#%06x", static_cast<unsigned>(cadline::layer_rgb(cad, l.name)));
    out += first ? "\n    " : ",\n    ";
    out += dumped({{"name", text(cad_layer_name(l.name))}, {"color", l.color}, {"rgb", rgb}, {"linetype", text(l.linetype)}});
    first = false;
  }
  out += "\n  ],\n  \"entities\": [";
  first = true;
  each([&](const cadline::Entity& e) {
    // `first` puts commas only between items, so the first one opens its own line without one.
    out += first ? "\n    " : ",\n    ";
    out += dumped(entity(e));
    first = false;
    if (out.size() >= (1 << 16)) {  // out a chunk at a time: a large drawing is never held as text
      sink(out);
      out.clear();
    }
  });
  // The closing brackets always go to `sink`, so the last call is never empty.
  out += "\n  ]\n}\n";
  sink(out);
}

std::string to_json(const cadline::Cad& cad) {
  std::string out;
  write_json(cad, cadline::each_of(cad.entities()), [&](std::string_view chunk) { out += chunk; });
  return out;
}

}  // namespace zumora::exporter
