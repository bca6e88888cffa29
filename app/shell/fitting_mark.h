#pragma once
// A fitting's mark (記号 and 番号, "AW1"): the element drawn with it becomes one block
// reference that carries its data. Around the element's own steps: a selection of everything
// already drawn first, then the fitting symbol beside it (the annotation dialog's routine),
// invisible attribute definitions, the block made of what was drawn since (all but that
// selection) and its reference with the attribute values. Portable: the GUI, zumora-cli and
// the tests share it.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "steps.h"
#include "wall_placement.h"

namespace zumora::marks {

struct Mark {
  std::string code;    // 記号: "AW"
  std::string number;  // 番号: "1"
  std::string text() const { return code + number; }  // "AW1"
};

// "AW1", "AW-1", "aw 1" (letters, then digits with an optional letter after them; full-width
// letters and digits folded). Nothing for anything else; `error` then says why (CP932).
std::optional<Mark> parse_mark(std::string_view typed, std::string* error = nullptr);

// The block a mark's fittings are references of: "ZUMORA-AW1" (for AW1 and AW-1 alike).
std::string block_name(const Mark& mark);

// The attributes every marked fitting carries, in this order.
inline constexpr std::string_view attribute_tags[] = {"MARK", "TYPE", "NAME", "W", "H", "D", "OPTIONS", "ROOM", "ANGLE"};

struct MarkedFitting {
  Mark mark;
  std::vector<std::string> values;  // one for each of attribute_tags (CP932)
  wall::Point base;                 // the element's base point, world
  double angle_deg = 0;             // the element's angle
  wall::Point symbol;               // the symbol's centre in the element's frame (base at 0,0)
  double scale = 100;               // the drawing's scale denominator: the symbol's size
  std::string layer_mode = "0";     // the annotation dialog's LAYER choice: "0" current, "1" its own layer
  bool redefine = false;            // the block was made before: its question is answered yes
  bool lt2000 = false;
};

// Before the element: everything already drawn is selected (the block takes the rest).
std::vector<Step> head_steps();
// After the element: the symbol, the attribute definitions, the block and its reference.
// Stopped (with its message) where the annotation dialog's routine stops.
StepList tail_steps(const MarkedFitting& fitting);

// The symbol's circle radius on paper (mm): the annotation dialog's 8 mm circle.
inline constexpr double symbol_radius_mm = 4;

}  // namespace zumora::marks
