// SCRIPT: the file runs as typed input before the delivery that started it returns.
#include <gtest/gtest.h>

#include "test_support.h"

namespace cadline::test {
namespace {

// What the control types to run a script (two escapes, FILEDIA 0, SCRIPT with a quoted path).
std::string run_script(const std::string& path) {
  std::string quoted;
  // A quote inside the path is doubled, as a quoted name requires.
  for (char c : path) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  // The two escapes cancel any running command. The literal is split after them so that \x1b does
  // not absorb the following 'f' as another hex digit.
  return "\x1b\x1b" "filedia 0\r_script\r\"" + quoted + "\"\r";
}

TEST(Script, RunsBeforeTheTypingThatStartedItReturnsAndDirectCommandsFollow) {
  Disk disk;
  disk.files["C:\\TEMP\\OrvessaCtl.scr"] = "_filedia 1\r\nUCS Z 30\r\n";
  Cad cad(Release::LT2000, disk.access());
  // The script turns FILEDIA back on and rotates the UCS by 30 degrees about Z before the typed
  // LINE runs. That puts @10,0 at 10·cos30, 10·sin30 ≈ 8.660, 5.
  cad.type(run_script("C:\\TEMP\\OrvessaCtl.scr") + "LINE 0,0 @10,0  ");
  ASSERT_EQ(cad.entities().size(), 1u);
  EXPECT_NEAR(cad.entities()[0].b.x, 8.6602540378, 1e-9);
  EXPECT_NEAR(cad.entities()[0].b.y, 5, 1e-9);
  EXPECT_EQ(cad.variable("FILEDIA"), "1");
  EXPECT_TRUE(cad.idle());
}

struct LineEndCase {
  const char* name;
  const char* content;
  bool line_ends;   // the LINE is over after the script
};

class ScriptLineEnds : public ::testing::TestWithParam<LineEndCase> {};

// Each line end acts as one Enter: the first ends the second point and the second ends LINE. A
// single CRLF leaves LINE asking for its next point.
TEST_P(ScriptLineEnds, EachLineEndIsOneEnter) {
  Disk disk;
  disk.files["a.scr"] = GetParam().content;
  Cad cad(Release::LT98, disk.access());
  cad.type(run_script("a.scr"));
  EXPECT_EQ(cad.entities().size(), 1u);
  EXPECT_EQ(cad.idle(), GetParam().line_ends) << cad.command_line();
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptLineEnds,
                         ::testing::Values(LineEndCase{"CrLf", "LINE 0,0 10,0\r\n\r\n", true},
                                           LineEndCase{"Cr", "LINE 0,0 10,0\r\r", true},
                                           LineEndCase{"Lf", "LINE 0,0 10,0\n\n", true},
                                           LineEndCase{"OneCrLfOnlyClosesThePoint", "LINE 0,0 10,0\r\n", false},
                                           LineEndCase{"LinesAndSpacesMix", "LINE\r\n0,0\r\n10,0 \r\n", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The blank line repeats ID, which then takes 2,2 as its point.
TEST(Script, ABlankLineRepeatsTheLastCommand) {
  Disk disk;
  disk.files["a.scr"] = "ID 1,1\r\n\r\n2,2\r\n";
  Cad cad(Release::LT98, disk.access());
  cad.type(run_script("a.scr"));
  EXPECT_EQ(last_line(cad), "X = 2.0000     Y = 2.0000     Z = 0.0000");
}

TEST(Script, QuotedNameKeepsSpacesAndDoubledQuotes) {
  Disk disk;
  // The path holds a space, a quote and a double-byte character. run_script doubles the quote so
  // the whole name reaches SCRIPT as one.
  const std::string path = "C:\\My Files\\a\"b 図.scr";
  disk.files[path] = "ID 5,6\r\n";
  Cad cad(Release::LT98, disk.access());
  cad.type(run_script(path));
  EXPECT_EQ(last_line(cad), "X = 5.0000     Y = 6.0000     Z = 0.0000");
}

TEST(Script, NameWithoutExtensionGetsScrAndOneWithAnExtensionKeepsIt) {
  Disk disk;
  disk.files["C:\\x\\b.scr"] = "ID 7,8\r\n";
  disk.files["C:\\x\\a.表"] = "ID 1,8\r\n";  // the trail byte of 表 is a backslash
  Cad cad(Release::LT98, disk.access());
  // Without quotes, the space ends the name. The name b has no extension, so .scr is added and
  // b.scr is found.
  cad.type("FILEDIA 0 SCRIPT C:\\x\\b ");
  EXPECT_EQ(last_line(cad), "X = 7.0000     Y = 8.0000     Z = 0.0000");
  cad.type("SCRIPT C:\\x\\a.表 ");
  EXPECT_EQ(last_line(cad), "X = 1.0000     Y = 8.0000     Z = 0.0000");
}

TEST(Script, MissingFileGivesAMessageAndEnds) {
  Disk disk;
  Cad cad(Release::LT98, disk.access());
  // The message names the file and is not a prompt. The LINE afterwards shows that typing reaches
  // the command line again.
  cad.type(run_script("C:\\none.scr"));
  EXPECT_TRUE(cad.idle());
  EXPECT_NE(last_line(cad).find("C:\\none.scr"), std::string::npos);
  EXPECT_FALSE(ends_with(last_line(cad), ":"));
  cad.type("LINE 0,0 1,0  ");
  EXPECT_EQ(cad.entities().size(), 1u);
}

TEST(Script, WithFiledia1ADialogOpensThatOnlyEscapeCloses) {
  Disk disk;
  disk.files["a.scr"] = "ID 1,1\r\n";
  Cad cad(Release::LT98, disk.access());
  // FILEDIA is 1 by default, so SCRIPT opens a dialog and the command line stays empty. Keystrokes
  // go to the dialog until escape cancels it.
  cad.type("SCRIPT ");
  EXPECT_TRUE(cad.dialog_open());
  EXPECT_FALSE(cad.idle());
  EXPECT_EQ(cad.command_line(), "");
  cad.type("a.scr\rLINE 0,0 1,0  ");
  EXPECT_TRUE(cad.entities().empty()) << "typing does not reach the command line behind a dialog";
  EXPECT_TRUE(cad.dialog_open());
  cad.type("\x1b");
  EXPECT_FALSE(cad.dialog_open());
  EXPECT_TRUE(cad.idle());
  EXPECT_EQ(last_line(cad), "*ｷｬﾝｾﾙ*");
  EXPECT_EQ(cad.command_line(), "ｺﾏﾝﾄﾞ:");
}

TEST(Script, Lt2000TextFromAScriptWaitsForAnEmptyLine) {
  // What follows a one-line TEXT script in LT 2000 is taken as further text lines: the CIRCLE
  // typed after it becomes text. An empty script line after the text ends TEXT.
  Disk disk;
  disk.files["one.scr"] = "_filedia 1\r\nTEXT J M @0,-200 150 0 X01\r\n";
  disk.files["two.scr"] = "_filedia 1\r\nTEXT J M @0,-200 150 0 X01\r\n\r\n";

  Cad swallowed(Release::LT2000, disk.access());
  swallowed.type(run_script("one.scr") + "CIRCLE @ 200 ");
  EXPECT_TRUE(of_kind(swallowed, Entity::Kind::Circle).empty());
  EXPECT_FALSE(swallowed.idle());

  Cad ended(Release::LT2000, disk.access());
  ended.type(run_script("two.scr") + "CIRCLE @ 200 ");
  ASSERT_EQ(of_kind(ended, Entity::Kind::Text).size(), 1u);
  auto circles = of_kind(ended, Entity::Kind::Circle);
  ASSERT_EQ(circles.size(), 1u);
  // @ takes the last point, the text's middle at 0,-200, as the circle's centre.
  EXPECT_DOUBLE_EQ(circles[0].center.y, -200);
  EXPECT_TRUE(ended.idle());

  // In LT98 the script's single line end already ends TEXT, so the CIRCLE typed after it is drawn.
  Cad lt98(Release::LT98, disk.access());
  lt98.type(run_script("one.scr") + "CIRCLE @ 200 ");
  EXPECT_EQ(of_kind(lt98, Entity::Kind::Circle).size(), 1u);
  EXPECT_TRUE(lt98.idle());
}

TEST(Script, AScriptThatKeepsStartingItselfIsStopped) {
  Disk disk;
  disk.files["loop.scr"] = "FILEDIA 0 SCRIPT loop.scr\r\n";
  Cad cad(Release::LT98, disk.access());
  // However the repeat is stopped, the ID typed after the script must still reach the command
  // line.
  cad.type(run_script("loop.scr") + "ID 3,3 ");
  EXPECT_EQ(last_line(cad), "X = 3.0000     Y = 3.0000     Z = 0.0000");
}

TEST(Script, ScriptInsideAScriptReplacesTheRestOfIt) {
  Disk disk;
  // The nested SCRIPT drops the rest of outer.scr, so ID 9,9 never runs.
  disk.files["outer.scr"] = "SCRIPT inner.scr\r\nID 9,9\r\n";
  disk.files["inner.scr"] = "ID 1,2\r\n";
  Cad cad(Release::LT98, disk.access());
  cad.type(run_script("outer.scr"));
  EXPECT_EQ(last_line(cad), "X = 1.0000     Y = 2.0000     Z = 0.0000");
  EXPECT_EQ(cad.history().find("X = 9.0000"), std::string::npos);
}

TEST(Dxfout, WritesTheDrawingUnderTheTypedName) {
  Disk disk;
  Cad cad(Release::LT98, disk.access());
  // The quoted name keeps its space and gets .dxf added. The file's content must equal to_dxf of
  // the same drawing byte for byte.
  cad.type("LINE 0,0 100,0  FILEDIA 0 DXFOUT \"C:\\out dir\\d\" ");
  ASSERT_EQ(disk.files.count("C:\\out dir\\d.dxf"), 1u);
  EXPECT_EQ(disk.files["C:\\out dir\\d.dxf"], to_dxf(cad));
  EXPECT_TRUE(cad.idle());
}

TEST(Dxfout, AFailedWriteIsReportedNotSilent) {
  // The writer always reports failure. The message names the file with its added extension.
  Cad cad(Release::LT98, FileAccess{{}, [](const std::string&, const std::string&) { return false; }});
  cad.type("FILEDIA 0 DXFOUT x ");
  EXPECT_NE(last_line(cad).find("x.dxf"), std::string::npos);
  EXPECT_NE(last_line(cad).find("書き込めません"), std::string::npos);
}

}  // namespace
}  // namespace cadline::test
