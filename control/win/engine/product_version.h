// The product version of a running AutoCAD LT's executable.
#pragma once

#include <windows.h>

#include <compare>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace orvessa::win {

// The executable of the process owning `main` ("" when it cannot be found): from the
// process snapshot on Windows 95/98, from App Paths of aclt.exe on NT.
std::string executable_of(HWND main);
// "ProductVersion" of the first translation of the file's version resource, or "UnKnown".
std::string product_version(const std::string& path);

// The product versions of the running CADs. The version resource of the executable a
// process's window is told by cannot change while that process lives (a running program's
// file cannot be replaced), and reading it is most of a search's time: it is kept for each
// process and executable, the process known by its id and start time (so that a new process
// given an old one's id is read afresh), for as long as the searches still see it. The
// executable itself is looked up at every search, as the system names it then. A process
// whose start time cannot be read is read at every search, once per executable.
class ProductVersions {
 public:
  std::string of(HWND main);
  // Ends a search: processes it did not see are forgotten.
  void end_search();

 private:
  struct Key {
    DWORD process = 0;
    unsigned long long start = 0;
    std::string executable;
    auto operator<=>(const Key&) const = default;
  };

  std::map<Key, std::string> kept_;
  std::set<Key> seen_;
  std::map<std::string, std::string> by_executable_;  // this search's
};

}  // namespace orvessa::win
