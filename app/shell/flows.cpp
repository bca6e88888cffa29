#include "flows.h"

namespace zumora::flows {
namespace {

void send(Routine& r, StepKind delivery, std::string_view tmpl, const Bindings& b) {
  switch (delivery) {
    case StepKind::script: return r.script(tmpl, b);
    case StepKind::wait: return r.wait(tmpl, b);
    default: return r.direct(tmpl, b);
  }
}

void wind_down(Routine& r, const DialogFrame& frame, const Element& element, const Bindings& b) {
  LastCommand last = element.draw(r, b);
  if (frame.variant == Variant::plan) last.tmpl += world_ucs;
  send(r, last.delivery, last.tmpl, b);
  r.direct(osnap_restore);
}

}  // namespace

StepList base_point_2000_plan(const Fields& fields, const DialogFrame& frame) {
  Routine r(fields, frame.layer_mode_box);
  r.numeric_unused("Text1");
  const double angle = r.numeric("Text3");
  r.text_number("Text2");  // its half is computed and dropped; a non-number stops here
  r.script("UCS Z {angle}", Bindings().set("angle", angle));
  r.activate();
  r.direct("Id ");
  return std::move(r).finish();
}

StepList base_point_2000_simple(const Fields& fields, const DialogFrame& frame) {
  Routine r(fields, frame.layer_mode_box);
  r.activate();
  r.direct("Id ");
  return std::move(r).finish();
}

StepList base_point_2000(const Fields& fields, const DialogFrame& frame) {
  return frame.variant == Variant::plan ? base_point_2000_plan(fields, frame)
                                        : base_point_2000_simple(fields, frame);
}

StepList draw_2000(const Fields& fields, const DialogFrame& frame, const Element& element) {
  Routine r(fields, frame.layer_mode_box);
  r.activate();
  const Bindings b = element.read(r);
  send(r, frame.osnap_off_2000, osnap_off, {});
  wind_down(r, frame, element, b);
  return std::move(r).finish();
}

StepList draw_98(const Fields& fields, const DialogFrame& frame, const Element& element) {
  Routine r(fields, frame.layer_mode_box);
  r.activate();
  const Bindings b = element.read(r);
  r.direct(osnap_off);
  if (frame.variant == Variant::plan)
    r.direct("UCS Z {angle} ", Bindings().set("angle", r.numeric("Text3")));
  r.pick();
  wind_down(r, frame, element, b);
  return std::move(r).finish();
}

}  // namespace zumora::flows
