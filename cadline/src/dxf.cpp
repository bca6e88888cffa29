// R12 ASCII DXF: HEADER (code page 932, linetype scale), TABLES (LTYPE with the dash patterns,
// LAYER, STYLE), BLOCKS, ENTITIES. Texts stay CP932 bytes, as $DWGCODEPAGE ANSI_932 tells a
// reader, in a style with the Japanese big font so that a reader draws them as kanji.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <set>
#include <system_error>

#include "cadline/picture.h"
#include "export.h"
#include "geometry.h"
#include "text.h"

namespace cadline::detail {

namespace {

// The style of every text. CADs take its fonts, txt.shx with the Japanese big font; LibreCAD
// (2.2) instead draws a text in the font named like its style, and kst32b is its font with
// the kanji (under STANDARD it would draw them as missing glyphs).
constexpr std::string_view text_style = "KST32B";

// Writes straight into a buffer: a drawing has hundreds of thousands of tags, and a text
// made for every code and number would cost more than the writing itself. The buffer is
// handed to the sink whenever it fills, so a large drawing is never held as text.
class DxfWriter {
 public:
  explicit DxfWriter(const TextSink& sink) : sink_(sink) { out_.resize(chunk_bytes + 4096); }
  ~DxfWriter() { flush(); }
  DxfWriter(const DxfWriter&) = delete;
  DxfWriter& operator=(const DxfWriter&) = delete;

  // Called between entities: the buffer goes out once it holds a chunk.
  void maybe_flush() {
    if (used_ >= chunk_bytes) flush();
  }
  void flush() {
    if (used_ != 0) sink_(std::string_view(out_.data(), used_));
    used_ = 0;
  }

  void tag(int code, std::string_view value) {
    char* p = code_into(room(kCodeLine + value.size() + 2), code);
    p = std::copy(value.begin(), value.end(), p);
    end_line(p);
  }
  void tag(int code, double value) { end_line(number_into(code_into(room(kLine), code), value)); }
  void tag(int code, int value) {
    char* p = code_into(room(kLine), code);
    end_line(std::to_chars(p, p + 16, value).ptr);
  }
  void point(int code, Point p) {
    char* end = number_line_into(room(3 * kLine), code, p.x);
    end = number_line_into(end, code + 10, p.y);
    // Z is always 0 in a plan: its text is fixed, no number to format.
    end = code_into(end, code + 20);
    for (const char c : {'0', '.', '0', '\r', '\n'}) *end++ = c;
    used_ = static_cast<std::size_t>(end - out_.data());
  }

 private:
  static constexpr std::size_t chunk_bytes = 1 << 16;
  // Lines are written straight into the buffer, which is kept sized ahead of what is written
  // (used_): a drawing has hundreds of thousands of tags, and an append for each piece costs
  // more than the text.
  static constexpr std::size_t kCodeLine = 24;  // a group code and its CR LF, at most
  static constexpr std::size_t kLine = 128;     // a group code and a number, CR LF, at most

  // Where the next n bytes go; grows the buffer (doubling) when they would not fit.
  char* room(std::size_t n) {
    if (out_.size() - used_ < n) out_.resize(std::max(out_.size() * 2, used_ + n));
    return out_.data() + used_;
  }
  void end_line(char* p) {
    *p++ = '\r';
    *p++ = '\n';
    used_ = static_cast<std::size_t>(p - out_.data());
  }

