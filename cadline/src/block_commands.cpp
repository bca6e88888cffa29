// BLOCK, ATTDEF and INSERT on the command line: a block defined from selected objects (taken
// out of the drawing, kept in the current UCS relative to the base point), attribute
// definitions, and references to a block with their attribute values asked for in the order
// the definitions were drawn (ATTREQ 1; ATTREQ 0 takes the defaults). LT 2000 opens dialogs
// for BLOCK, ATTDEF and INSERT and types them on the command line as -BLOCK, -ATTDEF and
// -INSERT; the releases before it have the command-line forms under the plain names.
#include <algorithm>
#include <utility>

#include "session.h"
#include "text.h"

namespace cadline::detail {

namespace {

// The prompts as each release words them (LT 2000 "specifies" with its options in brackets).
struct BlockWords {
  const char* block_name;
  const char* redefine;   // after the message that the block exists
  const char* base_point;
  const char* select;
  const char* modes;      // after the modes message
  const char* tag;
  const char* prompt;
  const char* default_value;
  const char* start;
  const char* height;     // followed by " <current>:"
  const char* rotation;   // followed by " <current>:"
  const char* insert_name;
  const char* insertion_point;
  const char* x_scale;
  const char* y_scale;
  const char* insert_rotation;
};

// LT 2000's prompts, in the order of BlockWords' fields, so each string's place decides which
// prompt it is: block name first, INSERT's rotation last.
constexpr BlockWords kWords2000{
    "ブロック名を入力 または [?]:",
    "再定義しますか? [はい(Y)/いいえ(N)] <N>:",
    "挿入基点を指定:",
    "オブジェクトを選択:",
    "変更するオプションを入力 [非表示(I)/一定(C)/確認(V)/プリセット(P)] <終了>:",
    "属性名を入力:",
    "属性のプロンプトを入力:",
    "既定の属性値を入力:",
    "文字列の始点を指定 または [位置合わせオプション(J)/文字スタイル変更(S)]:",
    "高さを指定",
    "文字列の回転角度を指定",
    "ブロック名を入力 または [?]:",
    "挿入位置を指定 または [尺度(S)/X/Y/Z/回転(R)]:",
    "X 方向の尺度を入力、対角コーナーを指定、または [コーナー(C)/XYZ] <1>:",
    "Y 方向の尺度を入力 <X 方向の尺度を使用>:",
    "回転角度を指定 <0>:",
};
// Every release other than LT 2000 (R13, R14, LT 95, LT 97, LT 98) shares these, in half-width
// katakana.
constexpr BlockWords kWordsBefore2000{
    "ﾌﾞﾛｯｸ名 (または ?):",
    "再定義しますか? <N>:",
    "挿入基点:",
    "ｵﾌﾞｼﾞｪｸﾄを選択:",
    "変更するﾓｰﾄﾞ (ICVP) を入力, 終了は Enter:",
    "属性名:",
    "属性ﾌﾟﾛﾝﾌﾟﾄ:",
    "既定の属性値:",
    "位置合わせ(J)/文字ｽﾀｲﾙ(S)/<始点>:",
    "高さ",
    "回転角度",
    "ﾌﾞﾛｯｸ名 (または ?):",
    "挿入位置:",
    "X 尺度 <1> / ｺｰﾅｰ(C) / XYZ:",
    "Y 尺度 (既定値=X):",
    "回転角度 <0>:",
};

// Looked up anew on each prompt, so the wording follows the session's release.
const BlockWords& words(Release r) { return r == Release::LT2000 ? kWords2000 : kWordsBefore2000; }

// A block or tag name both releases take: up to 31 letters, digits, "$", "-" and "_".
bool valid_name(std::string_view name) {
  // A CP932 double-byte name fails because its bytes lie outside every allowed range; "DOOR_1" and
  // "$A-2" pass, and a 32-character name does not.
  if (name.empty() || name.size() > 31) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '$' || c == '-' ||
           c == '_';
  });
}

bool yes(std::string_view typed) {
  // Case does not matter once upper has run, so "y" and "Yes" count as yes; empty input and "N"
  // are no.
  const std::string kw = upper(strip_underscore(typed));
  return kw == "Y" || kw == "YES";
}

// An entity moved so that `from` lands on `to`, turned by deg about it.
Entity moved(Entity e, Point from, double deg, Point to) {
  // place subtracts `from`, turns the rest by deg with rotate, then adds `to`; with deg 0, from
  // (10,5) and to (0,0), the point (12,7) becomes (2,2).
  const auto place = [&](Point p) { return to + rotate(p - from, deg); };
  // Every point field is moved whatever the kind, so callers need not switch on the kind.
  e.a = place(e.a);
  e.b = place(e.b);
  e.center = place(e.center);
  e.insert = place(e.insert);
  // Only an arc's angles turn here; rotation_deg turns for every kind, and texts and references
  // are the kinds that use it.
  if (e.kind == Entity::Kind::Arc) {
    e.start_deg = normalize_deg(e.start_deg + deg);
    e.end_deg = normalize_deg(e.end_deg + deg);
  }
  e.rotation_deg = normalize_deg(e.rotation_deg + deg);
  for (Attribute& a : e.attributes) {
    a.insert = place(a.insert);
    a.rotation_deg = normalize_deg(a.rotation_deg + deg);
  }
  return e;
}

