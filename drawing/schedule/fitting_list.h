#pragma once
// The list a fitting schedule is drawn from: one row per fitting type, as CSV (UTF-8 or
// Shift-JIS, told apart by the bytes) or as a JSON array of objects. Columns and members are
// named in English or in Japanese:
//   code 記号, number 番号, dialog 姿図 (the elevation dialog: frmW1_50_2, 引違窓 姿図 or
//   引違窓), fields 寸法 ("W=1800 H=900"), W 幅, H 高さ, options オプション ("吊り元=右側"),
//   count 数量, place 場所/室名, notes 備考, glass ガラス, finish 仕上, hardware 金物.
// A row that cannot be drawn is kept aside with its line and why; the others go on.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "request/element_arguments.h"

namespace zumora::schedule {

struct FittingRow {
  std::size_t line = 0;                // where the row starts in the list
  std::string code, number;            // the symbol's two texts (CP932)
  exporter::ElementRequest elevation;  // dialog, box values and options; drawn at the cell
  std::string kind;                    // the dialog's element name, "引違窓"
  int count = 0;
  std::string place;
  std::vector<std::string> notes;      // one entry a note ("ガラス：FL5", free notes), CP932
};

struct BadRow {
  std::size_t line = 0;
  std::string error;  // CP932
};

struct FittingList {
  std::vector<FittingRow> rows;
  std::vector<BadRow> bad;  // in list order
  std::string error;        // the list as a whole cannot be read (CP932); rows are then empty
};

// `bytes` is the file as read. Rows are checked for what the list itself says (code, number,
// a known elevation dialog, a whole count, texts a CAD can hold); whether the dialog can draw
// them is for the sheet to find out.
FittingList read_fitting_list(std::string_view bytes);

}  // namespace zumora::schedule
