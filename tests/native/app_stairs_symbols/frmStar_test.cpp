// The stair section's routines, step by step, against the drafting rules' streams.
#include <gtest/gtest.h>

#include <optional>

#include "run_routine.h"
#include "shell/routine.h"

namespace zumora {
namespace {

using namespace test;

// Layer commands expected when designated layers are chosen: one before the steps and one before
// the handrail.
const std::string steps_layer = "LAYER 表示|仕　上|仕上/屋内（仕上）";
const std::string handrail_layer = "LAYER 表示|外部備品/雑金物|雑金物（実線）";

// As the cases show, Option1 index 1 flips the sign of every x offset drawn, and Option2 index 1
// turns on the layer commands.
const Click right_down{"Option1", 1};
const Click designated{"Option2", 1};

// n times: riser, then tread.
std::vector<Step> flight(int n, const std::string& riser, const std::string& tread) {
  std::vector<Step> out;
  for (int i = 0; i < n; ++i) {
    out.push_back(direct("LINE @0,0 "));
    out.push_back(direct(riser));
    out.push_back(direct("LINE @0,0 "));
    out.push_back(direct(tread));
  }
  return out;
}

// Relative offsets expected from one run. With the defaults, K 30 tilts the riser to @-30,180 and
// lengthens the tread to 250 + 30 = 280.
struct Stair {
  std::string first;  // moves the last point to the foot of the first riser
  int n;
  std::string riser, tread, handrail;
};

// The whole routine: LT 98 asks for the base point itself after the snaps go off.
StepList routine(bool lt98, bool l, const Stair& s) {
  // Expected order: activate, snaps off, the base-point pick (LT98 only), steps layer, the first
  // move, the flight, handrail layer, handrail, and snaps restored.
  std::vector<Step> start{activate, direct(osnap_off)};
  if (lt98) start.push_back(pick);
  return list({start,
               layer(l, steps_layer),
               {direct(s.first)},
               flight(s.n, s.riser, s.tread),
               layer(l, handrail_layer),
               {direct(s.handrail), direct(osnap_back)}});
}

struct Case {
  const char* name;
  std::vector<Click> clicks;
  std::vector<Typed> typed;
  Stair stair;
  // Drawn so only when read leniently (zumora-cli --lenient); read as typed, refused.
  bool lenient = false;
};

// Defaults: riser 180, going 250, N 5, K 30, handrail height 900. The handrail runs back over N-1
// goings, so it moves 4 × 250 = 1000 across and 4 × 180 = 720 down.
const Stair defaults{"LINE @30,0  ", 5, "@-30,180  ", "@280,0  ", "LINE @-280,900 @-1000,-720  "};

// The stair count rounds N half to even (4.5 to 4, 5.5 to 6, 0.5 to 0), while the handrail uses
// N-1 unrounded. N 4.5 gives 3.5 × 250 = 875 and 3.5 × 180 = 630. N 0 gives -1 × 250, so the
// handrail turns to @250,180. For the odd sizes, the tread is 255.5 + 25 = 280.5 and the handrail
// goes back 6 × 255.5 = 1533 and 6 × 172.5 = 1035.
const std::vector<Case> cases = {
    {"defaults", {}, {}, defaults},
    {"designated layers", {designated}, {}, defaults},
    {"right-down: every x changes sign, no y does",
     {right_down}, {}, {"LINE @-30,0  ", 5, "@30,180  ", "@-280,0  ", "LINE @280,900 @1000,-720  "}},
    {"right-down, designated layers",
     {right_down, designated}, {}, {"LINE @-30,0  ", 5, "@30,180  ", "@-280,0  ", "LINE @280,900 @1000,-720  "}},
    {"N 0: no step, the handrail goes back by one going",
     {}, {{"Text3", "0"}}, {"LINE @30,0  ", 0, "", "", "LINE @-280,900 @250,180  "}},
    {"N 0 right-down",
     {right_down}, {{"Text3", "0"}}, {"LINE @-30,0  ", 0, "", "", "LINE @280,900 @-250,180  "}},
    {"N empty reads 0", {}, {{"Text3", ""}}, {"LINE @30,0  ", 0, "", "", "LINE @-280,900 @250,180  "}, true},
    {"N -3: no step", {}, {{"Text3", "-3"}}, {"LINE @30,0  ", 0, "", "", "LINE @-280,900 @1000,720  "}},
    {"N 4.5: four steps, the handrail over 3.5 goings",
     {}, {{"Text3", "4.5"}}, {"LINE @30,0  ", 4, "@-30,180  ", "@280,0  ", "LINE @-280,900 @-875,-630  "}},
    {"N 5.5: six steps, the handrail over 4.5 goings",
     {}, {{"Text3", "5.5"}}, {"LINE @30,0  ", 6, "@-30,180  ", "@280,0  ", "LINE @-280,900 @-1125,-810  "}},
    {"N 5.4 rounds down", {}, {{"Text3", "5.4"}}, {"LINE @30,0  ", 5, "@-30,180  ", "@280,0  ", "LINE @-280,900 @-1100,-792  "}},
    {"N 0.5 rounds to 0", {}, {{"Text3", "0.5"}}, {"LINE @30,0  ", 0, "", "", "LINE @-280,900 @125,90  "}},
    {"K 0: vertical risers",
     {}, {{"Text4", "0"}}, {"LINE @0,0  ", 5, "@0,180  ", "@250,0  ", "LINE @-250,900 @-1000,-720  "}},
    {"K 0 right-down",
     {right_down}, {{"Text4", "0"}}, {"LINE @0,0  ", 5, "@0,180  ", "@-250,0  ", "LINE @250,900 @1000,-720  "}},
    {"odd sizes give decimals",
     {}, {{"Text1", "172.5"}, {"Text2", "255.5"}, {"Text3", "7"}, {"Text4", "25"}, {"Text7", "850"}},
     {"LINE @25,0  ", 7, "@-25,172.5  ", "@280.5,0  ", "LINE @-280.5,850 @-1533,-1035  "}},
    {"boxes read numerically: 180mm, 5段",
     {}, {{"Text1", "180mm"}, {"Text3", "5段"}}, defaults, true},
    {"the converters' boxes are not read", {}, {{"Text5", "abc"}, {"Text6", ""}}, defaults},
};

TEST(FrmStar, Draw2000AndDraw98) {
  for (const bool lt98 : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(lt98 ? "LT98 " : "LT2000 ") + c.name);
      bool l = false;
      // Layer commands are expected only when some click is Option2 index 1.
      for (const Click& k : c.clicks) l = l || (k.group == "Option2" && k.index == 1);
      std::optional<LenientNumberReading> lenient;
      // A lenient case is first run as typed and must stop after the activation. It is then run
      // again while a LenientNumberReading is held, and there the same stair must be drawn.
      if (c.lenient) {
        EXPECT_EQ(run_routine("frmStar", lt98 ? "Command10" : "Command3", c.clicks, c.typed).steps, list({{activate}}).steps);
        lenient.emplace();
      }
      const StepList actual = run_routine("frmStar", lt98 ? "Command10" : "Command3", c.clicks, c.typed);
      // LT2000 and LT98 must give the same stair, differing only in the pick the LT98 routine
      // adds.
      EXPECT_EQ(dump(actual), dump(routine(lt98, l, c.stair)));
    }
  }
}

