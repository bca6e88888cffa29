// Prints MAIN's menu and every dialog's form table as the page's JSON (forms_json.h): run at
// build time under node, its output is embedded in the page so that MAIN and the dialogs show
// before the page's WebAssembly is compiled.
#include <cstdio>

#include "forms_json.h"
#include "platform/text_codec.h"

int main() {
  zumora::exporter::install_text_codecs();
  // One line: emscripten's terminal passes text on at the end of a line.
  const std::string json = zumora::web::forms_json() + "\n";
  return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
