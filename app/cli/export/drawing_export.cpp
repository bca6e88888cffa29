#include "drawing_export.h"

#include "json_export.h"
#include "layer_names.h"
#include "script_export.h"

namespace zumora::exporter {

std::optional<Format> format_for(const std::filesystem::path& output) {
  std::string ext;
  const std::filesystem::path extension = output.extension();
  for (const auto c : extension.native()) {
    const long v = static_cast<long>(c);
    if (v < 0 || v > 127) return std::nullopt;
    ext += static_cast<char>(v >= 'A' && v <= 'Z' ? v - 'A' + 'a' : v);
  }
  if (ext == ".scr") return Format::scr;
  if (ext == ".dxf") return Format::dxf;
  if (ext == ".svg") return Format::svg;
  if (ext == ".json") return Format::json;
  return std::nullopt;
}

Exported export_drawing(const standin::Cad& cad, Format format) {
  switch (format) {
    case Format::scr: {
      ScriptText s = to_script(cad.entities());
      return {std::move(s.text), std::move(s.error)};
    }
    case Format::dxf: return {with_cad_layer_names(standin::to_dxf(cad), cad.layers()), {}};
    case Format::svg: return {standin::to_svg(cad), {}};
    case Format::json: return {to_json(cad), {}};
  }
  return {{}, "unknown format"};
}

}  // namespace zumora::exporter
