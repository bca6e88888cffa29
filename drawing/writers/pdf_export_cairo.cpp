#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include "writers/pdf_export.h"

namespace zumora::exporter {

namespace {

struct SurfaceRelease {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextRelease {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

constexpr double points_per_mm = 72 / 25.4;
constexpr double max_page_mm = 14400 / points_per_mm;
// The font the .svg names first; fontconfig finds it (fonts-ipafont-gothic) or its nearest
// Japanese font.
constexpr const char* japanese_font = "IPAGothic";

struct PatternRelease {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;

// The family fontconfig gives for IPA Gothic in Japanese, and whether it has every character
// of the drawing's texts. Without such a font cairo would draw each missing character as an
// empty box and the PDF would look complete: it is refused instead.
struct TextFont {
  std::string family;
  char32_t missing = 0;  // a character no font found has
};

TextFont text_font(const cadline::Cad& cad) {
  Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic:lang=ja")));
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  Pattern found(FcFontMatch(nullptr, wanted.get(), &result));
  TextFont font;
  FcChar8* family = nullptr;
  FcCharSet* chars = nullptr;
  if (found && FcPatternGetString(found.get(), FC_FAMILY, 0, &family) == FcResultMatch) font.family = reinterpret_cast<const char*>(family);
  if (!found || FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &chars) != FcResultMatch) chars = nullptr;
  for (const cadline::Entity& e : cad.entities()) {
    if (e.kind != cadline::Entity::Kind::Text) continue;
    const std::string utf8 = cadline::cp932_to_utf8(e.text);
    const auto* p = reinterpret_cast<const FcChar8*>(utf8.data());
    int left = static_cast<int>(utf8.size());
    while (left > 0) {
      FcChar32 c = 0;
      const int n = FcUtf8ToUcs4(p, &c, left);
      if (n <= 0) break;
      p += n;
      left -= n;
      if (c > ' ' && (!chars || !FcCharSetHasChar(chars, c))) {
        font.missing = c;
        return font;
      }
    }
  }
  return font;
}

std::string code_point(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

double radians(double deg) { return deg * std::numbers::pi / 180; }

void set_pen(cairo_t* cr, const cadline::PlotPen& pen) {
  cairo_set_source_rgb(cr, (pen.rgb >> 16 & 255) / 255.0, (pen.rgb >> 8 & 255) / 255.0, (pen.rgb & 255) / 255.0);
  cairo_set_line_width(cr, pen.width);
  cairo_set_dash(cr, pen.dashes.empty() ? nullptr : pen.dashes.data(), static_cast<int>(pen.dashes.size()), 0);
}

// A text as the .svg places it: anchored left, centre or right on its point, raised or lowered
// by a share of its size for top, middle and bottom justifications.
void draw_text(cairo_t* cr, const cadline::Entity& e) {
  const std::string& j = e.justify;
  const char hpos = j == "C" || j == "M" ? 'C' : j == "R" ? 'R' : j.size() == 2 ? j[1] : 'L';
  const char vpos = j == "M" ? 'M' : j.size() == 2 ? j[0] : 'A';
  const std::string utf8 = cadline::cp932_to_utf8(e.text);
  cairo_save(cr);
  cairo_translate(cr, e.insert.x, e.insert.y);
  cairo_rotate(cr, radians(e.rotation_deg));
  cairo_scale(cr, 1, -1);  // the page's y runs down within the text
  cairo_set_font_size(cr, e.height);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8.c_str(), &ext);
  const double x = hpos == 'C' ? -ext.x_advance / 2 : hpos == 'R' ? -ext.x_advance : 0;
  const double dy = vpos == 'M' ? 0.35 : vpos == 'T' ? 0.8 : vpos == 'B' ? -0.2 : 0;
  cairo_move_to(cr, x, dy * e.height);
  cairo_show_text(cr, utf8.c_str());
  cairo_restore(cr);
}

void draw_entity(cairo_t* cr, const cadline::Entity& e) {
  using K = cadline::Entity::Kind;
  switch (e.kind) {
    case K::Line:
      cairo_move_to(cr, e.a.x, e.a.y);
      cairo_line_to(cr, e.b.x, e.b.y);
      break;
    case K::Circle:
      cairo_new_sub_path(cr);
      cairo_arc(cr, e.center.x, e.center.y, e.radius, 0, 2 * std::numbers::pi);
      break;
    case K::Arc:  // counter-clockwise in the drawing, which is y up like this user space
      cairo_new_sub_path(cr);
      cairo_arc(cr, e.center.x, e.center.y, e.radius, radians(e.start_deg), radians(e.end_deg));
      break;
    case K::Text: draw_text(cr, e); return;
    case K::Insert:               // its entities follow it, drawn as they are
    case K::AttributeDefinition:  // a block's data, not its picture
      return;
  }
  cairo_stroke(cr);
}

}  // namespace

bool pdf_available() { return true; }

PdfResult to_pdf(const cadline::Cad& cad, const cadline::PictureStyle& style, const std::vector<PdfPage>& pages_given) {
  const double scale = std::isfinite(style.scale) && style.scale > 0 ? style.scale : 50;
  std::vector<PdfPage> pages = pages_given;
  if (pages.empty()) {
    const cadline::PictureFrame f = cadline::picture_frame(cad);
    pages.push_back({f.left, f.top - f.height, f.left + f.width, f.top});
  }
  const double k = points_per_mm / scale;  // points per drawing unit
  // PDF readers refuse pages over 200 inches (14400 points) a side.
  for (const PdfPage& page : pages) {
    const double w_mm = (page.right - page.left) / scale, h_mm = (page.top - page.bottom) / scale;
    if (!(std::max(w_mm, h_mm) <= max_page_mm))
      return {{}, "the PDF page would be " + std::to_string(std::lround(w_mm)) + " x " + std::to_string(std::lround(h_mm)) +
                      " mm at this scale, and a PDF page is at most 5080 mm a side: give a smaller scale (--scale)"};
  }
  const TextFont font = text_font(cad);
  if (font.missing)
    return {{}, "no font has the texts' character " + code_point(font.missing) +
                    ": the PDF needs the Japanese font IPA Gothic (Debian: fonts-ipafont-gothic)"};
  std::string bytes;
  Surface surface(cairo_pdf_surface_create_for_stream(append, &bytes, (pages[0].right - pages[0].left) * k,
                                                      (pages[0].top - pages[0].bottom) * k));
  Context cr(cairo_create(surface.get()));
  cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
  cairo_select_font_face(cr.get(), font.family.empty() ? japanese_font : font.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);

  const auto& layers = cad.layer_table();
  std::map<std::string, cadline::PlotPen> pens;  // by layer
  for (const PdfPage& page : pages) {
    const double w = (page.right - page.left) * k, h = (page.top - page.bottom) * k;
    cairo_pdf_surface_set_size(surface.get(), w, h);
    cairo_identity_matrix(cr.get());
    if (style.background == cadline::Background::dark) {
      cairo_set_source_rgb(cr.get(), 0, 0, 0);
      cairo_paint(cr.get());
    }
    // Drawing units, y up, the page's window at the page.
    cairo_scale(cr.get(), k, -k);
    cairo_translate(cr.get(), -page.left, -page.top);
    for (const cadline::Entity& e : cad.entities()) {
      auto [pen, added] = pens.try_emplace(e.layer);
      if (added) pen->second = cadline::plot_pen(layers, e.layer, {.background = style.background, .scale = scale, .looks = style.looks});
      set_pen(cr.get(), pen->second);
      draw_entity(cr.get(), e);
    }
    cairo_show_page(cr.get());
  }
  cr.reset();
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    return {{}, std::string("the PDF could not be made: ") + cairo_status_to_string(cairo_surface_status(surface.get()))};
  return {std::move(bytes), {}};
}

}  // namespace zumora::exporter

// fontconfig keeps the configuration cairo loaded until the process ends, by design; the
// sanitized test builds' leak checker is told so rather than reporting it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libcairo.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
