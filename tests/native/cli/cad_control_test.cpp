// The control as zumora-cli plays it: what reaches the interpreter, and how a call fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "live/cad_control.h"
#include "layer_set/layer_set.h"
#include "orvessa/key_names.h"

namespace zumora::exporter {
namespace {

TEST(CadControl, LayerLoadButtonRunsTheInstalledLayerScriptInEachRelease) {
  for (const auto release : {cadline::Release::LT98, cadline::Release::LT2000}) {
    CadControl c(release, {});
    const Outcome out = run_frame_button(forms::ButtonRole::load_layers, c);
    ASSERT_EQ(out.error, "");
    EXPECT_TRUE(c.cad().idle()) << c.cad().command_line();
    const auto made = c.cad().layers();
    for (const auto& l : layer_set::layers())
      EXPECT_NE(std::find(made.begin(), made.end(), l.name), made.end()) << l.name;
  }
}

TEST(CadControl, ScriptStepIsWrittenAndRunAsTheControlDoes) {
  CadControl c(cadline::Release::LT98, {});
  const Outcome out = execute({{{StepKind::script, "LINE\n0,0\n100,0\n\n"}}, {}}, c, [] { return true; });
  ASSERT_EQ(out.error, "");
  ASSERT_EQ(c.cad().entities().size(), 1u);
  EXPECT_EQ(c.cad().entities()[0].b.x, 100);
  // A script that was never written is a failed call, and nothing is typed.
  EXPECT_FALSE(c.Ac_RunScript("C:\\nowhere\\other.scr"));
  EXPECT_NE(c.failure_description().find("other.scr"), std::string::npos);
}

TEST(CadControl, PickStepReadsThePickedPointBack) {
  CadControl c(cadline::Release::LT2000, [](cadline::Cad& cad) {
    cad.pick({12, 34});
    return std::string();
  });
  ASSERT_TRUE(c.AcCmd_Id(""));
  EXPECT_TRUE(c.cad().idle()) << c.cad().command_line();
  EXPECT_EQ(c.cad().variable("LASTPOINT").value_or("?").rfind("12", 0), 0u) << *c.cad().variable("LASTPOINT");
}

TEST(CadControl, ACommandTooLongToDeliverFailsAndTypesNothing) {
  CadControl c(cadline::Release::LT2000, {});
  const std::string before = c.cad().command_line();
  EXPECT_FALSE(c.AcCommand("LINE " + std::string(300, '1') + "\r"));
  EXPECT_NE(c.failure_description(), "");
  EXPECT_EQ(c.cad().command_line(), before);
  EXPECT_TRUE(c.cad().entities().empty());
}

// A delivery types what the control's messages carry: key names replaced, a long text in
// pieces cut after carriage returns. A short text without key names is typed as it stands,
// the rest through the control's own replacing and splitting; both read the same.
TEST(CadControl, EveryDeliveryTypesWhatTheControlsMessagesCarry) {
  std::string at_limit = "LINE 0,0 ";
  while (at_limit.size() < orvessa::kMaxDeliveryBytes - 4) at_limit += "1,1 ";
  at_limit.resize(orvessa::kMaxDeliveryBytes - 1, ' ');
  at_limit += "\r";
  std::string over_limit = "LINE 0,0 5,5\r\r";
  while (over_limit.size() <= orvessa::kMaxDeliveryBytes) over_limit += "CIRCLE 0,0 7\r";
  for (const std::string& text : {std::string("LINE 0,0 10,0  "), std::string("LINE 0,0 10,0{ENTER}{enter}"),
                                  std::string("{ESC}{Esc}LINE 0,0 5,5{ENTER}\r"), std::string("TEXT 0,0 10 0 {a}\r"),
                                  at_limit, over_limit}) {
    SCOPED_TRACE(text);
    CadControl c(cadline::Release::LT2000, {});
    cadline::Cad typed(cadline::Release::LT2000);
    ASSERT_TRUE(c.AcCommand(text));
    typed.type(orvessa::replace_key_names(text));
    EXPECT_EQ(c.cad().history(), typed.history());
    EXPECT_EQ(c.cad().command_line(), typed.command_line());
    EXPECT_EQ(c.cad().entities().size(), typed.entities().size());
    EXPECT_FALSE(c.cad().entities().empty());
  }
}

TEST(CadControl, AMenuPathOutsideTheMenuIsNotedAndLeavesTheLayer) {
  CadControl c(cadline::Release::LT2000, {});
  const std::string layer = c.cad().current_layer();
  EXPECT_TRUE(c.Ac_Menu("LAYER 表示|建　具|no such item"));
  EXPECT_EQ(c.cad().current_layer(), layer);
  ASSERT_EQ(c.missed_menu_paths().size(), 1u);
  const auto& item = layer_set::layers().front();
  EXPECT_TRUE(c.Ac_Menu(item.path));
  EXPECT_EQ(c.cad().current_layer(), item.name);
  EXPECT_EQ(c.missed_menu_paths().size(), 1u);
}

}  // namespace
}  // namespace zumora::exporter
