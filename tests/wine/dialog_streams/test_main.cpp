// The control is an in-process ActiveX control placed through atl.dll: the tests run in one
// thread with OLE initialised, as the program's window thread does.
#include <ole2.h>

#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "settings.h"
#include "window_search.h"

namespace dialog_streams {

using winetest::windows_path;

// A function-local static, so it is built on first use and parse_arguments, main and the tests all
// share the one Settings.
Settings& settings() {
  static Settings s;
  return s;
}

// Unknown arguments are skipped, and a key given twice keeps its last value; e.g.
// "--out=C:\shots\\" is stored as "C:\shots" once the loop below strips its trailing backslashes.
std::string parse_arguments(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const auto value = [&](const char* key) -> const char* {
      const std::size_t n = std::strlen(key);
      return std::strncmp(argv[i], key, n) == 0 ? argv[i] + n : nullptr;
    };
    if (const char* v = value("--lt98=")) settings().lt98 = windows_path(v);
    if (const char* v = value("--lt2000=")) settings().lt2000 = windows_path(v);
    if (const char* v = value("--out=")) settings().out = windows_path(v);
  }
  while (!settings().out.empty() && settings().out.back() == '\\') settings().out.pop_back();
  // Each missing flag adds its usage text with a leading space, so only lt98 missing returns "
  // --lt98=<standin.exe>"; an empty result means all three were given.
  std::string missing;
  if (settings().lt98.empty()) missing += " --lt98=<standin.exe>";
  if (settings().lt2000.empty()) missing += " --lt2000=<standin_2000.exe>";
  if (settings().out.empty()) missing += " --out=<folder>";
  return missing;
}

}  // namespace dialog_streams

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest runs first, so it has already taken gtest's own flags out of argv; exit code 2
  // keeps usage errors apart from test failures.
  if (const std::string missing = dialog_streams::parse_arguments(argc, argv); !missing.empty()) {
    std::fprintf(stderr, "dialog_streams: missing%s\n", missing.c_str());
    return 2;
  }
  // Its result is ignored, so an output folder that already exists is fine.
  CreateDirectoryA(dialog_streams::settings().out.c_str(), nullptr);
  // OLE is set up on this thread before any test runs and torn down only after RUN_ALL_TESTS
  // returns.
  if (FAILED(OleInitialize(nullptr))) return 2;
  const int result = RUN_ALL_TESTS();
  OleUninitialize();
  return result;
}
