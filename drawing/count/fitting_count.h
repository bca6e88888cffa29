#pragma once
// The fittings of plan drawings counted from their marked block references: each reference
// of a ZUMORA-<mark> block (or any reference carrying a MARK attribute) is one fitting, its
// mark, type and size read from its attributes as the drawing holds them now (a mark edited
// in the attributes is the new mark). References inside other blocks count as often as
// their parents are placed. The result is the fitting list the schedule reads.
#include <string>
#include <string_view>
#include <vector>

namespace zumora::count {

struct PlanFile {
  std::string name;   // for messages (CP932)
  std::string bytes;  // the DXF as read
};

struct CountedMark {
  std::string mark, code, number;  // "AW1", "AW", "1" (CP932)
  std::string type;                // TYPE as written: a dialog name or a catalogue type
  std::string elevation;           // what the schedule draws it with: an elevation dialog or catalogue type
  std::string name;                // NAME, the Japanese type name
  std::string w, h, d, options;    // as the attributes hold them
  int count = 0;
  std::vector<std::string> rooms;  // distinct, in drawing order
};

struct CountResult {
  std::vector<CountedMark> marks;        // in order of the marks (code, then number)
  std::vector<std::string> conflicts;    // one mark with two sizes or types: both places named
  std::vector<std::string> not_countable;  // exploded fittings and references that say too little
  std::vector<std::string> warnings;
  std::string error;                     // a file cannot be read; nothing counted
};

CountResult count_fittings(const std::vector<PlanFile>& plans);

// The list as the schedule reads it: CSV (UTF-8, with a header line) or a JSON array.
std::string count_csv(const CountResult& result);
std::string count_json(const CountResult& result);

}  // namespace zumora::count
