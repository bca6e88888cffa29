// What the stand-in exported, read back from its R12 DXF as entities of the geometry table's
// kinds (lines, arcs, circles, single-line texts) in world coordinates, and compared with
// what a row expects.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "geometry_rows.h"

namespace dialog_streams {

using zumora::geometry::Pt;
using zumora::geometry::Want;

struct Drawing {
  std::vector<Want> entities;               // in the order of the file
  std::vector<std::string> other_entities;  // types of anything else drawn
  std::string error;                        // the file could not be read
};

// The LINE, ARC, CIRCLE and TEXT entities of an R12 ASCII DXF (a text by the point given
// for its justification: "" left, "M" middle, "ML" middle left, ...).
Drawing read_dxf(const std::string& path);

// A row's entity in world coordinates: turned by `degrees` about the origin after moving by
// `base` (the point typed at the Id prompt in a coordinate system turned by the same angle).
Want placed(Want w, Pt base, double degrees);

// Every expected entity (world) drawn exactly once, on the layer `layer_of` names for it,
// and nothing else, within `tolerance`; one message per miss or extra.
std::vector<std::string> compare(const std::vector<Want>& expected, const Drawing& drawn,
                                 const std::function<std::string(const Want&)>& layer_of,
                                 double tolerance = 1e-6);

std::string describe(const Want& w);

}  // namespace dialog_streams
