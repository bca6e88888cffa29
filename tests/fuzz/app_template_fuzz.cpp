// Command templates expanded against a real dialog's boxes, with box texts, bound values and
// inserted texts taken from the input.
#include <cstring>
#include <string>

#include "fuzz_input.h"
#include "shell/dialog.h"
#include "shell/fields.h"
#include "shell/template_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto dialogs = zumora::all_dialogs();
  if (size < 1 || dialogs.empty()) return 0;
  const zumora::Dialog& dialog = *dialogs[data[0] % dialogs.size()];
  const auto f = fuzz::fields(data + 1, size - 1, 5);

  zumora::Fields fields(*dialog.form);
  fields.set("Text1", std::string(f[1]));
  fields.set("Text2", std::string(f[2]));
  double value = 0;
  if (!f[3].empty()) std::memcpy(&value, f[3].data(), f[3].size() < sizeof value ? f[3].size() : sizeof value);
  zumora::Bindings bindings;
  bindings.set("W", value).set("-D", 180).set(std::string(f[4]), value).insert_as("Text3", std::string(f[4]));

  const zumora::Expansion e = zumora::expand(f[0], bindings, fields);
  // A template without placeholders is sent as it stands.
  if (f[0].find_first_of("{[") == std::string_view::npos) FUZZ_CHECK(e.ok() && e.text == f[0]);
  return 0;
}
