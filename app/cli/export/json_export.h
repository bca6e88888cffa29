#pragma once
// The drawing's entities and layers as JSON for other programs (UTF-8).
#include <string>

#include "standin/cad.h"

namespace zumora::exporter {

std::string to_json(const standin::Cad& cad);

}  // namespace zumora::exporter
