#pragma once
// Numbers written into exported files: the shortest fixed-notation text that reads back as
// the same double, so a script or JSON reader gets the simulated coordinates exactly.
#include <string>

namespace zumora::exporter {

// Fixed notation, never an exponent (old CAD releases do not read one), never "-0";
// magnitudes below 1e-9 (far below a drawing unit) are written as 0.
std::string exact_number(double value);

// "x,y" with exact_number for both.
std::string exact_point(double x, double y);

}  // namespace zumora::exporter
