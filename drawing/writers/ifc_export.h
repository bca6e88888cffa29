#pragma once
// Doors and windows as a BIM model file (IFC4, STEP text): one site, building and storey;
// each fitting a door or window with its type object (how it opens), its overall sizes, its
// place and a simple body of frame and leaf boxes; a fitting placed on a wall voids a piece of
// that wall through an opening it fills. Lengths in millimetres. The ids are worked out from
// the content (no random GUIDs), so the same fittings give the same bytes.
#include <array>
#include <span>
#include <string>

#include "writers/ifc_types.h"

namespace zumora::exporter::ifc {

// `count` instances of each fitting (a schedule row's 数量; a drawn element is one).
struct Counted {
  Fitting fitting;
  int count = 1;
};

std::string to_ifc(std::span<const Counted> fittings);

// The 22-character id of the exchange format from 128 bits (big end first).
std::string global_id(const std::array<unsigned char, 16>& bits);

}  // namespace zumora::exporter::ifc
