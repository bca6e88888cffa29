// Command text on its way to the command line: key names replaced, then cut into copy-data
// messages that never split a command and never exceed one message's size.
#include <string>

#include "fuzz_input.h"
#include "orvessa/key_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string replaced = orvessa::replace_key_names(text);
  FUZZ_CHECK(replaced.size() <= text.size());

  const auto messages = orvessa::split_for_delivery(replaced);
  if (!messages) {
    FUZZ_CHECK(replaced.size() > orvessa::kMaxDeliveryBytes);
    return 0;
  }
  std::string joined;
  for (std::size_t i = 0; i < messages->size(); ++i) {
    const std::string& m = (*messages)[i];
    FUZZ_CHECK(!m.empty() || messages->size() == 1);
    FUZZ_CHECK(m.size() <= orvessa::kMaxDeliveryBytes);
    if (i + 1 < messages->size()) FUZZ_CHECK(m.back() == '\r');
    joined += m;
  }
  FUZZ_CHECK(joined == replaced);
  return 0;
}
