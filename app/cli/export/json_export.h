#pragma once
// The drawing's entities and layers as JSON for other programs (UTF-8).
#include <string>

#include <cadline/cad.h>

namespace zumora::exporter {

std::string to_json(const cadline::Cad& cad);

}  // namespace zumora::exporter
