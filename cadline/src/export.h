// The drawing written out as DXF or SVG, from plain data so that DXFOUT and Cad share it.
#pragma once

#include <string>
#include <vector>

#include "cadline/cad.h"

namespace cadline::detail {

std::string dxf_text(const std::vector<Entity>& entities, const std::vector<Layer>& layers);
std::string svg_text(const std::vector<Entity>& entities, const std::vector<Layer>& layers);
std::uint32_t color_rgb(int color_index);

}  // namespace cadline::detail
