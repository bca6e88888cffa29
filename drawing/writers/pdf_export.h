#pragma once
// The drawing as a PDF for printing at true size: vector lines with the pens, colours and
// dashes of the .svg picture (cadline::plot_pen), on the paper it is printed on (a schedule's
// sheets; an element's smallest standard sheet), texts in a Japanese font.
#include <string>
#include <vector>

#include <cadline/cad.h>
#include <cadline/picture.h>

#include "writers/paper.h"

namespace zumora::exporter {

struct PdfResult {
  std::string bytes;
  std::string error;  // ASCII; "" on success
};

// One page for each of `pages`; none: one page, the element's paper (element_page).
// The native build writes with cairo, its font's subset embedded, loading cairo only now; where
// cairo is not to be had (the Windows and browser builds, a system without it), the texts
// are in the standard font the reader supplies (to_pdf_reader_font).
PdfResult to_pdf(const cadline::Cad& cad, const cadline::PictureStyle& style, const std::vector<PdfPage>& pages = {});

// The same pages written here, texts in Heisei Kaku Gothic (Adobe-Japan1), not embedded.
PdfResult to_pdf_reader_font(const cadline::Cad& cad, const cadline::PictureStyle& style,
                             const std::vector<PdfPage>& pages = {});

}  // namespace zumora::exporter
