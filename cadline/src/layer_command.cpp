// LAYER / -LAYER on the command line: set, make, new, colour and linetype.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "session.h"
#include "text.h"

namespace cadline::detail {

namespace {

// Splits on commas, trims each piece and drops the empty ones, so "A, ,B," gives {"A","B"}.
std::vector<std::string> split_names(std::string_view list) {
  std::vector<std::string> names;
  while (true) {
    auto comma = list.find(',');
    auto name = trim(list.substr(0, comma));
    if (!name.empty()) names.emplace_back(name);
    if (comma == std::string_view::npos) return names;
    list.remove_prefix(comma + 1);
  }
}

std::optional<int> parse_color(std::string_view text) {
  // Colour names are compared in upper case and map in order to 1 to 7, so "blue" gives 5. Any
  // other text must be an integer from 1 to 255, so "0" gives none.
  static const char* names[] = {"RED", "YELLOW", "GREEN", "CYAN", "BLUE", "MAGENTA", "WHITE"};
  std::string word = upper(text);
  for (int i = 0; i < 7; ++i)
    if (word == names[i]) return i + 1;
  auto n = parse_int(text);
  if (n && *n >= 1 && *n <= 255) return n;
  return std::nullopt;
}

// LT 2000 takes up to 255 bytes of anything but < > / \ " : ; ? * | , = `; the releases before
// it only letters, digits, "$", "-", "_" and double-byte characters, up to 31 bytes. Trail
// bytes are never checked.
bool valid_layer_name(std::string_view name, Release release) {
  // Only LT2000 uses the long, punctuation-based rule. Every other release falls to the 31-byte
  // letter-and-digit rule.
  const bool extended = release == Release::LT2000;
  if (name.empty() || name.size() > (extended ? 255u : 31u)) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (is_lead_byte(c)) {
      ++i;
    } else if (extended) {
      if (std::string_view("<>/\\\":;?*|,=`").find(name[i]) != std::string_view::npos) return false;
    } else if (!std::isalnum(c) && c != '$' && c != '-' && c != '_') {
      return false;
    }
  }
  return true;
}

// A step machine in which step_ chooses both the prompt and how the next input is read. Option
// dispatches a keyword, and each sub-step returns to Option through back(), so one run can apply
// several options. Returning true keeps the command going; only an empty keyword at Option returns
// false. color_ and linetype_ carry the value chosen in Color or Linetype into the layer-list step
// that follows.
class LayerCommand : public Command {
  enum class Step { Option, Set, Make, New, Color, ColorLayers, Linetype, LinetypeLayers, OtherLayers };

 public:
  bool transparent() const override { return true; }

  Prompt prompt(const Session& s) const override {
    const std::string& cur = s.current_layer();  // the current layer, as a default
    switch (step_) {
      case Step::Option:
        return {"オプションを入力 [?/作成(M)/現在層(S)/新規作成(N)/オン(ON)/オフ(OFF)/色(C)/線種(L)/"
                "フリーズ(F)/フリーズ解除(T)/ロック(LO)/ロック解除(U)]:"};
      case Step::Set: return {made_({"現在層にする画層名を入力 <", cur, ">:"})};
      case Step::Make: return {made_({"作成する画層名を入力(現在画層になる) <", cur, ">:"})};
      case Step::New: return {"新規作成する画層名のリストを入力:"};
      case Step::Color: return {"色番号 または 標準色名を入力:"};
      case Step::ColorLayers: {
        char color[16];
        // to_chars writes color_'s digits with no terminator, so the view's length comes from the
        // end pointer it returns.
        const std::string_view number(color, static_cast<std::size_t>(std::to_chars(color, color + sizeof color, color_).ptr - color));
        return {made_({"色 ", number, " を割り当てる画層名のリストを入力 <", cur, ">:"})};
      }
      case Step::Linetype: return {"線種名を入力 <CONTINUOUS>:"};
      case Step::LinetypeLayers: return {made_({"線種 ", linetype_, " を割り当てる画層名のリストを入力 <", cur, ">:"})};
      case Step::OtherLayers: return {"画層名のリストを入力:"};
    }
    return {};
  }

