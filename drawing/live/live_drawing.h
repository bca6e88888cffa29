#pragma once
// A cadline interpreter driven the way the live program drives AutoCAD LT: the dialog's step
// lists go through the program's executor to the control's calls (CadControl), and the
// user's part (picking the base point) is played by typing the point at the Id prompt.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "live/cad_control.h"
#include "request/element_request.h"
#include "shell/routine.h"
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

  const cadline::Cad& cad() const { return control_.cad(); }
  // The entities drawn so far, taken out of the drawing (see cadline::Cad::take_entities).
  std::vector<cadline::Entity> take_entities() { return control_.cad().take_entities(); }
  Flow flow() const { return flow_; }
  // Notes about the drawing that did not stop it (CP932).
  const std::vector<std::string>& warnings() const { return warnings_; }
  // Boxes the request set whose text the dialog read as another number than the whole text
  // says, or as 0 where the text is no number ("W=abc is read as 0"); CP932. Not in
  // warnings(): a caller may refuse the drawing for them.
  const std::vector<std::string>& misread_boxes() const { return misread_; }
  // The walls the elements were placed on, in drawing order: the drawing holds the elements
  // only, a script cuts the walls' faces first.
  const std::vector<wall::Placement>& walls() const { return walls_; }

 private:
  std::string run(const StepList& list);
  std::string type_base_point(cadline::Cad& cad) const;
  bool at_prompt() const;
  void back_to_prompt();
  std::string same_as_before(const ResolvedMark& mark) const;
  std::optional<cadline::Point> symbol_place(const ResolvedElement& e, double scale, MarkSide side) const;
  std::string draw_mark(const ResolvedElement& e);
  void note_misread_boxes(const std::string& dialog, const ResolvedElement& e, const std::vector<NumericRead>& reads);

  Flow flow_;
  cadline::Point base_{};  // the element's base point, where the user picks
  CadControl control_;
  std::size_t drawn_ = 0;
  std::vector<std::string> warnings_;
  std::vector<std::string> misread_;
  std::vector<wall::Placement> walls_;
  std::map<std::string, std::string> marks_;  // the marks drawn: mark -> what its fittings are
};

}  // namespace zumora::exporter
