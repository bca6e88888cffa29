#include "live_drawing.h"

#include "number_format.h"
#include "orvessa/command_helpers.h"
#include "orvessa/key_names.h"
#include "orvessa/menu_path.h"
#include "orvessa/script_file.h"

namespace zumora::exporter {
namespace {

cadline::FileAccess script_reader(const std::shared_ptr<std::string>& script) {
  return {.read = [script](const std::string& path) -> std::optional<std::string> {
            if (path != LiveDrawing::script_path || script->empty()) return std::nullopt;
            return *script;
          },
          .write = {}};
}

// The command prompt with nothing typed after it.
constexpr std::string_view idle_prompt = "ｺﾏﾝﾄﾞ:";

}  // namespace

LiveDrawing::LiveDrawing(Flow flow)
    : flow_(flow),
      script_(std::make_shared<std::string>()),
      cad_(flow == Flow::lt98 ? cadline::Release::LT98 : cadline::Release::LT2000, script_reader(script_)) {}

std::string LiveDrawing::deliver(std::string_view text) {
  const auto messages = orvessa::split_for_delivery(orvessa::replace_key_names(text));
  if (!messages) return "a command longer than 255 bytes cannot be delivered";
  for (const auto& m : *messages) cad_.type(m);
  return {};
}

// The user answers the Id prompt. A typed point would be taken in the turned UCS, so it is
// given in world coordinates ("*x,y").
std::string LiveDrawing::type_base_point(cadline::Point base) {
  if (!cad_.wants_point()) return "the base point prompt did not come up (" + cad_.command_line() + ")";
  cad_.type("*" + exact_point(base.x, base.y) + "\r");
  return {};
}

// AcCmd_Id: Id, wait for the pick and the command prompt, then read LASTPOINT back.
std::string LiveDrawing::pick_base_point(cadline::Point base) {
  if (auto e = deliver(orvessa::pick_point_command("")); !e.empty()) return e;
  if (auto e = type_base_point(base); !e.empty()) return e;
  if (!cad_.idle()) return "the CAD did not come back to its prompt after the base point";
  if (auto e = deliver(orvessa::set_variable_command("LASTPOINT")); !e.empty()) return e;
  return deliver("\r");  // Enter keeps the value
}

std::string LiveDrawing::run(const StepList& list, cadline::Point base) {
  for (const Step& step : list.steps) {
    std::string error;
    switch (step.kind) {
      case StepKind::direct:
      case StepKind::wait:
        error = deliver(step.text);
        break;
      case StepKind::script:
        *script_ = orvessa::script_file_bytes(step.text);
        if (error = deliver(orvessa::kRunScriptPrelude); error.empty())
          error = deliver(orvessa::run_script_command(script_path));
        break;
      case StepKind::menu:
        // An item of the shipped layer menu makes its layer current; a path that is no item
        // leaves the current layer, as the control's menu call does in the CAD.
        cad_.menu_item(step.text);
        break;
      case StepKind::pick:
        error = pick_base_point(base);
        break;
      case StepKind::pause:
      case StepKind::activate:
        break;
    }
    if (!error.empty()) return error;
  }
  return list.error;
}

bool LiveDrawing::at_prompt() const { return cad_.idle() && cad_.command_line() == idle_prompt; }

void LiveDrawing::back_to_prompt() {
  if (!at_prompt()) cad_.type("\x1b\x1b");
  cad_.type("_UCS\r_W\r");
}

std::string LiveDrawing::draw(const ResolvedElement& e) {
  if (drawn_++ > 0) back_to_prompt();
  const std::string name(e.dialog->form->name);
  const std::size_t entities_before = cad_.entities().size();
  const bool turn = !e.plan && e.ucs_angle != 0;
  if (turn) cad_.type("_UCS\r_Z\r" + exact_number(e.ucs_angle) + "\r");

  std::string error;
  if (flow_ == Flow::lt98) {
    if (!e.routines.draw_98) return name + ": no LT 98 draw routine";
    error = run(e.routines.draw_98(e.fields), e.at);
  } else {
    if (!e.routines.draw_2000 || !e.routines.base_point_2000) return name + ": no LT 2000 draw routine";
    error = run(e.routines.base_point_2000(e.fields), e.at);
    if (error.empty()) error = type_base_point(e.at);
    if (error.empty()) error = run(e.routines.draw_2000(e.fields), e.at);
  }
  if (!error.empty()) return name + ": " + error;

  // The element is not what the dialog would have drawn: say so rather than write it.
  if (!at_prompt()) return name + ": the routine left a command running (" + cad_.command_line() + ")";
  if (cad_.entities().size() == entities_before) return name + ": the routine drew nothing";
  if (turn) cad_.type("_UCS\r_W\r");
  return {};
}

std::string LiveDrawing::draw_steps(const StepList& list, std::string_view what) {
  if (drawn_++ > 0) back_to_prompt();
  const std::string name(what);
  if (std::string error = run(list, {}); !error.empty()) return name + ": " + error;
  if (!at_prompt()) return name + ": a command was left running (" + cad_.command_line() + ")";
  return {};
}

}  // namespace zumora::exporter