// The same placing for a single attribute: BLOCK uses it to store a definition and INSERT to place
// one.
Attribute moved(Attribute a, Point from, double deg, Point to) {
  a.insert = to + rotate(a.insert - from, deg);
  a.rotation_deg = normalize_deg(a.rotation_deg + deg);
  return a;
}

class BlockCommand : public Command {
  enum class Step { Name, Redefine, Base, Objects };

 public:
  // The third value is true on each prompt that accepts a pick; while objects are being chosen,
  // the selecting command's own prompt is shown.
  Prompt prompt(const Session& s) const override {
    const BlockWords& w = words(s.release);
    switch (step_) {
      case Step::Name: return {w.block_name};
      case Step::Redefine: return {w.redefine};
      case Step::Base: return {w.base_point, InputMode::Normal, true};
      case Step::Objects: return select_->prompt(s);
    }
    return {};
  }

  // Returning true keeps the command waiting for more input; returning false ends it.
  bool input(Session& s, const Input& in) override {
    switch (step_) {
      case Step::Name: {
        // Enter on an empty name ends BLOCK without defining anything.
        if (!in.picked && in.text.empty()) return false;
        if (!valid_name(in.text)) {
          s.message(kInvalid);
          return true;
        }
        // Stored upper-case, so "door" and "DOOR" both define DOOR.
        name_ = upper(in.text);
        if (!s.find_block(name_)) return go(Step::Base);
        s.message(s.release == Release::LT2000 ? "ブロック \"" + name_ + "\" は既に存在します."
                                                : "ﾌﾞﾛｯｸ " + name_ + " は既に存在します.");
        return go(Step::Redefine);
      }
      case Step::Redefine:
        // Only Y or YES goes on to the base point; any other answer returns false, which ends
        // BLOCK and leaves the existing block as it was.
        return yes(in.text) && go(Step::Base);  // anything else keeps the block and ends
      case Step::Base:
        if (auto p = s.take_point(in)) {
          base_ = *p;
          // A fresh selection for each base point, so nothing chosen earlier carries over.
          select_ = make_select();
          return go(Step::Objects);
        }
        s.message(kPointRejected);
        return true;
      case Step::Objects:
        // Input goes to the selection while it wants more. When it ends, define reads the chosen
        // set from s.previous_set, so the selection must have stored it there before returning
        // false.
        if (select_->input(s, in)) return true;
        define(s);
        return false;
    }
    return false;
  }

 private:
  bool go(Step next) {
    step_ = next;
    return true;
  }

  // The chosen objects, in drawing order, leave the drawing for the block.
  void define(Session& s) {
    const std::vector<std::uint32_t>& chosen = s.previous_set;
    Block block{name_, {}, {}};
    std::vector<std::uint32_t> taken;
    // The negated UCS angle keeps the block in the UCS's own directions relative to the base; with
    // the UCS turned 30 degrees, the entities are turned back by 30.
    const double turn = -s.ucs().angle_deg;
    for (const Entity& e : s.entities()) {
      // A reference and the entities it owns are never taken, so blocks never nest.
      if (e.owner != 0 || e.kind == Entity::Kind::Insert) continue;  // no nested references
      if (std::find(chosen.begin(), chosen.end(), e.handle) == chosen.end()) continue;
      // An attribute definition joins the block's definitions in drawing order, which is the order
      // INSERT asks for them; one whose attributes are empty falls through to the entities.
      if (e.kind == Entity::Kind::AttributeDefinition && !e.attributes.empty())
        block.attributes.push_back(moved(e.attributes.front(), base_, turn, {}));
      else
        block.entities.push_back(moved(e, base_, turn, {}));
      taken.push_back(e.handle);
    }
    // With nothing taken, no block is defined or replaced, and BLOCK still ends.
    if (taken.empty()) {
      s.message(s.release == Release::LT2000 ? "オブジェクトが選択されていません." : "ｵﾌﾞｼﾞｪｸﾄが選択されていません.");
      return;
    }
    // Removal waits until after the loop, because removing entities while walking s.entities()
    // would change the vector being walked.
    for (std::uint32_t h : taken) s.remove_entity(h);
    s.define_block(std::move(block));
  }

