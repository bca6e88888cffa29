// The geometry every dialog must draw, as rows of one table: a dialog, the boxes typed and
// the options clicked, and the entities expected in the element's own frame (origin at the
// picked base point, x and y as the element's drawing rules give them). Runners move the
// entities to a base point, turn them by the row's angle, and compare them with what the
// dialog's own step lists draw in the stand-in CAD: natively through its interpreter in both
// releases and both layer modes, and under Wine through the real control (rows marked live).
//
// A group of rows lives in rows/<group>.cpp and adds itself with GEOMETRY_ROWS; a new dialog
// adds rows there, not a new test.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zumora::geometry {

struct Pt {
  double x = 0, y = 0;
};

// One expected entity. `layer` is the last item of its layer path ("建具/断面線", as the
// dialog's menu path spells it); with designated layers the entity lands on the layer the
// shipped layer table gives that item ("建具／断面線"), with the layer mode "0" on the layer
// that was current instead.
struct Want {
  enum class Kind { line, arc, circle, text };
  Kind kind = Kind::line;
  std::string layer;
  Pt a, b;                  // line: its ends (either direction matches)
  Pt centre;                // arc, circle
  double radius = 0;        // arc, circle
  double start_deg = 0;     // arc: counter-clockwise from start_deg to end_deg, element frame
  double end_deg = 0;
  Pt at;                    // text: the point given for its justification
  double height = 0;        // text
  double rotation_deg = 0;  // text, element frame
  std::string justify;      // text: "" (left), "M", "ML", ...
  std::string text;         // text content (CP932)
};

Want line(std::string layer, double x1, double y1, double x2, double y2);
// Counter-clockwise from start_deg to end_deg about (cx, cy).
Want arc(std::string layer, double cx, double cy, double radius, double start_deg, double end_deg);
Want circle(std::string layer, double cx, double cy, double radius);
Want text(std::string layer, double x, double y, double height, std::string justify, std::string content,
          double rotation_deg = 0);

// A plan fitting placed on a wall by three points instead of at a picked point and a typed
// angle: P1 on the face where the opening starts, P2 further along it, P3 on the other face
// (world). The runner draws the two faces as LINEs through the opening, 1000 beyond it either
// way, with a gap over the opening's middle in the face `gap` names; `degrees` is then the
// angle the placement must work out, and `expected` the element at the base point it works out.
struct WallPick {
  enum class Gap { none, first_face, other_face };
  Pt p1, p2, p3;
  Gap gap = Gap::none;
  // What the placement must give: the base point, and the outer jamb lines on each face
  // (where the face is cut).
  Pt base;
  Pt first_from, first_to, other_from, other_to;
};

// What tells a catalogue type's view apart, where a row does not list every entity: the
// drawing's extents (element frame), the layers it lands on (with designated layers), the
// radii of its arcs (none for sliding leaves) and the texts it writes.
struct Features {
  Pt min, max;
  std::vector<std::string> layers;  // menu items, as Want::layer
  std::vector<double> arc_radii;    // in drawing order
  std::vector<std::string> texts;   // CP932
  std::size_t lines = 0;            // LINE entities
};

enum class Releases { both, lt98_only, lt2000_only };
enum class LayerModes { both, current_only, designated_only };

struct Row {
  std::string dialog;  // "frmW3_10"
  std::string name;    // what the row shows, unique within its dialog: "RightHinge" (letters and digits)
  std::vector<std::pair<std::string, int>> clicks = {};         // option groups clicked, in order
  std::vector<std::pair<std::string, std::string>> typed = {};  // boxes typed (CP932), after the clicks
  double degrees = 0;  // the angle the element is turned by: the angle box's value, when typed
  std::vector<Want> expected = {};  // element frame; empty when the routine stops
  // The routine must stop right after AcActive: nothing is sent, nothing drawn.
  bool stops = false;
  // Read as zumora-cli --lenient reads (LenientNumberReading): what is no number as the number
  // it begins with, a size of 0 or less drawn as given.
  bool lenient = false;
  Releases releases = Releases::both;
  LayerModes layer_modes = LayerModes::both;
  // Draw buttons; LT 2000 also presses the dialog's base-point button first.
  std::string draw_2000 = "Command3";
  std::string draw_98 = "Command8";
  // Also run under Wine with the real control and stand-in processes.
  bool live = false;
  std::optional<WallPick> wall = std::nullopt;
  // A catalogue type: `dialog` is its id and this its view; `clicks` and `typed` name the
  // type's options and parameters by key.
  std::string view = {};
  std::optional<Features> features = std::nullopt;
};

using RowList = std::vector<Row>;

// The row read as zumora-cli --lenient reads. all_rows() adds its twin "<name>Refused", read as
// typed, which the dialog must refuse before anything is sent.
Row lenient(Row row);

// Every row of every group, in the order the groups were added.
const RowList& all_rows();

namespace detail {
bool add_rows(RowList (*make)());
}

// How the element stands in its wall, in its own frame: the y of the wall face P1 is picked
// on, and how far outside the opening (before 0 and beyond W) the element's outermost lines
// cross each face (the jambs, casing boards or finish returns the face must end at).
struct InWall {
  double near_face = 0;
  double first_jamb = 0;  // on P1's face
  double other_jamb = 0;  // on P3's face
};

// The row placed on a wall whose first face runs from (2000,1000) in the direction u_degrees,
// with the other face `thickness` away on the left or right of that direction, for an
// opening `width` wide; its `degrees` become the angle the placement must work out.
Row on_wall(Row row, double u_degrees, bool wall_on_left, double thickness, double width,
            WallPick::Gap gap = WallPick::Gap::none, InWall in_wall = {});

// Element frame to world: turned by `degrees` about the base point.
Pt turned(Pt p, double degrees);

}  // namespace zumora::geometry

// Defines a group of rows: GEOMETRY_ROWS(plan100) { return { ... }; }
#define GEOMETRY_ROWS(group)                                                               \
  static ::zumora::geometry::RowList group##_geometry_rows();                               \
  [[maybe_unused]] static const bool group##_geometry_rows_added =                          \
      ::zumora::geometry::detail::add_rows(&group##_geometry_rows);                         \
  static ::zumora::geometry::RowList group##_geometry_rows()
