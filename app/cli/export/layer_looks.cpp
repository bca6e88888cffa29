#include "layer_looks.h"

namespace zumora::exporter {

// No layer's class is known here yet: every layer draws with the medium pen and its own
// linetype.
cadline::LayerLooks shipped_layer_looks() {
  return [](std::string_view) -> std::optional<cadline::LayerLook> { return std::nullopt; };
}

}  // namespace zumora::exporter
