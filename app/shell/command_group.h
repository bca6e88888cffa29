#pragma once
// The unit many drawing routines are written in: a command group, that is the layer step, its
// pause, then the command (typed directly, run as a script, or waited on where the user picks
// a point).
#include <string_view>

#include "routine.h"

namespace zumora {

inline void command_group(Routine& r, std::string_view layer, std::string_view tmpl, const Bindings& b,
                          StepKind delivery = StepKind::direct) {
  r.layer(layer);
  r.pause();
  if (delivery == StepKind::wait)
    r.wait(tmpl, b);
  else if (delivery == StepKind::script)
    r.script(tmpl, b);
  else
    r.direct(tmpl, b);
}

}  // namespace zumora
