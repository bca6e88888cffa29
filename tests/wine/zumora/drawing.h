// The lines of an exported R12 DXF, and the lines a window at 1/100 must have, in world
// coordinates for a base point and an angle.
#pragma once

#include <string>
#include <vector>

namespace zumora_drive {

struct Segment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string layer;  // CP932
  std::string name;   // what it is, for messages
};

// An ARC: counter-clockwise from start_deg to end_deg about (cx, cy).
struct ArcEntity {
  double cx = 0, cy = 0, radius = 0, start_deg = 0, end_deg = 0;
  std::string layer;  // CP932
};

struct DxfContents {
  std::vector<Segment> lines;
  std::vector<ArcEntity> arcs;
  std::vector<std::string> other_entities;  // types of entities that are neither LINEs nor ARCs
  std::string error;                        // the file could not be read
};
DxfContents read_dxf(const std::string& path);

// The windows in their own frame (origin at the picked point, x along the wall into the
// opening, the wall on the negative y side), from wall thickness D and width W.
std::vector<Segment> sliding_window(double W, double D);
std::vector<Segment> fixed_window(double W, double D);

// The frame turned by `degrees` about the origin and moved to `base` (world).
std::vector<Segment> placed(std::vector<Segment> lines, double base_x, double base_y, double degrees);
// (x, y) typed in a coordinate system turned by `degrees`, in world coordinates.
void to_world(double x, double y, double degrees, double* wx, double* wy);

// Every expected line drawn once, in its direction (or either way, for lines a command may
// draw from either end), and nothing else; a message per miss.
enum class Ends { in_order, either_way };
std::vector<std::string> compare(const std::vector<Segment>& expected, const std::vector<Segment>& drawn,
                                 double tolerance = 1e-6, Ends ends = Ends::in_order);

}  // namespace zumora_drive
