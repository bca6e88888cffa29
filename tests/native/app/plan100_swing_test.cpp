// The casement, pivot and double casement windows and the single and double doors: their
// streams against the drafting rules' literal texts, where the shape of the stream matters
// beyond the geometry (exact number texts, every pause kept with the layer mode 0, the LT 98
// pause of the casement, the stop before the first command).
#include <gtest/gtest.h>

#include "plan100_streams.h"

#include <optional>
#include <string_view>

#include "shell/routine.h"

namespace zumora {
namespace {

using namespace test;

// One dialog's strings with its defaults; empty faces/glass for doors, empty mark for the
// pivot window.
struct Stream {
  const char* dialog;
  std::string jamb_left, jamb_right, faces, glass, mark, last;
  bool pause_between_jambs_98 = false;
};

StepList expected(const Stream& s, bool lt98, bool l) {
  StepList out;
  const auto add = [&](std::vector<Step> piece) { out.steps.insert(out.steps.end(), piece.begin(), piece.end()); };
  add({activate, direct(osnap_off)});
  if (lt98) add({direct("UCS Z 0 "), pick});
  add(layer(l, section));
  if (lt98) {
    add({direct(s.jamb_left + " ")});
    if (s.pause_between_jambs_98) add({pause});
  } else {
    add({script(s.jamb_left)});
  }
  add({direct(s.jamb_right)});
  if (!s.faces.empty()) {
    add(layer(l, outline));
    add({direct(s.faces)});
    add(layer(l, section));
    add({direct(s.glass)});
  }
  if (!s.mark.empty()) {
    add(layer(l, arrow));
    add({direct(s.mark)});
  }
  add(layer(l, outline));
  add({direct(s.last + "_UCS W "), direct(osnap_back)});
  return out;
}

const Stream casement{"frmW3_10",
                      "LINE @0,0 @0,-180 ",
                      "LINE @800,180 @0,-180  ",
                      "LINE @-800,180 @800,0   @0,-180 @-800,0  ",
                      "LINE @0,90 @800,0  ",
                      "LINE @-400,210 @0,-420  ",
                      "LINE @-400,300 @0,800  ARC @800,-800 E @-800,800 R 800 ",
                      true};
const Stream pivot{"frmW4_10",
                   "LINE @0,0 @0,-180 ",
                   "LINE @1200,180 @0,-180  ",
                   "LINE @-1200,180 @1200,0   @0,-180 @-1200,0  ",
                   "LINE @0,90 @1200,0  ",
                   "",
                   "LINE @-600,-690 @0,1380  ARC @0,0 E @-600,-600 R 600 ARC @600,-780 E @600,600 R 600 "};
const std::string pair_1200 =
    "LINE @-600,300 @0,600  LINE @1200,0 @0,-600  ARC @-600,0 E @-600,600 R 600 ARC @1200,0 E @-600,-600 R 600 ";
const Stream double_casement{"frmW5_10",
                             "LINE @0,0 @0,-180 ",
                             "LINE @1200,180 @0,-180  ",
                             "LINE @-1200,180 @1200,0   @0,-180 @-1200,0  ",
                             "LINE @0,90 @1200,0  ",
                             "LINE @-600,210 @0,-420  ",
                             pair_1200};
const Stream single_door{"frmW6_10", "LINE @0,0 @0,-180 ", "LINE @800,180 @0,-180  ", "", "",
                         "LINE @-400,300 @0,-420  ", "LINE @-400,300 @0,800  ARC @800,-800 E @-800,800 R 800 "};
const Stream double_door{"frmW7_10", "LINE @0,0 @0,-180 ", "LINE @1200,180 @0,-180  ", "", "",
                         "LINE @-600,300 @0,-420  ", pair_1200};

TEST(Plan100Swings, DefaultStreamsInBothReleasesAndLayerModes) {
  for (const Stream* s : {&casement, &pivot, &double_casement, &single_door, &double_door}) {
    for (bool designated : {false, true}) {
      SCOPED_TRACE(std::string(s->dialog) + (designated ? " designated" : " current"));
      EXPECT_EQ(dump(run_button(s->dialog, "Command3", {}, designated)), dump(expected(*s, false, designated)));
      EXPECT_EQ(dump(run_button(s->dialog, "Command8", {}, designated)), dump(expected(*s, true, designated)));
    }
    EXPECT_EQ(dump(run_button(s->dialog, "Command7", {}, false)),
              dump(steps({script("UCS Z 0"), activate, direct("Id ")})));
  }
}

// The text of the last element command (the one before the snaps are restored).
std::string last_element_command(const StepList& list) {
  const auto& s = list.steps;
  EXPECT_GE(s.size(), 2u);
  return s.size() >= 2 ? s[s.size() - 2].text : "";
}

std::string mark_command(const StepList& list) {
  for (std::size_t i = 0; i + 1 < list.steps.size(); ++i)
    if (list.steps[i].kind == StepKind::menu && list.steps[i].text == arrow) return list.steps[i + 2].text;
  return "(no arrow layer)";
}

TEST(Plan100Swings, HingeSidesDecimalsAndZero) {
  struct Case {
    const char* dialog;
    std::vector<Entry> entries;
    std::string last;
    std::string mark = {};
  };
  const std::string pair_801 =
      "LINE @-400.5,300 @0,400.5  LINE @801,0 @0,-400.5  ARC @-400.5,0 E @-400.5,400.5 R 400.5 "
      "ARC @801,0 E @-400.5,-400.5 R 400.5 _UCS W ";
  const std::vector<Case> cases = {
      {"frmW3_10", {{"Text4", "1"}}, "LINE @400,300 @0,800  ARC @0,0 E @-800,-800 R 800 _UCS W "},
      {"frmW4_10", {{"Text4", "1"}},
       "LINE @-600,-690 @0,1380  ARC @600,-600 E @-600,600 R 600 ARC @-600,-780 E @600,-600 R 600 _UCS W "},
      {"frmW6_10", {{"Text4", "1"}}, "LINE @400,300 @0,800  ARC @0,0 E @-800,-800 R 800 _UCS W "},
      {"frmW5_10", {{"Text1", "801"}}, pair_801, "LINE @-400.5,210 @0,-420  "},
      {"frmW7_10", {{"Text1", "801"}}, pair_801, "LINE @-400.5,300 @0,-420  "},
      // Zero is never written with a sign: -W/2 of 0 is 0.
      {"frmW5_10", {{"Text1", "0"}},
       "LINE @0,300 @0,0  LINE @0,0 @0,0  ARC @0,0 E @0,0 R 0 ARC @0,0 E @0,0 R 0 _UCS W ", "LINE @0,210 @0,-420  "},
      {"frmW6_10", {{"Text2", "150"}}, "LINE @-400,240 @0,800  ARC @800,-800 E @-800,800 R 800 _UCS W ",
       "LINE @-400,270 @0,-360  "},
      {"frmW6_10", {{"Text2", "0"}}, "LINE @-400,-60 @0,800  ARC @800,-800 E @-800,800 R 800 _UCS W ",
       "LINE @-400,120 @0,-60  "},
  };
  for (const Case& c : cases) {
    for (const char* button : {"Command3", "Command8"}) {
      SCOPED_TRACE(std::string(c.dialog) + " " + button + " " + c.entries[0].box + "=" + c.entries[0].text);
      // A size of 0 is drawn as given only when read leniently (zumora-cli --lenient).
      std::optional<LenientNumberReading> lenient;
      if (c.entries[0].text == std::string_view("0")) {
        EXPECT_TRUE(run_button(c.dialog, button, c.entries, true).stopped());
        lenient.emplace();
      }
      const StepList list = run_button(c.dialog, button, c.entries, true);
      ASSERT_FALSE(list.stopped()) << list.error;
      EXPECT_EQ(last_element_command(list), c.last);
      if (!c.mark.empty()) {
        EXPECT_EQ(mark_command(list), c.mark);
      }
    }
  }
}

// The hinged dialogs text-read the width for the hinge offset: anything but a number as a
// whole stops the routine after AcActive, before the first command.
TEST(Plan100Swings, AWidthThatIsNotANumberStopsBeforeTheFirstCommand) {
  for (const char* dialog : {"frmW3_10", "frmW4_10", "frmW6_10"}) {
    for (const char* width : {"800mm", "", "8 00"}) {
      for (const char* button : {"Command3", "Command8"}) {
        SCOPED_TRACE(std::string(dialog) + " " + button + " \"" + width + "\"");
        const StepList list = run_button(dialog, button, {{"Text1", width}}, true);
        EXPECT_EQ(dump(list), dump(steps({activate}, std::string("Ｗ：有効幅 の「") + width + "」は数値として読めません。")));
      }
    }
  }
  // The windows and doors without a hinge read the width numerically: they stop alike, but
  // read leniently take the number it begins with.
  for (const char* dialog : {"frmW5_10", "frmW7_10"}) {
    EXPECT_EQ(dump(run_button(dialog, "Command3", {{"Text1", "800mm"}}, false)),
              dump(steps({activate}, "Ｗ：有効幅 の「800mm」は数値として読めません。")));
    const LenientNumberReading lenient;
    EXPECT_FALSE(run_button(dialog, "Command3", {{"Text1", "800mm"}}, false).stopped()) << dialog;
  }
}

}  // namespace
}  // namespace zumora
