#pragma once
// The drawing as a PDF for printing at true size: vector lines with the pens, colours and
// dashes of the .svg picture (cadline::plot_pen), texts in a Japanese font embedded in the
// file. Written with cairo; a build without it says so instead.
#include <string>
#include <vector>

#include <cadline/cad.h>
#include <cadline/picture.h>

namespace zumora::exporter {

// A page: the part of the drawing it shows (drawing units); its paper size is that at the
// style's scale.
struct PdfPage {
  double left = 0, bottom = 0, right = 0, top = 0;
};

// False in a build made without cairo: to_pdf then only returns why not.
bool pdf_available();

struct PdfResult {
  std::string bytes;
  std::string error;  // ASCII; "" on success
};

// One page for each of `pages`; none: one page holding the drawing's extent with a margin
// round it, as the .svg frames it.
PdfResult to_pdf(const cadline::Cad& cad, const cadline::PictureStyle& style, const std::vector<PdfPage>& pages = {});

}  // namespace zumora::exporter
