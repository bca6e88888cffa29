#pragma once
// A request's mark resolved against its dialog: the mark read, the attribute values (type,
// Japanese name, W, H, D, options, room, angle) taken from the boxes as the routine will read
// them, and the side its symbol goes on.
#include <string>

#include "catalogue/catalogue_dialogs.h"
#include "request/element_request.h"

namespace zumora::exporter {

// Sets element.mark from the request when it has a mark; "" or why not (CP932). `boxes` are the
// dialog's wall boxes (only plan fittings take marks); `fitting` the catalogue type's view, if any.
std::string resolve_mark(const ElementRequest& request, const catalogue::CatalogueDialog* fitting,
                         const wall::WallBoxes* boxes, ResolvedElement& element);

}  // namespace zumora::exporter
