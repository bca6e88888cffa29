// The PDF every build can write: pages and transforms as the cairo writer's, the texts in the
// reader's standard Japanese font.
#include <cmath>
#include <map>
#include <numbers>

#include "writers/pdf_document.h"
#include "writers/pdf_export.h"

namespace zumora::exporter {

namespace {

constexpr double points_per_mm = 72 / 25.4;

double radians(double deg) { return deg * std::numbers::pi / 180; }

// A text as the .svg places it: anchored left, centre or right on its point, raised or lowered
// by a share of its size for top, middle and bottom justifications.
void draw_text(pdf::PageContent& page, const cadline::Entity& e) {
  const std::string& j = e.justify;
  const char hpos = j == "C" || j == "M" ? 'C' : j == "R" ? 'R' : j.size() == 2 ? j[1] : 'L';
  const char vpos = j == "M" ? 'M' : j.size() == 2 ? j[0] : 'A';
  const std::u16string text = pdf::utf16_of(cadline::cp932_to_utf8(e.text));
  const double advance = pdf::advance_em(text) * e.height;
  const double x = hpos == 'C' ? -advance / 2 : hpos == 'R' ? -advance : 0;
  const double y = -(vpos == 'M' ? 0.35 : vpos == 'T' ? 0.8 : vpos == 'B' ? -0.2 : 0) * e.height;
  const double a = radians(e.rotation_deg);
  page.text(e.insert.x + x * std::cos(a) - y * std::sin(a), e.insert.y + x * std::sin(a) + y * std::cos(a), e.height, a,
            text);
}

void draw_entity(pdf::PageContent& page, const cadline::Entity& e) {
  using K = cadline::Entity::Kind;
  switch (e.kind) {
    case K::Line: page.line(e.a.x, e.a.y, e.b.x, e.b.y); break;
    case K::Circle: page.arc(e.center.x, e.center.y, e.radius, 0, 2 * std::numbers::pi); break;
    case K::Arc: page.arc(e.center.x, e.center.y, e.radius, radians(e.start_deg), radians(e.end_deg)); break;
    case K::Text: draw_text(page, e); break;
    case K::Insert:               // its entities follow it, drawn as they are
    case K::AttributeDefinition:  // a block's data, not its picture
      break;
  }
}

}  // namespace

PdfResult to_pdf_reader_font(const cadline::Cad& cad, const cadline::PictureStyle& style,
                             const std::vector<PdfPage>& pages_given) {
  const double scale = usable_scale(style.scale);
  const std::vector<PdfPage> pages = pdf_pages(cad, scale, pages_given);
  if (std::string e = page_size_error(pages, scale); !e.empty()) return {{}, std::move(e)};
  const double k = points_per_mm / scale;  // points per drawing unit
  const auto& layers = cad.layer_table();
  std::map<std::string, cadline::PlotPen> pens;  // by layer
  std::vector<pdf::PageContent> contents;
  for (const PdfPage& page : pages) {
    pdf::PageContent& content = contents.emplace_back((page.right - page.left) * k, (page.top - page.bottom) * k);
    if (style.background == cadline::Background::dark) content.fill_page(0);
    // Drawing units, y up, the page's window at the page.
    content.transform(k, k, -page.left * k, -page.bottom * k);
    const std::string* layer = nullptr;
    for (const cadline::Entity& e : cad.entities()) {
      auto [pen, added] = pens.try_emplace(e.layer);
      if (added) pen->second = cadline::plot_pen(layers, e.layer, {.background = style.background, .scale = scale, .looks = style.looks});
      if (!layer || *layer != e.layer) content.set_pen(pen->second.rgb, pen->second.width, pen->second.dashes);
      layer = &pen->first;
      draw_entity(content, e);
    }
  }
  return {pdf::document(contents), {}};
}

}  // namespace zumora::exporter
