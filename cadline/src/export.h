// The drawing written out as DXF or SVG, from plain data so that DXFOUT and Cad share it.
#pragma once

#include <string>
#include <vector>

#include "cadline/cad.h"
#include "cadline/picture.h"
#include "cadline/streamed.h"
#include "geometry.h"

namespace cadline::detail {

// How a DXF draws its linetypes: patterns are paper millimetres, scaled by $LTSCALE; a layer
// without a linetype of its own takes the look's.
struct DxfStyle {
  double linetype_scale = 1;
  LayerLooks looks;
};
void write_dxf(const std::vector<Layer>& layers, const std::vector<Block>& blocks, const std::optional<Box>& extents,
               const DxfStyle& style, const EachEntity& each, const TextSink& sink);
void write_svg(const std::vector<Layer>& layers, const std::optional<Box>& extents, const PictureStyle& style,
               const EachEntity& each, const TextSink& sink, const std::optional<PictureFrame>& shown = std::nullopt);
PictureFrame picture_frame(const std::optional<Box>& extents);
std::string dxf_text(const std::vector<Entity>& entities, const std::vector<Layer>& layers,
                     const std::vector<Block>& blocks, const DxfStyle& style = {});
std::string svg_text(const std::vector<Entity>& entities, const std::vector<Layer>& layers,
                     const PictureStyle& style);
PictureFrame picture_frame(const std::vector<Entity>& entities);
// The contrast ratio of two colours (1 to 21), as readability guidelines measure it.
double contrast_ratio(std::uint32_t a, std::uint32_t b);

}  // namespace cadline::detail
