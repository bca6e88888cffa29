/*
 * Gathers the names a dialog is known by and looks a dialog up by any of them. dialog_names folds
 * each name with fold_name and drops the empty ones. look_up_dialog tries find_dialog with the
 * name as it stands, and only then compares the folded name against every dialog's list.
 */
#include "request/dialog_names.h"

#include <algorithm>

#include "request/element_request.h"

namespace zumora::exporter {

std::string element_name(const Dialog& dialog) {
  const std::string_view caption = dialog.form->caption;
  constexpr std::string_view open = "＜", close = "＞";
  const auto from = caption.find(open);
  const auto to = caption.find(close);
  // A caption lacking either bracket, or with ＞ before ＜, has no element name. The empty result is
  // later dropped by dialog_names.
  if (from == std::string_view::npos || to == std::string_view::npos || to < from) return {};
  return fold_name(caption.substr(from + open.size(), to - from - open.size()));
}

std::vector<std::string> dialog_names(const Dialog& dialog) {
  std::vector<std::string> names{fold_name(dialog.form->name), fold_name(dialog.menu_entry)};
  std::string_view entry = dialog.menu_entry;
  // The whole entry was added above, and each space-separated word follows: "1/100 引違窓" also gives
  // "1/100" and "引違窓".
  while (!entry.empty()) {
    const auto blank = entry.find(' ');
    names.push_back(fold_name(entry.substr(0, blank)));
    entry = blank == std::string_view::npos ? std::string_view() : entry.substr(blank + 1);
  }
  names.push_back(element_name(dialog));
  std::erase(names, std::string());
  return names;
}

DialogLookup look_up_dialog(std::string_view name) {
  if (const Dialog* d = find_dialog(name)) return {d, {d}};
  const std::string folded = fold_name(name);
  DialogLookup found;
  // A name that folds to nothing matches no dialog.
  if (folded.empty()) return found;
  for (const Dialog* d : all_dialogs()) {
    const auto names = dialog_names(*d);
    if (std::find(names.begin(), names.end(), folded) != names.end()) found.candidates.push_back(d);
  }
  // With two or more matches, dialog stays null, so the caller can name the candidates.
  if (found.candidates.size() == 1) found.dialog = found.candidates.front();
  return found;
}

std::string candidates_text(const std::vector<const Dialog*>& candidates) {
  std::string out;
  for (const Dialog* d : candidates)
    out += (out.empty() ? "" : ", ") + std::string(d->form->name) + " (" + std::string(d->menu_entry) + ")";
  return out;
}

}  // namespace zumora::exporter
