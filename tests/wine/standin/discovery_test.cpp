// The stand-in's windows as the control finds them from another process.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "standin_process.h"

namespace standin_test {
namespace {

// The stored caption and the text the window gives when asked are checked apart, because the text
// window's panes give different answers to each.
TEST(StandinDiscovery, WindowsTextsAndClassesAsTheControlReadsThem) {
  StandinProcess cad("standin.exe");
  ASSERT_TRUE(cad.started());
  const Found f = cad.windows();
  ASSERT_NE(f.main, nullptr);
  EXPECT_EQ(stored_text(f.main), "AutoCAD LT - [Drawing1.dwg]");
  EXPECT_EQ(class_of(f.main).substr(0, 4), "Afx:");
  // Exactly one window may pass as the main window; a second candidate would make finding it
  // ambiguous.
  EXPECT_EQ(f.main_candidates, 1) << "the text window must not look like a main window";
  EXPECT_EQ(class_of(f.mdi_client), "MDIClient");
  EXPECT_EQ(asked_text(f.drawing), "Drawing1.dwg");
  EXPECT_EQ(GetParent(f.view), f.drawing);
  // The default release's view must not use the static view class; the release cases below expect
  // it only for LT 95 and R13.
  EXPECT_NE(class_of(f.view), "AcStaticViewClass");

  ASSERT_NE(f.text, nullptr);
  EXPECT_EQ(GetParent(f.text), nullptr) << "the text window is a top-level window of its own";
  ASSERT_NE(f.command_line, nullptr);
  ASSERT_NE(f.history, nullptr);
  // The stored names stay while the windows answer with the live texts.
  EXPECT_EQ(stored_text(f.command_line).substr(0, 9), "Headlands");
  EXPECT_EQ(stored_text(f.history).substr(0, 8), "MountTam");
  EXPECT_EQ(trimmed(asked_text(f.command_line)), "ｺﾏﾝﾄﾞ:");
  EXPECT_TRUE(IsWindowEnabled(f.main));
}

struct ReleaseCase {
  const char* exe;
  const char* args;
  const char* caption;
  const char* text_caption;
  bool static_view;  // LT 95 and R13 have the "AcStaticViewClass" view
};

TEST(StandinDiscovery, ReleasesShowTheirCaptionsAndViewClasses) {
  const std::vector<ReleaseCase> cases = {
      {"standin.exe", "--release LT95", "AutoCAD LT - [Drawing1.dwg]", "AutoCAD LT ﾃｷｽﾄ ｳｨﾝﾄﾞｳ", true},
      {"standin.exe", "--release R13", "AutoCAD - [Drawing1.dwg]", "AutoCAD ﾃｷｽﾄ ｳｨﾝﾄﾞｳ", true},
      {"standin.exe", "--release R14", "AutoCAD - [Drawing1.dwg]", "AutoCAD ﾃｷｽﾄ ｳｨﾝﾄﾞｳ", false},
      {"standin_r4.exe", "", "AutoCAD LT - [Drawing1.dwg]", "AutoCAD LT ﾃｷｽﾄ ｳｨﾝﾄﾞｳ", false},
      {"standin_2000.exe", "--drawing 平面図.dwg", "AutoCAD LT - [平面図.dwg]", "AutoCAD LT ﾃｷｽﾄ ｳｨﾝﾄﾞｳ", false},
  };
  // Each case starts and ends its own process, and SCOPED_TRACE tags failures with exe and args;
  // an ASSERT in the loop ends the whole test, so later cases are then not run.
  for (const ReleaseCase& c : cases) {
    SCOPED_TRACE(std::string(c.exe) + " " + c.args);
    StandinProcess cad(c.exe, c.args);
    ASSERT_TRUE(cad.started());
    const Found f = cad.windows();
    ASSERT_NE(f.main, nullptr);
    EXPECT_EQ(stored_text(f.main), c.caption);
    EXPECT_EQ(stored_text(f.text), c.text_caption);
    EXPECT_EQ(class_of(f.view) == "AcStaticViewClass", c.static_view);
    EXPECT_EQ(f.main_candidates, 1);
    EXPECT_NE(f.command_line, nullptr);
    EXPECT_NE(f.history, nullptr);
  }
}

// ProductVersion as the control reads it: the first Translation pair, then StringFileInfo.
std::string product_version(const std::string& file) {
  DWORD ignored = 0;
  // Every failing step returns "UnKnown", whose first two characters "Un" match no release prefix
  // in the test below.
  const DWORD size = GetFileVersionInfoSizeA(file.c_str(), &ignored);
  if (!size) return "UnKnown";
  std::vector<char> info(size);
  if (!GetFileVersionInfoA(file.c_str(), 0, size, info.data())) return "UnKnown";
  WORD* tr = nullptr;
  UINT len = 0;
  // Translation is a list of WORD pairs (language, code page); fewer than 4 bytes means there is
  // not even one pair to read.
  if (!VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&tr), &len) || len < 4)
    return "UnKnown";
  char key[64];
  // The first pair as eight hex digits, e.g. 0x0409 and 0x04b0 give
  // "\StringFileInfo\040904b0\ProductVersion".
  std::snprintf(key, sizeof key, "\\StringFileInfo\\%4.4x%4.4x\\ProductVersion", tr[0], tr[1]);
  char* value = nullptr;
  if (!VerQueryValueA(info.data(), key, reinterpret_cast<void**>(&value), &len) || !value) return "UnKnown";
  return value;
}

TEST(StandinDiscovery, VersionResourcesTellTheLtReleases) {
  const struct {
    const char* exe;
    const char* prefix;  // first two characters the control compares
  } cases[] = {{"standin.exe", "R5"}, {"standin_r4.exe", "R4"}, {"standin_2000.exe", "R1"}};
  for (const auto& c : cases) {
    const std::string version = product_version(paths().bin + "\\" + c.exe);
    EXPECT_EQ(version.substr(0, 2), c.prefix) << c.exe << ": " << version;
  }
}

}  // namespace
}  // namespace standin_test
