// A drawing written out with its entities handed over one at a time, so that a large drawing
// need not be held whole, neither as entities nor as text: the header and tables come from
// the layers and the extents (known once everything is drawn), then the entities in order.
// to_dxf and to_svg write the same bytes through the same writers.
#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "cadline/cad.h"
#include "cadline/picture.h"

namespace cadline {

// Where the text goes, a piece at a time.
using TextSink = std::function<void(std::string_view)>;
// Calls the visitor for each entity of the drawing, in drawing order.
using EntityVisitor = std::function<void(const Entity&)>;
using EachEntity = std::function<void(const EntityVisitor&)>;
EachEntity each_of(const std::vector<Entity>& entities);  // the vector must outlive the result

struct Extents {
  Point min, max;
};
// Widens the extents by one entity as the exports frame a drawing (texts with a rough width);
// none until the first entity.
void widen(std::optional<Extents>& extents, const Entity& e);

struct StreamedDrawing {
  const std::vector<Layer>& layers;
  std::optional<Extents> extents;  // of every entity `each` hands over
  EachEntity each;
  const std::vector<Block>* blocks = nullptr;  // the definitions its block references name
};
// As to_dxf(cad, style) and to_svg(cad, style).
void write_dxf(const StreamedDrawing& drawing, const PictureStyle& style, const TextSink& out);
// `shown`: the part of the drawing the picture shows, such as a sheet of paper at the scale
// (the picture's size is that at the scale); none: the drawing's picture_frame.
void write_svg(const StreamedDrawing& drawing, const PictureStyle& style, const TextSink& out,
               const std::optional<PictureFrame>& shown = std::nullopt);
PictureFrame picture_frame(const std::optional<Extents>& extents);

}  // namespace cadline
