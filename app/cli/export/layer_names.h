#pragma once
// Layer names as a CAD accepts them. The layer menu's items name layers such as
// "建具/断面線", but "/" and the other ASCII punctuation below are not allowed in AutoCAD
// symbol names (a DXF reader flags them, -LAYER refuses them) and a blank cannot be typed
// in a script; each becomes its full-width form, which reads the same.
#include <string>
#include <string_view>
#include <vector>

namespace zumora::exporter {

std::string cad_layer_name(std::string_view cp932);

// The DXF text with the given layers' names (group codes 8 and 2) in their CAD form.
std::string with_cad_layer_names(std::string_view dxf, const std::vector<std::string>& layers);

}  // namespace zumora::exporter
