// control_engine_tests <standin.exe>: the link engine against the stand-in CAD.
#include <windows.h>

#include <gtest/gtest.h>

#include "standin_fixture.h"

namespace enginetest {
namespace {
std::string g_standin;
}
const std::string& standin_exe() { return g_standin; }
}  // namespace enginetest

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) {
    std::string path = argv[1];
    if (!path.empty() && path[0] == '/') {  // a Unix path: the same file through drive Z:
      for (char& c : path) c = c == '/' ? '\\' : c;
      path = "Z:" + path;
    }
    enginetest::g_standin = path;
  }
  return RUN_ALL_TESTS();
}
