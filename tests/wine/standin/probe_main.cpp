// Test host that drives stand-in processes from outside.
//   standin_probe.exe --bin=<folder of standin.exe> [--dxf=<path the DXF test writes>] [gtest flags]
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "standin_process.h"

namespace standin_test {

// One Paths for the whole run, filled by main before RUN_ALL_TESTS and read by every test.
Paths& paths() {
  static Paths p;
  return p;
}

}  // namespace standin_test

int main(int argc, char** argv) {
  // Runs first so gtest's own flags are gone before the loop checks the prefixes.
  testing::InitGoogleTest(&argc, argv);
  // Unknown arguments are ignored; a flag given twice keeps its last value.
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--bin=", 6) == 0) standin_test::paths().bin = standin_test::windows_path(argv[i] + 6);
    if (std::strncmp(argv[i], "--dxf=", 6) == 0) standin_test::paths().dxf = standin_test::windows_path(argv[i] + 6);
    // --marked98=<script>,<dxf> and --marked2000=<script>,<dxf>: the marked batch's scripts.
    for (const auto& [flag, script, dxf] : {std::tuple{"--marked98=", &standin_test::Paths::marked_98, &standin_test::Paths::marked_98_dxf},
                                           std::tuple{"--marked2000=", &standin_test::Paths::marked_2000, &standin_test::Paths::marked_2000_dxf}}) {
      // Each tuple pairs a flag with the two Paths members it fills through member pointers.
      const std::size_t n = std::strlen(flag);
      if (std::strncmp(argv[i], flag, n) != 0) continue;
      const std::string both = argv[i] + n;
      const auto comma = both.find(',');
      // Without a comma the flag is skipped and both paths stay empty; "--marked98=a.scr,a.dxf"
      // gives script "a.scr" and DXF "a.dxf".
      if (comma == std::string::npos) continue;
      standin_test::paths().*script = standin_test::windows_path(both.substr(0, comma).c_str());
      standin_test::paths().*dxf = standin_test::windows_path(both.substr(comma + 1).c_str());
    }
  }
  // Only --bin is required; the DXF and marked-script tests check their own paths and fail with
  // their own messages.
  if (standin_test::paths().bin.empty()) {
    std::fprintf(stderr, "usage: standin_probe --bin=<folder of standin.exe> [--dxf=<file>]\n");
    return 2;
  }
  return RUN_ALL_TESTS();
}
