#pragma once
// The drawing's entities and layers as JSON for other programs (UTF-8).
#include <string>

#include "standin/cad.h"

namespace zumora::exporter {

std::string to_json(const standin::Cad& cad);

// A JSON string literal of UTF-8 text (quotes, backslashes and control characters escaped).
std::string json_string(std::string_view utf8);

}  // namespace zumora::exporter
