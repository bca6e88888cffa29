#pragma once
// The same entities written by dxflib (a C++ DXF library), as its own documentation writes a
// file: its header and tables (layers with their colours and linetypes, the linetypes with
// their patterns, the text style), then the entities on their layers, colour and linetype by
// layer. Built only where the library is installed (Debian's libdxflib-dev).
#include <string>

#include <cadline/cad.h>

namespace zumora::bench {

// Writes the drawing at 1:scale to `path` (R12); false when the file cannot be made.
bool dxflib_write(const cadline::Cad& cad, double scale, const std::string& path);

}  // namespace zumora::bench
