/*
 * Turns requested elements into a written drawing file. draw_elements pulls each request from an
 * ElementStream, resolves it and draws it into one LiveDrawing, calling the optional hooks along
 * the way. export_to_file picks the format from the output's extension and hands .ifc to
 * export_ifc. For other formats a DrawnEntities moves each element's entities out after it is
 * drawn, job_warnings is checked, and then the file is written. write_drawing_file serves a
 * drawing held whole; every path writes through write_file_atomically and reports errors as
 * strings, empty on success.
 */
#include "export_job.h"

#include "writers/drawing_export.h"
#include "ifc_job.h"
#include "writers/output_file.h"
#include "writers/script_export.h"
#include "i18n/translation.h"

namespace zumora::exporter {

namespace {

// The lambda keeps a reference to the vector and hands out copies in order, then none, so the
// vector must outlive every call of next.
ElementStream stream_of(const std::vector<ElementRequest>& elements) {
  return {elements.size(), [&elements, i = std::size_t(0)]() mutable -> std::optional<ElementRequest> {
            if (i == elements.size()) return std::nullopt;
            return elements[i++];
          }};
}

}  // namespace

Drawing draw_elements(const std::vector<ElementRequest>& elements, Flow flow) { return draw_elements(stream_of(elements), flow); }

Drawing draw_elements(const ElementStream& elements, Flow flow, const AfterElement& after_each, const OnResolved& resolved) {
  auto live = std::make_unique<LiveDrawing>(flow);
  // n starts at 1 so a batch's errors read "element 1: ", "element 2: "; the loop runs exactly
  // count times, so a stream that runs dry early fails the job with "the element is missing".
  for (std::size_t n = 1; n <= elements.count; ++n) {
    // In a batch, say which element it was.
    const std::string where = elements.count > 1 ? "element " + std::to_string(n) + ": " : "";
    const std::optional<ElementRequest> request = elements.next();
    // Any failure returns a null drawing, discarding everything drawn so far; the first error ends
    // the batch.
    if (!request) return {nullptr, where + "the element is missing"};
    const Resolution r = resolve(*request);
    if (!r.element) return {nullptr, where + r.error};
    // Runs before the draw, so the hook sees an element even when its drawing then fails.
    if (resolved) resolved(*request, *r.element);
    if (std::string e = live->draw(*r.element); !e.empty()) return {nullptr, where + e};
    // Runs only after a successful draw; DrawnEntities::take uses it to empty the drawing element
    // by element.
    if (after_each) after_each(*live);
  }
  return {std::move(live), {}};
}

std::string write_drawing_file(const cadline::Cad& cad, Format format, const PictureOptions& picture,
                               const std::vector<PdfPage>& pages, const std::vector<wall::Placement>& walls,
                               const std::filesystem::path& output) {
  WriteOutcome w;
  if (format == Format::pdf) {
    // A PDF is built in memory from the whole drawing and its pages, so only the finished bytes go
    // to the file and no content error can arise while writing.
    Exported x = export_drawing(cad, format, picture, pages);
    if (!x.error.empty()) return x.error;
    w.file_error = write_file_atomically(output, x.bytes);
  } else {
    // What cannot be written is told before the file is touched.
    if (format == Format::scr)
      for (const cadline::Entity& e : cad.entities())
        if (auto refused = script_refuses(e)) return *refused;
    // Extents stay none for an empty drawing; each entity widens them.
    std::optional<cadline::Extents> extents;
    for (const cadline::Entity& e : cad.entities()) cadline::widen(extents, e);
    const DrawingContent content{cad, cadline::each_of(cad.entities()), extents, walls, pages};
    w = write_file_atomically(output, [&](const cadline::TextSink& sink) { return write_drawing(content, format, picture, sink); });
  }
  // A writer's own error is returned as it stands, and a file-system error gets the "cannot write"
  // prefix.
  if (!w.content_error.empty()) return w.content_error;
  if (!w.file_error.empty()) return "cannot write the output file: " + w.file_error;
  return {};
}

JobResult export_to_file(const std::vector<ElementRequest>& elements, Flow flow,
                         const std::filesystem::path& output, const PictureOptions& picture, bool lenient) {
  return export_to_file(stream_of(elements), flow, output, picture, lenient);
}

DrawnEntities::DrawnEntities(Format format, const std::filesystem::path& output) : format_(format), output_(output) {
  // With no spill (a PDF, or open_beside gave none) take does nothing and write falls back to
  // write_drawing_file on the whole drawing.
  if (format != Format::pdf) spill_ = EntitySpill::open_beside(output);
}

void DrawnEntities::take(LiveDrawing& live) {
  if (!spill_) return;
  for (const cadline::Entity& e : live.take_entities()) {
    // Only the first refusal is kept, but spilling goes on, so the refusal is reported at write
    // time rather than mid-batch.
    if (format_ == Format::scr && script_refusal_.empty())
      if (auto refused = script_refuses(e)) script_refusal_ = std::move(*refused);
    spill_->add(e);
  }
}

std::string DrawnEntities::write(LiveDrawing& live, const PictureOptions& picture, const std::vector<PdfPage>& pages,
                                 const std::vector<wall::Placement>& walls) {
  if (!spill_) return write_drawing_file(live.cad(), format_, picture, pages, walls, output_);
  // Picks up whatever live still holds, such as entities drawn after the last after_each call.
  take(live);
  if (!script_refusal_.empty()) return script_refusal_;
  // Entities and extents come from the spill, since the drawing no longer holds them.
  const DrawingContent content{live.cad(), [&](const cadline::EntityVisitor& visit) { spill_->each(visit); },
                               spill_->extents(), walls, pages};
  const WriteOutcome w = write_file_atomically(output_, [&](const cadline::TextSink& sink) {
    std::string e = write_drawing(content, format_, picture, sink);
    // Checked after the writer has visited every entity, so a spill that lost entities fails the
    // whole file instead of leaving a short one.
    if (e.empty() && spill_->failed())
      e = i18n::_("cannot write the output file: its temporary file beside it failed (disk full?)");
    return e;
  });
  if (!w.content_error.empty()) return w.content_error;
  if (!w.file_error.empty()) return i18n::format(i18n::_("cannot write the output file: %s"), {w.file_error});
  return {};
}

// warnings is overwritten, not appended to. With misread boxes "A" and "B" and lenient off, the
// refusal reads "A; B (refused; --lenient draws it so)"; with lenient on, both follow the
// drawing's own warnings.
std::optional<std::string> job_warnings(const LiveDrawing& live, bool lenient, std::vector<std::string>& warnings) {
  warnings = live.warnings();
  const auto& misread = live.misread_boxes();
  if (!lenient && !misread.empty()) {
    std::string refused;
    for (const auto& m : misread) refused += (refused.empty() ? "" : "; ") + m;
    return i18n::format(i18n::_("%s (refused; --lenient draws it so)"), {refused});
  }
  warnings.insert(warnings.end(), misread.begin(), misread.end());
  return std::nullopt;
}

JobResult export_to_file(const ElementStream& elements, Flow flow, const std::filesystem::path& output,
                         const PictureOptions& picture, bool lenient) {
  const auto format = format_for(output);
  std::optional<LenientNumberReading> old_reading;
  // Held until the function returns, so it covers the drawing and the IFC path alike.
  if (lenient) old_reading.emplace();
  if (!format) return {i18n::_("the output's extension must be .scr, .dxf, .svg, .pdf, .json or .ifc"), {}, 0};
  if (*format == Format::ifc) return export_ifc(elements, flow, output, lenient);
  DrawnEntities drawn(*format, output);
  Drawing d = draw_elements(elements, flow, [&](LiveDrawing& live) { drawn.take(live); });
  if (!d.live) return {std::move(d.error), {}, 0};
  std::vector<std::string> warnings;
  // A refusal still carries the warnings gathered so far, with no entities counted.
  if (auto refused = job_warnings(*d.live, lenient, warnings)) return {std::move(*refused), std::move(warnings), 0};
  if (std::string e = drawn.write(*d.live, picture, {}, d.live->walls()); !e.empty())
    return {std::move(e), std::move(warnings), 0};
  // Counted after write, so it includes what the final take moved into the spill.
  const std::size_t entities = drawn.count(*d.live);
  std::vector<std::string> notes;
  if (!d.live->walls().empty() && *format != Format::scr)
    notes.push_back(i18n::_("--wall: the file holds the placed element only, not the wall; a .scr also cuts the wall's faces"));
  return {{}, std::move(warnings), entities, std::move(notes)};
}

}  // namespace zumora::exporter
