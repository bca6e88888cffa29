// A build without cairo (the Windows and browser builds): every PDF is written here, its texts
// in the standard Japanese font the reader supplies.
#include "writers/pdf_export.h"

namespace zumora::exporter {

PdfResult to_pdf(const cadline::Cad& cad, const cadline::PictureStyle& style, const std::vector<PdfPage>& pages) {
  return to_pdf_reader_font(cad, style, pages);
}

}  // namespace zumora::exporter
