// A build without cairo (the Windows builds): PDF is not written, and the user is told so.
#include "writers/pdf_export.h"

namespace zumora::exporter {

bool pdf_available() { return false; }

PdfResult to_pdf(const cadline::Cad&, const cadline::PictureStyle&, const std::vector<PdfPage>&) {
  return {{}, "this build of zumora-cli cannot write PDF (it was built without cairo); write .svg and print that at 100 %"};
}

}  // namespace zumora::exporter
