// Window and door elevations: origin at the lower left corner of the opening (the sliding door
// that slides to the left: its lower right corner), x along the wall, y upwards.
#include <string>
#include <tuple>

#include "geometry_rows.h"

namespace zumora::geometry {
namespace {

const std::string outline = "建具/姿線・開き勝手";
const std::string arrow = "開き勝手　(矢印他）";
const std::string text_layer = "書込み文字";
const std::string dashed = "建具（点線）";
const std::string dash_dot = "開き勝手　(一点鎖線）";

void add(std::vector<Want>& out, const std::vector<Want>& more) { out.insert(out.end(), more.begin(), more.end()); }

// A closed rectangle as four lines.
std::vector<Want> box(const std::string& layer, double x0, double y0, double x1, double y1) {
  return {line(layer, x0, y0, x0, y1), line(layer, x0, y1, x1, y1), line(layer, x1, y1, x1, y0),
          line(layer, x1, y0, x0, y0)};
}

// The opening's four sides, the frame line 15 outside it on its bottom, the trim line 40
// outside and 25 below.
std::vector<Want> window_outline(double W, double H) {
  auto out = box(outline, 0, 0, W, H);
  add(out, box(outline, -15, 0, W + 15, H + 15));
  add(out, box(outline, -40, -25, W + 40, H + 40));
  return out;
}

std::vector<Want> sliding_window(double W, double H) {
  auto out = window_outline(W, H);
  add(out, {line(outline, 40, 40, 40, H - 40), line(outline, 40, H - 40, W / 2 - 20, H - 40),
            line(outline, W / 2 - 20, H, W / 2 - 20, 0), line(outline, W / 2 - 20, 40, 40, 40)});
  add(out, box(outline, W / 2 + 20, 40, W - 40, H - 40));
  add(out, {line(arrow, W / 2 - 100, H / 2 + 50, W / 2 - 200, H / 2), line(arrow, W / 2 - 200, H / 2, W / 2 + 200, H / 2),
            line(arrow, W / 2 + 200, H / 2, W / 2 + 100, H / 2 - 50)});
  return out;
}

std::vector<Want> fixed_window(double W, double H) {
  auto out = window_outline(W, H);
  add(out, box(outline, 10, 15, W - 20, H - 15));
  out.push_back(text(text_layer, 70, 15, 125, "BL", "FIX"));
  return out;
}

std::vector<Want> rhombus(double W, double H) {
  return {line(dash_dot, 0, H / 2, W / 2, H), line(dash_dot, W / 2, H, W, H / 2), line(dash_dot, W, H / 2, W / 2, 0),
          line(dash_dot, W / 2, 0, 0, H / 2)};
}

std::vector<Want> casement_window(double W, double H, bool right_hinge) {
  auto out = window_outline(W, H);
  add(out, box(outline, 40, 40, W - 40, H - 40));
  const double hinge = right_hinge ? W : 0, far = W - hinge;
  add(out, {line(dash_dot, hinge, H / 2, far, H), line(dash_dot, far, 0, hinge, H / 2)});
  return out;
}

std::vector<Want> pivot_window(double W, double H) {
  auto out = window_outline(W, H);
  add(out, box(outline, 40, 40, W - 40, H - 40));
  add(out, rhombus(W, H));
  return out;
}

std::vector<Want> double_casement_window(double W, double H) {
  auto out = window_outline(W, H);
  add(out, box(outline, 40, 40, W / 2 - 40, H - 40));
  out.push_back(line(outline, W / 2, H, W / 2, 0));
  add(out, box(outline, W / 2 + 40, 40, W - 40, H - 40));
  add(out, rhombus(W, H));
  return out;
}

// Three sides each: nothing is drawn along the floor.
std::vector<Want> swing_door_frame(double W, double H, bool door_stop) {
  std::vector<Want> out;
  if (door_stop) out = {line(dashed, 0, 0, 0, H), line(dashed, 0, H, W, H), line(dashed, W, H, W, 0)};
  add(out, {line(outline, -15, 0, -15, H + 15), line(outline, -15, H + 15, W + 15, H + 15),
            line(outline, W + 15, H + 15, W + 15, 0)});
  add(out, {line(outline, -40, 0, -40, H + 40), line(outline, -40, H + 40, W + 40, H + 40),
            line(outline, W + 40, H + 40, W + 40, 0)});
  return out;
}

std::vector<Want> single_swing_door(double W, double H, bool door_stop, bool right_hinge) {
  auto out = swing_door_frame(W, H, door_stop);
  const double hinge = right_hinge ? W + 15 : -15, far = right_hinge ? -15 : W + 15;
  add(out, {line(dash_dot, far, 0, hinge, H / 2 + 7.5), line(dash_dot, hinge, H / 2 + 7.5, far, H + 15)});
  return out;
}

std::vector<Want> double_swing_door(double W, double H, bool door_stop) {
  auto out = swing_door_frame(W, H, door_stop);
  out.push_back(line(outline, W / 2, 0, W / 2, H + 15));
  add(out, {line(dash_dot, W / 2, H + 15, -15, H / 2 + 7.5), line(dash_dot, -15, H / 2 + 7.5, W / 2, 0),
            line(dash_dot, W / 2, 0, W + 15, H / 2 + 7.5), line(dash_dot, W + 15, H / 2 + 7.5, W / 2, H + 15)});
  return out;
}

// D is 1 sliding to the right, -1 to the left.
std::vector<Want> sliding_door(double W, double H, double D) {
  const double DW = D * W;
  return {
      line(outline, 0, 0, 0, H), line(outline, 0, H, DW, H), line(outline, DW, H, DW, 0),
      line(outline, -25 * D, 0, -25 * D, H + 25), line(outline, -25 * D, H + 25, DW + 25 * D, H + 25),
      line(outline, DW + 25 * D, H + 25, DW + 25 * D, 0),
      line(dashed, DW + 25 * D, H + 25, 2 * DW + 25 * D, H + 25), line(dashed, 2 * DW + 25 * D, H + 25, 2 * DW + 25 * D, 0),
      line(dashed, 2 * DW, 0, 2 * DW, H), line(dashed, 2 * DW, H, DW, H),
      line(arrow, DW / 2 - 200 * D, H / 2, DW / 2 + 200 * D, H / 2),
      line(arrow, DW / 2 + 200 * D, H / 2, DW / 2 + 100 * D, H / 2 + 50),
  };
}

Row row(std::string dialog, std::string name, std::vector<std::pair<std::string, std::string>> typed,
        std::vector<Want> expected, std::vector<std::pair<std::string, int>> clicks = {}) {
  return {.dialog = std::move(dialog),
          .name = std::move(name),
          .clicks = std::move(clicks),
          .typed = std::move(typed),
          .expected = std::move(expected)};
}

Row live(Row r) {
  r.live = true;
  return r;
}

}  // namespace
}  // namespace zumora::geometry

