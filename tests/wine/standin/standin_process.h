// The probe's stand-ins: executables of the bin folder given on the command line, started
// as separate processes and found the way the control finds them.
#pragma once

#include <windows.h>

#include <string>

#include "standin_cad.h"
#include "window_search.h"

namespace standin_test {

// Folder of the stand-in executables and the DXF output path, from the command line.
struct Paths {
  std::string bin;  // Windows path of the folder holding standin.exe
  std::string dxf;  // Windows path the DXF test writes
  // A marked batch's script for each release and where its DXF goes (Windows paths).
  std::string marked_98, marked_98_dxf, marked_2000, marked_2000_dxf;
};
Paths& paths();

using Found = winetest::StandinWindows;
using winetest::asked_text;
using winetest::class_of;
using winetest::send_copy_data;
using winetest::stored_text;
using winetest::trimmed;
using winetest::wait_until;
using winetest::windows_path;

// `exe`: a file name in the bin folder; `args` appended to its command line.
class StandinProcess : public winetest::StandinCad {
 public:
  explicit StandinProcess(const std::string& exe, const std::string& args = "")
      : StandinCad(paths().bin + "\\" + exe, args) {}
};

}  // namespace standin_test
