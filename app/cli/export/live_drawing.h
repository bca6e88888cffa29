#pragma once
// A stand-in CAD driven the way the live program drives AutoCAD LT through its control:
// the dialog's step lists are delivered with the control's own command texts (key names,
// script files run with SCRIPT, layer menu items, Id for the base point), and the user's
// part (picking the base point) is played by typing the point at the Id prompt.
#include <memory>
#include <string>
#include <vector>

#include "element_request.h"
#include <cadline/cad.h>

namespace zumora::exporter {

class LiveDrawing {
 public:
  explicit LiveDrawing(Flow flow);

  // Draws one element. Returns "" or why nothing (or only part) could be drawn (CP932).
  // An element after the first starts from the command prompt and the world UCS.
  std::string draw(const ResolvedElement& element);
  // Runs steps of the caller's own (a sheet's frame and texts: layer menu items and typed
  // commands) the same way, from the command prompt and the world UCS. `what` names them in
  // an error.
  std::string draw_steps(const StepList& list, std::string_view what);

  const cadline::Cad& cad() const { return cad_; }
  Flow flow() const { return flow_; }
  // Notes about the drawing that did not stop it (CP932).
  const std::vector<std::string>& warnings() const { return warnings_; }

  // Where the control's temporary script file is taken to be.
  static constexpr const char* script_path = "C:\\TEMP\\OrvessaCtl.scr";

 private:
  std::string run(const StepList& list, cadline::Point base);
  std::string deliver(std::string_view text);
  std::string pick_base_point(cadline::Point base);
  std::string type_base_point(cadline::Point base);
  bool at_prompt() const;
  void back_to_prompt();

  Flow flow_;
  std::shared_ptr<std::string> script_;  // what Ac_MakeScript wrote last
  cadline::Cad cad_;
  std::size_t drawn_ = 0;
  std::vector<std::string> warnings_;
};

}  // namespace zumora::exporter
