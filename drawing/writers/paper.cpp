/*
 * Works out which part of a drawing, in drawing units, each PDF page shows. Pages given by the
 * caller are kept as they are. Otherwise there is one page on the smallest standard sheet that
 * holds the drawing at its scale, or the drawing's picture frame where no sheet does;
 * page_size_error then checks the pages against the reader limit.
 */
#include "writers/paper.h"

#include <algorithm>
#include <cmath>

namespace zumora::exporter {

namespace {

constexpr double points_per_mm = 72 / 25.4;
// PDF readers refuse pages over 200 inches (14400 points) a side.
constexpr double max_page_mm = 14400 / points_per_mm;

}  // namespace

const std::vector<StandardPaper>& standard_papers() {
  // Built once, on the first call. The order is standard_page's search order, so a smaller sheet
  // is always tried before a larger one.
  static const std::vector<StandardPaper> papers = {
      {"A4 landscape", 297, 210},  {"A4 portrait", 210, 297},  {"A3 landscape", 420, 297}, {"A3 portrait", 297, 420},
      {"A2 landscape", 594, 420},  {"A2 portrait", 420, 594},  {"A1 landscape", 841, 594}, {"A1 portrait", 594, 841},
      {"A0 landscape", 1189, 841}, {"A0 portrait", 841, 1189},
  };
  return papers;
}

// A scale of 0, a negative one, or NaN all become 50.
double usable_scale(double scale) { return std::isfinite(scale) && scale > 0 ? scale : 50; }

std::optional<PdfPage> standard_page(const std::optional<cadline::Extents>& extents, double scale) {
  scale = usable_scale(scale);
  // An empty drawing is framed as the pictures frame it.
  const cadline::Extents box = extents.value_or(cadline::Extents{{0, 0}, {100, 100}});
  // The paper needed is the extent over the scale plus the margin on both sides: a 10000 x 5000
  // drawing at scale 50 needs 220 x 120 mm, which A4 landscape holds first.
  const double w_mm = (box.max.x - box.min.x) / scale + 2 * element_margin_mm;
  const double h_mm = (box.max.y - box.min.y) / scale + 2 * element_margin_mm;
  const double cx = (box.min.x + box.max.x) / 2, cy = (box.min.y + box.max.y) / 2;
  for (const StandardPaper& p : standard_papers())
    if (w_mm <= p.width && h_mm <= p.height) {
      // The sheet goes back into drawing units, centred on the box: A4 landscape at scale 50 gives
      // a half_w of 7425, so a drawing centred at x 5000 starts at -2425.
      const double half_w = p.width * scale / 2, half_h = p.height * scale / 2;
      return PdfPage{cx - half_w, cy - half_h, cx + half_w, cy + half_h};
    }
  return std::nullopt;
}

PdfPage element_page(const std::optional<cadline::Extents>& extents, double scale) {
  if (auto page = standard_page(extents, scale)) return *page;
  const cadline::PictureFrame f = cadline::picture_frame(extents);
  // A frame has its top-left corner and its size, so the bottom is the top less the height.
  return {f.left, f.top - f.height, f.left + f.width, f.top};
}

cadline::PictureFrame frame_around(const std::vector<PdfPage>& pages) {
  if (pages.empty()) return cadline::picture_frame(std::optional<cadline::Extents>{});
  // Starts from the first page so that min and max run over real edges rather than zeros.
  PdfPage all = pages.front();
  for (const PdfPage& p : pages) {
    all.left = std::min(all.left, p.left);
    all.bottom = std::min(all.bottom, p.bottom);
    all.right = std::max(all.right, p.right);
    all.top = std::max(all.top, p.top);
  }
  return {all.left, all.top, all.right - all.left, all.top - all.bottom};
}

std::vector<PdfPage> pdf_pages(const cadline::Cad& cad, double scale, const std::vector<PdfPage>& given) {
  if (!given.empty()) return given;
  std::optional<cadline::Extents> extents;
  // The extents stay empty when there are no entities; the page is then framed round 0 to 100 each
  // way.
  for (const cadline::Entity& e : cad.entities()) cadline::widen(extents, e);
  return {element_page(extents, scale)};
}

std::string page_size_error(const std::vector<PdfPage>& pages, double scale) {
  scale = usable_scale(scale);
  for (const PdfPage& page : pages) {
    const double w_mm = (page.right - page.left) / scale, h_mm = (page.top - page.bottom) / scale;
    // Negated <= so that a NaN size is reported as too large.
    if (!(std::max(w_mm, h_mm) <= max_page_mm))
      return "the PDF page would be " + std::to_string(std::lround(w_mm)) + " x " + std::to_string(std::lround(h_mm)) +
             " mm at this scale, and a PDF page is at most 5080 mm a side: give a smaller scale (--scale)";
  }
  return {};
}

}  // namespace zumora::exporter
