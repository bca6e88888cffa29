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
#include "live/entity_spill.h"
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
// `resolved` is shown each element as requested and as its dialog resolved it, before it is drawn.
using OnResolved = std::function<void(const ElementRequest&, const ResolvedElement&)>;
Drawing draw_elements(const ElementStream& elements, Flow flow, const AfterElement& after_each = {},
                      const OnResolved& resolved = {});
Drawing draw_elements(const std::vector<ElementRequest>& elements, Flow flow);

// A drawing held whole (a schedule's sheets) written to `output` in `format`, a piece at a time
// but a PDF (`pages`: its pages); "" or the error (CP932).
std::string write_drawing_file(const cadline::Cad& cad, Format format, const PictureOptions& picture,
                               const std::vector<PdfPage>& pages, const std::vector<wall::Placement>& walls,
                               const std::filesystem::path& output);

// Where a drawing's entities wait, as they are drawn, for the file written once everything is
// drawn: a temporary file beside the output (EntitySpill), so that memory stays flat however
// much is drawn; or the drawing itself for a PDF (made from the whole drawing) or where the
// output's folder takes no new file.
class DrawnEntities {
 public:
  DrawnEntities(Format format, const std::filesystem::path& output);
  // Moves what `live` has drawn so far out of it (nothing when it is held whole).
  void take(LiveDrawing& live);
  std::size_t count(const LiveDrawing& live) const { return spill_ ? spill_->size() : live.cad().entities().size(); }
  // The drawing, its taken entities and what `live` still holds, written to the output: "" or
  // the error (CP932), nothing written on error.
  std::string write(LiveDrawing& live, const PictureOptions& picture, const std::vector<PdfPage>& pages,
                    const std::vector<wall::Placement>& walls);

 private:
  Format format_;
  std::filesystem::path output_;
  std::optional<EntitySpill> spill_;
  std::string script_refusal_;  // the first entity a script cannot type, told once all is drawn
};

struct JobResult {
  std::string error;                  // CP932; "" on success
  std::vector<std::string> warnings;  // CP932
  std::size_t entities = 0;
  std::vector<std::string> notes = {};  // CP932: what the user should know of a good result
};

// A drawn job's warnings: the drawing's own, then the boxes it read as another number than the
// whole text says, which refuse the job instead unless `lenient`. The refusal, or nothing.
std::optional<std::string> job_warnings(const LiveDrawing& live, bool lenient, std::vector<std::string>& warnings);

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
