// UCS, -OSNAP, ID and SETVAR.
#include <vector>

#include "session.h"
#include "text.h"
#include "variables.h"

namespace cadline::detail {

namespace {

// Steps from the option prompt to at most one follow-up step. Each answer that completes a change
// returns false. A rejected answer shows a message and returns true, so the same step is asked
// again.
class UcsCommand : public Command {
  enum class Step { Option, ZAngle, Origin };

 public:
  Prompt prompt(const Session&) const override {
    switch (step_) {
      case Step::Option:
        return {"オプションを入力 [原点(O)/Z/前(P)/ワールド(W)] <ワールド>:"};
      case Step::ZAngle:
        return {"Z 軸回りの回転角度を指定 <90>:", InputMode::Normal, true};
      case Step::Origin:
        return {"新しい原点を指定 <0,0,0>:", InputMode::Normal, true};
    }
    return {};
  }

  bool input(Session& s, const Input& in) override {
    switch (step_) {
      case Step::Option: {
        // The keyword is upper-cased with one leading underscore removed, so "w", "_W" and "world"
        // all match. An empty answer (Enter) also resets to the default Ucs.
        std::string kw = upper(strip_underscore(in.text));
        if (kw.empty() || kw == "W" || kw == "WORLD") {
          s.set_ucs(Ucs{});
          return false;
        }
        if (kw == "Z") return go(Step::ZAngle);
        if (kw == "O" || kw == "ORIGIN") return go(Step::Origin);
        if (kw == "P" || kw == "PREVIOUS") {
          // Whether or not a previous UCS exists, the command ends here.
          if (!s.previous_ucs()) s.message("前の UCS はありません.");
          return false;
        }
        s.message(kInvalid);
        return true;
      }
      case Step::ZAngle: {
        Point origin = s.ucs().origin;
        // Enter with no pick takes the default of 90. Otherwise take_angle gets the current UCS
        // origin as its base point.
        auto a = !in.picked && in.text.empty() ? std::optional<double>(90) : s.take_angle(in, origin);
        if (!a) {
          s.message(kInvalid);
          return true;
        }
        Ucs u = s.ucs();
        // Turns add to the present angle, so two default Z answers starting from 0 give 180. The
        // sum goes through normalize_deg.
        u.angle_deg = normalize_deg(u.angle_deg + *a);
        s.set_ucs(u);
        return false;
      }
      case Step::Origin: {
        Ucs u = s.ucs();
        // Enter keeps the current origin and sets the same UCS again.
        if (!in.picked && in.text.empty()) {
          s.set_ucs(u);
          return false;
        }
        auto p = s.take_point(in);
        if (!p) {
          s.message(kPointRejected);
          return true;
        }
        u.origin = *p;
        s.set_ucs(u);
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
  Step step_ = Step::Option;
};

// One object snap mode: its full name and the bit it adds to osmode.
struct SnapMode {
  const char* name;  // the first three letters are enough when typed
  int bit;
};
constexpr SnapMode kSnapModes[] = {
    {"ENDPOINT", 1}, {"MIDPOINT", 2}, {"CENTER", 4}, {"NODE", 8}, {"QUADRANT", 16}, {"INTERSECTION", 32},
    {"INSERTION", 64}, {"PERPENDICULAR", 128}, {"TANGENT", 256}, {"NEAREST", 512}, {"QUICK", 1024},
    {"APPARENT", 2048},
};

// Parses a comma-separated list. Each word is trimmed, has one underscore stripped and is
// upper-cased. It matches the first mode whose name starts with it, if it is at least three
// letters long. "end,MID" gives 1|2 = 3. "NON", "NONE" or "OFF" clears the bits gathered so far,
// so "end,none,cen" gives 4. Any empty, too short or unknown word makes the whole list nullopt.
std::optional<int> parse_snap_list(std::string_view list) {
  int bits = 0;
  while (true) {
    auto comma = list.find(',');
    std::string word = upper(strip_underscore(trim(list.substr(0, comma))));
    if (word == "NON" || word == "NONE" || word == "OFF") {
      bits = 0;
    } else {
      bool found = false;
      for (const auto& m : kSnapModes) {
        std::string_view full = m.name;
        // The table order decides which mode a shared prefix reaches. "INS" reaches INSERTION,
        // since INTERSECTION starts "INT".
        if (word.size() >= 3 && full.substr(0, word.size()) == word) {
          bits |= m.bit;
          found = true;
          break;
        }
      }
      if (!found) return std::nullopt;
    }
    // No comma left: this word was the last one.
    if (comma == std::string_view::npos) return bits;
    list.remove_prefix(comma + 1);
  }
}

// Joins the three-letter names of the set bits in table order. 3 gives "END,MID", and 0 gives
// "なし".
std::string snap_list(int bits) {
  std::string out;
  for (const auto& m : kSnapModes)
    if (bits & m.bit) out.append(out.empty() ? "" : ",").append(m.name, 3);
  return out.empty() ? "なし" : out;
}

class OsnapCommand : public Command {
 public:
  bool transparent() const override { return true; }
  Prompt prompt(const Session& s) const override {
    // The default shown is the current osmode, for example <END,MID> when osmode is 3.
    return {made_({"オブジェクト スナップ モードのリストを入力 <", snap_list(s.osmode), ">:"})};
  }
  bool input(Session& s, const Input& in) override {
    // Enter keeps osmode as it is. An unknown list is reported and asked for again.
    if (in.text.empty()) return false;
    auto bits = parse_snap_list(in.text);
    if (!bits) {
      s.message("オブジェクト スナップ モードが不明です: " + in.text);
      return true;
    }
    s.osmode = *bits;
    return false;
  }

 private:
  MadePrompt made_;
};

class IdCommand : public Command {
 public:
  bool transparent() const override { return true; }
  Prompt prompt(const Session&) const override { return {"点を指定:", InputMode::Normal, true}; }
  bool input(Session& s, const Input& in) override {
    if (!in.picked && in.text.empty()) return false;
    // An object snap override ("_endp") applies to the point that follows.
    if (!in.picked && parse_snap_list(in.text)) return true;
    auto p = s.take_point(in);
    if (!p) {
      s.message(kPointRejected);
      return true;
    }
    // The point is shown in the current UCS. Z is always written as 0.
    Point u = s.ucs().to_ucs(*p);
    s.message("X = " + fixed4(u.x) + "     Y = " + fixed4(u.y) + "     Z = " + fixed4(0));
    return false;
  }
};

// name_ is either given at construction or asked for first. listed_ is set after a "?" listing, so
// the next input only ends the command.
class SetvarCommand : public Command {
 public:
  explicit SetvarCommand(std::optional<std::string> name) : name_(std::move(name)) {}
  bool transparent() const override { return true; }

  Prompt prompt(const Session& s) const override {
    if (listed_) return {"続行するには[Enter]を押してください:"};
    if (!name_) return {"変数名を入力 または [?]:"};
    // Only LASTPOINT passes true in the third prompt field, matching input, which stores a picked
    // point through set_last_point.
    bool point = *name_ == "LASTPOINT";
    return {*name_ + " の新しい値 <" + read_variable(s, *name_).value_or("") + ">:", InputMode::Normal, point};
  }

  // With no name, returns true to ask for one. A given name goes through ask_value_of, which ends
  // the command at once for an unknown or read-only variable.
  bool start(Session& s) override { return !name_ || ask_value_of(s, *name_); }

  bool input(Session& s, const Input& in) override {
    if (listed_) return false;
    if (!name_) {
      if (in.text.empty()) return false;
      if (in.text == "?") {
        // Variables with no readable value are listed with an empty value.
        for (const auto& n : variable_names()) s.message(n + " = " + read_variable(s, n).value_or(""));
        listed_ = true;
        return true;
      }
      // A valid name sets name_ and returns true, so the next prompt asks for its value.
      return ask_value_of(s, in.text);
    }
    if (!in.picked && in.text.empty()) return false;  // Enter keeps the value
    std::string value = in.text;
    // A pick is stored as the last point directly, without write_variable.
    if (in.picked) {
      s.set_last_point(*in.picked);
      return false;
    }
    // write_variable returns refusal text when it rejects the value. That text is shown and the
    // value is asked for again.
    if (auto refusal = write_variable(s, *name_, value)) {
      s.message(*refusal);
      return true;
    }
    return false;
  }

 private:
  // Read-only and unknown variables end the command at once with a message.
  bool ask_value_of(Session& s, std::string_view typed) {
    std::string name = upper(strip_underscore(typed));
    if (!is_variable(name)) {
      s.message("システム変数名が不明です. 一覧を表示するには SETVAR の ? を使用してください.");
      return false;
    }
    if (variable_read_only(name)) {
      s.message(name + " = " + read_variable(s, name).value_or("") + " (読み込み専用)");
      return false;
    }
    name_ = name;
    return true;
  }

  std::optional<std::string> name_;
  bool listed_ = false;
};

}  // namespace

std::unique_ptr<Command> make_ucs() { return std::make_unique<UcsCommand>(); }
std::unique_ptr<Command> make_osnap() { return std::make_unique<OsnapCommand>(); }
std::unique_ptr<Command> make_id() { return std::make_unique<IdCommand>(); }
std::unique_ptr<Command> make_setvar(std::optional<std::string> variable) {
  return std::make_unique<SetvarCommand>(std::move(variable));
}

}  // namespace cadline::detail
