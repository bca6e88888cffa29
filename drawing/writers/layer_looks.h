#pragma once
// Each shipped layer's pen in a picture: its line-weight class and linetype, by layer name
// as the drawing holds it (the layer menu item's text, or its CAD form).
#include <cadline/picture.h>

namespace zumora::exporter {

cadline::LayerLooks shipped_layer_looks();

}  // namespace zumora::exporter
