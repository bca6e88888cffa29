// BREAK: one object chosen by a point (the pick box), then the two points between which it
// is cut away. The point that chose the object is the first point unless the first-point
// option is taken. Lines are broken into two, or shortened when a point lies at or beyond
// an end (a span that misses the line leaves it as it was); other kinds of object are refused.
#include <algorithm>
#include <cmath>

#include "session.h"
#include "text.h"

namespace cadline::detail {

namespace {

// The prompts as each release words them: LT 2000 asks to "specify" with its options in
// brackets; the releases before it ask to "enter" and name the option in parentheses.
struct BreakWords {
  const char* select;
  const char* second_or_first;
  const char* first;
  const char* second;
};

constexpr BreakWords kWords2000{"オブジェクトを選択:", "2 点目を指定 または [1 点目(F)]:", "1 点目を指定:",
                                "2 点目を指定:"};
constexpr BreakWords kWordsBefore2000{"ｵﾌﾞｼﾞｪｸﾄを選択:", "2 点目を入力 (または F で 1 点目を入力):",
                                      "1 点目を入力:", "2 点目を入力:"};

const BreakWords& words(Release r) { return r == Release::LT2000 ? kWords2000 : kWordsBefore2000; }

// Where p falls along the line, as a distance from its start.
double along(const Entity& line, Point p) {
  const Point d = line.b - line.a;
  const double len = length(d);
  if (len <= 0) return 0;
  const Point v = p - line.a;
  return (v.x * d.x + v.y * d.y) / len;
}

class BreakCommand : public Command {
  enum class Step { Object, SecondOrFirst, First, Second };

 public:
  Prompt prompt(const Session& s) const override {
    const BreakWords& w = words(s.release);
    switch (step_) {
      case Step::Object: return {w.select, InputMode::Normal, true};
      case Step::SecondOrFirst: return {w.second_or_first, InputMode::Normal, true};
      case Step::First: return {w.first, InputMode::Normal, true};
      case Step::Second: return {w.second, InputMode::Normal, true};
    }
    return {};
  }

  bool input(Session& s, const Input& in) override {
    switch (step_) {
      case Step::Object:
        return choose(s, in);
      case Step::SecondOrFirst: {
        const std::string kw = in.picked ? "" : upper(strip_underscore(in.text));
        if (kw == "F" || kw == "FIRST") {
          step_ = Step::First;
          return true;
        }
        return second(s, in);
      }
      case Step::First:
        if (auto p = s.take_point(in)) {
          first_ = *p;
          step_ = Step::Second;
        } else {
          s.message(kPointRejected);
        }
        return true;
      case Step::Second:
        return second(s, in);
    }
    return false;
  }

 private:
  bool choose(Session& s, const Input& in) {
    if (!in.picked && in.text.empty()) return false;  // Enter with nothing chosen ends BREAK
    auto p = s.take_point(in);
    if (!p) {
      s.message("*無効な選択*");
      return true;
    }
    const Entity* nearest = nullptr;
    double best = s.pick_tolerance;
    for (const Entity& e : s.entities()) {
      const double d = distance_to(e, *p);
      if (d <= best) {
        best = d;
        nearest = &e;
      }
    }
    if (!nearest) return true;  // nothing in the pick box: asked again
    if (nearest->kind != Entity::Kind::Line || nearest->owner != 0) {  // a block's line is the block's
      s.message("このオブジェクトは部分削除できません.");
      return true;
    }
    object_ = nearest->handle;
    first_ = *p;
    step_ = Step::SecondOrFirst;
    return true;
  }

  bool second(Session& s, const Input& in) {
    auto p = s.take_point(in);
    if (!p) {
      s.message(kPointRejected);
      return true;
    }
    cut(s, first_, *p);
    return false;
  }

  void cut(Session& s, Point p1, Point p2) {
    const Entity* found = s.entity(object_);
    if (!found) return;  // gone meanwhile (a transparent command cannot erase; kept safe)
    const Entity line = *found;
    const double len = distance(line.a, line.b);
    const double lo = std::min(along(line, p1), along(line, p2));
    const double hi = std::max(along(line, p1), along(line, p2));
    const double tol = 1e-9 * std::max(1.0, len);
    // A span wholly before the start or beyond the end (or touching only an end) cuts nothing:
    // the line keeps its ends exactly, and is never lengthened towards the points.
    if (len > tol && (hi <= tol || lo >= len - tol)) return;
    const Point dir = len > 0 ? (line.b - line.a) * (1 / len) : Point{};
    const bool from_start = lo <= tol, to_end = hi >= len - tol;
    if (from_start && to_end) {
      s.remove_entity(object_);  // the whole line lies between the points
      return;
    }
    Entity& kept = *s.entity(object_);
    if (from_start) {
      kept.a = line.a + dir * hi;
    } else if (to_end) {
      kept.b = line.a + dir * lo;
    } else {
      kept.b = line.a + dir * lo;
      Entity rest = line;
      rest.a = line.a + dir * hi;
      s.add_entity(rest);  // keeps the line's layer
    }
  }

  Step step_ = Step::Object;
  std::uint32_t object_ = 0;
  Point first_;
};

}  // namespace

std::unique_ptr<Command> make_break() { return std::make_unique<BreakCommand>(); }

}  // namespace cadline::detail
