/*
 * Picks an output format from a file's extension, parses the picture options, and writes a drawing
 * in the chosen format. export_drawing sends PDF to to_pdf and refuses IFC. For the other formats
 * it measures the entities' extents and hands write_drawing a sink that gathers the pieces into
 * one string. write_drawing streams the entities to the script, DXF, SVG or JSON writer, and
 * returns an error text for the formats it cannot stream.
 */
#include "writers/drawing_export.h"

#include <charconv>
#include <cmath>

#include "writers/json_export.h"
#include "writers/layer_looks.h"
#include "writers/layer_names.h"
#include "writers/script_export.h"
#include <cadline/picture.h>

namespace zumora::exporter {

std::optional<Format> format_for(const std::filesystem::path& output) {
  std::string ext;
  const std::filesystem::path extension = output.extension();
  // Each character of the native path string is read as a number, so narrow and wide path strings
  // are handled alike. Any non-ASCII character rejects the extension, and A to Z are lowered, so
  // "PLAN.DXF" gives ".dxf".
  for (const auto c : extension.native()) {
    const long v = static_cast<long>(c);
    if (v < 0 || v > 127) return std::nullopt;
    ext += static_cast<char>(v >= 'A' && v <= 'Z' ? v - 'A' + 'a' : v);
  }
  if (ext == ".scr") return Format::scr;
  if (ext == ".dxf") return Format::dxf;
  if (ext == ".svg") return Format::svg;
  if (ext == ".json") return Format::json;
  if (ext == ".pdf") return Format::pdf;
  if (ext == ".ifc") return Format::ifc;
  return std::nullopt;
}

std::optional<cadline::Background> parse_background(std::string_view text) {
  if (text == "light") return cadline::Background::light;
  if (text == "dark") return cadline::Background::dark;
  return std::nullopt;
}

std::optional<double> parse_scale(std::string_view text) {
  // Either prefix is dropped, so "1/50", "1:50" and "50" all parse to 50.
  for (std::string_view one : {"1/", "1:"})
    if (text.starts_with(one)) text.remove_prefix(one.size());
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number must fill the rest of the text and lie in range: "1/0.5" gives 0.5, below
  // min_scale, and is refused. The negated comparison also refuses NaN.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !(v >= min_scale && v <= max_scale))
    return std::nullopt;
  return v;
}

std::string write_drawing(const DrawingContent& d, Format format, const PictureOptions& picture,
                          const cadline::TextSink& sink) {
  const cadline::StreamedDrawing streamed{d.cad.layer_table(), d.extents, d.each, &d.cad.blocks()};
  switch (format) {
    case Format::scr: return write_script(d.each, d.walls, sink, d.cad.release() == cadline::Release::LT2000);
    case Format::dxf: {
      // DXF pieces pass through `renamed`, which is built on the caller's sink, rather than going
      // to the sink directly.
      CadLayerNamesInDxf renamed(d.cad.layers(), sink);
      cadline::write_dxf(streamed, {.scale = picture.scale, .looks = shipped_layer_looks()},
                         [&](std::string_view piece) { renamed(piece); });
      return {};
    }
    case Format::svg: {
      // On its paper, so that a print at 100 % is at the scale.
      const cadline::PictureFrame paper =
          d.pages.empty() ? frame_around({element_page(d.extents, picture.scale)}) : frame_around(d.pages);
      cadline::write_svg(streamed, {.background = picture.background, .scale = picture.scale, .looks = shipped_layer_looks()},
                         sink, paper);
      return {};
    }
    case Format::json: write_json(d.cad, d.each, sink); return {};
    case Format::pdf: return "a PDF is made from the whole drawing (export_drawing)";
    case Format::ifc: return "an IFC file holds the requested doors and windows, not a drawing's lines";
  }
  return "unknown format";
}

Exported export_drawing(const cadline::Cad& cad, Format format, const PictureOptions& picture,
                        const std::vector<PdfPage>& pages, const std::vector<wall::Placement>& walls) {
  if (format == Format::ifc) return {{}, "an IFC file holds the requested doors and windows, not a drawing's lines"};
  if (format == Format::pdf) {
    PdfResult pdf = to_pdf(cad, {.background = picture.background, .scale = picture.scale, .looks = shipped_layer_looks()}, pages);
    return {std::move(pdf.bytes), std::move(pdf.error)};
  }
  std::optional<cadline::Extents> extents;
  // Extents stay empty when the drawing has no entities; otherwise they are widened by each entity
  // in turn.
  for (const cadline::Entity& e : cad.entities()) cadline::widen(extents, e);
  Exported out;
  out.error = write_drawing({cad, cadline::each_of(cad.entities()), extents, walls, pages}, format, picture,
                            [&](std::string_view piece) { out.bytes += piece; });
  // Bytes written before an error make no file, so they are dropped and only the message is
  // returned.
  if (!out.error.empty()) out.bytes.clear();
  return out;
}

}  // namespace zumora::exporter
