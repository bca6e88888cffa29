#include "export_job.h"

#include "writers/drawing_export.h"
#include "live/entity_spill.h"
#include "writers/output_file.h"
#include "writers/script_export.h"

namespace zumora::exporter {

namespace {

ElementStream stream_of(const std::vector<ElementRequest>& elements) {
  return {elements.size(), [&elements, i = std::size_t(0)]() mutable -> std::optional<ElementRequest> {
            if (i == elements.size()) return std::nullopt;
            return elements[i++];
          }};
}

}  // namespace

Drawing draw_elements(const std::vector<ElementRequest>& elements, Flow flow) { return draw_elements(stream_of(elements), flow); }

Drawing draw_elements(const ElementStream& elements, Flow flow, const AfterElement& after_each) {
  auto live = std::make_unique<LiveDrawing>(flow);
  for (std::size_t n = 1; n <= elements.count; ++n) {
    // In a batch, say which element it was.
    const std::string where = elements.count > 1 ? "element " + std::to_string(n) + ": " : "";
    const std::optional<ElementRequest> request = elements.next();
    if (!request) return {nullptr, where + "the element is missing"};
    const Resolution r = resolve(*request);
    if (!r.element) return {nullptr, where + r.error};
    if (std::string e = live->draw(*r.element); !e.empty()) return {nullptr, where + e};
    if (after_each) after_each(*live);
  }
  return {std::move(live), {}};
}

std::string write_drawing_file(const cadline::Cad& cad, Format format, const PictureOptions& picture,
                               const std::vector<PdfPage>& pages, const std::vector<wall::Placement>& walls,
                               const std::filesystem::path& output) {
  WriteOutcome w;
  if (format == Format::pdf) {
    Exported x = export_drawing(cad, format, picture, pages);
    if (!x.error.empty()) return x.error;
    w.file_error = write_file_atomically(output, x.bytes);
  } else {
    // What cannot be written is told before the file is touched.
    if (format == Format::scr)
      for (const cadline::Entity& e : cad.entities())
        if (auto refused = script_refuses(e)) return *refused;
    std::optional<cadline::Extents> extents;
    for (const cadline::Entity& e : cad.entities()) cadline::widen(extents, e);
    const DrawingContent content{cad, cadline::each_of(cad.entities()), extents, walls};
    w = write_file_atomically(output, [&](const cadline::TextSink& sink) { return write_drawing(content, format, picture, sink); });
  }
  if (!w.content_error.empty()) return w.content_error;
  if (!w.file_error.empty()) return "cannot write the output file: " + w.file_error;
  return {};
}

JobResult export_to_file(const std::vector<ElementRequest>& elements, Flow flow,
                         const std::filesystem::path& output, const PictureOptions& picture, bool lenient) {
  return export_to_file(stream_of(elements), flow, output, picture, lenient);
}

JobResult export_to_file(const ElementStream& elements, Flow flow, const std::filesystem::path& output,
                         const PictureOptions& picture, bool lenient) {
  const auto format = format_for(output);
  std::optional<LenientNumberReading> old_reading;
  if (lenient) old_reading.emplace();
  if (!format) return {"the output's extension must be .scr, .dxf, .svg, .pdf or .json", {}, 0};
  // Without a spill (a PDF, or a folder that takes no file) the drawing is held whole, as the
  // file's own write then reports.
  std::optional<EntitySpill> spill;
  if (*format != Format::pdf) spill = EntitySpill::open_beside(output);
  std::string script_refusal;  // the first entity a script cannot type, told once all is drawn
  Drawing d = draw_elements(elements, flow, [&](LiveDrawing& live) {
    if (!spill) return;
    for (const cadline::Entity& e : live.take_entities()) {
      if (*format == Format::scr && script_refusal.empty())
        if (auto refused = script_refuses(e)) script_refusal = std::move(*refused);
      spill->add(e);
    }
  });
  if (!d.live) return {std::move(d.error), {}, 0};
  std::vector<std::string> warnings = d.live->warnings();
  const auto& misread = d.live->misread_boxes();
  if (!lenient && !misread.empty()) {
    std::string refused;
    for (const auto& m : misread) refused += (refused.empty() ? "" : "; ") + m;
    return {refused + " (refused; --lenient draws it so)", std::move(warnings), 0};
  }
  warnings.insert(warnings.end(), misread.begin(), misread.end());
  std::size_t entities = 0;
  if (spill) {
    if (!script_refusal.empty()) return {std::move(script_refusal), std::move(warnings), 0};
    const DrawingContent content{d.live->cad(), [&](const cadline::EntityVisitor& visit) { spill->each(visit); },
                                 spill->extents(), d.live->walls()};
    const WriteOutcome w = write_file_atomically(output, [&](const cadline::TextSink& sink) {
      std::string e = write_drawing(content, *format, picture, sink);
      if (e.empty() && spill->failed()) e = "cannot write the output file: its temporary file beside it failed (disk full?)";
      return e;
    });
    if (!w.content_error.empty()) return {w.content_error, std::move(warnings), 0};
    if (!w.file_error.empty()) return {"cannot write the output file: " + w.file_error, std::move(warnings), 0};
    entities = spill->size();
  } else {
    if (std::string e = write_drawing_file(d.live->cad(), *format, picture, {}, d.live->walls(), output); !e.empty())
      return {std::move(e), std::move(warnings), 0};
    entities = d.live->cad().entities().size();
  }
  std::vector<std::string> notes;
  if (!d.live->walls().empty() && *format != Format::scr)
    notes.push_back("--wall: the file holds the placed element only, not the wall; a .scr also cuts the wall's faces");
  return {{}, std::move(warnings), entities, std::move(notes)};
}

}  // namespace zumora::exporter
