// DXF export typed on the command line, checked afterwards on the Linux side
// (tools/standin/check_dxf.py through run_dxf_test.sh).
#include <gtest/gtest.h>

#include <string>

#include "standin_process.h"

namespace standin_test {
namespace {

TEST(StandinDxf, DxfoutWritesTheDrawnLine) {
  ASSERT_FALSE(paths().dxf.empty()) << "--dxf=<file> not given";
  DeleteFileA(paths().dxf.c_str());
  StandinProcess cad("standin.exe");
  ASSERT_TRUE(cad.started());
  const Found f = cad.windows();
  ASSERT_NE(f.main, nullptr);
  EXPECT_EQ(send_copy_data(f.main, "LINE 0,0 100,0  "), TRUE);
  EXPECT_EQ(trimmed(asked_text(f.command_line)), "ｺﾏﾝﾄﾞ:");
  EXPECT_EQ(send_copy_data(f.main, "FILEDIA 0 DXFOUT " + paths().dxf + " "), TRUE);
  EXPECT_EQ(trimmed(asked_text(f.command_line)), "ｺﾏﾝﾄﾞ:") << asked_text(f.history);
  EXPECT_NE(GetFileAttributesA(paths().dxf.c_str()), INVALID_FILE_ATTRIBUTES) << asked_text(f.history);
}

// A marked batch's script, as zumora-cli writes it for each release, run in the stand-in of
// that release and exported; run_dxf_test.sh then reads the blocks and attributes with ezdxf.
TEST(StandinDxf, MarkedScriptMakesItsBlocksInEachRelease) {
  const struct {
    const char* release;
    const std::string& script;
    const std::string& dxf;
  } runs[] = {{"LT98", paths().marked_98, paths().marked_98_dxf}, {"LT2000", paths().marked_2000, paths().marked_2000_dxf}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.release);
    ASSERT_FALSE(run.script.empty()) << "--marked98/--marked2000 not given";
    DeleteFileA(run.dxf.c_str());
    StandinProcess cad("standin.exe", std::string("--release ") + run.release);
    ASSERT_TRUE(cad.started());
    const Found f = cad.windows();
    ASSERT_NE(f.main, nullptr);
    EXPECT_EQ(send_copy_data(f.main, "FILEDIA 0 SCRIPT \"" + run.script + "\"\r"), TRUE);
    EXPECT_EQ(trimmed(asked_text(f.command_line)), "ｺﾏﾝﾄﾞ:") << asked_text(f.history);
    const std::string history = asked_text(f.history);
    for (const char* refused : {"は不明です", "無効です", "見つかりません"})
      EXPECT_EQ(history.find(refused), std::string::npos) << history;
    EXPECT_EQ(send_copy_data(f.main, "DXFOUT \"" + run.dxf + "\"\r"), TRUE);
    EXPECT_NE(GetFileAttributesA(run.dxf.c_str()), INVALID_FILE_ATTRIBUTES) << asked_text(f.history);
  }
}

}  // namespace
}  // namespace standin_test