  bool input(Session& s, const Input& in) override {
    const std::string& text = in.text;
    switch (step_) {
      case Step::Option: {
        // The keyword passes through strip_underscore and then upper, so "s", "S" and "set" all
        // select SET.
        std::string kw = upper(strip_underscore(text));
        // An empty answer at the options prompt ends the command.
        if (kw.empty()) return false;
        if (kw == "?") {
          for (const auto& l : s.layers())
            s.message(l.name + "  色 " + std::to_string(l.color) + "  " + l.linetype);
        } else if (kw == "S" || kw == "SET") {
          step_ = Step::Set;
        } else if (kw == "M" || kw == "MAKE") {
          step_ = Step::Make;
        } else if (kw == "N" || kw == "NEW") {
          step_ = Step::New;
        } else if (kw == "C" || kw == "COLOR") {
          step_ = Step::Color;
        } else if (kw == "L" || kw == "LTYPE") {
          step_ = Step::Linetype;
        } else if (kw == "ON" || kw == "OFF" || kw == "F" || kw == "FREEZE" || kw == "T" || kw == "THAW" ||
                   kw == "LO" || kw == "LOCK" || kw == "U" || kw == "UNLOCK") {
          // The layer list then asked for is read and dropped; no layer state changes.
          step_ = Step::OtherLayers;  // accepted; the stand-in shows every layer
        } else {
          s.message(kInvalid);
        }
        return true;
      }
      case Step::Set:
        // An empty answer keeps the current layer, which is the default the prompt shows.
        if (!text.empty()) {
          if (const Layer* l = s.find_layer(text)) {
            s.set_current_layer(l->name);
          } else {
            s.message("画層 \"" + text + "\" は見つかりません.");
          }
        }
        return back();
      case Step::Make:
        if (!text.empty()) {
          if (valid_layer_name(text, s.release)) {
            s.set_current_layer(s.make_layer(text).name);
          } else {
            s.message("画層名 \"" + text + "\" は使用できません.");
          }
        }
        return back();
      case Step::New:
        // Each name is checked on its own: invalid ones are reported and the valid ones are still
        // made.
        for (const auto& name : split_names(text)) {
          if (valid_layer_name(name, s.release)) {
            s.make_layer(name);
          } else {
            s.message("画層名 \"" + name + "\" は使用できません.");
          }
        }
        return back();
      case Step::Color:
        // A colour that does not parse leaves step_ at Color, so the same question is asked again.
        if (auto c = parse_color(text)) {
          color_ = *c;
          step_ = Step::ColorLayers;
        } else {
          s.message("色番号が無効です.");
        }
        return true;
      case Step::ColorLayers:
        for_layers(s, text, [&](Layer& l) { l.color = color_; });
        return back();
      case Step::Linetype:
        // An empty answer means CONTINUOUS. The name must already be in s.linetypes; otherwise the
        // command goes back to the options.
        linetype_ = text.empty() ? "CONTINUOUS" : upper(text);
        if (std::find(s.linetypes.begin(), s.linetypes.end(), linetype_) == s.linetypes.end()) {
          s.message("線種 " + linetype_ + " が見つかりません. LINETYPE コマンドでロードしてください.");
          return back();
        }
        step_ = Step::LinetypeLayers;
        return true;
      case Step::LinetypeLayers:
        for_layers(s, text, [&](Layer& l) { l.linetype = linetype_; });
        return back();
      case Step::OtherLayers:
        return back();
    }
    return false;
  }

 private:
  bool back() {
    step_ = Step::Option;
    return true;
  }

  template <class F>
  void for_layers(Session& s, std::string_view list, F apply) {
    auto names = split_names(list);
    // An empty list means the current layer, matching the default in the ColorLayers and
    // LinetypeLayers prompts.
    if (names.empty()) names.push_back(s.current_layer());
    for (const auto& name : names) {
      // Unknown names are reported one by one while the listed layers that exist are still
      // changed.
      if (Layer* l = s.find_layer(name)) {
        apply(*l);
      } else {
        s.message("画層 \"" + name + "\" は見つかりません.");
      }
    }
  }

  Step step_ = Step::Option;
  int color_ = 7;
  std::string linetype_;
  MadePrompt made_;
};

}  // namespace

std::unique_ptr<Command> make_layer() { return std::make_unique<LayerCommand>(); }

}  // namespace cadline::detail
