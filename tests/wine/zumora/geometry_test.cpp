// A window drawn end to end: the dialog opened from MAIN's menu, its boxes typed into, its
// draw buttons pressed, the base point typed at the stand-in's prompt; then the stand-in's
// drawing is exported and every line checked in world coordinates.
#include <gtest/gtest.h>

#include <cstdio>

#include "driver.h"
#include "drawing.h"

namespace zumora_drive {
namespace {

constexpr char kSliding[] = "Zumora  一般図用　＜引き違い窓＞　平面図";
constexpr char kFixed[] = "Zumora  一般図用　＜FIX窓＞　平面図";
constexpr char kCommandPrompt[] = "ｺﾏﾝﾄﾞ:";
constexpr char kPointPrompt[] = "点を指定:";
// The last command of every draw routine restores the running object snaps.
constexpr char kSnapsRestored[] = "END,MID,INT,CEN,NOD,INS,PER";
// The layer made current before drawing: with layer mode 0 everything lands on it.
constexpr char kCurrentLayer[] = "壁";

struct DrawCase {
  const char* name;
  const char* dialog;
  std::vector<WORD> menu_keys;   // in "作図(&D)"
  const char* caption;
  Release release;  // which buttons: "９８作図", or "２０００基点" then "２０００作図"
  const char *W, *D, *angle;  // typed into Text1, Text2, Text3
  const char* point;          // typed at the point prompt, in the turned coordinate system
  std::vector<Segment> (*element)(double W, double D);
  double w, d, degrees, x, y;  // the same numbers, for the expected lines
};

const DrawCase kCases[] = {
    {"SlidingLt98", "frmW1_10", {VK_RIGHT}, kSliding, Release::lt98, "1650", "150", "30", "2000,1000",
     sliding_window, 1650, 150, 30, 2000, 1000},
    {"SlidingLt2000", "frmW1_10", {VK_RIGHT}, kSliding, Release::lt2000, "1650", "150", "30", "-700,2500",
     sliding_window, 1650, 150, 30, -700, 2500},
    {"FixedLt98", "frmW2_10", {VK_RIGHT, VK_DOWN}, kFixed, Release::lt98, "900", "175", "30", "2000,1000",
     fixed_window, 900, 175, 30, 2000, 1000},
    {"FixedLt2000", "frmW2_10", {VK_RIGHT, VK_DOWN}, kFixed, Release::lt2000, "900", "175", "30", "1200,-800",
     fixed_window, 900, 175, 30, 1200, -800},
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

class DrawnWindow : public ::testing::TestWithParam<DrawCase> {};

// The point prompt of Id is up (also while a command waits: ">>" in front).
bool ends_with(const std::string& text, std::string_view tail) {
  std::string t = text;
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.pop_back();
  return t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0;
}

bool wait_for_prompt(const Cad& cad, std::string_view prompt, double seconds) {
  return wait_until([&] { return ends_with(cad.command_line(), prompt); }, seconds);
}

TEST_P(DrawnWindow, EveryLineLiesWhereTheTableSays) {
  const DrawCase& c = GetParam();
  Cad cad(c.release, std::string(c.name) + ".dwg");
  ASSERT_TRUE(cad.ready()) << cad.failure();
  ASSERT_TRUE(cad.others().empty()) << "another CAD window is up (\"" << stored_text(cad.others().front())
                                    << "\", process " << process_of(cad.others().front())
                                    << "): the dialog could link to it instead";
  ASSERT_TRUE(cad.type(std::string("-LAYER M ") + kCurrentLayer + "  ")) << cad.history();
  Zumora zumora;
  ASSERT_TRUE(zumora.process().started()) << "cannot start " << zumora.process().command();
  ASSERT_NE(zumora.wait_main(), nullptr) << "MAIN did not come up";

  std::string failure;
  const DialogWindow dialog = zumora.open_dialog(c.menu_keys, c.caption, c.dialog, &failure);
  ASSERT_TRUE(dialog) << failure;
  ASSERT_TRUE(dialog.set_box("Text1", c.W));
  ASSERT_TRUE(dialog.set_box("Text2", c.D));
  ASSERT_TRUE(dialog.set_box("Text3", c.angle));
  // Layer mode: designated, then back to current; the hidden field follows the buttons.
  for (const auto& [option, mode] : {std::pair{"指定画層", "1"}, std::pair{"現在画層", "0"}}) {
    ASSERT_TRUE(click(dialog.hwnd(), option)) << "no option button " << option;
    EXPECT_TRUE(wait_until([&] { return dialog.box_text("Text4") == mode; }, 15))
        << option << " left Text4 at \"" << dialog.box_text("Text4") << "\"";
  }

  if (c.release == Release::lt98) {
    // "９８作図" waits in the control for the point.
    const std::size_t threads = zumora.process().threads();
    ASSERT_TRUE(click(dialog.hwnd(), "９８作図"));
    ASSERT_TRUE(answer_point_prompt(cad, zumora.process(), threads, c.point, &failure)) << failure << "\n"
                                                                                       << cad.history();
  } else {
    // "２０００基点" types Id and returns; the user picks the point, then draws.
    ASSERT_TRUE(click(dialog.hwnd(), "２０００基点"));
    ASSERT_TRUE(wait_for_prompt(cad, kPointPrompt, 60))
        << "the stand-in never asked for the base point; command line \"" << cad.command_line() << "\"\n"
        << cad.history();
    cad.type_keys(std::string(c.point) + " ");
    ASSERT_TRUE(wait_for_prompt(cad, kCommandPrompt, 30)) << "Id did not end: " << cad.command_line();
    ASSERT_TRUE(click(dialog.hwnd(), "２０００作図"));
  }
  // The end of the routine, or a message box that stopped it.
  wait_until([&] { return cad.history().find(kSnapsRestored) != std::string::npos || zumora.message_box(); }, 60);
  ASSERT_EQ(zumora.message_box(), nullptr) << "Zumora says: " << message_text(zumora.message_box()) << "\n"
                                           << cad.history();
  ASSERT_TRUE(cad.wait_history(kSnapsRestored, 1) && wait_for_prompt(cad, kCommandPrompt, 30))
      << "the draw routine did not reach its end; command line \"" << cad.command_line() << "\"\n"
      << cad.history();
  screenshot(std::string("standin_") + c.name);

  const std::string dxf = settings().out + "\\" + c.name + ".dxf";
  ASSERT_TRUE(cad.export_dxf(dxf)) << "DXFOUT wrote nothing\n" << cad.history();
  const DxfContents drawing = read_dxf(dxf);
  ASSERT_TRUE(drawing.error.empty()) << drawing.error;
  EXPECT_TRUE(drawing.other_entities.empty()) << "first other entity: " << drawing.other_entities.front();
  EXPECT_TRUE(drawing.arcs.empty()) << drawing.arcs.size() << " arcs drawn";

  double bx, by;
  to_world(c.x, c.y, c.degrees, &bx, &by);
  const auto expected = placed(c.element(c.w, c.d), bx, by, c.degrees);
  for (const std::string& miss : compare(expected, drawing.lines, 1e-6)) ADD_FAILURE() << miss;
  for (const Segment& line : drawing.lines) EXPECT_EQ(line.layer, kCurrentLayer);
}

INSTANTIATE_TEST_SUITE_P(Zumora, DrawnWindow, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zumora_drive
