#pragma once
// The three flows every draw button runs in, with their shared set-up and wind-down.
// A dialog supplies only its element: how it reads its boxes and its command groups.
#include <functional>
#include <string>
#include <string_view>

#include "dialog.h"
#include "fields.h"
#include "routine.h"
#include "steps.h"
#include "template_text.h"

namespace zumora::flows {

// Plan dialogs turn the UCS by the angle in Text3 and restore the world UCS at the end;
// simple ones draw in the current UCS.
enum class Variant { plan, simple };

struct DialogFrame {
  Variant variant;
  std::string_view layer_mode_box;  // "Text4", "Text5", ...
  // Object snap off at the start of the LT 2000 draw flow (frmW1_10 sends it by script).
  StepKind osnap_off_2000 = StepKind::direct;
};

// The element command that closes a drawing; plan flows append "_UCS W " to it.
struct LastCommand {
  std::string tmpl;
  StepKind delivery = StepKind::direct;
};

struct Element {
  // Reads the boxes and computes the values the templates name. May stop the routine
  // (text reads); then nothing of the drawing is sent.
  std::function<Bindings(Routine&)> read;
  // The command groups (layer steps, pauses, commands) up to the last element command,
  // which it returns instead of sending.
  std::function<LastCommand(Routine&, const Bindings&)> draw;
};

inline constexpr std::string_view osnap_off = "-OSNAP OFF ";
inline constexpr std::string_view osnap_restore = "-OSNAP END,MID,INT,CEN,NOD,INS,PER ";
inline constexpr std::string_view world_ucs = "_UCS W ";

// "２０００基点", plan variant: numeric read of Text1 and Text3, half of the text-read Text2
// (not used further, but a Text2 that is not a number stops it before anything is sent);
// then "UCS Z {angle}" by script, AcActive, direct "Id ".
StepList base_point_2000_plan(const Fields& fields, const DialogFrame& frame);
// "２０００基点", simple variant: AcActive, direct "Id ".
StepList base_point_2000_simple(const Fields& fields, const DialogFrame& frame);
StepList base_point_2000(const Fields& fields, const DialogFrame& frame);

// "２０００作図": AcActive, read, object snap off, the element, world UCS (plan), snaps back.
// No waiting member is ever called here.
StepList draw_2000(const Fields& fields, const DialogFrame& frame, const Element& element);
// "９８作図": AcActive, read, object snap off, UCS turned (plan), AcCmd_Id, the element,
// world UCS (plan), snaps back.
StepList draw_98(const Fields& fields, const DialogFrame& frame, const Element& element);

// The buttons every drawing dialog shares, "２０００基点" (Command7), "２０００作図" (Command3)
// and "９８作図" (Command8), bound to the dialog's frame and its element for each release. The
// arguments are the dialog's own namespace-scope objects:
//   constexpr Dialog dialog{&form, "...", flows::DrawButtons<frame, element_2000, element_98>::routines};
template <const DialogFrame& frame, const Element& element_2000, const Element& element_98>
struct DrawButtons {
  static StepList base_point(const Fields& fields) { return base_point_2000(fields, frame); }
  static StepList draw_2000(const Fields& fields) { return flows::draw_2000(fields, frame, element_2000); }
  static StepList draw_98(const Fields& fields) { return flows::draw_98(fields, frame, element_98); }

  static constexpr ButtonRoutine routines[] = {
      {"Command7", base_point},
      {"Command3", draw_2000},
      {"Command8", draw_98},
  };
};

}  // namespace zumora::flows
