#pragma once
// One element to draw, as a user names it (dialog, box values, option choices, base point,
// angle), and its resolution against the dialog's tables into the fields and routines the
// live program would run. Every text here is CP932.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "shell/dialog.h"
#include "shell/fitting_mark.h"
#include "shell/fields.h"
#include "shell/wall_placement.h"
#include <cadline/cad.h>

namespace zumora::exporter {

enum class Flow { lt98, lt2000 };

struct BoxValue {
  std::string box;  // box name ("Text1") or an alias taken from its label ("W", "有効幅")
  std::string value;
};

struct OptionChoice {
  std::string group;   // "Option1" or the frame caption ("LAYER")
  std::string choice;  // index ("1") or the button caption ("指定画層")
};

// The side of a fitting its mark is drawn on: the room's (in) or the other (out).
enum class MarkSide { in, out };

struct ElementRequest {
  std::string dialog;  // "frmW1_10"
  std::vector<BoxValue> boxes;
  std::vector<OptionChoice> options;
  // Choices made before the user's own, which may change them (a schedule's designated layers).
  std::vector<OptionChoice> preset_options;
  std::optional<std::string> button;  // one draw button of a dialog that has several
  cadline::Point at;                  // base point, world
  std::optional<double> angle;        // degrees; plan dialogs take it as their angle box
  // Placed on a wall by three points (world) instead of `at` and `angle`: plan dialogs only.
  std::optional<std::array<cadline::Point, 3>> wall;
  // A catalogue type's view (plan100, plan50, elevation); the dialog then names the type by
  // id or name. Without it a type draws its plan at 1/100 (or its elevation, if it has no plan).
  std::optional<std::string> view;
  // The fitting's mark (記号 and 番号, "AW1" or "AW-1"); with one the element is written as a
  // block reference carrying its data. Empty: drawn exactly as without.
  std::string mark;
  // The side of the fitting its mark is drawn on; unset: the room side a wall placement gives,
  // else outside.
  std::optional<MarkSide> mark_side;
  std::string room;  // the room the fitting belongs to ("居間"), carried with the mark
};

// The routines of one element: a dialog with several symbols has one pair of draw buttons
// per symbol.
struct ElementRoutines {
  RoutineFn draw_98 = nullptr;
  RoutineFn draw_2000 = nullptr;
  RoutineFn base_point_2000 = nullptr;
  std::string draw_98_button, draw_2000_button;
};

// The draw buttons of a dialog paired up in form order (k-th LT 2000 with k-th LT 98).
std::vector<ElementRoutines> element_routines(const Dialog& dialog);

// A box the request set, by its name in the form and as the request named it ("W").
struct GivenBox {
  std::string box;
  std::string named;
};

// A marked element's data for its block (see shell/fitting_mark.h); where its symbol goes is
// found once the element is drawn.
struct ResolvedMark {
  marks::Mark mark;
  std::vector<std::string> values;  // one for each of marks::attribute_tags (CP932)
  MarkSide side = MarkSide::out;
  double scale = 100;               // the drawing's scale denominator
  std::string layer_mode = "0";     // the element's LAYER choice, for its symbol
  // What makes two fittings of one mark the same (type, boxes, options, side): a second one
  // must be the same to be a reference to the same block.
  std::string identity;
};

struct ResolvedElement {
  const Dialog* dialog = nullptr;
  Fields fields;
  ElementRoutines routines;
  cadline::Point at;
  std::vector<GivenBox> given;
  // Plan dialogs turn the UCS themselves from their angle box; for the others the UCS is
  // turned around the element as a user would before pressing the button.
  bool plan = false;
  double ucs_angle = 0;  // only for simple dialogs
  // Placed on a wall: `at` and the angle (and wall thickness) boxes come from it.
  std::optional<wall::Placement> wall = std::nullopt;
  // Marked: drawn as a block reference with the mark's symbol and data.
  std::optional<ResolvedMark> mark = std::nullopt;
};

struct Resolution {
  std::optional<ResolvedElement> element;
  std::string error;  // CP932, when element is empty
};

Resolution resolve(const ElementRequest& request);

// Box aliases taken from a label: the whole label and its parts around a colon, with
// full-width letters and digits folded ("Ｄ：壁厚" -> "Ｄ：壁厚", "D", "壁厚").
std::vector<std::string> box_aliases(std::string_view label);
// Full-width ASCII letters and digits to ASCII, ASCII letters upper-cased, blanks trimmed.
std::string fold_name(std::string_view text);

// The plan flow reads its angle from this box.
inline constexpr std::string_view plan_angle_box = "Text3";

}  // namespace zumora::exporter
