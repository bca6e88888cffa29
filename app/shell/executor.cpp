#include "executor.h"

namespace zumora {
namespace {

Outcome failed(Outcome out, const char* member, const ControlCalls& control) {
  out.error = std::string("OrvessaCtl の ") + member + " が失敗しました。";
  if (const std::string why = control.failure_description(); !why.empty()) out.error += "\n" + why;
  return out;
}

}  // namespace

Outcome execute(const StepList& list, ControlCalls& control, const Pause& pause) {
  Outcome out;
  for (const Step& step : list.steps) {
    const char* member = nullptr;
    switch (step.kind) {
      case StepKind::direct:
        if (!control.AcCommand(step.text)) member = "AcCommand";
        break;
      case StepKind::script:
        if (!control.Ac_MakeScript("", step.text)) member = "Ac_MakeScript";
        else if (!control.Ac_RunScript("")) member = "Ac_RunScript";
        break;
      case StepKind::wait:
        if (!control.Ac_SendCommand(step.text)) member = "Ac_SendCommand";
        break;
      case StepKind::menu:
        if (!control.Ac_Menu(step.text)) member = "Ac_Menu";
        break;
      case StepKind::activate:
        if (!control.AcActive()) member = "AcActive";
        break;
      case StepKind::pick:
        if (!control.AcCmd_Id("")) member = "AcCmd_Id";
        break;
      case StepKind::pause:
        if (!pause()) {
          out.abandoned = true;
          return out;
        }
        break;
    }
    if (member) return failed(out, member, control);
    ++out.steps_done;
  }
  out.error = list.error;
  return out;
}

Outcome run_frame_button(forms::ButtonRole role, ControlCalls& control) {
  Outcome out;
  switch (role) {
    case forms::ButtonRole::search:
      if (!control.AcSerch()) return failed(out, "AcSerch", control);
      break;
    case forms::ButtonRole::activate:
      if (!control.AcActive()) return failed(out, "AcActive", control);
      break;
    case forms::ButtonRole::load_layers:
      if (!control.AcSerch()) return failed(out, "AcSerch", control);
      if (!control.Ac_RunScript(std::string(layer_script_path))) return failed(out, "Ac_RunScript", control);
      break;
    default:
      break;
  }
  return out;
}

}  // namespace zumora
