// SELECT: builds a selection set and reports every step in the words the control counts.
#include <algorithm>
#include <vector>

#include "session.h"
#include "text.h"

namespace cadline::detail {

namespace {

class SelectCommand : public Command {
  enum class Step { Objects, FirstCorner, OtherCorner };
  enum class Area { Window, Crossing, Implied };

 public:
  Prompt prompt(const Session&) const override {
    switch (step_) {
      case Step::Objects:
        return {removing_ ? "除外するｵﾌﾞｼﾞｪｸﾄを選択:" : "ｵﾌﾞｼﾞｪｸﾄを選択:", InputMode::Normal, true};
      case Step::FirstCorner:
        return {"1 つ目のコーナーを指定:", InputMode::Normal, true};
      case Step::OtherCorner:
        return {"もう一方のコーナーを指定:", InputMode::Normal, true};
    }
    return {};
  }

  bool input(Session& s, const Input& in) override {
    switch (step_) {
      case Step::Objects:
        return objects(s, in);
      case Step::FirstCorner:
        if (auto p = s.take_point(in)) {
          corner_ = *p;
          step_ = Step::OtherCorner;
        } else {
          s.message(kPointRejected);
        }
        return true;
      case Step::OtherCorner:
        if (auto p = s.take_point(in)) {
          Area area = area_;
          if (area == Area::Implied) area = p->x >= corner_.x ? Area::Window : Area::Crossing;
          Box box = box_of(corner_, *p);
          std::vector<std::uint32_t> found;
          for (const Entity& e : s.entities())
            if (e.owner == 0 && (area == Area::Window ? inside(e, box) : crosses(e, box))) found.push_back(e.handle);
          apply(s, found);
          step_ = Step::Objects;
        } else {
          s.message(kPointRejected);
        }
        return true;
    }
    return false;
  }

 private:
  bool objects(Session& s, const Input& in) {
    if (!in.picked && in.text.empty()) {
      s.previous_set = set_;
      return false;
    }
    std::string kw = in.picked ? "" : upper(strip_underscore(in.text));
    if (kw == "ALL") {
      std::vector<std::uint32_t> all;
      for (const Entity& e : s.entities())
        if (e.owner == 0) all.push_back(e.handle);
      apply(s, all);
    } else if (kw == "W" || kw == "WINDOW") {
      area_ = Area::Window;
      step_ = Step::FirstCorner;
    } else if (kw == "C" || kw == "CROSSING") {
      area_ = Area::Crossing;
      step_ = Step::FirstCorner;
    } else if (kw == "L" || kw == "LAST") {
      std::vector<std::uint32_t> last;
      // The last object drawn: a block reference rather than the entities it shows.
      const auto& all = s.entities();
      const auto it = std::find_if(all.rbegin(), all.rend(), [](const Entity& e) { return e.owner == 0; });
      if (it != all.rend()) last.push_back(it->handle);
      apply(s, last);
    } else if (kw == "P" || kw == "PREVIOUS") {
      std::vector<std::uint32_t> prev;
      for (auto h : s.previous_set)
        if (exists(s, h)) prev.push_back(h);
      apply(s, prev);
    } else if (kw == "R" || kw == "REMOVE") {
      removing_ = true;
    } else if (kw == "A" || kw == "ADD") {
      removing_ = false;
    } else if (auto p = s.take_point(in)) {
      const Entity* nearest = nullptr;
      double best = s.pick_tolerance;
      for (const Entity& e : s.entities()) {
        if (e.owner != 0) continue;
        double d = distance_to(e, *p);
        if (d <= best) {
          best = d;
          nearest = &e;
        }
      }
      if (nearest) {
        apply(s, {nearest->handle});
      } else {  // nothing under the point: it is the first corner of a window
        corner_ = *p;
        area_ = Area::Implied;
        step_ = Step::OtherCorner;
      }
    } else {
      s.message("*無効な選択*");
    }
    return true;
  }

  static bool exists(const Session& s, std::uint32_t h) {
    return std::any_of(s.entities().begin(), s.entities().end(), [&](const Entity& e) { return e.handle == h; });
  }

  void apply(Session& s, const std::vector<std::uint32_t>& found) {
    std::string n = std::to_string(found.size());
    if (removing_) {
      std::size_t removed = 0;
      for (auto h : found) {
        auto it = std::find(set_.begin(), set_.end(), h);
        if (it != set_.end()) {
          set_.erase(it);
          ++removed;
        }
      }
      s.message("認識された数 : " + n + ", 除外された数 : " + std::to_string(removed));
      return;
    }
    std::size_t duplicates = 0;
    for (auto h : found) {
      if (std::find(set_.begin(), set_.end(), h) != set_.end()) {
        ++duplicates;
      } else {
        set_.push_back(h);
      }
    }
    if (duplicates == 0) {
      s.message("認識された数 : " + n);
    } else {
      s.message("認識された数 : " + n + " (重複している数 : " + std::to_string(duplicates) + ")");
    }
  }

  Step step_ = Step::Objects;
  Area area_ = Area::Window;
  bool removing_ = false;
  Point corner_;
  std::vector<std::uint32_t> set_;
};

}  // namespace

std::unique_ptr<Command> make_select() { return std::make_unique<SelectCommand>(); }

}  // namespace cadline::detail
