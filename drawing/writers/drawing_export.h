#pragma once
// The file formats of a drawing, chosen by the output file's extension.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <cadline/cad.h>
#include <cadline/picture.h>
#include <cadline/streamed.h>
#include <vector>

#include "writers/pdf_export.h"

#include "shell/wall_placement.h"

namespace zumora::exporter {

enum class Format { scr, dxf, svg, json, pdf, ifc };

std::optional<Format> format_for(const std::filesystem::path& output);  // by extension, any case

struct Exported {
  std::string bytes;
  std::string error;  // CP932
};
// How a .svg picture is drawn: on white paper as plotted or on the CAD's black screen, pens
// and dashes at the drawing's scale, each layer's weight from the shipped layer set. The
// other formats keep the CAD's own colour numbers and linetypes.
struct PictureOptions {
  cadline::Background background = cadline::Background::light;
  double scale = 50;  // 1:scale
};

std::optional<cadline::Background> parse_background(std::string_view text);  // dark | light
// The scales a drawing is printed at: full size to 1/10000 (a site plan); beyond them pens
// and dashes would be thinner than a pixel or wider than the sheet.
inline constexpr double min_scale = 1, max_scale = 10000;
std::optional<double> parse_scale(std::string_view text);  // 1/50, 1:50 or 50; 1/1 to 1/10000

// `pages`: the paper's sheets (a schedule's): a PDF page each, the .svg all of them side by
// side; none, the element's standard paper (element_page) for both.
// `walls`: the walls the elements were placed on; only a script cuts them (the other formats
// hold what was drawn).
// A drawing whose entities are handed over one at a time (`each`, drawn in `cad`, which keeps
// the layers; `extents` are theirs), written into `sink` a piece at a time in any format but
// PDF, with the same bytes as export_drawing. "" or why it cannot be written in the format
// (what went into the sink until then is no file).
struct DrawingContent {
  const cadline::Cad& cad;
  cadline::EachEntity each;
  std::optional<cadline::Extents> extents;
  const std::vector<wall::Placement>& walls;
  const std::vector<PdfPage>& pages;
};
std::string write_drawing(const DrawingContent& drawing, Format format, const PictureOptions& picture,
                          const cadline::TextSink& sink);

Exported export_drawing(const cadline::Cad& cad, Format format, const PictureOptions& picture = {},
                        const std::vector<PdfPage>& pages = {}, const std::vector<wall::Placement>& walls = {});

}  // namespace zumora::exporter
