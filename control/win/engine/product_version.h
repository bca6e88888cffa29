// The product version of a running AutoCAD LT's executable.
#pragma once

#include <windows.h>

#include <map>
#include <string>

namespace orvessa::win {

// The executable of the process owning `main` ("" when it cannot be found): from the
// process snapshot on Windows 95/98, from App Paths of aclt.exe on NT.
std::string executable_of(HWND main);
// "ProductVersion" of the first translation of the file's version resource, or "UnKnown".
std::string product_version(const std::string& path);

// The product versions asked for during one search. Every instance of the same program has the
// same executable, whose version resource is read once (reading it is most of a search's time
// when many instances run).
class ProductVersions {
 public:
  std::string of(HWND main);

 private:
  std::map<std::string, std::string> by_executable_;
};

}  // namespace orvessa::win
