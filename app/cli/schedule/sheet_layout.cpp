#include "sheet_layout.h"

#include <cmath>

#include "export/element_request.h"

namespace zumora::schedule {

std::optional<Paper> paper_named(std::string_view name) {
  const std::string folded = exporter::fold_name(name);
  if (folded == "A3") return Paper{"A3", 420, 297};
  if (folded == "A2") return Paper{"A2", 594, 420};
  return std::nullopt;
}

bool is_sheet_scale(double d) { return d == 30 || d == 50 || d == 100; }

SheetLayout::SheetLayout(Paper paper, double scale)
    : paper_(paper),
      scale_(scale),
      columns_(static_cast<std::size_t>(std::floor((paper.width - 2 * margin) / cell_width))),
      rows_(static_cast<std::size_t>(std::floor((paper.height - 2 * margin - title_height) / cell_height))) {}

std::size_t SheetLayout::sheets_for(std::size_t cells) const {
  return std::max<std::size_t>(1, (cells + cells_per_sheet() - 1) / cells_per_sheet());
}

Box SheetLayout::sheet(std::size_t index) const {
  const double left = mm(index * (paper_.width + gap_between_sheets));
  return {left, 0, left + mm(paper_.width), mm(paper_.height)};
}

Box SheetLayout::frame(std::size_t index) const {
  const Box s = sheet(index);
  return {s.left + mm(margin), s.bottom + mm(margin), s.right - mm(margin), s.top - mm(margin)};
}

Box SheetLayout::title_block(std::size_t index) const {
  const Box f = frame(index);
  return {f.left, f.bottom, f.right, f.bottom + mm(title_height)};
}

Cell SheetLayout::cell(std::size_t n) const {
  Cell c;
  c.sheet = n / cells_per_sheet();
  const std::size_t on_sheet = n % cells_per_sheet();
  c.row = on_sheet / columns_;
  c.column = on_sheet % columns_;
  const Box f = frame(c.sheet);
  const double left = f.left + mm(c.column * cell_width), top = f.top - mm(c.row * cell_height);
  c.outline = {left, top - mm(cell_height), left + mm(cell_width), top};
  c.symbol_band = {left, top - mm(symbol_band_height), c.outline.right, top};
  c.elevation = {left, c.symbol_band.bottom - mm(elevation_height), c.outline.right, c.symbol_band.bottom};
  c.elevation_room = {c.elevation.left + mm(elevation_margin), c.elevation.bottom + mm(elevation_margin),
                      c.elevation.right - mm(elevation_margin), c.elevation.top - mm(elevation_margin)};
  c.label_right = left + mm(label_width);
  return c;
}

Box Cell::text_row(std::size_t k) const {
  const double h = (elevation.bottom - outline.bottom) / text_rows;
  const double top = elevation.bottom - h * k;
  return {outline.left, top - h, outline.right, top};
}

}  // namespace zumora::schedule
