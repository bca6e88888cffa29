// LINE, ARC and CIRCLE.
#include <cmath>
#include <vector>

#include "session.h"
#include "text.h"

namespace cadline::detail {

namespace {

// The names are upper-case, so a case-blind comparison is the comparison with the typed text
// made upper-case; it needs no copy of the text (every point typed is checked).
bool is_keyword(const Input& in, std::initializer_list<const char*> names) {
  // A pick is never taken as a keyword, so a click at an option prompt always goes on to be read
  // as a point.
  if (in.picked) return false;
  const std::string_view typed = strip_underscore(in.text);
  for (const char* n : names)
    if (iequals(typed, n)) return true;
  return false;
}

// The first point sets both first_ and current_. Each later point draws a segment from current_
// and moves current_ to its end. Each segment's handle and start point are kept, so U can erase
// the last one and step back. Enter ends the command, and Close ends it after drawing back to
// first_.
class LineCommand : public Command {
 public:
  Prompt prompt(const Session&) const override {
    if (!current_) return {"始点を指定:", InputMode::Normal, true};
    // Close is offered only from two segments on, because with one segment it would only draw back
    // over that segment.
    if (segments_.size() >= 2) return {"次の点を指定 または [閉じる(C)/元に戻す(U)]:", InputMode::Normal, true};
    return {"次の点を指定 または [元に戻す(U)]:", InputMode::Normal, true};
  }

  bool input(Session& s, const Input& in) override {
    // Enter ends LINE at any step, even before a start point is given.
    if (!in.picked && in.text.empty()) return false;  // Enter ends LINE
    // Undo is checked before the text is read as a point, so "U" is never rejected as a bad point.
    // It needs a start point to exist first.
    if (current_ && is_keyword(in, {"U", "UNDO"})) {
      undo(s);
      return true;
    }
    // Close draws the last segment back to first_ and moves the session's last point there. It
    // then returns false, so LINE ends.
    if (segments_.size() >= 2 && is_keyword(in, {"C", "CLOSE"})) {
      add_segment(s, *first_);
      s.set_last_point(*first_);
      return false;
    }
    auto p = s.take_point(in);
    if (!p) {
      s.message(kPointRejected);
      return true;
    }
    if (!current_) {
      first_ = current_ = p;
    } else {
      add_segment(s, *p);
    }
    return true;
  }

 private:
  void add_segment(Session& s, Point to) {
    Entity e;
    e.kind = Entity::Kind::Line;
    e.a = *current_;
    e.b = to;
    // The handle that add_entity returns is kept with the segment's start, so undo can remove
    // exactly this entity.
    segments_.push_back({s.add_entity(e), *current_});
    current_ = to;
  }

  // Undo gives back one segment at a time. For example, after A, B, C the segments are AB and BC:
  // U erases BC and current_ returns to B. When no segment is left, current_ stays at the first
  // point and only the message is shown.
  void undo(Session& s) {
    if (segments_.empty()) {
      s.message("これ以上元に戻せません.");
      return;
    }
    s.remove_entity(segments_.back().handle);
    current_ = segments_.back().start;
    segments_.pop_back();
    s.set_last_point(*current_);
  }

