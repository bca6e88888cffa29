/*
 * Turns a paper size, a scale and the largest elevation's room into a grid of equal cells laid out
 * sheet after sheet. The constructor sizes the cells once; `cell`, `frame` and `sheet` then derive
 * every box from that grid and the sheet index, in model units (paper millimetres times the
 * scale). Sheets stand side by side along x, each one `gap_between_sheets` past the last.
 */
#include "schedule/sheet_layout.h"

#include <algorithm>
#include <cmath>

#include "request/element_request.h"

namespace zumora::schedule {

// Sizes are landscape; a name that folds to neither A3 nor A2 gives no paper.
std::optional<Paper> paper_named(std::string_view name) {
  const std::string folded = exporter::fold_name(name);
  if (folded == "A3") return Paper{"A3", 420, 297};
  if (folded == "A2") return Paper{"A2", 594, 420};
  return std::nullopt;
}

// Exact comparison: 50.0 passes, 49.9 does not.
bool is_sheet_scale(double d) { return d == 30 || d == 50 || d == 100; }

namespace {

// Paper millimetres of the frame's inside that cells may take.
double grid_width(const Paper& p) { return p.width - 2 * SheetLayout::margin; }
// Frame inside less the title block: A3 gives 297 - 20 - 14 = 263.
double grid_height(const Paper& p) { return p.height - 2 * SheetLayout::margin - SheetLayout::title_height; }
// A cell as tall as the grid leaves this for the elevation: A3 gives 263 - 20 - 36 = 207.
double most_elevation_height(const Paper& p) {
  return grid_height(p) - SheetLayout::symbol_band_height - Cell::text_rows * SheetLayout::text_row_height;
}

// Paper millimetres a room of `model` units needs with its margins and the band of its
// dimension lines, in steps of 5 mm.
double needed(double model, double scale) {
  // Model 1800 at 1/50: 36 + 6 + 8 = 50, which stays 50; the 1e-9 keeps an exact step from
  // rounding up to the next one.
  return std::ceil((model / scale + 2 * SheetLayout::elevation_margin + SheetLayout::dimension_band) / 5 - 1e-9) * 5;
}

}  // namespace

// The inverse of `needed` for the biggest cell: A3 at 1/50 gives (400 - 14) * 50 = 19300 by (207 -
// 14) * 50 = 9650.
Box SheetLayout::largest_room(Paper p, double scale) {
  return {0, 0, (grid_width(p) - 2 * elevation_margin - dimension_band) * scale,
          (most_elevation_height(p) - 2 * elevation_margin - dimension_band) * scale};
}

// `rows_` needs `elevation_height_` through `cell_height`, so the members' declaration order
// matters. A3 with no large room: 400 / 80 = 5 columns and 263 / 126 = 2 rows.
SheetLayout::SheetLayout(Paper paper, double scale, double room_width, double room_height)
    : paper_(paper),
      scale_(scale),
      cell_width_(std::clamp(needed(room_width, scale), min_cell_width, grid_width(paper))),
      elevation_height_(std::clamp(needed(room_height, scale), min_elevation_height, most_elevation_height(paper))),
      columns_(static_cast<std::size_t>(std::floor(grid_width(paper) / cell_width_ + 1e-9))),
      rows_(static_cast<std::size_t>(std::floor(grid_height(paper) / cell_height() + 1e-9))) {}

// Rounds up and never goes below one sheet, even for no cells.
std::size_t SheetLayout::sheets_for(std::size_t cells) const {
  return std::max<std::size_t>(1, (cells + cells_per_sheet() - 1) / cells_per_sheet());
}

Box SheetLayout::sheet(std::size_t index) const {
  // A3 at 1/50: sheet 1 starts at (420 + 20) * 50 = 22000.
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
  // With 10 cells a sheet, n = 12 gives sheet 1, row 0, column 2.
  c.sheet = n / cells_per_sheet();
  const std::size_t on_sheet = n % cells_per_sheet();
  c.row = on_sheet / columns_;
  c.column = on_sheet % columns_;
  const Box f = frame(c.sheet);
  const double left = f.left + mm(c.column * cell_width_), top = f.top - mm(c.row * cell_height());
  c.outline = {left, top - mm(cell_height()), left + mm(cell_width_), top};
  c.symbol_band = {left, top - mm(symbol_band_height), c.outline.right, top};
  c.elevation = {left, c.symbol_band.bottom - mm(elevation_height_), c.outline.right, c.symbol_band.bottom};
  // The H dimension runs left of the elevation and the W dimension below it.
  c.elevation_room = {c.elevation.left + mm(elevation_margin + dimension_band),
                      c.elevation.bottom + mm(elevation_margin + dimension_band),
                      c.elevation.right - mm(elevation_margin), c.elevation.top - mm(elevation_margin)};
  c.label_right = left + mm(label_width);
  return c;
}

Box Cell::text_row(std::size_t k) const {
  // Splits the part below the elevation evenly; row 0 is at the top.
  const double h = (elevation.bottom - outline.bottom) / text_rows;
  const double top = elevation.bottom - h * k;
  return {outline.left, top - h, outline.right, top};
}

}  // namespace zumora::schedule