  Step step_ = Step::Name;
  std::string name_;
  Point base_;
  std::unique_ptr<Command> select_;
};

class AttdefCommand : public Command {
  enum class Step { Modes, Tag, Prompt, Default, Start, Height, Rotation };

 public:
  bool start(Session& s) override {
    // Bit 1 of AFLAGS is the invisible mode, carried over from the previous ATTDEF.
    def_.invisible = (s.aflags & 1) != 0;
    show_modes(s);
    return true;
  }

  Prompt prompt(const Session& s) const override {
    const BlockWords& w = words(s.release);
    switch (step_) {
      case Step::Modes: return {w.modes};
      case Step::Tag: return {w.tag};
      case Step::Prompt: return {w.prompt, InputMode::TextString};
      case Step::Default: return {w.default_value, InputMode::TextString};
      case Step::Start: return {w.start, InputMode::Normal, true};
      case Step::Height: return {made_({w.height, " <", fixed4(s.textsize), ">:"}), InputMode::Normal, true};
      case Step::Rotation:
        return {made_({w.rotation, " <", shortest(s.text_rotation), ">:"}), InputMode::Normal, true};
    }
    return {};
  }

  bool input(Session& s, const Input& in) override {
    switch (step_) {
      case Step::Modes: {
        // Enter leaves the modes and asks for the tag.
        if (!in.picked && in.text.empty()) return go(Step::Tag);
        const std::string kw = upper(strip_underscore(in.text));
        if (kw == "I") {
          def_.invisible = !def_.invisible;
          s.aflags ^= 1;  // the modes are kept for the next definition
        }
        else if (kw != "C" && kw != "V" && kw != "P") s.message(kInvalid);
        // The modes are shown again after every answer, valid or not.
        show_modes(s);
        return true;
      }
      case Step::Tag:
        if (!in.picked && in.text.empty()) return true;  // asked again
        if (!valid_name(in.text)) {
          s.message(kInvalid);
          return true;
        }
        def_.tag = upper(in.text);
        return go(Step::Prompt);
      case Step::Prompt:
        // An empty prompt falls back to the tag, so INSERT always has words to ask with.
        def_.prompt = in.text.empty() ? def_.tag : in.text;
        return go(Step::Default);
      case Step::Default:
        // Empty is allowed; INSERT then shows no default in angle brackets.
        def_.value = in.text;
        return go(Step::Start);
      case Step::Start:
        if (auto p = s.take_point(in)) {
          def_.insert = *p;
          return go(Step::Height);
        }
        s.message(kPointRejected);
        return true;
      case Step::Height: {
        // Enter takes the current TEXTSIZE; otherwise the height is a typed distance or a pick
        // measured from the start point.
        auto h = !in.picked && in.text.empty() ? std::optional<double>(s.textsize) : s.take_distance(in, def_.insert);
        if (!h || *h <= 0) {
          s.message(kInvalid);
          return true;
        }
        // The accepted height becomes TEXTSIZE, the default for the next definition.
        s.textsize = def_.height = *h;
        return go(Step::Rotation);
      }
      case Step::Rotation: {
        auto a = !in.picked && in.text.empty() ? std::optional<double>(s.text_rotation) : s.take_angle(in, def_.insert);
        if (!a) {
          s.message(kInvalid);
          return true;
        }
        // The session keeps the angle as typed, in the UCS, while the entity gets the world angle:
        // 0 typed with the UCS at 30 degrees stores 30.
        s.text_rotation = *a;
        def_.rotation_deg = normalize_deg(*a + s.ucs().angle_deg);
        def_.layer = s.current_layer();
        Entity e;
        e.kind = Entity::Kind::AttributeDefinition;
        e.insert = def_.insert;
        e.height = def_.height;
        e.rotation_deg = def_.rotation_deg;
        e.text = def_.tag;  // a definition shows its tag
        // The definition travels as the single attribute, which BLOCK later moves into the block's
        // definitions.
        e.attributes.push_back(def_);
        s.add_entity(std::move(e));
        return false;
      }
    }
    return false;
  }

 private:
  bool go(Step next) {
    step_ = next;
    return true;
  }

  void show_modes(Session& s) const {
    const char* i = def_.invisible ? "Y" : "N";
    if (s.release == Release::LT2000)
      s.message(std::string("現在の属性モード: 非表示=") + i + " 一定=N 確認=N プリセット=N");
    else
      s.message(std::string("属性ﾓｰﾄﾞ -- 非表示:") + i + " 一定:N 確認:N ﾌﾟﾘｾｯﾄ:N");
  }

  Step step_ = Step::Modes;
  Attribute def_;
  MadePrompt made_;
};

class InsertCommand : public Command {
  enum class Step { Name, Point, XScale, YScale, Rotation, Values };

