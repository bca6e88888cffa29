/*
 * Turns a catalogue type's view into drawing commands in two stages. work_out sets up a Scope,
 * evaluates the type's checks, then for each shape its condition, its repeat count and, for each
 * repetition, the points and the values its kind needs, giving DrawnShapes with plain numbers; the
 * first failing expression or check returns an error and no shapes. commands then writes each
 * shape as a command line whose points are all relative "@dx,dy" offsets, carrying the last point
 * from one command to the next.
 */
#include "catalogue/catalogue_drawing.h"

#include <cmath>

#include "catalogue/catalogue_file.h"
#include "catalogue/expression.h"
#include "shell/number_text.h"

namespace zumora::catalogue {
namespace {

// Converts arc start angles from degrees to radians.
constexpr double kPi = 3.14159265358979323846;
// Room left in one direct command for its last point and the closing blanks.
constexpr std::size_t max_chain_bytes = 200;

// The offset from one point to the next, e.g. (100, 0) to (250, -50) gives the offset (150, -50).
std::string at(Vec from, Vec to) {
  return "@" + number_text(to.x - from.x) + "," + number_text(to.y - from.y);
}

}  // namespace

Worked work_out(const FittingType& type, ViewKind kind, const Values& values) {
  // A fresh scope, so nothing parsed is kept between calls.
  Scope scope(names_of(type));
  return work_out(type, kind, values, scope);
}

Worked work_out(const FittingType& type, ViewKind kind, const Values& values, Scope& scope) {
  const View* view = type.view(kind);
  if (!view) return {{}, type.id + ": the type has no view " + view_names[static_cast<int>(kind)]};
  // Every name as a fresh scope would have it: the last drawing may have stopped midway.
  scope.set("i", 0);
  for (const auto& p : type.parameters) scope.set(p.key, p.initial);
  for (const auto& o : type.options) scope.set(o.key, o.initial);
  // Given values override the initials set just above.
  for (const auto& [key, v] : values) scope.set(key, v);

  std::string why;
  // Evaluates one expression; on failure why holds the reason, prefixed with the type's id.
  const auto value = [&](const Quantity& q) -> std::optional<double> {
    auto v = scope.value(q, &why);
    if (!v) why = type.id + ": " + why;
    return v;
  };
  for (const auto& c : type.checks) {
    const auto met = value(c.condition);
    if (!met) return {{}, why};
    // Any non-zero result passes a check; zero stops with that check's own message.
    if (*met == 0) return {{}, c.message};
  }

  Worked out;
  for (std::size_t index = 0; index < view->shapes.size(); ++index) {
    const Shape& s = view->shapes[index];
    const auto when = value(s.when);
    if (!when) return {{}, why};
    if (*when == 0) continue;
    const auto repeat = value(s.repeat);
    if (!repeat) return {{}, why};
    // Rounded to the nearest whole count, halves away from zero: 2.5 repeats 3 times.
    const double count = std::round(*repeat);
    if (count < 0 || count > max_repeat)
      return {{}, type.id + ": a shape is repeated " + number_text(count) + " times (0 to " + number_text(max_repeat) +
                      " allowed); check the sizes"};
    for (int i = 0; i < static_cast<int>(count); ++i) {
      // The repetition index is visible to the point expressions as i, from 0.
      scope.set("i", i);
      DrawnShape d;
      d.kind = s.kind;
      // The index in the view's shapes, which text_slot turns into a binding name.
      d.source = index;
      d.layer = *layer_path(s.layer);
      for (const auto& p : s.points) {
        const auto x = value(p.x), y = value(p.y);
        if (!x || !y) return {{}, why};
        d.points.push_back({*x, *y});
      }
      if (s.kind == ShapeKind::arc || s.kind == ShapeKind::circle) {
        const auto r = value(s.radius);
        if (!r) return {{}, why};
        if (!(*r > 0)) continue;  // a leaf of no width draws nothing
        d.radius = *r;
      }
      if (s.kind == ShapeKind::arc) {
        const auto a = value(s.start), b = value(s.sweep);
        if (!a || !b) return {{}, why};
        // A zero sweep draws nothing and is skipped without error.
        if (*b == 0) continue;
        d.start = *a, d.sweep = *b;
      }
      if (s.kind == ShapeKind::text) {
        const auto h = value(s.height), a = value(s.angle);
        if (!h || !a) return {{}, why};
        // !(h > 0) also refuses a height that is not a number.
        if (!(*h > 0)) return {{}, type.id + ": a text's height must be positive"};
        d.height = *h, d.angle = *a, d.text = s.text, d.align = s.align;
      }
      out.shapes.push_back(std::move(d));
    }
  }
  // Reset so the scope is left as the checks found it.
  scope.set("i", 0);
  if (out.shapes.empty()) out.error = type.id + ": nothing to draw with these values";
  return out;
}

std::vector<Command> commands(const std::vector<DrawnShape>& shapes) {
  std::vector<Command> out;
  // The first shape's first point is an offset from (0, 0).
  Vec last{0, 0};
  for (const auto& s : shapes) {
    switch (s.kind) {
      case ShapeKind::line: {
        // One LINE a chain, continued by a further LINE from its last point where one
        // command could not hold it.
        std::string text = "LINE " + at(last, s.points[0]);
        Vec prev = s.points[0];
        for (std::size_t k = 1; k < s.points.size(); ++k) {
          const std::string next = " " + at(prev, s.points[k]);
          // Past 200 bytes the command is closed with two blanks, and a new LINE continues at
          // @0,0, the point the previous one ended on.
          if (text.size() + next.size() > max_chain_bytes) {
            out.push_back({s.layer, text + "  "});
            text = "LINE @0,0";
          }
          text += next;
          prev = s.points[k];
        }
        out.push_back({s.layer, text + "  "});
        // A single-point chain draws only its start, and that point becomes last.
        last = prev;
        break;
      }
      case ShapeKind::arc: {
        // The arc's start point lies at start degrees on its circle: centre (0, 0), radius 450 and
        // start 90 give about (0, 450).
        const double a = s.start * kPi / 180;
        const Vec c = s.points[0], start{c.x + s.radius * std::cos(a), c.y + s.radius * std::sin(a)};
        out.push_back({s.layer, "ARC C " + at(last, c) + " " + at(c, start) + " A " + number_text(s.sweep) + " "});
        last = start;
        break;
      }
      case ShapeKind::circle:
        // Centre and radius; the centre becomes the last point.
        out.push_back({s.layer, "CIRCLE " + at(last, s.points[0]) + " " + number_text(s.radius) + " "});
        last = s.points[0];
        break;
      case ShapeKind::text:
        // Marked as text with its source shape; draw_commands appends the text's placeholder and
        // its carriage returns.
        out.push_back({s.layer,
                       "TEXT J " + s.align + " " + at(last, s.points[0]) + " " + number_text(s.height) + " " +
                           number_text(s.angle) + " ",
                       true, s.source});
        last = s.points[0];
        break;
    }
  }
  return out;
}

}  // namespace zumora::catalogue
