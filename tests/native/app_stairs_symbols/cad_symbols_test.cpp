// LT 2000's TEXT takes lines until an empty one, also from a script: the symbol routines end
// their texts so that it ends, and the circle and the closing snaps after them are not
// swallowed as text. (What each symbol draws is in the geometry table, tests/geometry.)
#include <gtest/gtest.h>

#include "cad_link.h"
#include "run_routine.h"

namespace zumora {
namespace {

using namespace test;

// The texts as first written, with one line end after the script's text: LT 2000 takes all
// that follows as further text, so the circle never comes and the snaps stay off.
TEST(CadSymbols, Lt2000TextsEndedByOneLineEndSwallowWhatFollows) {
  CadLink link(cadline::Release::LT2000, {0, 0});
  run(steps({activate, direct("Id ")}), link);
  link.pick_base();
  run(steps({activate, direct("-OSNAP OFF "), pause, script("TEXT J M @0,-200 150 0 X01\r"), pause,
             direct("CIRCLE @ 200 "), direct("-OSNAP END,MID,INT,CEN,NOD,INS,PER ")}),
      link);
  bool circle_drawn = false;
  for (const auto& e : link.cad().entities()) circle_drawn = circle_drawn || e.kind == cadline::Entity::Kind::Circle;
  EXPECT_FALSE(circle_drawn);
  EXPECT_FALSE(link.cad().idle());
  EXPECT_EQ(link.cad().variable("OSMODE").value_or("?"), "0");
}

}  // namespace
}  // namespace zumora