 public:
  Prompt prompt(const Session& s) const override {
    const BlockWords& w = words(s.release);
    switch (step_) {
      case Step::Name: return {w.insert_name};
      case Step::Point: return {w.insertion_point, InputMode::Normal, true};
      case Step::XScale: return {w.x_scale, InputMode::Normal, true};
      case Step::YScale: return {w.y_scale, InputMode::Normal, true};
      case Step::Rotation: return {w.insert_rotation, InputMode::Normal, true};
      case Step::Values: {
        // values_ holds the answers so far, so its size indexes the attribute being asked; it
        // stays below the count while this step is current.
        const Attribute& a = block_.attributes[values_.size()];
        if (a.value.empty()) return {made_({a.prompt, ":"}), InputMode::TextString};
        return {made_({a.prompt, " <", a.value, ">:"}), InputMode::TextString};
      }
    }
    return {};
  }

  bool input(Session& s, const Input& in) override {
    switch (step_) {
      case Step::Name: {
        if (!in.picked && in.text.empty()) return false;
        // Looked up as typed. Unlike BLOCK, a missing name ends INSERT instead of asking again.
        const Block* b = s.find_block(in.text);
        if (!b) {
          s.message(s.release == Release::LT2000 ? "ブロック \"" + in.text + "\" が見つかりません."
                                                  : "ﾌﾞﾛｯｸ " + in.text + " が見つかりません.");
          return false;
        }
        // A copy, so the reference is placed from the block as it was when named.
        block_ = *b;
        return go(Step::Point);
      }
      case Step::Point:
        if (auto p = s.take_point(in)) {
          at_ = *p;
          return go(Step::XScale);
        }
        s.message(kPointRejected);
        return true;
      case Step::XScale:
      case Step::YScale:
        // Only full size is modelled: a fitting's reference is drawn at its own size.
        if (!in.picked && (in.text.empty() || parse_number(in.text) == 1.0))
          return go(step_ == Step::XScale ? Step::YScale : Step::Rotation);
        // A pick, or any scale other than exactly 1 such as "2" or "0.5", is rejected and asked
        // again.
        s.message(kInvalid);
        return true;
      case Step::Rotation: {
        auto a = !in.picked && in.text.empty() ? std::optional<double>(0) : s.take_angle(in, at_);
        if (!a) {
          s.message(kInvalid);
          return true;
        }
        // The reference's world angle: 45 typed in a UCS turned 30 gives 75.
        rotation_ = normalize_deg(*a + s.ucs().angle_deg);
        // With ATTREQ 0, every attribute takes its default without being asked.
        if (s.attreq == 0 || block_.attributes.empty()) {
          for (const Attribute& def : block_.attributes) values_.push_back(def.value);
          place(s);
          return false;
        }
        s.message(s.release == Release::LT2000 ? "属性値を入力" : "属性値を入力してください");
        return go(Step::Values);
      }
      case Step::Values:
        // Enter keeps the definition's default.
        values_.push_back(in.text.empty() ? block_.attributes[values_.size()].value : in.text);
        // While attributes remain, the command stays in this step for the next one.
        if (values_.size() < block_.attributes.size()) return true;
        place(s);
        return false;
    }
    return false;
  }

 private:
  bool go(Step next) {
    step_ = next;
    return true;
  }

  // The reference, then its block's entities in world coordinates, owned by it.
  void place(Session& s) {
    Entity ref;
    ref.kind = Entity::Kind::Insert;
    ref.insert = at_;
    ref.rotation_deg = rotation_;
    ref.text = block_.name;
    // Each attribute is placed from the block's origin by the reference's rotation and insertion
    // point and given its answer; the prompt belongs only to the definition, so it is cleared.
    for (std::size_t i = 0; i < block_.attributes.size(); ++i) {
      Attribute a = moved(block_.attributes[i], {}, rotation_, at_);
      a.value = values_[i];
      a.prompt.clear();
      ref.attributes.push_back(std::move(a));
    }
    // add_entity returns the reference's handle; the block's entities follow right after it, each
    // owned by that handle.
    const std::uint32_t owner = s.add_entity(std::move(ref));
    for (const Entity& e : block_.entities) {
      Entity placed = moved(e, {}, rotation_, at_);
      placed.owner = owner;
      s.add_entity(std::move(placed));
    }
  }

  Step step_ = Step::Name;
  Block block_;
  Point at_;
  double rotation_ = 0;
  std::vector<std::string> values_;
  MadePrompt made_;
};

}  // namespace

// Each call gives a new command at its first step, with none of an earlier run's state.
std::unique_ptr<Command> make_block() { return std::make_unique<BlockCommand>(); }
std::unique_ptr<Command> make_attdef() { return std::make_unique<AttdefCommand>(); }
std::unique_ptr<Command> make_insert() { return std::make_unique<InsertCommand>(); }

}  // namespace cadline::detail
