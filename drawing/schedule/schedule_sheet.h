#pragma once
// A fitting schedule drawn as the live program would draw it: each elevation by its dialog's
// own routine and each symbol by the annotation dialog's fitting-symbol routine, both through
// the CAD interpreter, at the places the sheet layout gives them; the frame, the cells and
// their texts typed into the same drawing, on the shipped layers.
#include <memory>
#include <string>
#include <vector>

#include "export_job.h"
#include "schedule/fitting_list.h"
#include "schedule/sheet_layout.h"

namespace zumora::schedule {

struct SheetOptions {
  Paper paper = *paper_named("A3");
  double scale = 50;  // 1/scale
  exporter::Flow flow = exporter::Flow::lt98;
  std::string title = "建具表";  // CP932
  bool skip_bad = false;           // leave bad rows out instead of drawing nothing
};

// Where one fitting went.
struct PlacedFitting {
  const FittingRow* row = nullptr;
  Cell cell;
  bool elevation_drawn = false;  // false: too large for its cell at the scale (the cell says so)
  cadline::Point base;           // the elevation's base point
  // The sheet's entities that each routine drew, [first, end).
  std::size_t symbol_first = 0, symbol_end = 0;
  std::size_t elevation_first = 0, elevation_end = 0;
  std::size_t dimension_end = 0;  // its W and H dimension lines follow the elevation up to here
};

struct Schedule {
  std::unique_ptr<exporter::LiveDrawing> live;  // the sheet; empty when nothing is to be written
  std::vector<PlacedFitting> fittings;
  std::vector<Box> sheets;            // each sheet's paper edge, left to right
  std::vector<BadRow> bad;            // rows that cannot be drawn, in list order
  std::vector<std::string> warnings;  // CP932
  std::string error;                  // CP932; set when nothing is to be written
};

// The list must outlive the result (placed fittings point into it). `after_each` is called
// after each sheet's frame and each fitting is drawn, and may take the drawn entities away
// (exporter::DrawnEntities), so that the sheet is never held whole; the placed fittings'
// entity numbers count every entity drawn, taken or not.
Schedule draw_schedule(const FittingList& list, const SheetOptions& options, const exporter::AfterElement& after_each = {});

// The request that draws a row's symbol with the annotation dialog at a point.
exporter::ElementRequest symbol_request(const FittingRow& row, double scale, cadline::Point at);

// What a cell shows as the fitting's size: "W1800×H1800", from the boxes as the dialog reads them.
std::string size_text(const exporter::ResolvedElement& elevation);

}  // namespace zumora::schedule
