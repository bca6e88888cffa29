/*
 * Writes doors and windows as an IFC model. export_ifc draws the requests through draw_elements,
 * so the same refusals and warnings apply, but throws each element's entities away and, in the
 * resolved hook, gathers the element's fitting, a skip note or the first error. write_schedule_ifc
 * resolves each schedule row's elevation instead and writes one fitting per row with the row's
 * count. Both end in write_ifc_file.
 */
#include "ifc_job.h"

#include "writers/ifc_export.h"
#include "writers/output_file.h"

namespace zumora::exporter {
namespace {

std::string write_ifc_file(const std::vector<ifc::Counted>& fittings, const std::filesystem::path& output) {
  // An empty list is an error, so no model without a door or window is written.
  if (fittings.empty()) return "nothing to write: no door or window among the elements";
  if (std::string e = write_file_atomically(output, ifc::to_ifc(fittings)); !e.empty())
    return "cannot write the output file: " + e;
  return {};
}

// Said once for a file: where a plan's height and a window's sill came from.
constexpr const char* plan_height_note =
    "IFC: a plan dialog has no height box: H is its elevation dialog's default, and a window's head stands at 2000";

}  // namespace

JobResult export_ifc(const ElementStream& elements, Flow flow, const std::filesystem::path& output, bool lenient) {
  std::vector<ifc::Counted> fittings;
  std::vector<std::string> notes;
  std::string error;
  bool plan_height = false;
  std::size_t n = 0;
  Drawing d = draw_elements(
      elements, flow, [](LiveDrawing& live) { live.take_entities(); },  // only the requests are written
      [&](const ElementRequest& request, const ResolvedElement& element) {
        ++n;
        // n is counted in the hook, which runs once per resolved element, so the prefix matches
        // draw_elements' numbering.
        const std::string where = elements.count > 1 ? "element " + std::to_string(n) + ": " : "";
        ifc::FittingOf f = ifc::fitting_of(element);
        if (f.fitting) {
          // A request's mark, when given, names the fitting in place of its resolved name.
          if (!request.mark.empty()) f.fitting->name = request.mark;
          plan_height = plan_height || f.height_from_elevation;
          fittings.push_back({std::move(*f.fitting), 1});
        } else if (f.skipped) {
          notes.push_back(where + f.error);
        } else if (error.empty()) {
          // Only the first error is kept and drawing goes on; it is reported after job_warnings,
          // so a refusal of misread boxes is reported first.
          error = where + f.error;
        }
      });
  if (!d.live) return {std::move(d.error), {}, 0};
  std::vector<std::string> warnings;
  if (auto refused = job_warnings(*d.live, lenient, warnings)) return {std::move(*refused), std::move(warnings), 0};
  if (!error.empty()) return {std::move(error), std::move(warnings), 0};
  // A failed write still returns the skip notes, but not the plan-height note.
  if (std::string e = write_ifc_file(fittings, output); !e.empty()) return {std::move(e), std::move(warnings), 0, std::move(notes)};
  if (plan_height) notes.push_back(plan_height_note);
  // The count reported is the number of fittings, each written with a count of 1.
  return {{}, std::move(warnings), fittings.size(), std::move(notes)};
}

std::string write_schedule_ifc(const schedule::Schedule& sheet, const std::filesystem::path& output,
                               std::vector<std::string>& notes) {
  std::vector<ifc::Counted> fittings;
  for (const schedule::PlacedFitting& placed : sheet.fittings) {
    const schedule::FittingRow& row = *placed.row;
    const Resolution r = resolve(row.elevation);
    // Errors name the row's line in the schedule instead of an element number.
    const std::string where = "line " + std::to_string(row.line) + ": ";
    if (!r.element) return where + r.error;
    ifc::FittingOf f = ifc::fitting_of(*r.element);
    if (f.skipped) {
      notes.push_back(where + f.error);
      continue;
    }
    if (!f.fitting) return where + f.error;
    f.fitting->name = row.code + row.number;  // the row's mark
    // The placement is dropped because a schedule row has no place, and the row's count stands for
    // how many there are.
    f.fitting->placement.reset();
    fittings.push_back({std::move(*f.fitting), row.count});
  }
  return write_ifc_file(fittings, output);
}

}  // namespace zumora::exporter
