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

}  // namespace
}  // namespace standin_test