TEST(FrmStar, BasePoint2000IsTheSimpleVariant) {
  for (const auto& typed : {std::vector<Typed>{}, std::vector<Typed>{{"Text3", "40000"}}}) {
    // Command9 draws nothing from the form. Even with designated layers and an N of 40000, which
    // the drawing buttons refuse, it gives only the activation and "Id ".
    const StepList actual = run_routine("frmStar", "Command9", {designated}, typed);
    EXPECT_EQ(dump(actual), dump(list({{activate, direct("Id ")}})));
  }
}

// Refused before anything is drawn: only AcActive has been called.
TEST(FrmStar, FlightsThatCannotBeDrawnWholeAreRefusedBeforeTheFirstCommand) {
  struct Refusal {
    const char* name;
    std::vector<Typed> typed;
    std::string message;
  };
  // N is rounded before the count check, so 32767.5 is refused as 32768. A value beyond any
  // double, or a riser too long for the command line, is refused with a message naming its box.
  const std::vector<Refusal> refusals = {
      {"N one above the loop limit", {{"Text3", "32768"}}, "段数「32768」は多すぎて作図できません（32767 段まで）。"},
      {"N 32767.5 rounds to 32768", {{"Text3", "32767.5"}}, "段数「32767.5」は多すぎて作図できません（32767 段まで）。"},
      {"N 40000", {{"Text3", "40000"}}, "段数「40000」は多すぎて作図できません（32767 段まで）。"},
      {"N beyond any number", {{"Text3", "1e999"}}, "段数 の「1e999」は大きすぎて作図に使えません。"},
      {"a riser too long for the command line",
       {{"Text1", "1e250"}}, "蹴上 の「1e250」は大きすぎて作図に使えません。"},
      {"a handrail height beyond any number", {{"Text7", "1e999"}}, "手摺高 の「1e999」は大きすぎて作図に使えません。"},
  };
  for (const char* button : {"Command3", "Command10"}) {
    for (const Refusal& r : refusals) {
      SCOPED_TRACE(std::string(button) + " " + r.name);
      const StepList actual = run_routine("frmStar", button, {}, r.typed);
      // A refusal ends the list right after the activation, carrying the message.
      EXPECT_TRUE(actual.stopped());
      EXPECT_EQ(dump(actual), dump(list({{activate}}, r.message)));
    }
  }
}

TEST(FrmStar, TheLongestFlightTheLoopCanCountIsDrawnWhole) {
  // 32767 as typed and 32767.4 rounded down are both the largest count drawn whole, checked once
  // on each release.
  for (const auto& [lt98, n] : {std::pair{false, "32767"}, std::pair{true, "32767.4"}}) {
    {
      SCOPED_TRACE(n);
      const StepList actual = run_routine("frmStar", lt98 ? "Command10" : "Command3", {}, {{"Text3", n}});
      ASSERT_FALSE(actual.stopped()) << actual.error;
      const std::size_t set_up = lt98 ? 3 : 2;
      // Set-up, then one step before the first move and the first move itself, then four per
      // stair, then handrail layer, handrail and restored snaps.
      ASSERT_EQ(actual.steps.size(), set_up + 2 + 4 * 32767u + 3);
      EXPECT_EQ(actual.steps[set_up + 1], direct("LINE @30,0  "));
      // The last tread: four commands per stair for 32766 stairs, then the fourth command of the
      // last stair.
      EXPECT_EQ(actual.steps[set_up + 2 + 4 * 32766u + 3], direct("@280,0  "));
      // The handrail goes back over N-1 goings. 32766 × 250 = 8191500 and 32766 × 180 = 5897880,
      // while 32767.4 gives 32766.4 × 250 = 8191600 and × 180 = 5897952.
      EXPECT_EQ(actual.steps[actual.steps.size() - 2].text,
                n == std::string("32767") ? "LINE @-280,900 @-8191500,-5897880  "
                                          : "LINE @-280,900 @-8191600,-5897952  ");
    }
  }
}

}  // namespace
}  // namespace zumora
