// The native PDF: drawn with cairo, the font's subset embedded. cairo (with fontconfig, and
// their dozen libraries) is loaded when a PDF is first written, not when the program starts:
// most runs write no PDF, and loading them was most of a short run's time. Where cairo cannot
// be loaded, the PDF is written here with the reader's standard font instead.
#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <type_traits>

#include "writers/pdf_export.h"

namespace zumora::exporter {

namespace {

// The functions used, looked up by name in the libraries loaded. Kept for the process's life:
// fontconfig keeps its configuration until the end, by design.
struct Cairo {
#define ZUMORA_CAIRO_FUNCTIONS(X)                                                                                 \
  X(cairo_pdf_surface_create_for_stream) X(cairo_pdf_surface_set_size) X(cairo_surface_finish)                   \
  X(cairo_surface_status) X(cairo_surface_destroy) X(cairo_status_to_string) X(cairo_create) X(cairo_destroy)      \
  X(cairo_set_line_cap) X(cairo_select_font_face) X(cairo_identity_matrix) X(cairo_set_source_rgb) X(cairo_paint)  \
  X(cairo_scale) X(cairo_translate) X(cairo_rotate) X(cairo_save) X(cairo_restore) X(cairo_set_font_size)         \
  X(cairo_text_extents) X(cairo_move_to) X(cairo_show_text) X(cairo_line_to) X(cairo_new_sub_path) X(cairo_arc)    \
  X(cairo_stroke) X(cairo_set_line_width) X(cairo_set_dash) X(cairo_show_page)
#define ZUMORA_FONTCONFIG_FUNCTIONS(X)                                                                            \
  X(FcNameParse) X(FcConfigSubstitute) X(FcDefaultSubstitute) X(FcFontMatch) X(FcPatternGetString)                \
  X(FcPatternGetCharSet) X(FcUtf8ToUcs4) X(FcCharSetHasChar) X(FcPatternDestroy)
#define ZUMORA_POINTER(name) decltype(&::name) name = nullptr;
  ZUMORA_CAIRO_FUNCTIONS(ZUMORA_POINTER)
  ZUMORA_FONTCONFIG_FUNCTIONS(ZUMORA_POINTER)
#undef ZUMORA_POINTER
};

// The libraries by their run-time names (Debian's libcairo2 and libfontconfig1); none when
// either is missing or lacks a function.
const Cairo* loaded_cairo() {
  static const std::optional<Cairo> cairo = []() -> std::optional<Cairo> {
    void* cairo_so = dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
    void* fontconfig_so = cairo_so ? dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!cairo_so || !fontconfig_so) return std::nullopt;
    Cairo c;
    bool complete = true;
    auto find = [&](void* from, auto& pointer, const char* name) {
      pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(dlsym(from, name));
      complete = complete && pointer;
    };
#define ZUMORA_FIND_CAIRO(name) find(cairo_so, c.name, #name);
#define ZUMORA_FIND_FC(name) find(fontconfig_so, c.name, #name);
    ZUMORA_CAIRO_FUNCTIONS(ZUMORA_FIND_CAIRO)
    ZUMORA_FONTCONFIG_FUNCTIONS(ZUMORA_FIND_FC)
#undef ZUMORA_FIND_CAIRO
#undef ZUMORA_FIND_FC
    if (!complete) return std::nullopt;
    return c;
  }();
  return cairo ? &*cairo : nullptr;
}

// Every call below goes through the loaded library.
const Cairo* lib = nullptr;

struct SurfaceRelease {
  void operator()(cairo_surface_t* s) const { lib->cairo_surface_destroy(s); }
};
struct ContextRelease {
  void operator()(cairo_t* c) const { lib->cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

constexpr double points_per_mm = 72 / 25.4;
// The font the .svg names first; fontconfig finds it (fonts-ipafont-gothic) or its nearest
// Japanese font.
constexpr const char* japanese_font = "IPAGothic";

struct PatternRelease {
  void operator()(FcPattern* p) const { lib->FcPatternDestroy(p); }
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
  Pattern wanted(lib->FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic:lang=ja")));
  lib->FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  lib->FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  Pattern found(lib->FcFontMatch(nullptr, wanted.get(), &result));
  TextFont font;
  FcChar8* family = nullptr;
  FcCharSet* chars = nullptr;
  if (found && lib->FcPatternGetString(found.get(), FC_FAMILY, 0, &family) == FcResultMatch) font.family = reinterpret_cast<const char*>(family);
  if (!found || lib->FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &chars) != FcResultMatch) chars = nullptr;
  for (const cadline::Entity& e : cad.entities()) {
    if (e.kind != cadline::Entity::Kind::Text) continue;
    const std::string utf8 = cadline::cp932_to_utf8(e.text);
    const auto* p = reinterpret_cast<const FcChar8*>(utf8.data());
    int left = static_cast<int>(utf8.size());
    while (left > 0) {
      FcChar32 c = 0;
      const int n = lib->FcUtf8ToUcs4(p, &c, left);
      if (n <= 0) break;
      p += n;
      left -= n;
      if (c > ' ' && (!chars || !lib->FcCharSetHasChar(chars, c))) {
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
  lib->cairo_set_source_rgb(cr, (pen.rgb >> 16 & 255) / 255.0, (pen.rgb >> 8 & 255) / 255.0, (pen.rgb & 255) / 255.0);
  lib->cairo_set_line_width(cr, pen.width);
  lib->cairo_set_dash(cr, pen.dashes.empty() ? nullptr : pen.dashes.data(), static_cast<int>(pen.dashes.size()), 0);
}

// A text as the .svg places it: anchored left, centre or right on its point, raised or lowered
// by a share of its size for top, middle and bottom justifications.
void draw_text(cairo_t* cr, const cadline::Entity& e) {
  const std::string& j = e.justify;
  const char hpos = j == "C" || j == "M" ? 'C' : j == "R" ? 'R' : j.size() == 2 ? j[1] : 'L';
  const char vpos = j == "M" ? 'M' : j.size() == 2 ? j[0] : 'A';
  const std::string utf8 = cadline::cp932_to_utf8(e.text);
  lib->cairo_save(cr);
  lib->cairo_translate(cr, e.insert.x, e.insert.y);
  lib->cairo_rotate(cr, radians(e.rotation_deg));
  lib->cairo_scale(cr, 1, -1);  // the page's y runs down within the text
  lib->cairo_set_font_size(cr, e.height);
  cairo_text_extents_t ext;
  lib->cairo_text_extents(cr, utf8.c_str(), &ext);
  const double x = hpos == 'C' ? -ext.x_advance / 2 : hpos == 'R' ? -ext.x_advance : 0;
  const double dy = vpos == 'M' ? 0.35 : vpos == 'T' ? 0.8 : vpos == 'B' ? -0.2 : 0;
  lib->cairo_move_to(cr, x, dy * e.height);
  lib->cairo_show_text(cr, utf8.c_str());
  lib->cairo_restore(cr);
}

void draw_entity(cairo_t* cr, const cadline::Entity& e) {
  using K = cadline::Entity::Kind;
  switch (e.kind) {
    case K::Line:
      lib->cairo_move_to(cr, e.a.x, e.a.y);
      lib->cairo_line_to(cr, e.b.x, e.b.y);
      break;
    case K::Circle:
      lib->cairo_new_sub_path(cr);
      lib->cairo_arc(cr, e.center.x, e.center.y, e.radius, 0, 2 * std::numbers::pi);
      break;
    case K::Arc:  // counter-clockwise in the drawing, which is y up like this user space
      lib->cairo_new_sub_path(cr);
      lib->cairo_arc(cr, e.center.x, e.center.y, e.radius, radians(e.start_deg), radians(e.end_deg));
      break;
    case K::Text: draw_text(cr, e); return;
    case K::Insert:               // its entities follow it, drawn as they are
    case K::AttributeDefinition:  // a block's data, not its picture
      return;
  }
  lib->cairo_stroke(cr);
}

}  // namespace

PdfResult to_pdf(const cadline::Cad& cad, const cadline::PictureStyle& style, const std::vector<PdfPage>& pages_given) {
  lib = loaded_cairo();
  if (!lib) return to_pdf_reader_font(cad, style, pages_given);
  const double scale = usable_scale(style.scale);
  const std::vector<PdfPage> pages = pdf_pages(cad, scale, pages_given);
  if (std::string e = page_size_error(pages, scale); !e.empty()) return {{}, std::move(e)};
  const double k = points_per_mm / scale;  // points per drawing unit
  const TextFont font = text_font(cad);
  if (font.missing)
    return {{}, "no font has the texts' character " + code_point(font.missing) +
                    ": the PDF needs the Japanese font IPA Gothic (Debian: fonts-ipafont-gothic)"};
  std::string bytes;
  Surface surface(lib->cairo_pdf_surface_create_for_stream(append, &bytes, (pages[0].right - pages[0].left) * k,
                                                      (pages[0].top - pages[0].bottom) * k));
  Context cr(lib->cairo_create(surface.get()));
  lib->cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
  lib->cairo_select_font_face(cr.get(), font.family.empty() ? japanese_font : font.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);

  const auto& layers = cad.layer_table();
  std::map<std::string, cadline::PlotPen> pens;  // by layer
  for (const PdfPage& page : pages) {
    const double w = (page.right - page.left) * k, h = (page.top - page.bottom) * k;
    lib->cairo_pdf_surface_set_size(surface.get(), w, h);
    lib->cairo_identity_matrix(cr.get());
    if (style.background == cadline::Background::dark) {
      lib->cairo_set_source_rgb(cr.get(), 0, 0, 0);
      lib->cairo_paint(cr.get());
    }
    // Drawing units, y up, the page's window at the page.
    lib->cairo_scale(cr.get(), k, -k);
    lib->cairo_translate(cr.get(), -page.left, -page.top);
    for (const cadline::Entity& e : cad.entities()) {
      auto [pen, added] = pens.try_emplace(e.layer);
      if (added) pen->second = cadline::plot_pen(layers, e.layer, {.background = style.background, .scale = scale, .looks = style.looks});
      set_pen(cr.get(), pen->second);
      draw_entity(cr.get(), e);
    }
    lib->cairo_show_page(cr.get());
  }
  cr.reset();
  lib->cairo_surface_finish(surface.get());
  if (lib->cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    return {{}, std::string("the PDF could not be made: ") + lib->cairo_status_to_string(lib->cairo_surface_status(surface.get()))};
  return {std::move(bytes), {}};
}

}  // namespace zumora::exporter

// fontconfig keeps the configuration cairo loaded until the process ends, by design; the
// sanitized test builds' leak checker is told so rather than reporting it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libcairo.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
