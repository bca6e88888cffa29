#pragma once
// A catalogue type's view worked out for the values of a drawing (its shapes in the
// element's frame), and the CAD commands that draw them from the base point, as the plan and
// elevation dialogs send theirs: every point relative to the last one, a layer step before
// each run of shapes on one layer.
//   Plans: x along the wall from the jamb at the base point (0) to the other (W), the wall
//   between y = -D and 0, the side the user picks on (where doors open) at y > 0.
//   Elevations (姿図, seen from inside): x 0..W, y 0..H from the bottom left corner.
#include <string>
#include <utility>
#include <vector>

#include "catalogue/fitting_type.h"

namespace zumora::catalogue {

class Scope;

struct Vec {
  double x = 0, y = 0;
};

struct DrawnShape {
  ShapeKind kind = ShapeKind::line;
  std::string layer;         // layer menu path
  std::vector<Vec> points;   // line: the chain; arc, circle: the centre; text: its point
  double radius = 0, start = 0, sweep = 0;  // arc: degrees
  double height = 0, angle = 0;             // text
  std::string text, align;
  std::size_t source = 0;  // the shape of the view it comes from
};

using Values = std::vector<std::pair<std::string, double>>;  // key, value

struct Worked {
  std::vector<DrawnShape> shapes;
  std::string error;  // CP932, when it cannot be drawn
};

// The view's shapes for these values (parameters and options by key; a key not given takes
// its default). Checks that fail, repeats over the limit and expressions that give no
// number stop it with a message.
Worked work_out(const FittingType& type, ViewKind view, const Values& values);
// The same in `scope` (of names_of(type), its expressions kept parsed), which a dialog keeps
// from one drawing to the next: only the first drawing parses.
Worked work_out(const FittingType& type, ViewKind view, const Values& values, Scope& scope);

struct Command {
  std::string layer;  // layer menu path to make current first
  std::string text;   // the command, CP932; texts end with a carriage return
  // TEXT: the string of the view's shape `source` follows (LT 2000 then asks for a further
  // line: the caller ends it).
  bool is_text = false;
  std::size_t source = 0;
};

// The commands drawing the shapes from the base point (the CAD's last point before the
// first). No command is longer than the control can send at once.
std::vector<Command> commands(const std::vector<DrawnShape>& shapes);

}  // namespace zumora::catalogue
