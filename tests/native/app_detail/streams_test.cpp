// The 1/50 plans' streams where their shape matters beyond the geometry they draw: every
// group's text, delivery, layer step and pause in both releases and layer modes (the
// defaults, as the drafting rules' worked examples give them), number texts of decimal
// offsets, and where the routines stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "run_routine.h"
#include "shell/routine.h"

namespace zumora {
namespace {

using namespace test;

const std::string section = "LAYER 表示|建　具|建具/断面線";
const std::string outline = "LAYER 表示|建　具|建具/姿線・開き勝手";
const std::string arrow = "LAYER 表示|建　具|開き勝手　(矢印他）";
const std::string finish = "LAYER 表示|壁|壁：ＲＣ/鉄骨（仕上）";
const std::string substrate = "LAYER 表示|壁|壁：ＲＣ/鉄骨（下地）";

// One command group: its layer, and the command as it is handed over.
struct Group {
  std::string layer;
  Step command;
};

// Each group after its layer step and pause.
std::vector<Step> groups(bool designated, const std::vector<Group>& gs) {
  std::vector<Step> out;
  for (const Group& g : gs) {
    if (designated) out.push_back(menu(g.layer));
    out.push_back(pause);
    out.push_back(g.command);
  }
  return out;
}

StepList lt98(bool designated, const std::vector<Group>& gs) {
  return list({{activate, direct(osnap_off), direct("UCS Z 0 "), pick}, groups(designated, gs), {direct(osnap_back)}});
}

const Click designated{"Option2", 1};

void expect_routine(const char* dialog, const char* button, const StepList& current, const StepList& designated_list) {
  SCOPED_TRACE(std::string(dialog) + " " + button);
  EXPECT_EQ(dump(run_routine(dialog, button, {}, {})), dump(current));
  EXPECT_EQ(dump(run_routine(dialog, button, {designated}, {})), dump(designated_list));
}

// The sliding window's groups from the right jamb on, with the defaults (W 1800, D 70, F 0).
std::vector<Group> sliding_from_g2(StepKind waits) {
  return {
      {section, direct("LINE @1840,70 @40,0   @-40,-70 @40,0   @-20,70 @0,-70   @20,70 @0,-20   @0,-30 @0,-20   ")},
      {section, direct("LINE @-1860,65 @60,0   @-60,-30 @60,0   @0,30 @0,-30   ")},
      {section, direct("LINE @840,30 @40,0   @-40,-30 @40,0   @-40,-30 @40,0   @-40,60 @0,-60   @40,60 @0,-60   ")},
      {section, direct("LINE @840,30 @60,0   @-60,-30 @60,0   @-60,30 @0,-30   ")},
      {section, direct("LINE @-1720,45 @840,0   @40,-30 @840,0  ")},
      {section, direct("LINE @-1800,-20 @0,-100   @25,100 @0,-100   @-25,0 @25,0   ")},
      {section, direct("LINE @1830,100 @0,-100   @25,100 @0,-100   @-25,0 @25,0   ")},
      {outline, {waits, "LINE @-1840,170 @1800,0   @-1800,-70 @1800,0   "}},
      {outline, direct("LINE @-1760,65 @840,0   @-840,-30 @840,0   @40,0 @840,0   @-840,-30 @840,0   ")},
      {arrow, {waits, "LINE @-860,195 @0,-330   "}},
      {finish, direct("LINE @-915,260 @0,-45   ")},
      {substrate, direct("LINE @-45,0 @0,-135   @0,135 @45,0   ")},
      {finish, direct("LINE @1830,45 @0,-45   ")},
      {substrate, {waits, "LINE @45,0 @0,-135   @-45,135 @45,0  _UCS W "}},
  };
}

TEST(DetailPlanStreams, SlidingWindowDefaults) {
  const std::string jamb =
      "LINE @-40,-60 @40,0  LINE @-40,-70 @40,0  LINE @-20,70 @0,-70  LINE @-20,70 @0,-20  LINE @0,-30 @0,-20 ";
  const auto v98 = [&](bool l) {
    std::vector<Group> gs{{section, direct(jamb + " ")}};
    for (const Group& g : sliding_from_g2(StepKind::wait)) gs.push_back(g);
    return lt98(l, gs);
  };
  expect_routine("frmW1_50", "Command8", v98(false), v98(true));
  // LT 2000: the left jamb by script, everything else direct; no pause before the snaps.
  const auto v2000 = [&](bool l) {
    std::vector<Group> gs{{section, script(jamb)}};
    for (const Group& g : sliding_from_g2(StepKind::direct)) gs.push_back(g);
    return list({{activate, direct(osnap_off)}, groups(l, gs), {direct(osnap_back)}});
  };
  expect_routine("frmW1_50", "Command3", v2000(false), v2000(true));
}

TEST(DetailPlanStreams, FixedWindowDefaults) {
  const std::string jamb =
      "LINE @-40,-60 @40,0   @-40,-70 @40,0   @-20,70 @0,-70   @-20,70 @0,-20   @0,-30 @0,-20 ";
  const std::vector<Group> to_g4 = {
      {section, direct("LINE @1840,70 @40,0   @-40,-70 @40,0   @-20,70 @0,-70   @20,70 @0,-20   @0,-30 @0,-20   ")},
      {section, direct("LINE @-1860,60 @35,0   @-35,-50 @35,0   @0,0 @0,50   ")},
      {section, direct("LINE @1805,0 @-35,0   @35,-50 @-35,0   @0,50 @0,-50   ")},
  };
  const std::string glass = "LINE @-1770,30 @1770,0   ";
  const std::vector<Group> from_g6 = {
      {outline, direct("LINE @15,30 @-1800,0   @0,-70 @1800,0   ")},
      {section, direct("LINE @-1840,0 @0,-100   @25,100 @0,-100   @-25,0 @25,0   ")},
      {section, direct("LINE @1830,100 @0,-100   @25,100 @0,-100   @-25,0 @25,0   ")},
      {arrow, direct("LINE @-940,300 @0,-330   ")},
      {finish, direct("LINE @-915,260 @0,-45   ")},
      {substrate, direct("LINE @-45,0 @0,-135   @0,135 @45,0   ")},
      {finish, direct("LINE @1830,45 @0,-45   ")},
      {substrate, direct("LINE @45,0 @0,-135   @-45,135 @45,0  _UCS W ")},
  };
  const auto v98 = [&](bool l) {
    std::vector<Group> gs{{section, direct(jamb + "  ")}};
    gs.insert(gs.end(), to_g4.begin(), to_g4.end());
    gs.push_back({section, direct(glass)});
    gs.insert(gs.end(), from_g6.begin(), from_g6.end());
    return lt98(l, gs);
  };
  expect_routine("frmW2_50", "Command8", v98(false), v98(true));
  // LT 2000 takes the glass's pause before its layer step and sends the glass right after it.
  const auto v2000 = [&](bool l) {
    std::vector<Step> glass_steps{pause};
    if (l) glass_steps.push_back(menu(section));
    glass_steps.push_back(direct(glass));
    return list({{activate, direct(osnap_off)},
                 groups(l, {{section, script(jamb)}}),
                 groups(l, to_g4),
                 glass_steps,
                 groups(l, from_g6),
                 {direct(osnap_back)}});
  };
  expect_routine("frmW2_50", "Command3", v2000(false), v2000(true));
}

const std::string steel_jamb_rest =
    "@0,0 @25,0   @0,0 @0,-50   @0,0 @15,0   @0,0 @0,-50   @0,0 @-40,0   @0,0 @0,20   ";
const std::vector<Group> steel_from_g2 = {
    {section, direct("LINE @25,-20 @0,-125   @0,0 @-25,0   @0,0 @0,125   ")},
    {section, direct("LINE @880,20 @0,-20   @0,0 @-40,0   @0,0 @0,50   @0,0 @15,0   @0,0 @0,50   @0,0 @25,0   "
                     "@0,0 @0,-45   ")},
    {section, direct("LINE @0,-55 @0,-125   @0,0 @-25,0   @0,0 @0,125   ")},
    {section, direct("LINE @0,50 @-830,0   @0,40 @830,0   ")},
    {outline, direct("LINE @0,10 @-830,0   @15,-100 @800,0   ")},
    {arrow, direct("LINE @-400,190 @0,-400   ")},
    {outline, direct("LINE @-415,300 @0,830  ARC @830,-830 E @-830,830 R 830 _UCS W ")},
};

TEST(DetailPlanStreams, SteelDoorDefaults) {
  const auto v98 = [&](bool l) {
    std::vector<Group> gs{{section, direct("LINE @-40,-35 @0,45   " + steel_jamb_rest)}};
    gs.insert(gs.end(), steel_from_g2.begin(), steel_from_g2.end());
    return lt98(l, gs);
  };
  expect_routine("frmW6_50", "Command8", v98(false), v98(true));
  // LT 2000: the jamb's first line by script, the rest of it directly at once.
  const auto v2000 = [&](bool l) {
    return list({{activate, direct(osnap_off)},
                 groups(l, {{section, script("LINE @-40,-35 @0,45 ")}}),
                 {direct("LINE " + steel_jamb_rest)},
                 groups(l, steel_from_g2),
                 {direct(osnap_back)}});
  };
  expect_routine("frmW6_50", "Command3", v2000(false), v2000(true));
}

TEST(DetailPlanStreams, WoodenDoorDefaults) {
  const std::string jamb =
      "LINE @-40,10 @25,0   @0,0 @0,-40   @0,0 @15,0   @0,0 @0,-15   @0,0 @-15,0   @0,0 @0,-35   @0,0 @-25,0   "
      "@0,0 @0,90 ";
  const std::vector<Group> from_g2 = {
      {section, direct("LINE @880,0 @0,-90   @0,0 @-25,0   @0,0 @0,35   @0,0 @-15,0   @0,0 @0,15   @0,0 @15,0   "
                       "@0,0 @0,40   @0,0 @25,0   ")},
      {section, direct("LINE @-25,-40 @-830,0   @0,30 @830,0   ")},
      {arrow, direct("LINE @-415,165 @0,-400   ")},
      {outline, direct("LINE @-415,235 @0,830  ARC @830,-830 E @-830,830 R 830 _UCS W ")},
  };
  const auto v98 = [&](bool l) {
    std::vector<Group> gs{{section, direct(jamb + "  ")}};
    gs.insert(gs.end(), from_g2.begin(), from_g2.end());
    return lt98(l, gs);
  };
  expect_routine("frmW6_51", "Command8", v98(false), v98(true));
  const auto v2000 = [&](bool l) {
    std::vector<Group> gs{{section, script(jamb)}};
    gs.insert(gs.end(), from_g2.begin(), from_g2.end());
    return list({{activate, direct(osnap_off)}, groups(l, gs), {direct(osnap_back)}});
  };
  expect_routine("frmW6_51", "Command3", v2000(false), v2000(true));
}

// Texts that only the stream shows: decimals written as number text, the tile allowance,
// the other hinge, the width converted as a whole.
struct Sent {
  const char* name;
  const char* dialog;
  std::vector<Click> clicks;
  std::vector<Typed> typed;
  std::vector<std::string> texts;  // each handed over by both draw routines
};

TEST(DetailPlanStreams, TextsSentForTypedSizesAndOptions) {
  const Click tiled{"Option1", 1}, right_hinge{"Option1", 1};
  const std::vector<Sent> cases = {
      {"tiled finish", "frmW1_50", {tiled}, {}, {
           "LINE @-1800,-20 @0,-55   @25,55 @0,-55   @-25,0 @25,0   ", "LINE @-1840,125 @1800,0   @-1800,-70 @1800,0   ",
           "LINE @-915,305 @0,-90   "}},
      {"D 75: quarters of a millimetre", "frmW1_50", {}, {{"Text2", "75"}}, {
           "LINE @-1860,70 @60,0   @-60,-32.5 @60,0   @0,32.5 @0,-32.5   ",
           "LINE @-1720,48.75 @840,0   @40,-32.5 @840,0  "}},
      {"D + F above 170: casing boards drawn back", "frmW1_50", {tiled}, {{"Text2", "150"}}, {
           "LINE @-1800,-40 @0,25   @25,-25 @0,25   @-25,0 @25,0   "}},
      {"tiled fixed window", "frmW2_50", {tiled}, {}, {"LINE @-940,255 @0,-330   "}},
      {"fixed glass 30 behind the frame's face", "frmW2_50", {}, {{"Text2", "100"}}, {"LINE @-1770,60 @1770,0   "}},
      {"right hinge: only the swing changes", "frmW6_50", {right_hinge}, {}, {
           "LINE @415,300 @0,830  ARC @0,0 E @-830,-830 R 830 _UCS W "}},
      {"width 800.5: radius 830.5", "frmW6_50", {}, {{"Text1", "800.5"}}, {
           "LINE @-415.25,300 @0,830.5  ARC @830.5,-830.5 E @-830.5,830.5 R 830.5 _UCS W "}},
      {"width with a thousands separator is 1800", "frmW6_50", {}, {{"Text1", "1,800"}}, {
           "LINE @0,10 @-1830,0   @15,-100 @1800,0   "}},
      {"wooden right hinge", "frmW6_51", {right_hinge}, {}, {
           "LINE @415,235 @0,830  ARC @0,0 E @-830,-830 R 830 _UCS W "}},
      {"wooden width with a thousands separator", "frmW6_51", {}, {{"Text1", "1,800"}}, {
           "LINE @-25,-40 @-1830,0   @0,30 @1830,0   "}},
  };
  for (const Sent& c : cases) {
    for (const char* button : {"Command3", "Command8"}) {
      SCOPED_TRACE(std::string(c.name) + " " + button);
      const StepList steps = run_routine(c.dialog, button, c.clicks, c.typed);
      EXPECT_FALSE(steps.stopped()) << steps.error;
      for (const std::string& text : c.texts) {
        const bool found =
            std::any_of(steps.steps.begin(), steps.steps.end(), [&](const Step& s) { return s.text == text; });
        EXPECT_TRUE(found) << text << "\n" << dump(steps);
      }
    }
  }
}

// A width that is not a number stops both door routines right after AcActive, whatever the
// reading. The angle (LT 98) and the wall thickness stop them too, unless read leniently (as the
// dialogs read before they refused: zumora-cli --lenient). The base-point button stops on a
// frame depth that is not a number, and on a width that is none in either reading; the
// wooden door's reads its layer mode there, so read leniently it never stops.
TEST(DetailPlanStreams, WhereTheRoutinesStop) {
  for (const char* dialog : {"frmW6_50", "frmW6_51"}) {
    for (const char* button : {"Command3", "Command8"}) {
      SCOPED_TRACE(std::string(dialog) + " " + button);
      const StepList letters = run_routine(dialog, button, {}, {{"Text1", "abc"}});
      EXPECT_EQ(dump(letters), dump(list({{activate}}, "Ｗ：有効幅 の「abc」は数値として読めません。")));
      EXPECT_TRUE(run_routine(dialog, button, {}, {{"Text1", ""}}).stopped());
      if (std::string_view(button) == "Command8") {  // LT 2000's draw leaves the angle to the base point
        const StepList angle = run_routine(dialog, button, {}, {{"Text3", "abc"}});
        EXPECT_EQ(dump(angle), dump(list({{activate}}, "角度 の「abc」は数値として読めません。")));
      }
      EXPECT_TRUE(run_routine(dialog, button, {}, {{"Text5", "0"}}).stopped());
      const LenientNumberReading lenient;
      EXPECT_TRUE(run_routine(dialog, button, {}, {{"Text1", ""}}).stopped());
      EXPECT_FALSE(run_routine(dialog, button, {}, {{"Text3", "abc"}, {"Text5", "abc"}}).stopped());
    }
  }
  const auto base = [](const char* dialog, std::vector<Typed> typed) { return run_routine(dialog, "Command7", {}, typed); };
  EXPECT_EQ(dump(base("frmW6_50", {{"Text2", "abc"}})), dump(list({}, "Ｄ：見込寸法 の「abc」は数値として読めません。")));
  EXPECT_EQ(dump(base("frmW1_50", {{"Text2", ""}})), dump(list({}, "Ｄ：見込寸法 の「」は数値として読めません。")));
  EXPECT_EQ(dump(base("frmW6_51", {{"Text1", "abc"}, {"Text3", "15"}})), dump(list({}, "Ｗ：有効幅 の「abc」は数値として読めません。")));
  EXPECT_EQ(dump(base("frmW6_51", {{"Text1", "1,800"}, {"Text3", "15"}})),
            dump(list({{script("UCS Z 15"), activate, direct("Id ")}})))
      << "the draw buttons take 1,800 as 1800";
  EXPECT_EQ(dump(base("frmW2_50", {{"Text3", "-90"}})), dump(list({{script("UCS Z -90"), activate, direct("Id ")}})));
  const LenientNumberReading lenient;
  EXPECT_EQ(dump(base("frmW6_51", {{"Text1", "abc"}, {"Text5", "abc"}, {"Text3", "15"}})),
            dump(list({{script("UCS Z 15"), activate, direct("Id ")}})));
}

}  // namespace
}  // namespace zumora
