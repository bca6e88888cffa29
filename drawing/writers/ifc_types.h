#pragma once
// What a requested element is as a BIM product: a door or a window of a type that says how it
// opens, its sizes, where it stands and the wall it was placed on. Read from the element as
// its dialog resolved it (boxes, options, placement), so it is the element the drawing shows.
// Texts are CP932.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "request/element_request.h"

namespace zumora::exporter::ifc {

enum class Product { door, window };

// How the type opens: a door's operation, or a window's partitioning and its panels' operations
// (the exchange format's enumeration names, "SINGLE_SWING_LEFT", "SLIDINGHORIZONTAL").
struct Opening {
  std::string_view operation;      // door: operation; window: partitioning
  std::string_view user_defined;   // ASCII text with operation USERDEFINED
  std::array<std::string_view, 2> panels = {};  // window: one or two panels, left/top first
};

struct Box {
  double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
};

// Where an element stands on the storey: its own frame's origin and x axis. Plans: the frame
// the dialog draws in (x along the opening from 0 to W, the wall on the negative y side),
// turned by the angle. Elevations: the sheet is the face of a wall, the plane x-z.
struct Placement {
  double x = 0, y = 0, z = 0;
  double angle_deg = 0;     // about z, counter-clockwise
  bool sheet_plane = false; // an elevation: the sheet's y is the height
};

// The wall an element was placed on, in the element's frame: its face at y `near_face`, the
// other face `thickness` further down.
struct Wall {
  double near_face = 0, thickness = 0;
};

struct Fitting {
  Product product = Product::door;
  std::string name;       // Name: the request's mark, else the type's name
  std::string type_name;  // the type object's name: "片開き扉（左吊元）"
  std::string source;     // the dialog or catalogue type it came from
  Opening opening;
  double width = 0, height = 0;  // the opening's W and H
  double depth = 0;              // the body's depth across the wall
  double sill = 0;               // the bottom of the opening above the frame's origin
  std::optional<Placement> placement;  // none: listed without a place (a schedule's counts)
  std::optional<Wall> wall;
};

// The fitting an element is; `error` when it is no door or window (a section, a stair, a
// symbol: `skipped` is then set) or its sizes are no positive numbers.
struct FittingOf {
  std::optional<Fitting> fitting;
  bool skipped = false;
  std::string error;  // CP932
  bool height_from_elevation = false;  // a plan's H is its elevation dialog's default
};
FittingOf fitting_of(const ResolvedElement& element);

// Where a window's head stands above the floor when the request cannot say (a plan dialog has
// no height box): the usual inner height of a Japanese room.
inline constexpr double window_head = 2000;
// The body's depth of an elevation, which has no depth box.
inline constexpr double elevation_depth = 100;

}  // namespace zumora::exporter::ifc
