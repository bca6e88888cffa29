/*
 * Adapts the public streamed-drawing calls to the detail writers. Optional Extents become optional
 * detail::Box, and an entity vector becomes an EachEntity callback. The drawing's layers, blocks
 * and visitor go to detail::write_dxf and detail::write_svg.
 */
#include "cadline/streamed.h"

#include <cmath>

#include "export.h"
#include "geometry.h"

namespace cadline {
namespace {

std::optional<detail::Box> box_of(const std::optional<Extents>& e) {
  if (!e) return std::nullopt;
  return detail::Box{e->min, e->max};
}

}  // namespace

EachEntity each_of(const std::vector<Entity>& entities) {
  // The entities are captured by reference, so the vector must outlive the returned callback.
  return [&entities](const EntityVisitor& visit) {
    for (const Entity& e : entities) visit(e);
  };
}

// Goes through detail::Box so that detail::widen's rule also applies to the public Extents.
void widen(std::optional<Extents>& extents, const Entity& e) {
  std::optional<detail::Box> box = box_of(extents);
  detail::widen(box, e);
  extents = Extents{box->min, box->max};
}

void write_dxf(const StreamedDrawing& d, const PictureStyle& style, const TextSink& out) {
  // A non-finite or non-positive scale falls back to 50. For example, 0 or NaN gives 50.
  const double scale = std::isfinite(style.scale) && style.scale > 0 ? style.scale : 50;
  // A drawing without blocks gets a reference to one static empty list.
  static const std::vector<Block> no_blocks;
  detail::write_dxf(d.layers, d.blocks ? *d.blocks : no_blocks, box_of(d.extents), {.linetype_scale = scale, .looks = style.looks}, d.each, out);
}

void write_svg(const StreamedDrawing& d, const PictureStyle& style, const TextSink& out,
               const std::optional<PictureFrame>& shown) {
  detail::write_svg(d.layers, box_of(d.extents), style, d.each, out, shown);
}

PictureFrame picture_frame(const std::optional<Extents>& extents) { return detail::picture_frame(box_of(extents)); }

}  // namespace cadline
