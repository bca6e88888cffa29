#pragma once
// The drawing's entities and layers as JSON for other programs (UTF-8).
#include <string>

#include <cadline/cad.h>
#include <cadline/streamed.h>

namespace zumora::exporter {

std::string to_json(const cadline::Cad& cad);
// The same with the entities `each` hands over (the drawing's layers from `cad`), into `sink`
// a piece at a time.
void write_json(const cadline::Cad& cad, const cadline::EachEntity& each, const cadline::TextSink& sink);

}  // namespace zumora::exporter
