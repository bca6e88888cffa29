#include "layer_looks.h"

namespace zumora::exporter {

standin::LayerLooks shipped_layer_looks() {
  return [](std::string_view) -> std::optional<standin::LayerLook> { return std::nullopt; };
}

}  // namespace zumora::exporter
