#pragma once
// Requested elements, or a schedule's rows, written as a BIM model file (.ifc): each element
// is drawn as for any other format (the same refusals and warnings), and what it is as a door or
// window is written instead of its lines.
#include <filesystem>

#include "export_job.h"
#include "schedule/schedule_sheet.h"

namespace zumora::exporter {

JobResult export_ifc(const ElementStream& elements, Flow flow, const std::filesystem::path& output, bool lenient);

// A schedule's rows as types with their counts: for each row its type object and 数量 doors or
// windows named by the row's mark, with no place (a list tells none). "" or the error (CP932).
std::string write_schedule_ifc(const schedule::Schedule& sheet, const std::filesystem::path& output,
                               std::vector<std::string>& notes);

}  // namespace zumora::exporter
