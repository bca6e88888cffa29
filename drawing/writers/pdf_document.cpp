/*
 * Writes a PDF as text. Each PageContent gathers one page's operators as strings and records the
 * high bytes its text codes use. document() then lays out the catalogue, page tree, a non-embedded
 * CID font with a ToUnicode map for the recorded high bytes, each page with its content stream,
 * and the cross-reference table of byte offsets.
 */
#include "writers/pdf_document.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zumora::exporter::pdf {

namespace {

// Numbers as PDF reads them: no exponent, at most four decimals, no trailing zeros.
std::string num(double v) {
  char buf[40];
  // %.4f never writes an exponent, and a non-finite value becomes 0. Trailing zeros are then cut:
  // 1.5 gives 1.5000 and then 1.5, and -0.00001 gives -0.0000, then -0, then 0.
  std::snprintf(buf, sizeof buf, "%.4f", std::isfinite(v) ? v : 0.0);
  std::string s = buf;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string colour(std::uint32_t rgb) {
  // Each channel is scaled to 0..1, so 0xFF8000 gives "1 0.502 0".
  return num((rgb >> 16 & 255) / 255.0) + " " + num((rgb >> 8 & 255) / 255.0) + " " + num((rgb & 255) / 255.0);
}

// ASCII and the half-width katakana U+FF61 to U+FF9F count as half-width.
bool half_width(char16_t u) { return u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F); }

// Text code to Unicode: each code is its own UTF-16 unit, told for the blocks the texts use.
std::string to_unicode_cmap(const std::vector<bool>& high_bytes) {
  std::vector<std::string> ranges;
  char line[40];
  for (unsigned h = 0; h < 256; ++h)
    if (high_bytes[h]) {
      // One range for each high byte in use maps the codes hh00 to hhFF onto the same UTF-16
      // values, since text() writes every code unit as its own code.
      std::snprintf(line, sizeof line, "<%02X00> <%02XFF> <%02X00>\n", h, h, h);
      ranges.push_back(line);
    }
  std::string s =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  // A beginbfrange block holds at most 100 entries, so the ranges go out in blocks of 100.
  for (std::size_t i = 0; i < ranges.size(); i += 100) {
    const std::size_t n = std::min<std::size_t>(100, ranges.size() - i);
    s += std::to_string(n) + " beginbfrange\n";
    for (std::size_t k = i; k < i + n; ++k) s += ranges[k];
    s += "endbfrange\n";
  }
  return s + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

std::string stream(const std::string& data) {
  return "<< /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

}  // namespace

std::u16string utf16_of(const std::string& utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the sequence length, and any other byte is read alone. For "あ" (E3 81
    // 82), n is 3 and c runs 3, 0xC1, 0x3042.
    const int n = b < 0x80 ? 1 : b >> 5 == 6 ? 2 : b >> 4 == 14 ? 3 : b >> 3 == 30 ? 4 : 1;
    char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (int k = 1; k < n && i + k < utf8.size(); ++k) c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    // Characters above U+FFFF and surrogate values are dropped, so the output holds no pairs.
    if (c <= 0xFFFF && (c < 0xD800 || c > 0xDFFF)) out += static_cast<char16_t>(c);
  }
  return out;
}

double advance_em(const std::u16string& text) {
  double em = 0;
  // "AB" followed by one kanji gives 0.5 + 0.5 + 1 = 2 em.
  for (char16_t u : text) em += half_width(u) ? 0.5 : 1;
  return em;
}

PageContent::PageContent(double width_pt, double height_pt) : width_(width_pt), height_(height_pt) {}

void PageContent::fill_page(std::uint32_t rgb) {
  // The rectangle is in the current user space, so it covers the page only before transform. It
  // also sets the fill colour that texts use until set_pen.
  ops_ += colour(rgb) + " rg 0 0 " + num(width_) + " " + num(height_) + " re f\n";
}

void PageContent::transform(double a, double d, double e, double f) {
  // cm multiplies into the current matrix, so a second call compounds with the first. The round
  // line cap is set here too.
  ops_ += num(a) + " 0 0 " + num(d) + " " + num(e) + " " + num(f) + " cm\n1 J\n";
}

void PageContent::set_pen(std::uint32_t rgb, double width, const std::vector<double>& dashes) {
  // Both the stroke and fill colours are set, so texts take the pen's colour. An empty dash array
  // gives a solid line.
  ops_ += colour(rgb) + " RG " + colour(rgb) + " rg " + num(width) + " w [";
  for (std::size_t i = 0; i < dashes.size(); ++i) ops_ += (i ? " " : "") + num(dashes[i]);
  ops_ += "] 0 d\n";
}

void PageContent::line(double x0, double y0, double x1, double y1) {
  ops_ += num(x0) + " " + num(y0) + " m " + num(x1) + " " + num(y1) + " l S\n";
}

void PageContent::arc(double cx, double cy, double r, double start, double end) {
  constexpr double turn = 2 * 3.14159265358979323846;
  while (end < start) end += turn;  // counter-clockwise, as a CAD's arcs run
  // Each Bezier piece spans at most a quarter turn, and the epsilon keeps an exact quarter turn at
  // one piece despite rounding. A full turn gives 4 pieces.
  const int pieces = std::max(1, static_cast<int>(std::ceil((end - start) / (turn / 4) - 1e-9)));
  const double step = (end - start) / pieces;
  const double k = 4.0 / 3 * std::tan(step / 4) * r;  // Bezier handles of a quarter turn or less
  ops_ += num(cx + r * std::cos(start)) + " " + num(cy + r * std::sin(start)) + " m";
  for (int i = 0; i < pieces; ++i) {
    const double a0 = start + i * step, a1 = a0 + step;
    const double x0 = cx + r * std::cos(a0), y0 = cy + r * std::sin(a0);
    const double x1 = cx + r * std::cos(a1), y1 = cy + r * std::sin(a1);
    // The handles run along the tangent (-sin, cos) at each end. For a quarter-turn piece, k is
    // about 0.5523 r.
    ops_ += " " + num(x0 - k * std::sin(a0)) + " " + num(y0 + k * std::cos(a0)) + " " + num(x1 + k * std::sin(a1)) + " " +
            num(y1 - k * std::cos(a1)) + " " + num(x1) + " " + num(y1) + " c";
  }
  ops_ += " S\n";
}

void PageContent::text(double x, double y, double size, double angle, const std::u16string& utf16) {
  if (utf16.empty()) return;
  const double c = std::cos(angle) * size, s = std::sin(angle) * size;
  // The font is set at size 1, and the size goes into the text matrix with the rotation. At angle
  // 0 and size 2.5 the matrix is 2.5 0 0 2.5 x y.
  ops_ += "BT /F1 1 Tf " + num(c) + " " + num(s) + " " + num(-s) + " " + num(c) + " " + num(x) + " " + num(y) + " Tm <";
  char hex[8];
  for (char16_t u : utf16) {
    // Each UTF-16 unit is a two-byte code of the UCS2 encoding, written as four hex digits.
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(u));
    ops_ += hex;
    high_bytes_[u >> 8] = true;
  }
  ops_ += "> Tj ET\n";
}

std::string document(const std::vector<PageContent>& pages) {
  // Objects 1 to 7 are the catalogue, the page tree, the font's four and the producer; then a
  // page and its content for each page.
  std::vector<bool> high_bytes(256);
  for (const PageContent& p : pages)
    for (std::size_t h = 0; h < 256; ++h)
      if (p.high_bytes()[h]) high_bytes[h] = true;
  const std::string font = font_name;
  std::vector<std::string> objects;
  std::string kids;
  // Page i is object 8 + 2i and its content is 9 + 2i, so two pages have kids 8 and 10 and
  // contents 9 and 11.
  for (std::size_t i = 0; i < pages.size(); ++i) kids += (i ? " " : "") + std::to_string(8 + 2 * i) + " 0 R";
  objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
  objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>");
  objects.push_back("<< /Type /Font /Subtype /Type0 /BaseFont /" + font + "-" + font_encoding + " /Encoding /" +
                    font_encoding + " /DescendantFonts [4 0 R] /ToUnicode 6 0 R >>");
  // Widths: the half-width Latin and katakana of the collection 500, the rest 1000.
  objects.push_back("<< /Type /Font /Subtype /CIDFontType0 /BaseFont /" + font +
                    " /CIDSystemInfo << /Registry (Adobe) /Ordering (Japan1) /Supplement 4 >>"
                    " /FontDescriptor 5 0 R /DW 1000 /W [231 389 500] >>");
  objects.push_back("<< /Type /FontDescriptor /FontName /" + font +
                    " /Flags 4 /FontBBox [-92 -250 1010 922] /ItalicAngle 0 /Ascent 752 /Descent -221"
                    " /CapHeight 737 /StemV 114 >>");
  objects.push_back(stream(to_unicode_cmap(high_bytes)));
  objects.push_back("<< /Producer (Zumora) >>");
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const PageContent& p = pages[i];
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + num(p.width_pt()) + " " + num(p.height_pt()) +
                      "] /Resources << /Font << /F1 3 0 R >> >> /Contents " + std::to_string(9 + 2 * i) + " 0 R >>");
    objects.push_back(stream(p.operators()));
  }
  std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // Each offset is taken just before the object's header, where its xref entry must point.
    offsets.push_back(out.size());
    out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = out.size();
  // Entry 0 is the free list's head, and /Size counts it, hence the + 1.
  out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  char entry[24];
  for (std::size_t o : offsets) {
    // Each entry is exactly 20 bytes, as the xref table requires.
    std::snprintf(entry, sizeof entry, "%010llu 00000 n \n", static_cast<unsigned long long>(o));
    out += entry;
  }
  out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R /Info 7 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return out;
}

}  // namespace zumora::exporter::pdf