  // Each segment drawn, for undo: its entity and where it started.
  struct Segment {
    std::uint32_t handle;
    Point start;
  };
  std::optional<Point> first_, current_;
  std::vector<Segment> segments_;
};

// Draws the counter-clockwise arc about center from start_deg to end_deg; refuses radius 0.
bool add_arc(Session& s, Point center, double radius, double start_deg, double end_deg) {
  // The negated test also refuses NaN, and isfinite refuses an infinite radius.
  if (!(radius > 1e-12) || !std::isfinite(radius)) {
    s.message("半径が 0 の円弧は作図できません.");
    return false;
  }
  Entity e;
  e.kind = Entity::Kind::Arc;
  e.center = center;
  e.radius = radius;
  e.start_deg = normalize_deg(start_deg);
  e.end_deg = normalize_deg(end_deg);
  s.add_entity(e);
  // Both the refusal and the drawn arc return false, so ARC ends either way.
  return false;  // the command ends
}

bool add_arc_through(Session& s, Point start, Point end, std::optional<Circle> c) {
  if (!c) {
    s.message("この条件では円弧を作図できません.");
    return false;
  }
  return add_arc(s, c->center, c->radius, angle_deg(c->center, start), angle_deg(c->center, end));
}

// There are three paths. Start, second and end points give a three-point arc. Start, then E and
// the end point, then a centre, radius or angle. C gives the centre first, then the start, then an
// end point or an angle. Every arc ends up counter-clockwise, so some paths swap the two ends.
class ArcCommand : public Command {
  enum class Step {
    Start, Second, ThirdPoint, End, EndOptions, Radius, AngleAfterEnd,
    CenterFirst, StartAfterCenter, Center, EndAfterCenter, AngleAfterCenter
  };

 public:
  Prompt prompt(const Session&) const override {
    switch (step_) {
      case Step::Start: return point("円弧の始点を指定 または [中心(C)]:");
      case Step::Second: return point("円弧の 2 点目を指定 または [中心(C)/終点(E)]:");
      case Step::ThirdPoint: return point("円弧の終点を指定:");
      case Step::End: return point("円弧の終点を指定:");
      case Step::EndOptions: return point("円弧の中心点を指定 または [角度(A)/半径(R)]:");
      case Step::Radius: return point("円弧の半径を指定:");
      case Step::AngleAfterEnd: return point("円弧の中心角を指定:");
      case Step::CenterFirst: return point("円弧の中心点を指定:");
      case Step::StartAfterCenter: return point("円弧の始点を指定:");
      case Step::Center: return point("円弧の中心点を指定:");
      case Step::EndAfterCenter: return point("円弧の終点を指定 または [角度(A)]:");
      case Step::AngleAfterCenter: return point("円弧の中心角を指定:");
    }
    return {};
  }

