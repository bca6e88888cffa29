#include "live/live_drawing.h"

#include <algorithm>
#include <set>

#include <cadline/streamed.h>

#include "writers/number_format.h"
#include "shell/field_read.h"
#include "shell/number_text.h"
#include "shell/routine.h"
#include "i18n/translation.h"

namespace zumora::exporter {
namespace {

// The command prompt with nothing typed after it.
constexpr std::string_view idle_prompt = "ｺﾏﾝﾄﾞ:";

}  // namespace

LiveDrawing::LiveDrawing(Flow flow)
    : flow_(flow),
      control_(flow == Flow::lt98 ? cadline::Release::LT98 : cadline::Release::LT2000,
               [this](cadline::Cad& cad) { return type_base_point(cad); }) {}

// The user answers the point prompt. A typed point would be taken in the turned UCS, so it
// is given in world coordinates ("*x,y").
std::string LiveDrawing::type_base_point(cadline::Cad& cad) const {
  if (!cad.wants_point()) return "the base point prompt did not come up (" + cad.command_line() + ")";
  cad.type("*" + exact_point(base_.x, base_.y) + "\r");
  return {};
}

std::string LiveDrawing::run(const StepList& list) {
  const std::size_t missed_before = control_.missed_menu_paths().size();
  const Outcome out = execute(list, control_, [] { return true; });
  // A menu item that is not there leaves the current layer, as in the CAD; say so.
  const auto& missed = control_.missed_menu_paths();
  for (std::size_t i = missed_before; i < missed.size(); ++i)
    warnings_.push_back("no such item in the layer menu, the layer stays as it was: " + missed[i]);
  if (out.steps_done < list.steps.size()) {
    const std::string why = control_.failure_description();
    return why.empty() ? out.error : why;
  }
  return out.error;
}

bool LiveDrawing::at_prompt() const { return cad().idle() && cad().command_line() == idle_prompt; }

void LiveDrawing::back_to_prompt() {
  if (!at_prompt()) control_.cad().type("\x1b\x1b");
  control_.cad().type("_UCS\r_W\r");
}

std::string LiveDrawing::draw(const ResolvedElement& e) {
  if (drawn_++ > 0) back_to_prompt();
  const std::string name(e.dialog->form->name);
  cadline::Cad& cad = control_.cad();
  const std::size_t entities_before = cad.entities().size();
  const bool turn = !e.plan && e.ucs_angle != 0;
  if (turn) cad.type("_UCS\r_Z\r" + exact_number(e.ucs_angle) + "\r");

  base_ = e.at;
  std::string error;
  if (e.mark) {
    if (std::string refused = same_as_before(*e.mark); !refused.empty()) return name + ": " + refused;
    error = run({marks::head_steps(), {}});
    if (!error.empty()) return name + ": " + error;
  }
  const NumericReadLog reads;
  if (flow_ == Flow::lt98) {
    if (!e.routines.draw_98) return name + ": no LT 98 draw routine";
    error = run(e.routines.draw_98(e.fields));
  } else {
    if (!e.routines.draw_2000 || !e.routines.base_point_2000) return name + ": no LT 2000 draw routine";
    error = run(e.routines.base_point_2000(e.fields));
    if (error.empty()) error = type_base_point(cad);
    if (error.empty()) error = run(e.routines.draw_2000(e.fields));
  }
  if (!error.empty()) return name + ": " + error;
  note_misread_boxes(name, e, reads.reads());

  // The element is not what the dialog would have drawn: say so rather than write it.
  if (!at_prompt()) return name + ": the routine left a command running (" + cad.command_line() + ")";
  if (cad.entities().size() == entities_before) return name + ": the routine drew nothing";
  if (turn) cad.type("_UCS\r_W\r");
  if (e.mark) {
    if (std::string marked = draw_mark(e); !marked.empty()) return name + ": " + marked;
    if (!at_prompt()) return name + ": the mark left a command running (" + cad.command_line() + ")";
  }
  if (e.wall) walls_.push_back(*e.wall);
  return {};
}

std::string LiveDrawing::same_as_before(const ResolvedMark& m) const {
  const auto it = marks_.find(m.mark.text());
  if (it == marks_.end() || it->second == m.identity) return {};
  return "the mark " + m.mark.text() + " is already on another fitting in this drawing (another type, size, options or side of its symbol): give this one a mark of its own";
}

// Where the symbol goes: the element drawn once more on its own, at 0,0 and unturned, gives
// its extent across the opening; the symbol stands clear of it on the side asked for.
std::optional<cadline::Point> LiveDrawing::symbol_place(const ResolvedElement& e, double scale, MarkSide side) const {
  ResolvedElement alone = e;
  alone.mark.reset();
  alone.wall.reset();
  alone.at = {};
  alone.fields.set(plan_angle_box, "0");
  LiveDrawing probe(flow_);
  if (!probe.draw(alone).empty()) return std::nullopt;
  std::optional<cadline::Extents> box;
  for (const cadline::Entity& entity : probe.cad().entities()) cadline::widen(box, entity);
  if (!box) return std::nullopt;
  const double clear = scale * (marks::symbol_radius_mm + 2);
  return cadline::Point{(box->min.x + box->max.x) / 2, side == MarkSide::out ? box->max.y + clear : box->min.y - clear};
}

std::string LiveDrawing::draw_mark(const ResolvedElement& e) {
  const ResolvedMark& m = *e.mark;
  const auto symbol = symbol_place(e, m.scale, m.side);
  if (!symbol) return "the place of its mark could not be found";
  marks::MarkedFitting f;
  f.mark = m.mark;
  f.values = m.values;
  f.base = {e.at.x, e.at.y};
  f.angle_deg = numeric_read(e.fields.text(plan_angle_box));
  f.symbol = {symbol->x, symbol->y};
  f.scale = m.scale;
  f.layer_mode = m.layer_mode;
  f.redefine = marks_.contains(m.mark.text());
  f.lt2000 = flow_ == Flow::lt2000;
  const StepList steps = marks::tail_steps(f);
  if (steps.stopped()) return steps.error;
  if (std::string error = run(steps); !error.empty()) return error;
  marks_.emplace(m.mark.text(), m.identity);
  return {};
}

// A box read numerically takes the number its text begins with ("12abc" 12, "1,200" 1) and
// 0 from a text that begins with none ("abc", "", full-width digits). Where the whole text
// is no number, or another one, the user probably meant something else: say what was read.
void LiveDrawing::note_misread_boxes(const std::string& dialog, const ResolvedElement& e,
                                     const std::vector<NumericRead>& reads) {
  std::set<std::string> noted;
  for (const NumericRead& r : reads) {
    const auto given = std::find_if(e.given.rbegin(), e.given.rend(), [&](const GivenBox& g) { return g.box == r.box; });
    if (given == e.given.rend() || !noted.insert(r.box).second) continue;
    const auto whole = text_to_number(r.text);
    if (whole && *whole == r.value) continue;
    // A box named by its form name (Text1) is told by its label, as the user sees it.
    const std::string label = e.fields.label(r.box);
    const std::string& named = given->named == r.box && !label.empty() ? label : given->named;
    // xgettext:no-c-format (a translation may name the box by its label, the fifth place)
    misread_.push_back(i18n::format(i18n::_("%1$s: %2$s=%3$s is read as %4$s, as the dialog reads it"),
                                    {dialog, named, shown_in_message(r.text), number_text(r.value), label}));
  }
}

std::string LiveDrawing::draw_steps(const StepList& list, std::string_view what) {
  if (drawn_++ > 0) back_to_prompt();
  const std::string name(what);
  if (std::string error = run(list); !error.empty()) return name + ": " + error;
  if (!at_prompt()) return name + ": a command was left running (" + cad().command_line() + ")";
  return {};
}

}  // namespace zumora::exporter
