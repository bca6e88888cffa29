#pragma once
// A dialog by any name its users know it by: the form name (frmW1_10), MAIN's menu entry
// ("1/100 引違窓") or one of its words, or the element's name in the caption's brackets
// (引き違い窓). Names are compared folded (fold_name: full-width letters and digits as ASCII,
// upper case, blanks trimmed). Every text is CP932.
#include <string>
#include <string_view>
#include <vector>

#include "shell/dialog.h"

namespace zumora::exporter {

// The element's name inside the caption's brackets: "Zumora  展開図用　＜引違窓＞　姿図" -> "引違窓".
std::string element_name(const Dialog& dialog);

// Every name of the dialog, as listed above.
std::vector<std::string> dialog_names(const Dialog& dialog);

struct DialogLookup {
  const Dialog* dialog = nullptr;          // the one dialog the name fits
  std::vector<const Dialog*> candidates;   // every dialog it fits, in MAIN's order
};

// A form name is taken as it stands; another name must fit one dialog alone (candidates
// lists them all when it fits several, and is empty when it fits none).
DialogLookup look_up_dialog(std::string_view name);

// "frmW1_10 (1/100 引違窓), frmW1_50 (1/50 引違窓)": the candidates as a message names them.
std::string candidates_text(const std::vector<const Dialog*>& candidates);

}  // namespace zumora::exporter
