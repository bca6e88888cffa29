#pragma once
// MAIN's menu bar and every registered dialog's form table as one JSON text (UTF-8).
#include <string>

namespace zumora::web {

std::string forms_json();

// A catalogue type's view as its dialog's form table (as above, each box and group with the
// parameter's or option's key), the catalogue read as zumora-cli reads it with
// `--catalogue FOLDER`; {"error"} when the type has no such view.
std::string catalogue_form_json(const std::string& id, const std::string& view, const std::string& folder);

// A converter button pressed (frmStar's calculators): `request` is
// {"dialog", "button", "boxes": {name: text}, "options": {group: index}}; the answer is
// {"writes": [[box, text], ...], "error": text}, or {"error"} when there is no such button.
std::string convert_json(const std::string& request);

}  // namespace zumora::web
