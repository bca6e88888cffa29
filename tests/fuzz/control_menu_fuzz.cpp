// Menu-bar paths and item texts: split, parsed and matched against a menu made of the input.
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "orvessa/menu_path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Five fields: the first is a menu path, the other four are item texts.
  const auto f = fuzz::fields(data, size, 5);
  const auto segments = orvessa::split_menu_path(f[0]);
  if (segments) {
    FUZZ_CHECK(!segments->empty());
    FUZZ_CHECK(!segments->back().text.empty());
  }
  std::vector<orvessa::MenuItem> items;
  for (std::size_t i = 1; i < f.size(); ++i) {
    const auto parsed = orvessa::parse_menu_item(f[i]);
    FUZZ_CHECK(parsed.label.size() + parsed.shortcut.size() <= f[i].size());
    // The second member is true for fields 1 and 3 and false for 2 and 4, so both kinds of item
    // get matched.
    items.push_back({std::string(f[i]), i % 2 == 1});
  }
  // Item parsing is checked even when the path does not split; only the matching needs segments.
  if (!segments) return 0;
  for (const auto& segment : *segments) {
    const auto at = orvessa::find_menu_item(items, segment);
    // A segment may match nothing, but any index returned must lie within items.
    FUZZ_CHECK(!at || *at < items.size());
  }
  return 0;
}
