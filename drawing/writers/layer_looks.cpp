#include "writers/layer_looks.h"

#include <layer_set/layer_set.h>

namespace zumora::exporter {

namespace {

cadline::LineWeight pen(layer_set::Weight w) {
  switch (w) {
    case layer_set::Weight::heavy: return cadline::LineWeight::heavy;
    case layer_set::Weight::thin: return cadline::LineWeight::thin;
    case layer_set::Weight::medium: break;
  }
  return cadline::LineWeight::medium;
}

}  // namespace

// The shipped layer table's weight class and linetype. A drawing made without the layer
// script holds the layers the menu items make (their table names, without a linetype of
// their own); a layer named as its menu item is found too. Any other layer: none.
cadline::LayerLooks shipped_layer_looks() {
  return [](std::string_view layer) -> std::optional<cadline::LayerLook> {
    const layer_set::Layer* l = layer_set::by_name(layer);
    if (!l) l = layer_set::by_item(layer);
    if (!l) return std::nullopt;
    return cadline::LayerLook{pen(l->weight), l->linetype == "CONTINUOUS" ? std::string() : l->linetype};
  };
}

}  // namespace zumora::exporter
