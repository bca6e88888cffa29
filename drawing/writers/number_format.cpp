/*
 * Writes doubles as fixed-notation text for exported files; `exact_point` joins two of them as
 * "x,y".
 */
#include "writers/number_format.h"

#include <charconv>
#include <cmath>

namespace zumora::exporter {

std::string exact_number(double value) {
  if (!std::isfinite(value) || std::fabs(value) < 1e-9) return "0";
  char buf[400];
  // With no precision given, to_chars writes the shortest text that reads back as the same double.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

std::string exact_point(double x, double y) { return exact_number(x) + "," + exact_number(y); }

}  // namespace zumora::exporter