  // The group code right-aligned in three columns ("  0", " 10", "100"), then CR LF.
  static char* code_into(char* p, int code) {
    if (code >= 0 && code < 1000) {
      *p++ = code >= 100 ? static_cast<char>('0' + code / 100) : ' ';
      *p++ = code >= 10 ? static_cast<char>('0' + code / 10 % 10) : ' ';
      *p++ = static_cast<char>('0' + code % 10);
    } else {  // never written: at least three columns all the same
      char digits[16];
      const char* end = std::to_chars(digits, digits + sizeof digits, code).ptr;
      for (auto width = end - digits; width < 3; ++width) *p++ = ' ';
      p = std::copy(static_cast<const char*>(digits), end, p);
    }
    *p++ = '\r';
    *p++ = '\n';
    return p;
  }
  // The shortest text that reads back as the same double, never "-0", always with a point
  // or an exponent ("10.0", "0.5", "1e+20").
  static char* number_into(char* p, double v) {
    if (v == 0) v = 0;  // no "-0"
    const auto [end, ec] = std::to_chars(p, p + 64, v);
    if (ec != std::errc()) {
      *p++ = '0';
      *p++ = '.';
      *p++ = '0';
      return p;
    }
    const auto length = static_cast<std::size_t>(end - p);
    const bool marked = std::memchr(p, '.', length) || std::memchr(p, 'e', length);
    p = end;
    if (!marked) {
      *p++ = '.';
      *p++ = '0';
    }
    return p;
  }
  static char* number_line_into(char* p, int code, double v) {
    p = number_into(code_into(p, code), v);
    *p++ = '\r';
    *p++ = '\n';
    return p;
  }
  const TextSink& sink_;
  std::string out_;
  std::size_t used_ = 0;
};

struct TextAlign {
  int h = 0, v = 0;          // groups 72 and 73
  double fx = 0, fy = 0;     // where the given point lies, in widths and heights from the baseline start
};

TextAlign align_of(const std::string& j) {
  if (j == "C") return {1, 0, 0.5, 0};
  if (j == "M") return {4, 0, 0.5, 0.5};
  if (j == "R") return {2, 0, 1, 0};
  int h = 0, v = 0;
  if (j.size() == 2) {
    v = j[0] == 'T' ? 3 : j[0] == 'M' ? 2 : 1;
    h = j[1] == 'C' ? 1 : j[1] == 'R' ? 2 : 0;
  }
  return {h, v, h * 0.5, v == 3 ? 1.0 : v == 2 ? 0.5 : 0.0};
}

void write_attribute(DxfWriter& w, const Attribute& a, bool definition);
void write_insert(DxfWriter& w, const Entity& e);

void write_entity(DxfWriter& w, const Entity& e) {
  switch (e.kind) {
    case Entity::Kind::Line:
      w.tag(0, "LINE");
      w.tag(8, e.layer);
      w.point(10, e.a);
      w.point(11, e.b);
      break;
    case Entity::Kind::Circle:
      w.tag(0, "CIRCLE");
      w.tag(8, e.layer);
      w.point(10, e.center);
      w.tag(40, e.radius);
      break;
    case Entity::Kind::Arc:
      w.tag(0, "ARC");
      w.tag(8, e.layer);
      w.point(10, e.center);
      w.tag(40, e.radius);
      w.tag(50, e.start_deg);
      w.tag(51, e.end_deg);
      break;
    case Entity::Kind::Text: {
      TextAlign a = align_of(e.justify);
      // The first alignment point is the baseline start; readers that honour 72/73 use 11.
      Point start = e.insert + rotate({-a.fx * text_width(e), -a.fy * e.height}, e.rotation_deg);
      w.tag(0, "TEXT");
      w.tag(8, e.layer);
      w.point(10, a.h == 0 && a.v == 0 ? e.insert : start);
      w.tag(40, e.height);
      w.tag(1, e.text);
      w.tag(50, e.rotation_deg);
      w.tag(7, text_style);
      if (a.h != 0 || a.v != 0) {
        w.tag(72, a.h);
        w.point(11, e.insert);
        w.tag(73, a.v);
      }
      break;
    }
    case Entity::Kind::Insert:
      write_insert(w, e);
      break;
    case Entity::Kind::AttributeDefinition:
      if (!e.attributes.empty()) write_attribute(w, e.attributes.front(), true);
      break;
  }
}

// An attribute (ATTRIB) or its definition (ATTDEF, with its prompt): a text with a tag.
void write_attribute(DxfWriter& w, const Attribute& a, bool definition) {
  w.tag(0, definition ? "ATTDEF" : "ATTRIB");
  w.tag(8, a.layer.empty() ? std::string_view("0") : std::string_view(a.layer));
  w.point(10, a.insert);
  w.tag(40, a.height);
  w.tag(1, a.value);
  if (definition) w.tag(3, a.prompt);
  w.tag(2, a.tag);
  w.tag(70, a.invisible ? 1 : 0);
  w.tag(50, a.rotation_deg);
  w.tag(7, text_style);
}

// A block reference with its attributes following it; its entities in world coordinates
// (owned by it) are not written: the BLOCKS section holds them once.
void write_insert(DxfWriter& w, const Entity& e) {
  w.tag(0, "INSERT");
  w.tag(8, e.layer);
  if (!e.attributes.empty()) w.tag(66, 1);
  w.tag(2, e.text);
  w.point(10, e.insert);
  w.tag(50, e.rotation_deg);
  if (e.attributes.empty()) return;
  for (const Attribute& a : e.attributes) write_attribute(w, a, false);
  w.tag(0, "SEQEND");
  w.tag(8, e.layer);
}

// A block definition: its base point at 0,0, its entities and attribute definitions.
void write_block(DxfWriter& w, const Block& b) {
  w.tag(0, "BLOCK");
  w.tag(8, "0");
  w.tag(2, b.name);
  w.tag(70, b.attributes.empty() ? 0 : 2);
  w.point(10, {});
  w.tag(3, b.name);
  for (const Entity& e : b.entities) write_entity(w, e);
  for (const Attribute& a : b.attributes) write_attribute(w, a, true);
  w.tag(0, "ENDBLK");
  w.tag(8, "0");
}

// A style of the pair Japanese AutoCAD LT ships and falls back to: txt.shx for single-byte
// characters, bigfont.shx for the double-byte (CP932) ones.
void write_text_style(DxfWriter& w, std::string_view name) {
  w.tag(0, "STYLE");
  w.tag(2, name);
  w.tag(70, 0);
  w.tag(40, 0.0);
  w.tag(41, 1.0);
  w.tag(50, 0.0);
  w.tag(71, 0);
  w.tag(42, 2.5);
  w.tag(3, std::string_view("txt"));
  w.tag(4, std::string_view("bigfont.shx"));
}

// A layer's linetype as written: its own, or where it has none (CONTINUOUS) the look's.
std::string linetype_of(const Layer& l, const LayerLooks& looks) {
  std::string linetype = upper(l.linetype);
  if (linetype == "CONTINUOUS" && looks)
    if (auto look = looks(l.name); look && !look->linetype.empty()) linetype = upper(look->linetype);
  return linetype;
}

// One LTYPE entry: the pattern in paper millimetres (as the SVG draws it), dashes positive,
// gaps negative, dots 0; $LTSCALE turns it into drawing units.
void write_linetype(DxfWriter& w, const std::string& name) {
  std::vector<double> pattern = dash_pattern_mm(name);
  std::string description;
  double total = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool gap = i % 2 == 1;
    total += pattern[i];
    if (gap) pattern[i] = -pattern[i];
    else if (pattern[i] <= 0.2) pattern[i] = 0;  // the SVG's dot is a short dash with round caps
    if (!gap) description += description.empty() ? "" : " ";
    if (!gap) description += pattern[i] == 0 ? "." : "__";
  }
  w.tag(0, "LTYPE");
  w.tag(2, name);
  w.tag(70, 0);
  w.tag(3, name == "CONTINUOUS" ? std::string("Solid line") : pattern.empty() ? name : description);
  w.tag(72, 65);
  w.tag(73, static_cast<int>(pattern.size()));
  w.tag(40, total);
  for (double v : pattern) w.tag(49, v);
}

}  // namespace

