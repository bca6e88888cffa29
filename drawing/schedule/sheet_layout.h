#pragma once
// Where things go on a schedule sheet. The sheet is drawn at a scale, as every sheet of a
// set is: elevations stay full size in model units (millimetres of the building), and the
// frame, the cells and the texts are paper millimetres times the scale's denominator, so
// that they plot at their paper size. Sheets that one is not enough for stand side by side.
#include <cstddef>
#include <optional>
#include <string_view>

namespace zumora::schedule {

struct Paper {
  std::string_view name;  // "A3"
  double width = 0, height = 0;  // landscape, paper millimetres
};

std::optional<Paper> paper_named(std::string_view name);  // A3, A2 (any case)
bool is_sheet_scale(double denominator);                  // 1/30, 1/50, 1/100

struct Box {
  double left = 0, bottom = 0, right = 0, top = 0;  // model units
  double width() const { return right - left; }
  double height() const { return top - bottom; }
  bool holds(const Box& inner) const {
    return inner.left >= left && inner.right <= right && inner.bottom >= bottom && inner.top <= top;
  }
  bool overlaps(const Box& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
};

// One fitting's cell, from the top: the symbol band, the elevation, then rows of texts
// (size, count, place, and three rows of notes), labels in a column on the left.
struct Cell {
  std::size_t sheet = 0;
  std::size_t column = 0, row = 0;  // in the sheet's grid, row 0 at the top
  Box outline;
  Box symbol_band;
  Box elevation;       // the elevation's room, margins included
  Box elevation_room;  // what an elevation may fill (its dimension lines go left of and below it)
  static constexpr std::size_t text_rows = 6;
  Box text_row(std::size_t k) const;  // k = 0 (size) ... 5 (third notes row)
  double label_right = 0;             // the labels' column ends here
};

// The cells are alike, 80 by 126 paper millimetres unless an elevation of the list needs a
// larger room at the scale: then all grow (in steps of 5 mm) to hold the largest elevation
// that one cell filling the frame could hold.
class SheetLayout {
 public:
  // `room` is the width and height (model units) the largest elevation needs.
  SheetLayout(Paper paper, double scale, double room_width = 0, double room_height = 0);

  // The most an elevation may measure (model units): a cell filling the whole frame.
  static Box largest_room(Paper paper, double scale);

  const Paper& paper() const { return paper_; }
  double scale() const { return scale_; }
  double mm(double paper_mm) const { return paper_mm * scale_; }  // paper millimetres to model units

  double cell_width_mm() const { return cell_width_; }
  double elevation_height_mm() const { return elevation_height_; }
  std::size_t columns() const { return columns_; }
  std::size_t rows() const { return rows_; }
  std::size_t cells_per_sheet() const { return columns_ * rows_; }
  std::size_t sheets_for(std::size_t cells) const;

  Box sheet(std::size_t index) const;        // the paper's edge
  Box frame(std::size_t index) const;        // the drawn frame
  Box title_block(std::size_t index) const;  // a strip along the frame's foot
  Cell cell(std::size_t n) const;            // the n-th fitting's cell, sheet after sheet

  // Paper millimetres of the layout.
  static constexpr double margin = 10, title_height = 14, gap_between_sheets = 20;
  static constexpr double min_cell_width = 80, min_elevation_height = 70;
  static constexpr double symbol_band_height = 20, text_row_height = 6;
  static constexpr double elevation_margin = 3, label_width = 15;
  static constexpr double dimension_band = 8;  // beside the room, for the W and H dimension lines
  static constexpr double text_height = 2.5;

 private:
  double cell_height() const { return symbol_band_height + elevation_height_ + Cell::text_rows * text_row_height; }

  Paper paper_;
  double scale_;
  double cell_width_, elevation_height_;  // paper millimetres
  std::size_t columns_, rows_;
};

}  // namespace zumora::schedule
