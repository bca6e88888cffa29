// The sliding window section's streams: each release's own pauses (4 in LT 2000, 18 in
// LT 98) whatever the layer mode, the offsets written as number text from the nine values of
// D (decimals the geometry alone cannot tell from their rounded neighbours), and the mirror.
#include <gtest/gtest.h>

#include <optional>

#include <algorithm>

#include "run_routine.h"
#include "shell/routine.h"

namespace zumora {
namespace {

using namespace test;

const std::string section = "LAYER 表示|建　具|建具/断面線";
const std::string outline = "LAYER 表示|建　具|建具/姿線・開き勝手";

const Click designated{"Option2", 1};
const Click right_face{"Option1", 1};

// With the defaults (H 1800, D 70, left wall face).
const std::string flashing = "LINE @-17,-102 @0,15  LINE @0,0 @95,17 ";
const std::string sill =
    "LINE @0,0 @0,10 @0,0 @-16,0 @0,0 @0,12.5  LINE @10,-12.5 @0,12.5 @0,0 @31.99999995,2 @0,0 @9.5,9.5 @0,0 "
    "@0,48  LINE @0,-22 @18.499999976,0  LINE @-6,-35 @6,0 @0,0 @0,45 @0,0 @20,0  LINE @-63.5,-46.4688 @0,23.4688  ";
const std::string bottom_rails =
    "LINE @-13.5,-16 @0,104  LINE @0,0 @25.5,0  LINE @0,0 @0,-88  LINE @0,0 @-25.5,0  LINE @25.5,88 @25.5,0  "
    "LINE @0,0 @0,-70  LINE @-25.5,17 @25.5,0  ";
const std::string head =
    "LINE @-53.9999999,1828 @-10,0  LINE @0,0 @0,-40  LINE @0,25 @70,0  LINE @0,-25 @0,40  LINE @0,0 @-10,0  "
    "LINE @-34.25,-40 @0,25  LINE @25.5,-25 @0,25  LINE @18.75,-10 @20,0  ";
const std::string top_rails =
    "LINE @-77,-8 @0,-47  LINE @0,0 @25.5,0  LINE @0,0 @0,47  LINE @0,-47 @25.5,0  LINE @0,0 @0,47  "
    "LINE @0,-30 @-25.5,0  LINE @0,0 @-25.5,0  ";
const std::string sash_edges = "LINE @0,-17 @0,-1695  LINE @25.5,0 @0,1695  LINE @25.5,0 @0,-1695  ";
const std::string glass = "LINE @-12.75,0 @0,1695  LINE @-25.5,0 @0,-1695  ";
const std::string seen = "LINE @-25.75,-112.5 @0,1847.5  LINE @70,0 @0,-1800  LINE @20,0 @0,1815  ";

std::vector<Step> layer_step(bool designated_layers, const std::string& path) {
  return designated_layers ? std::vector<Step>{menu(path)} : std::vector<Step>{};
}

TEST(SectionStreams, Defaults) {
  const auto lt2000 = [](bool l) {
    return list({{activate, direct(osnap_off)}, layer(l, section),
                 {script(flashing), direct(sill), direct(bottom_rails), direct(head), direct(top_rails)},
                 layer(l, outline), {direct(sash_edges)}, layer(l, section), {direct(glass)},
                 layer(l, outline), {direct(seen), direct(osnap_back)}});
  };
  const auto lt98 = [](bool l) {
    return list({{activate, direct(osnap_off), pick, pause}, layer(l, section), {direct(flashing + " "), pause},
                 {pause, direct(sill), pause}, {pause, direct(bottom_rails), pause},
                 {pause, direct(head), pause}, {pause, direct(top_rails), pause},
                 layer_step(l, outline), {pause, pause, direct(sash_edges), pause},
                 layer_step(l, section), {pause, pause, direct(glass), pause},
                 layer(l, outline), {direct(seen), direct(osnap_back)}});
  };
  for (bool l : {false, true}) {
    SCOPED_TRACE(l ? "designated layers" : "current layer");
    const std::vector<Click> clicks = l ? std::vector<Click>{designated} : std::vector<Click>{};
    const StepList s2000 = run_routine("frmW1_50_3", "Command3", clicks, {});
    const StepList s98 = run_routine("frmW1_50_3", "Command8", clicks, {});
    EXPECT_EQ(dump(s2000), dump(lt2000(l)));
    EXPECT_EQ(dump(s98), dump(lt98(l)));
    EXPECT_EQ(std::count(s2000.steps.begin(), s2000.steps.end(), pause), 4);
    EXPECT_EQ(std::count(s98.steps.begin(), s98.steps.end(), pause), 18);
  }
  // The simple base point: no UCS, nothing read.
  EXPECT_EQ(dump(run_routine("frmW1_50_3", "Command7", {}, {{"Text1", "abc"}, {"Text2", "abc"}})),
            dump(list({{activate, direct("Id ")}})));
}

struct Sent {
  const char* name;
  std::vector<Click> clicks;
  std::vector<Typed> typed;
  std::vector<std::string> texts;  // handed over by both draw routines
  // A size of 0: drawn as given only when read leniently (zumora-cli --lenient), else refused.
  bool lenient = false;
};

TEST(SectionStreams, TextsSentForTypedSizesAndTheWallFace) {
  const std::vector<Sent> cases = {
      {"right wall face: x offsets change sign, y offsets do not", {right_face}, {}, {
           "LINE @13.5,-16 @0,104  LINE @0,0 @-25.5,0  LINE @0,0 @0,-88  LINE @0,0 @25.5,0  LINE @-25.5,88 @-25.5,0  "
           "LINE @0,0 @0,-70  LINE @25.5,17 @-25.5,0  ",
           "LINE @25.75,-112.5 @0,1847.5  LINE @-70,0 @0,-1800  LINE @-20,0 @0,1815  "}},
      {"frame depth 0", {}, {{"Text2", "0"}}, {
           "LINE @0,0 @0,10 @0,0 @-16,0 @0,0 @0,12.5  LINE @10,-12.5 @0,12.5 @0,0 @-19.91666667,2 @0,0 @9.5,9.5 @0,0 "
           "@0,48  LINE @0,-22 @0.416666666,0  LINE @-6,-35 @6,0 @0,0 @0,45 @0,0 @20,0  LINE @-9.25,-46.4688 @0,23.4688  ",
           "LINE @2.25,-16 @0,104  LINE @0,0 @-9.5,0  LINE @0,0 @0,-88  LINE @0,0 @9.5,0  LINE @-9.5,88 @-9.5,0  "
           "LINE @0,0 @0,-70  LINE @9.5,17 @-9.5,0  "}, true},
      {"window height 0", {}, {{"Text1", "0"}}, {
           "LINE @0,-17 @0,105  LINE @25.5,0 @0,-105  LINE @25.5,0 @0,105  ",
           "LINE @-25.75,-112.5 @0,47.5  LINE @70,0 @0,0  LINE @20,0 @0,15  "}, true},
  };
  for (const Sent& c : cases) {
    for (const char* button : {"Command3", "Command8"}) {
      SCOPED_TRACE(std::string(c.name) + " " + button);
      std::optional<LenientNumberReading> lenient;
      if (c.lenient) {
        EXPECT_TRUE(run_routine("frmW1_50_3", button, c.clicks, c.typed).stopped());
        lenient.emplace();
      }
      const StepList steps = run_routine("frmW1_50_3", button, c.clicks, c.typed);
      EXPECT_FALSE(steps.stopped()) << steps.error;
      for (const std::string& text : c.texts) {
        const bool found =
            std::any_of(steps.steps.begin(), steps.steps.end(), [&](const Step& s) { return s.text == text; });
        EXPECT_TRUE(found) << text << "\n" << dump(steps);
      }
    }
  }
}

}  // namespace
}  // namespace zumora
