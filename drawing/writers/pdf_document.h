#pragma once
// A PDF written by hand, as every build can: pages of stroked paths and texts in a standard
// Japanese font that the reader supplies (not embedded), with a map back to Unicode so that
// the texts can be searched and copied.
#include <cstdint>
#include <string>
#include <vector>

namespace zumora::exporter::pdf {

// The font: Heisei Kaku Gothic of the Adobe-Japan1 collection, by Unicode with half-width
// ASCII, so that every character's advance is known here (half-width 0.5 em, others 1 em).
inline constexpr const char* font_name = "HeiseiKakuGo-W5";
inline constexpr const char* font_encoding = "UniJIS-UCS2-HW-H";

// UTF-16 code units of UTF-8 text (valid text assumed; characters beyond the BMP dropped).
std::u16string utf16_of(const std::string& utf8);
// The advance of a text in ems.
double advance_em(const std::u16string& text);

// One page's content in its own user space: units and origin set by `transform`.
class PageContent {
 public:
  // The page's size in points; user space is then a*x + e, d*y + f in points.
  PageContent(double width_pt, double height_pt);

  void fill_page(std::uint32_t rgb);
  void transform(double a, double d, double e, double f);
  void set_pen(std::uint32_t rgb, double width, const std::vector<double>& dashes);
  void line(double x0, double y0, double x1, double y1);
  // Counter-clockwise from start to end (radians); a full turn for a circle.
  void arc(double cx, double cy, double r, double start, double end);
  // A text with its baseline's start at (x, y), `size` units high, turned by `angle` radians,
  // filled with the pen's colour.
  void text(double x, double y, double size, double angle, const std::u16string& utf16);

  double width_pt() const { return width_; }
  double height_pt() const { return height_; }
  const std::string& operators() const { return ops_; }
  const std::vector<bool>& high_bytes() const { return high_bytes_; }

 private:
  double width_, height_;
  std::string ops_;
  std::vector<bool> high_bytes_ = std::vector<bool>(256);  // the texts' code units' high bytes
};

// The whole file: the pages in order.
std::string document(const std::vector<PageContent>& pages);

}  // namespace zumora::exporter::pdf
