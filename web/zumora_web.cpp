// The page's entry points: zumora-cli's own commands run on the page's in-memory file
// system, so every byte the page offers is the one the program writes. Words and messages are
// UTF-8; the page reads the output file and what the command wrote to standard error.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "cli.h"
#include "forms_json.h"
#include "platform/text_codec.h"
#include "request/element_arguments.h"
#include "shell/dialog.h"

namespace {

// An exception let out of the module would reach the page as a bare number (its address):
// it becomes the command's message here, and the module stays usable for the next call.
int run(std::vector<std::string> words) {
  try {
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    return zumora::cli::run(static_cast<int>(words.size()), argv.data());
  } catch (const std::bad_alloc&) {
    std::fputs("zumora-cli: out of memory: the request is too large for the page\n", stderr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zumora-cli: %s\n", e.what());
  }
  return 1;
}

// The folder (relative to the working folder /work) of the type files dropped on the page:
// every command reads it, as zumora-cli reads a `--catalogue` folder.
constexpr const char* user_types = "catalogue";

// `zumora-cli COMMAND... WORDS -o OUTPUT`, WORDS split as a batch line is (the words a shell
// would give).
int run_with_words(std::vector<std::string> command, const char* words, const char* output) {
  const auto split = zumora::exporter::split_words(words);
  if (!split) {
    std::fputs("zumora-cli: unterminated double quote\n", stderr);
    return 2;
  }
  command.insert(command.begin(), {"zumora-cli", "--catalogue", user_types});
  command.insert(command.end(), split->begin(), split->end());
  command.insert(command.end(), {"-o", output});
  return run(std::move(command));
}

}  // namespace

extern "C" {

// `zumora-cli draw LINE -o OUTPUT`.
EMSCRIPTEN_KEEPALIVE int zumora_web_draw(const char* line, const char* output) {
  return run_with_words({"draw"}, line, output);
}

// `zumora-cli schedule LIST OPTIONS -o OUTPUT`.
EMSCRIPTEN_KEEPALIVE int zumora_web_schedule(const char* list, const char* options, const char* output) {
  return run_with_words({"schedule", list}, options, output);
}

// `zumora-cli batch BATCH OPTIONS -o OUTPUT`.
EMSCRIPTEN_KEEPALIVE int zumora_web_batch(const char* batch, const char* options, const char* output) {
  return run_with_words({"batch", batch}, options, output);
}

// `zumora-cli catalogue --json`, printed to standard output.
EMSCRIPTEN_KEEPALIVE int zumora_web_catalogue() {
  const int status = run({"zumora-cli", "--catalogue", user_types, "catalogue", "--json"});
  std::fflush(stdout);
  return status;
}

// A catalogue type's view as a dialog's form (forms_json.h); the text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* zumora_web_catalogue_form(const char* id, const char* view) {
  zumora::exporter::install_text_codecs();
  static std::string answer;
  answer = zumora::web::catalogue_form_json(id, view, user_types);
  return answer.c_str();
}

// The dialogs' names in MAIN's menu order, one a line.
EMSCRIPTEN_KEEPALIVE const char* zumora_web_dialogs() {
  static std::string names;
  zumora::exporter::install_text_codecs();
  if (names.empty())
    for (const zumora::Dialog* d : zumora::all_dialogs()) names += zumora::exporter::cp932_to_utf8(d->form->name) + "\n";
  return names.c_str();
}

// MAIN's menu and every dialog's form table (forms_json.h).
EMSCRIPTEN_KEEPALIVE const char* zumora_web_forms() {
  zumora::exporter::install_text_codecs();
  static const std::string json = zumora::web::forms_json();
  return json.c_str();
}

// A converter button's writes (forms_json.h); the text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* zumora_web_convert(const char* request) {
  zumora::exporter::install_text_codecs();
  static std::string answer;
  answer = zumora::web::convert_json(request);
  return answer.c_str();
}

}  // extern "C"