GEOMETRY_ROWS(elevation) {
  using namespace zumora::geometry;
  RowList rows = {
      // Sliding window: the sliding mark keeps its 400 whatever the width, reaching beyond a
      // narrow opening; sash lengths below zero are sent as computed.
      live(row("frmW1_50_2", "Defaults", {}, sliding_window(1800, 1800))),
      lenient(row("frmW1_50_2", "EmptyHeight", {{"Text2", ""}}, sliding_window(1800, 0))),
      row("frmW1_50_2", "OddWidth", {{"Text1", "1801"}}, sliding_window(1801, 1800)),
      row("frmW1_50_2", "NarrowerThanMark", {{"Text1", "300"}}, sliding_window(300, 1800)),
      row("frmW1_50_2", "NarrowerThanSashes", {{"Text1", "100"}, {"Text2", "600"}}, sliding_window(100, 600)),
      // Fixed window: the FIX label drawn once and TEXT ended in both releases.
      live(row("frmW2_50_2", "Defaults", {}, fixed_window(1800, 900))),
      lenient(row("frmW2_50_2", "LettersCountAsZero", {{"Text1", "abc"}, {"Text2", "1200"}}, fixed_window(0, 1200))),
      // Casement, pivot and double casement.
      live(row("frmW3_50_2", "Defaults", {}, casement_window(800, 900, false))),
      row("frmW3_50_2", "RightHinge", {}, casement_window(800, 900, true), {{"Option1", 1}}),
      lenient(row("frmW3_50_2", "EmptyWidth", {{"Text1", ""}}, casement_window(0, 900, false))),
      live(row("frmW4_50_2", "Defaults", {}, pivot_window(1200, 1200))),
      row("frmW4_50_2", "OddSizes", {{"Text1", "1201"}, {"Text2", "1199"}}, pivot_window(1201, 1199)),
      live(row("frmW5_50_2", "Defaults", {}, double_casement_window(1200, 1200))),
      row("frmW5_50_2", "OddWidth", {{"Text1", "1201"}}, double_casement_window(1201, 1200)),
      row("frmW5_50_2", "NarrowerThanPanes", {{"Text1", "100"}}, double_casement_window(100, 1200)),
      // Single swing door. With the door stop its outline returns to the base point and ends
      // LINE there, so the frame line starts afresh at (-15,0) in either layer mode.
      live(row("frmW6_50_2", "Defaults", {}, single_swing_door(800, 1800, false, false))),
      live(row("frmW6_50_2", "DoorStop", {}, single_swing_door(800, 1800, true, false), {{"Option2", 1}})),
      row("frmW6_50_2", "DoorStopRightHinge", {}, single_swing_door(800, 1800, true, true),
          {{"Option1", 1}, {"Option2", 1}}),
      row("frmW6_50_2", "HalfMillimetreWidth", {{"Text1", "800.5"}}, single_swing_door(800.5, 1800, false, false)),
      row("frmW6_50_2", "OddHeight", {{"Text2", "1801"}}, single_swing_door(800, 1801, false, true), {{"Option1", 1}}),
      row("frmW6_50_2", "SeparatedWidth", {{"Text1", " 1,200 "}}, single_swing_door(1200, 1800, false, false)),
      // Double swing door.
      live(row("frmW7_50_2", "Defaults", {}, double_swing_door(1600, 1800, false))),
      row("frmW7_50_2", "DoorStop", {}, double_swing_door(1600, 1800, true), {{"Option1", 1}}),
      row("frmW7_50_2", "OddSizes", {{"Text1", "1601"}, {"Text2", "1801"}}, double_swing_door(1601, 1801, false)),
      // Sliding door, both ways.
      live(row("frmW8_50_2", "SlidesRight", {}, sliding_door(800, 1800, 1))),
      live(row("frmW8_50_2", "SlidesLeft", {}, sliding_door(800, 1800, -1), {{"Option1", 1}})),
  };
  // Boxes typed with units or separators count by their leading number where read leniently.
  for (auto [name, typed, W] : {std::tuple{"WidthWithUnit", "1800mm", 1800.0}, std::tuple{"WidthWithSeparator", "1,800", 1.0}}) {
    Row r = lenient(row("frmW1_50_2", name, {{"Text1", typed}}, sliding_window(W, 1800)));
    r.layer_modes = LayerModes::current_only;
    rows.push_back(std::move(r));
  }
  // The single swing door's width must be a number as a whole, or nothing is sent.
  for (auto [name, typed] : {std::tuple{"LettersForWidth", "abc"}, std::tuple{"EmptyWidth", ""},
                             std::tuple{"WidthWithUnit", "800mm"}}) {
    Row r = row("frmW6_50_2", name, {{"Text1", typed}}, {});
    r.stops = true;
    r.layer_modes = LayerModes::current_only;
    rows.push_back(std::move(r));
  }
  return rows;
}
