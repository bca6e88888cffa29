#pragma once
// `zumora-cli catalogue`: every type with its id, name, kind, views, parameters (label,
// default, limits), options and the file it came from, then the catalogue's notes; as text
// (CP932) or as JSON (UTF-8, what the page's window.zumora.catalogue() gives too).
#include <string>

#include "catalogue/catalogue.h"

namespace zumora::catalogue {

std::string listing_text(const Catalogue& catalogue);
std::string listing_json(const Catalogue& catalogue);

}  // namespace zumora::catalogue
