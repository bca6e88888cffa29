#include <windows.h>

#include <cstdlib>

#include "i18n/translation.h"
#include "platform/ui_language.h"

namespace zumora::exporter {

// A locale set in the environment (a POSIX-like shell, or a test pinning its language) decides
// as it does natively; otherwise the language the user chose for Windows.
std::string ui_language() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v)
      return i18n::language_from_environment([](const char* n) { return std::getenv(n); });
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? "ja" : "";
}

}  // namespace zumora::exporter
