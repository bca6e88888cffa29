// Test host that drives stand-in processes from outside.
//   standin_probe.exe --bin=<folder of standin.exe> [--dxf=<path the DXF test writes>] [gtest flags]
#include <gtest/gtest.h>

#include <cstring>

#include "standin_process.h"

namespace standin_test {

Paths& paths() {
  static Paths p;
  return p;
}

}  // namespace standin_test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--bin=", 6) == 0) standin_test::paths().bin = standin_test::windows_path(argv[i] + 6);
    if (std::strncmp(argv[i], "--dxf=", 6) == 0) standin_test::paths().dxf = standin_test::windows_path(argv[i] + 6);
  }
  if (standin_test::paths().bin.empty()) {
    std::fprintf(stderr, "usage: standin_probe --bin=<folder of standin.exe> [--dxf=<file>]\n");
    return 2;
  }
  return RUN_ALL_TESTS();
}
