#pragma once
// The language the user reads messages in: "ja" or "" (English). One implementation per
// platform: the locale's environment natively, the environment or else the user's UI language
// on Windows, Japanese on the page.
#include <string>

namespace zumora::exporter {

std::string ui_language();

}  // namespace zumora::exporter
