// zumora-cli's input: a batch file (lines of words or JSON) parsed, and the first few
// elements it names drawn and exported as every format, as `zumora-cli batch` does.
#include <string>

#include "writers/drawing_export.h"
#include "request/element_arguments.h"
#include "export_job.h"
#include "platform/text_codec.h"
#include "fuzz_input.h"

namespace ex = zumora::exporter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const ex::Flow flow = data[0] & 1 ? ex::Flow::lt2000 : ex::Flow::lt98;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  // The same text as the words of one command line.
  if (const auto words = ex::split_words(text)) (void)ex::parse_element(*words);

  const ex::ParsedBatch batch = ex::parse_batch(text, ex::utf8_to_cp932);
  if (!batch.error.empty()) {
    FUZZ_CHECK(batch.elements.empty());
    return 0;
  }
  // Drawing is the slow part: a few elements show what a batch can do to the drawing.
  if (batch.elements.empty() || batch.elements.size() > 3) return 0;
  const ex::Drawing drawing = ex::draw_elements(batch.elements, flow);
  FUZZ_CHECK((drawing.live != nullptr) == drawing.error.empty());
  if (!drawing.live) return 0;
  for (const char* name : {"a.scr", "a.dxf", "a.svg", "a.json"}) {
    const auto format = ex::format_for(name);
    FUZZ_CHECK(format.has_value());
    const ex::Exported out = ex::export_drawing(drawing.live->cad(), *format);
    FUZZ_CHECK(!out.error.empty() || !out.bytes.empty());
  }
  return 0;
}
