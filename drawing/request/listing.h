#pragma once
// `zumora-cli list`: the dialogs with their titles, fields, option groups and draw buttons.
#include <string>
#include <string_view>

namespace zumora::exporter {

// CP932 text. `only` limits it to one dialog (empty: all). Empty result: no such dialog.
std::string list_dialogs(std::string_view only = {});

}  // namespace zumora::exporter
