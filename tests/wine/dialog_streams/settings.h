// Where the test finds the stand-in executables and puts the exported drawings; given on the
// command line as --lt98=, --lt2000= and --out= (Unix paths become Z:\ paths).
#pragma once

#include <string>

namespace dialog_streams {

struct Settings {
  std::string lt98;    // standin.exe
  std::string lt2000;  // standin_2000.exe
  std::string out;     // folder for the exported drawings
};

Settings& settings();
// Takes the options out of argv; returns what is missing, or "".
std::string parse_arguments(int argc, char** argv);

}  // namespace dialog_streams
