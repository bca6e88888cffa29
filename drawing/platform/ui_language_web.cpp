#include "platform/ui_language.h"

namespace zumora::exporter {

// The page is for Japanese users: its own texts and zumora-cli's messages are in Japanese.
std::string ui_language() { return "ja"; }

}  // namespace zumora::exporter
