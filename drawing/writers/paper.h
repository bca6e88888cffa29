#pragma once
// The paper a drawing is printed on at its scale: a schedule's sheets as laid out, an element
// on the smallest standard sheet that holds it, so that a print at 100 % is true to the scale.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <cadline/picture.h>
#include <cadline/streamed.h>

namespace zumora::exporter {

// A sheet of paper: the part of the drawing it shows (drawing units, y up); its size is
// that at the scale.
struct PdfPage {
  double left = 0, bottom = 0, right = 0, top = 0;
};

struct StandardPaper {
  std::string_view name;  // "A3 landscape"
  double width = 0, height = 0;  // paper millimetres
};
// A4 to A0, each landscape then portrait, smallest first.
const std::vector<StandardPaper>& standard_papers();

// Paper millimetres kept clear round an element on its sheet.
inline constexpr double element_margin_mm = 10;

// The first standard paper that holds the drawing's extents with the margin round them at
// the scale, centred on it; none when even A0 cannot.
std::optional<PdfPage> standard_page(const std::optional<cadline::Extents>& extents, double scale);
// An element's page: its standard paper, or where none holds it, the drawing's own frame
// (its extent with a margin of 5 % round it).
PdfPage element_page(const std::optional<cadline::Extents>& extents, double scale);

// The part of the drawing the pages show together (a schedule's sheets side by side).
cadline::PictureFrame frame_around(const std::vector<PdfPage>& pages);

// The pages of a drawing's PDF: the pages given, else the element's page; "" or why one of
// them is larger than a PDF page can be (ASCII).
std::vector<PdfPage> pdf_pages(const cadline::Cad& cad, double scale, const std::vector<PdfPage>& given);
std::string page_size_error(const std::vector<PdfPage>& pages, double scale);

// The scale a picture is drawn at: the given one, or 1/50 where it is no scale.
double usable_scale(double scale);

}  // namespace zumora::exporter
