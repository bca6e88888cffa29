// Zumora end to end under Wine, driven from this separate process.
//   zumora_e2e.exe --zumora=<Zumora.exe> [--out=<folder for DXF files>] [--shots=<folder>]
// The stand-in is started from where tools/wine-env.sh up installs it; Orvessa.dll must be
// registered. With --shots= the pictures are taken by run_e2e.sh.
#include <gtest/gtest.h>

#include <cstdio>

#include "driver.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!zumora_drive::parse_arguments(argc, argv)) {
    std::fprintf(stderr, "usage: zumora_e2e --zumora=<Zumora.exe> [--out=<folder>] [--shots=<folder>]\n");
    return 2;
  }
  return RUN_ALL_TESTS();
}
