#pragma once
// From requested elements to a file: resolve each, draw them one after another into one
// stand-in drawing as the live program would, then write the drawing in the format the
// output's extension names. The file appears complete or not at all. Each element's
// entities leave the drawing for a temporary file as soon as it is drawn, and the file is
// written from there, so memory stays flat however long the batch (a PDF is still made from
// the whole drawing).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "writers/drawing_export.h"
#include "request/element_arguments.h"
#include "live/live_drawing.h"

namespace zumora::exporter {

struct Drawing {
  std::unique_ptr<LiveDrawing> live;  // set when every element was drawn
  std::string error;                  // CP932
};

// Elements handed over one at a time, so that a long batch is never held whole: `count` of
// them (known up front: an error names the element's number in a batch of more than one),
// `next` gives each in turn.
struct ElementStream {
  std::size_t count = 0;
  std::function<std::optional<ElementRequest>()> next;
};

// `after_each` is called after every element is drawn (it may take the entities away).
using AfterElement = std::function<void(LiveDrawing&)>;
Drawing draw_elements(const ElementStream& elements, Flow flow, const AfterElement& after_each = {});
Drawing draw_elements(const std::vector<ElementRequest>& elements, Flow flow);

// A drawing held whole (a schedule's sheets) written to `output` in `format`, a piece at a time
// but a PDF (`pages`: its pages); "" or the error (CP932).
std::string write_drawing_file(const cadline::Cad& cad, Format format, const PictureOptions& picture,
                               const std::vector<PdfPage>& pages, const std::vector<wall::Placement>& walls,
                               const std::filesystem::path& output);

struct JobResult {
  std::string error;                  // CP932; "" on success
  std::vector<std::string> warnings;  // CP932
  std::size_t entities = 0;
  std::vector<std::string> notes = {};  // CP932: what the user should know of a good result
};

// A dialog refuses a box that holds no number, or a size of 0 or less, and the job with it;
// a box it read as another number than the whole text says (LiveDrawing::misread_boxes, "1 200"
// read as 1200) refuses the job too. `lenient` reads as the dialogs did before they refused
// (LenientNumberReading) and makes the misread boxes warnings.
JobResult export_to_file(const ElementStream& elements, Flow flow, const std::filesystem::path& output,
                         const PictureOptions& picture = {}, bool lenient = false);
JobResult export_to_file(const std::vector<ElementRequest>& elements, Flow flow,
                         const std::filesystem::path& output, const PictureOptions& picture = {},
                         bool lenient = false);

}  // namespace zumora::exporter
