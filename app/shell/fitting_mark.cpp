#include "fitting_mark.h"

#include <cmath>

#include "dialog.h"
#include "flows.h"
#include "number_text.h"

namespace zumora::marks {
namespace {

bool letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The annotation dialog and its fitting-symbol buttons.
constexpr std::string_view symbol_dialog = "frmK1";
constexpr std::string_view symbol_button_2000 = "Command7";
constexpr std::string_view symbol_button_98 = "Command12";

wall::Point turned(wall::Point p, double deg) {
  const double a = deg * 3.14159265358979323846 / 180;
  return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

// The attribute definition of one tag: invisible (AFLAGS 1, set around them), its prompt the
// tag, no default (INSERT is given every value), at the symbol's centre.
std::string attdef_text(bool lt2000, std::string_view tag, const std::string& at, const std::string& height) {
  std::string t = lt2000 ? "-ATTDEF " : "ATTDEF ";
  t += " ";  // the modes as AFLAGS has them
  (t += tag) += " ";
  (t += tag) += "\r";  // the prompt
  t += "\r";           // no default value
  t += at + " " + height + " 0 ";
  return t;
}

}  // namespace

std::optional<Mark> parse_mark(std::string_view typed, std::string* error) {
  const auto refuse = [&](const char* why) -> std::optional<Mark> {
    if (error) *error = why;
    return std::nullopt;
  };
  std::string text;
  for (char c : typed)
    if (c != ' ') text += c;
  Mark m;
  std::size_t i = 0;
  while (i < text.size() && letter(text[i])) m.code += upper(text[i++]);
  if (i < text.size() && text[i] == '-') ++i;
  while (i < text.size() && digit(text[i])) m.number += text[i++];
  if (i < text.size() && letter(text[i]) && !m.number.empty()) m.number += upper(text[i++]);
  if (m.code.empty() || m.number.empty() || i != text.size())
    return refuse("記号は英字の記号と数字の番号で指定してください（例: AW1、AW-1、SD12）。");
  if (m.code.size() > 8 || m.number.size() > 8) return refuse("記号と番号はそれぞれ 8 文字までにしてください。");
  return m;
}

std::string block_name(const Mark& mark) { return "ZUMORA-" + mark.text(); }

std::vector<Step> head_steps() { return {{StepKind::direct, "SELECT ALL  "}}; }

StepList tail_steps(const MarkedFitting& f) {
  StepList out;
  const auto direct = [&](std::string text) { out.steps.push_back({StepKind::direct, std::move(text)}); };
  const std::string angle = number_text(f.angle_deg);
  // Everything from here in the element's frame: the block keeps it so, and a second fitting of
  // the mark at another angle is a reference to the same block turned.
  const wall::Point base = turned(f.base, -f.angle_deg);
  const auto at = [&](wall::Point p) { return wall::point_text({base.x + p.x, base.y + p.y}); };
  direct(std::string(flows::osnap_off));
  direct("UCS Z " + angle + " ");
  direct("Id " + at(f.symbol) + " ");

  // The symbol as the annotation dialog draws it around the point just given.
  const Dialog* annotation = find_dialog(symbol_dialog);
  const RoutineFn symbol = annotation ? annotation->routine(f.lt2000 ? symbol_button_2000 : symbol_button_98) : nullptr;
  if (!symbol) {
    out.error = "建具記号の作図ルーチンがありません。";
    return out;
  }
  Fields fields(*annotation->form);
  fields.set("Text3", f.mark.code);
  fields.set("Text4", f.mark.number);
  fields.set("Text5", number_text(f.scale));
  fields.set("Text6", number_text(symbol_radius_mm));
  fields.set("Text9", f.layer_mode);
  StepList drawn = symbol(fields);
  if (drawn.stopped()) {
    out.error = drawn.error;
    return out;
  }
  for (Step& s : drawn.steps)
    if (s.kind != StepKind::pick && s.kind != StepKind::activate) out.steps.push_back(std::move(s));

  // Its snaps came back with it: off again for the points typed from here.
  direct(std::string(flows::osnap_off));
  direct("SETVAR AFLAGS 1 ");
  const std::string height = number_text(f.scale * 2.5);
  for (std::size_t i = 0; i < std::size(attribute_tags); ++i) direct(attdef_text(f.lt2000, attribute_tags[i], at(f.symbol), height));
  direct("SETVAR AFLAGS 0 ");

  // The block: all there is but what was there before the element (the previous selection).
  const std::string name = block_name(f.mark);
  direct(std::string(f.lt2000 ? "-BLOCK " : "BLOCK ") + name + " " + (f.redefine ? "Y " : "") + at({0, 0}) +
         " ALL R P  ");
  // Its reference where it was drawn, the values asked for on the command line.
  direct("SETVAR ATTREQ 1 SETVAR ATTDIA 0 ");
  std::string insert = std::string(f.lt2000 ? "-INSERT " : "INSERT ") + name + " " + at({0, 0}) + " 1 1 0 ";
  for (const std::string& v : f.values) insert += v + "\r";
  direct(insert);
  direct(std::string(flows::world_ucs));
  direct(std::string(flows::osnap_restore));
  return out;
}

}  // namespace zumora::marks
