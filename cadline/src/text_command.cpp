// TEXT: justification, point, height, rotation and the text string. LT 2000 asks for further
// lines (each placed below the previous one) until an empty one, also when the lines come from
// a script; earlier releases take one line.
#include <cmath>

#include "session.h"
#include "text.h"

namespace cadline::detail {

namespace {

// A justification key, which is stored on the entity, together with the prompt for its point.
struct Justification {
  const char* key;
  const char* point_prompt;
};

constexpr Justification kJustifications[] = {
    {"C", "文字列の中心点を指定:"},   {"M", "文字列の中央点を指定:"},   {"R", "文字列の右端点を指定:"},
    {"TL", "文字列の左上点を指定:"},  {"TC", "文字列の上中心点を指定:"}, {"TR", "文字列の右上点を指定:"},
    {"ML", "文字列の左中央点を指定:"}, {"MC", "文字列の中央点を指定:"},   {"MR", "文字列の右中央点を指定:"},
    {"BL", "文字列の左下点を指定:"},  {"BC", "文字列の下中心点を指定:"}, {"BR", "文字列の右下点を指定:"},
};

// Start leads either to J → Justify → Point → Height, or from a point straight to Height. From
// Height it goes on to Rotation, then String. S goes to Style, which returns to Start.
class TextCommand : public Command {
  enum class Step { Start, Justify, Point, Height, Rotation, String, Style };

 public:
  Prompt prompt(const Session& s) const override {
    switch (step_) {
      case Step::Start:
        return {"文字列の始点を指定 または [位置合わせオプション(J)/文字スタイル変更(S)]:", InputMode::Normal, true};
      case Step::Justify:
        return {"オプションを入力 [中心(C)/中央(M)/右(R)/左上(TL)/上中心(TC)/右上(TR)/左中央(ML)/中央(MC)/"
                "右中央(MR)/左下(BL)/下中心(BC)/右下(BR)]:"};
      case Step::Point:
        return {point_prompt_, InputMode::Normal, true};
      case Step::Height:
        return {"高さを指定 <" + fixed4(s.textsize) + ">:", InputMode::Normal, true};
      case Step::Rotation:
        return {"文字列の回転角度を指定 <" + shortest(s.text_rotation) + ">:", InputMode::Normal, true};
      case Step::String:
        return {"文字列を入力:", InputMode::TextString};
      case Step::Style:
        return {"文字スタイル名を入力 または [?] <Standard>:"};
    }
    return {};
  }

  bool input(Session& s, const Input& in) override {
    switch (step_) {
      case Step::Start: {
        if (!in.picked && in.text.empty()) return false;
        // A pick leaves the keyword empty, so only the point branch can take it.
        std::string kw = in.picked ? "" : upper(strip_underscore(in.text));
        if (kw == "J") return go(Step::Justify);
        if (kw == "S") return go(Step::Style);
        // A point is tried before the justification keys, so a keyword is looked up only when the
        // input is not a point.
        if (auto p = s.take_point(in)) {
          insert_ = *p;
          return go(Step::Height);
        }
        for (const auto& j : kJustifications)  // a justification typed directly, as LT allows
          if (kw == j.key) return justify(j);
        s.message(kPointRejected);
        return true;
      }
      case Step::Style:
        return go(Step::Start);  // only the standard style exists; any answer keeps it
      case Step::Justify: {
        std::string kw = upper(strip_underscore(in.text));
        for (const auto& j : kJustifications)
          if (kw == j.key) return justify(j);
        s.message(kInvalid);
        return true;
      }
      case Step::Point:
        if (auto p = s.take_point(in)) {
          insert_ = *p;
          return go(Step::Height);
        }
        s.message(kPointRejected);
        return true;
      case Step::Height: {
        // Enter keeps textsize. A typed or picked distance is measured from the insertion point. A
        // zero or negative height is refused. An accepted height becomes the session's default for
        // later TEXT commands.
        auto h = !in.picked && in.text.empty() ? std::optional<double>(s.textsize) : s.take_distance(in, insert_);
        if (!h || *h <= 0) {
          s.message(kInvalid);
          return true;
        }
        s.textsize = *h;
        return go(Step::Rotation);
      }
      case Step::Rotation: {
        // Enter keeps text_rotation. The angle is stored without the UCS angle, which is added
        // only in the entity.
        auto a = !in.picked && in.text.empty() ? std::optional<double>(s.text_rotation) : s.take_angle(in, insert_);
        if (!a) {
          s.message(kInvalid);
          return true;
        }
        s.text_rotation = *a;
        return go(Step::String);
      }
      case Step::String:
        // Only the typed text counts here, and a pick has none.
        return string(s, in.text);
    }
    return false;
  }

 private:
  bool go(Step next) {
    step_ = next;
    return true;
  }

  bool justify(const Justification& j) {
    justify_ = j.key;
    point_prompt_ = j.point_prompt;
    return go(Step::Point);
  }

  bool string(Session& s, const std::string& text) {
    if (text.empty()) return false;  // an empty line ends TEXT and draws nothing
    Entity e;
    e.kind = Entity::Kind::Text;
    e.insert = insert_;
    e.height = s.textsize;
    // For example, a rotation of 30 in a UCS turned 90 gives an entity rotation of 120.
    e.rotation_deg = normalize_deg(s.text_rotation + s.ucs().angle_deg);
    e.justify = justify_;
    e.text = text;
    s.add_entity(e);
    // Only LT2000 keeps the command open for another line.
    bool more_lines = s.release == Release::LT2000;
    // The next line stands below this one; the last point stays where it was given.
    insert_ = insert_ + rotate({0, -1.5 * e.height}, e.rotation_deg);
    return more_lines;
  }

  Step step_ = Step::Start;
  std::string justify_;
  // Points into kJustifications, so it needs no ownership.
  const char* point_prompt_ = "";
  Point insert_;
};

}  // namespace

std::unique_ptr<Command> make_text() { return std::make_unique<TextCommand>(); }

}  // namespace cadline::detail