  bool input(Session& s, const Input& in) override {
    switch (step_) {
      case Step::Start:
        if (!in.picked && in.text.empty()) return false;
        if (is_keyword(in, {"C", "CENTER"})) return go(Step::CenterFirst);
        return with_point(s, in, start_, Step::Second);
      case Step::Second:
        if (is_keyword(in, {"C", "CENTER"})) return go(Step::Center);
        if (is_keyword(in, {"E", "END"})) return go(Step::End);
        return with_point(s, in, second_, Step::ThirdPoint);
      case Step::ThirdPoint: {
        auto p = s.take_point(in);
        if (!p) return reject(s);
        auto c = circle_through(start_, second_, *p);
        // Counter-clockwise from whichever end makes the arc pass through the second point.
        if (c && !angle_within(angle_deg(c->center, second_), angle_deg(c->center, start_), angle_deg(c->center, *p)))
          return add_arc_through(s, *p, start_, c);
        return add_arc_through(s, start_, *p, c);
      }
      case Step::End:
        return with_point(s, in, end_, Step::EndOptions);
      case Step::EndOptions: {
        if (is_keyword(in, {"R", "RADIUS"})) return go(Step::Radius);
        if (is_keyword(in, {"A", "ANGLE"})) return go(Step::AngleAfterEnd);
        auto c = s.take_point(in);
        if (!c) return reject(s);
        // The radius comes from the start point. The end point only fixes the end angle, so it
        // need not lie on the arc.
        return add_arc(s, *c, distance(*c, start_), angle_deg(*c, start_), angle_deg(*c, end_));
      }
      case Step::Radius: {
        auto r = s.take_distance(in, end_);
        if (!r) return invalid(s);
        // A zero radius is sent to add_arc only to get its refusal message and to end the command.
        if (std::fabs(*r) < 1e-12) return add_arc(s, end_, 0, 0, 0);  // refused
        return add_arc_through(s, start_, end_, arc_center_from_radius(start_, end_, *r));
      }
      case Step::AngleAfterEnd: {
        auto a = s.take_angle(in, end_);
        // The angle must be nonzero and less than a full turn.
        if (!a || std::fabs(*a) < 1e-12 || std::fabs(*a) >= 360) return invalid(s);
        // A negative angle swaps the ends, so the arc is still drawn counter-clockwise.
        Point from = *a > 0 ? start_ : end_, to = *a > 0 ? end_ : start_;
        double sweep = std::fabs(*a);
        double chord = distance(from, to);
        // sweep·π/360 is half the sweep in radians, so this is r = chord / (2 sin(sweep/2)). For
        // example, a chord of 10 gives r = 5 at 180°, and r ≈ 7.07 at 90°.
        double r = chord / (2 * std::sin(sweep * kPi / 360));
        // Past a half turn the radius is passed negated, in the same way the Radius step passes a
        // typed negative radius through unchanged.
        return add_arc_through(s, from, to, arc_center_from_radius(from, to, sweep <= 180 ? r : -r));
      }
      case Step::CenterFirst:
        return with_point(s, in, center_, Step::StartAfterCenter);
      case Step::StartAfterCenter:
        return with_point(s, in, start_, Step::EndAfterCenter);
      case Step::Center:
        return with_point(s, in, center_, Step::EndAfterCenter);
      case Step::EndAfterCenter: {
        if (is_keyword(in, {"A", "ANGLE"})) return go(Step::AngleAfterCenter);
        auto p = s.take_point(in);
        if (!p) return reject(s);
        double a0 = angle_deg(center_, start_);
        // As in the end-first path, the radius comes from the start point, and the picked end
        // point gives only the end direction.
        return add_arc(s, center_, distance(center_, start_), a0, angle_deg(center_, *p));
      }
      case Step::AngleAfterCenter: {
        auto a = s.take_angle(in, center_);
        if (!a || std::fabs(*a) < 1e-12) return invalid(s);
        double a0 = angle_deg(center_, start_);
        double r = distance(center_, start_);
        // A negative angle runs clockwise from the start, so it is drawn counter-clockwise from
        // a0+a to a0. For example, a0 = 30 and a = −60 give an arc from −30° (normalized) to 30°.
        return *a > 0 ? add_arc(s, center_, r, a0, a0 + *a) : add_arc(s, center_, r, a0 + *a, a0);
      }
    }
    return false;
  }

 private:
  static Prompt point(const char* text) { return {text, InputMode::Normal, true}; }
  bool go(Step next) {
    step_ = next;
    return true;
  }
  static bool reject(Session& s) {
    s.message(kPointRejected);
    return true;
  }
  static bool invalid(Session& s) {
    s.message(kInvalid);
    return true;
  }
  // On a rejected point the step is left unchanged, so the same prompt is asked again.
  bool with_point(Session& s, const Input& in, Point& slot, Step next) {
    auto p = s.take_point(in);
    if (!p) return reject(s);
    slot = *p;
    return go(next);
  }

  Step step_ = Step::Start;
  Point start_, second_, end_, center_;
};

// A circle comes from a centre and a radius or diameter, from two diameter points (2P), or from
// three points (3P). After each circle is drawn, s.circle_radius keeps its radius as the default
// for the next CIRCLE.
class CircleCommand : public Command {
  enum class Step { Center, Radius, Diameter, TwoFirst, TwoSecond, ThreeFirst, ThreeSecond, ThreeThird };

 public:
  Prompt prompt(const Session& s) const override {
    // A default is shown only once an earlier circle has set circle_radius, and it is doubled at
    // the diameter prompt.
    std::string def = s.circle_radius > 0 ? " <" + fixed4(step_ == Step::Diameter ? 2 * s.circle_radius : s.circle_radius) + ">" : "";
    switch (step_) {
      case Step::Center: return point("円の中心点を指定 または [3点(3P)/2点(2P)]:");
      case Step::Radius: return point("円の半径を指定 または [直径(D)]" + def + ":");
      case Step::Diameter: return point("円の直径を指定" + def + ":");
      case Step::TwoFirst: return point("円の直径の 1 点目を指定:");
      case Step::TwoSecond: return point("円の直径の 2 点目を指定:");
      case Step::ThreeFirst: return point("円周上の 1 点目を指定:");
      case Step::ThreeSecond: return point("円周上の 2 点目を指定:");
      case Step::ThreeThird: return point("円周上の 3 点目を指定:");
    }
    return {};
  }

