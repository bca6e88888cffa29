/*
 * Takes the user's message language from the process environment, by the shared i18n rule.
 */
#include <cstdlib>

#include "i18n/translation.h"
#include "platform/ui_language.h"

namespace zumora::exporter {

std::string ui_language() {
  return i18n::language_from_environment([](const char* name) { return std::getenv(name); });
}

}  // namespace zumora::exporter