void write_dxf(const std::vector<Layer>& layers, const std::vector<Block>& blocks, const std::optional<Box>& extents,
               const DxfStyle& style, const EachEntity& each, const TextSink& sink) {
  DxfWriter w(sink);
  const Box box = extents.value_or(Box{});

  w.tag(0, "SECTION");
  w.tag(2, "HEADER");
  w.tag(9, "$ACADVER");
  w.tag(1, std::string_view("AC1009"));
  w.tag(9, "$DWGCODEPAGE");
  w.tag(3, std::string_view("ANSI_932"));
  w.tag(9, "$INSBASE");
  w.point(10, {});
  w.tag(9, "$EXTMIN");
  w.point(10, box.min);
  w.tag(9, "$EXTMAX");
  w.point(10, box.max);
  w.tag(9, "$LTSCALE");
  w.tag(40, style.linetype_scale);
  w.tag(0, "ENDSEC");

  std::vector<std::string> layer_linetypes;
  std::set<std::string> linetypes = {"CONTINUOUS"};
  for (const auto& l : layers) linetypes.insert(layer_linetypes.emplace_back(linetype_of(l, style.looks)));

  w.tag(0, "SECTION");
  w.tag(2, "TABLES");
  w.tag(0, "TABLE");
  w.tag(2, "LTYPE");
  w.tag(70, static_cast<int>(linetypes.size()));
  for (const auto& name : linetypes) write_linetype(w, name);
  w.tag(0, "ENDTAB");
  w.tag(0, "TABLE");
  w.tag(2, "LAYER");
  w.tag(70, static_cast<int>(layers.size()));
  for (std::size_t i = 0; i < layers.size(); ++i) {
    w.tag(0, "LAYER");
    w.tag(2, layers[i].name);
    w.tag(70, 0);
    w.tag(62, layers[i].color);
    w.tag(6, layer_linetypes[i]);
  }
  w.tag(0, "ENDTAB");
  w.tag(0, "TABLE");
  w.tag(2, "STYLE");
  w.tag(70, 2);
  for (std::string_view name : {std::string_view("STANDARD"), text_style}) write_text_style(w, name);
  w.tag(0, "ENDTAB");
  w.tag(0, "ENDSEC");

  w.tag(0, "SECTION");
  w.tag(2, "BLOCKS");
  for (const Block& b : blocks) write_block(w, b);
  w.tag(0, "ENDSEC");

  w.tag(0, "SECTION");
  w.tag(2, "ENTITIES");
  each([&](const Entity& e) {
    if (e.owner != 0) return;  // its block reference stands for it
    write_entity(w, e);
    w.maybe_flush();
  });
  w.tag(0, "ENDSEC");
  w.tag(0, "EOF");
}

std::string dxf_text(const std::vector<Entity>& entities, const std::vector<Layer>& layers,
                     const std::vector<Block>& blocks, const DxfStyle& style) {
  std::string out;
  // About 140 bytes an entity (a line's eight tags), so the text seldom grows.
  out.reserve(4096 + entities.size() * 160);
  write_dxf(layers, blocks, extents(entities), style, cadline::each_of(entities), [&](std::string_view chunk) { out += chunk; });
  return out;
}

}  // namespace cadline::detail