  bool input(Session& s, const Input& in) override {
    switch (step_) {
      case Step::Center:
        if (!in.picked && in.text.empty()) return false;
        if (is_keyword(in, {"2P"})) return go(Step::TwoFirst);
        if (is_keyword(in, {"3P"})) return go(Step::ThreeFirst);
        return with_point(s, in, p_[0], Step::Radius);
      case Step::Radius:
      case Step::Diameter: {
        if (step_ == Step::Radius && is_keyword(in, {"D", "DIAMETER"})) return go(Step::Diameter);
        // Enter takes the default when there is one. Otherwise the input is read as a distance
        // measured from the centre in p_[0].
        std::optional<double> d = !in.picked && in.text.empty() && s.circle_radius > 0
                                      ? std::optional<double>(step_ == Step::Diameter ? 2 * s.circle_radius : s.circle_radius)
                                      : s.take_distance(in, p_[0]);
        if (!d) {
          s.message(kInvalid);
          return true;
        }
        // A diameter is halved, so add always receives a radius.
        return add(s, p_[0], step_ == Step::Diameter ? *d / 2 : *d);
      }
      case Step::TwoFirst:
        return with_point(s, in, p_[0], Step::TwoSecond);
      case Step::TwoSecond: {
        auto p = s.take_point(in);
        if (!p) return reject(s);
        // With 2P the centre is the midpoint of the two points and the radius is half their
        // distance. For example, (0,0) and (4,0) give centre (2,0) and radius 2.
        return add(s, (p_[0] + *p) * 0.5, distance(p_[0], *p) / 2);
      }
      case Step::ThreeFirst:
        return with_point(s, in, p_[0], Step::ThreeSecond);
      case Step::ThreeSecond:
        return with_point(s, in, p_[1], Step::ThreeThird);
      case Step::ThreeThird: {
        auto p = s.take_point(in);
        if (!p) return reject(s);
        auto c = circle_through(p_[0], p_[1], *p);
        if (!c) {
          s.message("この条件では円を作図できません.");
          // A failed three-point circle ends the command, where a bad point only asks again.
          return false;
        }
        return add(s, c->center, c->radius);
      }
    }
    return false;
  }

 private:
  static Prompt point(std::string text) { return {std::move(text), InputMode::Normal, true}; }
  bool go(Step next) {
    step_ = next;
    return true;
  }
  static bool reject(Session& s) {
    s.message(kPointRejected);
    return true;
  }
  bool with_point(Session& s, const Input& in, Point& slot, Step next) {
    auto p = s.take_point(in);
    if (!p) return reject(s);
    slot = *p;
    return go(next);
  }
  // Zero, negative, NaN and infinite radii are refused. circle_radius is updated only when a
  // circle is actually drawn, so a refusal keeps the old default.
  static bool add(Session& s, Point center, double radius) {
    if (!(radius > 1e-12) || !std::isfinite(radius)) {
      s.message("半径が 0 以下の円は作図できません.");
      return false;
    }
    Entity e;
    e.kind = Entity::Kind::Circle;
    e.center = center;
    e.radius = radius;
    s.add_entity(e);
    s.circle_radius = radius;
    return false;
  }

  Step step_ = Step::Center;
  // p_[0] holds the centre, or the first point for 2P and 3P. p_[1] is used only by 3P.
  Point p_[2];
};

}  // namespace

std::unique_ptr<Command> make_line() { return std::make_unique<LineCommand>(); }
std::unique_ptr<Command> make_arc() { return std::make_unique<ArcCommand>(); }
std::unique_ptr<Command> make_circle() { return std::make_unique<CircleCommand>(); }

}  // namespace cadline::detail
