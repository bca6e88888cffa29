// The catalogue's shipped types, a row for each view at the defaults and rows for the options
// that change the symbol: checked by what tells the type apart (extents in the element's frame,
// layers, arcs and their radii, written texts, the count of lines) rather than every entity.
//   Plans: x along the wall, the picking face at y 0, the far face at y -D; elevations: x 0..W,
//   y 0..H from the bottom left.
#include <cmath>
#include <string>

#include "geometry_rows.h"

namespace zumora::geometry {
namespace {

const std::string section = "建具/断面線";
const std::string outline = "建具/姿線・開き勝手";
const std::string arrow = "開き勝手　(矢印他）";
const std::string dashed = "建具（点線）";
const std::string dash_dot = "開き勝手　(一点鎖線）";
const std::string writing = "書込み文字";

const double cos30 = std::cos(3.14159265358979323846 / 6), tan30 = std::tan(3.14159265358979323846 / 6);

Row type(std::string id, std::string view, std::string name, Features f,
         std::vector<std::pair<std::string, int>> clicks = {},
         std::vector<std::pair<std::string, std::string>> typed = {}) {
  Row r{std::move(id), std::move(name), std::move(clicks), std::move(typed)};
  r.view = std::move(view);
  r.features = std::move(f);
  return r;
}

Row stops(std::string id, std::string view, std::string name, std::vector<std::pair<std::string, std::string>> typed) {
  Row r{std::move(id), std::move(name), {}, std::move(typed)};
  r.view = std::move(view);
  r.stops = true;
  return r;
}

}  // namespace

GEOMETRY_ROWS(catalogue) {
  return {
      // 出入口一般: jambs only; at 1/50 the frames, and the sill across both faces.
      type("deiriguchi", "plan100", "Jambs", {{0, -180}, {900, 0}, {section}, {}, {}, 2}),
      type("deiriguchi", "plan50", "Frames", {{-40, -180}, {940, 0}, {section}, {}, {}, 8}),
      type("deiriguchi", "plan50", "Sill", {{-40, -180}, {940, 0}, {section}, {}, {}, 10}, {{"sill", 1}}),
      type("deiriguchi", "elevation", "Frame", {{0, 0}, {900, 2000}, {outline}, {}, {}, 4}),
      // Sliding leaves draw no arc.
      type("hikichigai-door", "plan100", "Leaves", {{0, -180}, {1800, 0}, {section, outline}, {}, {}, 4}),
      type("hikichigai-door", "plan50", "Leaves", {{-40, -180}, {1840, 0}, {section, outline}, {}, {}, 16}),
      type("hikichigai-door", "elevation", "Arrows", {{0, 0}, {1800, 2000}, {outline, arrow}, {}, {}, 11}),
      type("katabiki-door", "plan100", "Leaf", {{-50, -180}, {950, 160}, {section, outline, arrow}, {}, {}, 6}),
      type("katabiki-door", "plan100", "LeftWide", {{-50, -180}, {1250, 160}, {section, outline, arrow}, {}, {}, 6},
           {{"side", 1}}, {{"W", "1200"}}),
      type("katabiki-door", "plan50", "Leaf", {{-50, -180}, {950, 176}, {section, outline, arrow}, {}, {}, 15}),
      type("katabiki-door", "elevation", "Arrow", {{0, 0}, {900, 2000}, {outline, arrow}, {}, {}, 7}),
      type("hikikomi-door", "plan100", "Pocket", {{0, -180}, {1850, 0}, {section, outline, dashed}, {}, {}, 8}),
      type("hikikomi-door", "plan50", "Pocket", {{-40, -180}, {1850, 0}, {section, outline, dashed}, {}, {}, 17}),
      type("hikikomi-door", "elevation", "Pocket", {{0, 0}, {1850, 2000}, {outline, dashed, arrow}, {}, {}, 11}),
      type("ryobiki-door", "plan100", "Leaves", {{-50, -180}, {1850, 160}, {section, outline, arrow}, {}, {}, 10}),
      type("ryobiki-door", "plan50", "Leaves", {{-50, -180}, {1850, 46}, {section, outline}, {}, {}, 16}),
      type("ryobiki-door", "elevation", "Arrows", {{0, 0}, {1800, 2000}, {outline, arrow}, {}, {}, 11}),
      // 親子扉: the 親 leaf P wide, the 子 leaf W-P, each with its swing; or at 30 degrees without.
      type("oyako-door", "plan100", "Swings", {{0, -180}, {1200, 800}, {section, outline, arrow}, {800, 400}, {}, 4}),
      type("oyako-door", "plan100", "ParentRight", {{0, -180}, {1200, 800}, {section, outline, arrow}, {800, 400}, {}, 4},
           {{"side", 1}}),
      type("oyako-door", "plan100", "ThirtyDegrees", {{0, -180}, {1200, 400}, {section, outline}, {}, {}, 4}, {{"swing", 1}}),
      type("oyako-door", "plan100", "WiderParent", {{0, -180}, {1400, 900}, {section, outline, arrow}, {900, 500}, {}, 4},
           {}, {{"W", "1400"}, {"P", "900"}}),
      type("oyako-door", "plan50", "Swings", {{-40, -180}, {1240, 800}, {section, outline, arrow}, {800, 400}, {}, 14}),
      type("oyako-door", "elevation", "OpeningLines", {{0, 0}, {1200, 2000}, {outline, dash_dot}, {}, {}, 9}),
      stops("oyako-door", "plan100", "ChildTooNarrow", {{"P", "1100"}}),
      // 自由戸: the leaf and its swing on both sides of the wall.
      type("jiyu-door", "plan100", "BothSides", {{0, -1080}, {900, 900}, {section, outline, arrow}, {900, 900}, {}, 4}),
      type("jiyu-door", "plan100", "ThirtyDegrees", {{0, -180 - 450}, {900, 450}, {section, outline}, {}, {}, 4},
           {{"swing", 1}}),
      type("jiyu-door", "plan50", "BothSides", {{-40, -1080}, {940, 900}, {section, outline, arrow}, {900, 900}, {}, 14}),
      type("jiyu-door", "elevation", "OpeningLines", {{0, 0}, {900, 2000}, {outline, dash_dot, dashed}, {}, {}, 8}),
      // 折れ戸: N leaves as a zigzag.
      type("ore-door", "plan100", "FourLeaves", {{0, -180}, {1600, 400 * tan30}, {section, outline}, {}, {}, 6}),
      type("ore-door", "plan100", "ThreeLeaves", {{0, -180}, {1600, 1600.0 / 3 * tan30}, {section, outline}, {}, {}, 5},
           {}, {{"N", "3"}}),
      stops("ore-door", "plan100", "LeavesNotWhole", {{"N", "2.5"}}),
      type("ore-door", "plan50", "FourLeaves", {{-40, -180}, {1640, 400 * tan30}, {section, outline}, {}, {}, 12}),
      type("ore-door", "elevation", "Joints", {{0, 0}, {1600, 2000}, {outline, dash_dot}, {}, {}, 11}),
      // シャッター: its line outside the wall, the slats and the case.
      type("shutter", "plan100", "ShutterLine", {{-100, -300}, {2600, 0}, {section, dash_dot}, {}, {}, 11}),
      type("shutter", "plan50", "ShutterLine", {{-100, -300}, {2600, 0}, {section, dash_dot}, {}, {}, 17}),
      type("shutter", "elevation", "Slats", {{-100, 0}, {2600, 2900}, {outline}, {}, {}, 24}),
      // The windows that share one plan symbol say how they open.
      type("tate-suberidashi-window", "plan100", "Method",
           {{0, -180}, {800, 150}, {section, outline, writing}, {}, {"すべり出し"}, 4}),
      type("tate-suberidashi-window", "elevation", "HingedSide", {{0, 0}, {800, 900}, {outline, dash_dot}, {}, {}, 10}),
      type("yoko-suberidashi-window", "plan100", "Method",
           {{0, -180}, {800, 150}, {section, outline, writing}, {}, {"すべり出し"}, 4}),
      type("yoko-suberidashi-window", "elevation", "HungAtTop", {{0, 0}, {800, 900}, {outline, dash_dot}, {}, {}, 10}),
      type("tsukidashi-window", "plan100", "Method", {{0, -180}, {800, 150}, {section, outline, writing}, {}, {"突出し"}, 4}),
      type("tsukidashi-window", "elevation", "HungAtTop", {{0, 0}, {800, 900}, {outline, dash_dot}, {}, {}, 10}),
      type("agesage-window", "plan100", "Method", {{0, -180}, {800, 150}, {section, outline, writing}, {}, {"上げ下げ"}, 4}),
      type("agesage-window", "elevation", "Rails", {{0, 0}, {800, 1200}, {outline, arrow}, {}, {}, 12}),
      type("amado-window", "plan100", "ShutterBox", {{0, -300}, {2140, 0}, {section, outline}, {}, {}, 9}),
      type("amado-window", "elevation", "ShutterBox", {{0, 0}, {2140, 1800}, {outline, arrow, dashed}, {}, {}, 15}),
      type("koshi-window", "plan100", "Grille", {{-50, -260}, {1740, 0}, {section, outline}, {}, {}, 18}),
      type("koshi-window", "elevation", "Bars", {{0, 0}, {1690, 1100}, {outline, arrow, dashed}, {}, {}, 24}),
      stops("koshi-window", "plan100", "PitchBelowItsLimit", {{"G", "30"}}),
  };
}

}  // namespace zumora::geometry
