#include "layer_looks.h"

namespace zumora::exporter {

// No layer's class is known here yet: every layer draws with the medium pen and its own
// linetype.
standin::LayerLooks shipped_layer_looks() {
  return [](std::string_view) -> std::optional<standin::LayerLook> { return std::nullopt; };
}

}  // namespace zumora::exporter
