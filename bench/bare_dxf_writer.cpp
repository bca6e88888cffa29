/*
 * Writes a drawing as R12 DXF text straight into one buffer. bare_dxf first adds up a byte bound
 * from the layers, their linetypes and the entities, and allocates it once. It then writes HEADER,
 * TABLES (LTYPE, LAYER, STYLE), an empty BLOCKS and ENTITIES, in that order. Every line goes
 * through the cursor helpers below, which write a group code and its value with CRLF endings and
 * return the position after them. Nothing checks space while writing, so the bound has to stay
 * above the worst case.
 */
#include "bare_dxf_writer.h"

#include <charconv>
#include <cstring>
#include <set>

#include "writers/layer_looks.h"
#include "geometry.h"  // cadline's extents and text width: the same figures, not writing

namespace zumora::bench {
namespace {

// Plain functions over a raw cursor: each writes one line and returns past it.
char* code(char* p, int c) {
  *p++ = c >= 100 ? static_cast<char>('0' + c / 100) : ' ';
  *p++ = c >= 10 ? static_cast<char>('0' + c / 10 % 10) : ' ';
  *p++ = static_cast<char>('0' + c % 10);
  *p++ = '\r', *p++ = '\n';
  // The group code is right-aligned in three columns, so 8 becomes "  8" and 40 becomes " 40";
  // codes from 100 to 999 fill all three.
  return p;
}
char* text(char* p, int c, std::string_view s) {
  p = code(p, c);
  // The string is copied byte for byte with no escaping and no length limit, which is why its size
  // is added to the bound.
  std::memcpy(p, s.data(), s.size());
  p += s.size();
  *p++ = '\r', *p++ = '\n';
  return p;
}
char* integer(char* p, int c, int v) {
  p = code(p, c);
  // Sixteen bytes is room for any int, sign included.
  p = std::to_chars(p, p + 16, v).ptr;
  *p++ = '\r', *p++ = '\n';
  return p;
}
char* number(char* p, int c, double v) {
  p = code(p, c);
  // -0.0 compares equal to 0, so this assignment turns it into +0.0 and it prints as 0.0 rather
  // than -0.0.
  if (v == 0) v = 0;
  char* start = p;
  p = std::to_chars(p, p + 32, v).ptr;
  // to_chars gives the shortest form, so a whole value such as 2 comes out as "2". With neither a
  // point nor an exponent in it, ".0" is added to make "2.0".
  if (!std::memchr(start, '.', static_cast<std::size_t>(p - start)) && !std::memchr(start, 'e', static_cast<std::size_t>(p - start)))
    *p++ = '.', *p++ = '0';
  *p++ = '\r', *p++ = '\n';
  return p;
}
char* point(char* p, int c, cadline::Point at) {
  // A point's x, y and z take codes c, c+10 and c+20, so code 10 writes 10, 20 and 30; z is always
  // 0.
  p = number(p, c, at.x);
  p = number(p, c + 10, at.y);
  return number(p, c + 20, 0.0);
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<unsigned char>(out[i]);
    // Bytes 0x81–0x9F and 0xE0–0xFC begin a two-byte CP932 character, so the byte after one is
    // skipped: it can fall in a–z and must not be changed.
    if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ++i;
    else if (b >= 'a' && b <= 'z') out[i] = static_cast<char>(b - 'a' + 'A');
  }
  return out;
}

}  // namespace

BareDxf bare_dxf(const cadline::Cad& cad, double scale) {
  const auto& entities = cad.entities();
  const auto& layers = cad.layer_table();
  const cadline::LayerLooks looks = exporter::shipped_layer_looks();

  std::vector<std::string> layer_linetypes;
  // The set keeps each linetype once, in sorted order, and always holds CONTINUOUS.
  std::set<std::string> linetypes = {"CONTINUOUS"};
  std::size_t bound = 8192;
  for (const auto& l : layers) {
    std::string lt = upper(l.linetype);
    // A layer whose own linetype is CONTINUOUS takes the shipped look's linetype for its name, if
    // that look has one.
    if (lt == "CONTINUOUS")
      if (auto look = looks(l.name); look && !look->linetype.empty()) lt = upper(look->linetype);
    linetypes.insert(lt);
    bound += 128 + l.name.size() + 2 * lt.size();
    layer_linetypes.push_back(std::move(lt));
  }
  bound += 1024 * linetypes.size();
  // A text, the longest entity, is at most about 300 bytes of codes and numbers (a number's
  // line at most 31) besides its layer and string.
  for (const auto& e : entities) bound += 400 + e.layer.size() + e.text.size();

  BareDxf out{std::make_unique_for_overwrite<char[]>(bound)};
  char* p = out.buffer.get();
  // A drawing with no extents writes the default Box.
  const cadline::detail::Box box = cadline::detail::extents(entities).value_or(cadline::detail::Box{});
  p = text(p, 0, "SECTION"), p = text(p, 2, "HEADER");
  p = text(p, 9, "$ACADVER"), p = text(p, 1, "AC1009");
  p = text(p, 9, "$DWGCODEPAGE"), p = text(p, 3, "ANSI_932");
  p = text(p, 9, "$INSBASE"), p = point(p, 10, {});
  p = text(p, 9, "$EXTMIN"), p = point(p, 10, box.min);
  p = text(p, 9, "$EXTMAX"), p = point(p, 10, box.max);
  p = text(p, 9, "$LTSCALE"), p = number(p, 40, scale);
  p = text(p, 0, "ENDSEC");

  p = text(p, 0, "SECTION"), p = text(p, 2, "TABLES");
  // The table's count is the number of distinct linetypes, which the loop writes in the set's
  // order.
  p = text(p, 0, "TABLE"), p = text(p, 2, "LTYPE"), p = integer(p, 70, static_cast<int>(linetypes.size()));
  for (const std::string& name : linetypes) {
    std::vector<double> pattern = cadline::dash_pattern_mm(name);
    std::string description;
    double total = 0;
    // Even entries are dashes and odd ones are gaps, and total sums every length before any
    // change. For {6, 1.5, 0.1, 1.5} the values become 6, -1.5, 0, -1.5, the description "__ ."
    // and the total 9.1.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      total += pattern[i];
      if (i % 2 == 1) {
        pattern[i] = -pattern[i];
        continue;
      }
      // A dash of 0.2 or less is written as a dot of length 0.
      if (pattern[i] <= 0.2) pattern[i] = 0;
      description += description.empty() ? "" : " ";
      description += pattern[i] == 0 ? "." : "__";
    }
    p = text(p, 0, "LTYPE"), p = text(p, 2, name), p = integer(p, 70, 0);
    p = text(p, 3, name == "CONTINUOUS" ? std::string("Solid line") : pattern.empty() ? name : description);
    // Code 72 is the alignment 65 ('A'), 73 the element count and 40 the total length.
    p = integer(p, 72, 65), p = integer(p, 73, static_cast<int>(pattern.size())), p = number(p, 40, total);
    for (double v : pattern) p = number(p, 49, v);
  }
  p = text(p, 0, "ENDTAB");
  p = text(p, 0, "TABLE"), p = text(p, 2, "LAYER"), p = integer(p, 70, static_cast<int>(layers.size()));
  // layer_linetypes was filled in the layer table's order, so index i matches.
  for (std::size_t i = 0; i < layers.size(); ++i) {
    p = text(p, 0, "LAYER"), p = text(p, 2, layers[i].name), p = integer(p, 70, 0);
    p = integer(p, 62, layers[i].color), p = text(p, 6, layer_linetypes[i]);
  }
  p = text(p, 0, "ENDTAB");
  p = text(p, 0, "TABLE"), p = text(p, 2, "STYLE"), p = integer(p, 70, 2);
  // Both styles use txt with bigfont.shx, and their height of 0 leaves each text's height to the
  // entity.
  for (std::string_view name : {std::string_view("STANDARD"), std::string_view("KST32B")}) {
    p = text(p, 0, "STYLE"), p = text(p, 2, name), p = integer(p, 70, 0), p = number(p, 40, 0.0);
    p = number(p, 41, 1.0), p = number(p, 50, 0.0), p = integer(p, 71, 0), p = number(p, 42, 2.5);
    p = text(p, 3, "txt"), p = text(p, 4, "bigfont.shx");
  }
  p = text(p, 0, "ENDTAB"), p = text(p, 0, "ENDSEC");
  p = text(p, 0, "SECTION"), p = text(p, 2, "BLOCKS"), p = text(p, 0, "ENDSEC");

  p = text(p, 0, "SECTION"), p = text(p, 2, "ENTITIES");
  using Kind = cadline::Entity::Kind;
  for (const cadline::Entity& e : entities) {
    switch (e.kind) {
      case Kind::Line:
        p = text(p, 0, "LINE"), p = text(p, 8, e.layer), p = point(p, 10, e.a), p = point(p, 11, e.b);
        break;
      case Kind::Circle:
        p = text(p, 0, "CIRCLE"), p = text(p, 8, e.layer), p = point(p, 10, e.center), p = number(p, 40, e.radius);
        break;
      case Kind::Arc:
        p = text(p, 0, "ARC"), p = text(p, 8, e.layer), p = point(p, 10, e.center), p = number(p, 40, e.radius);
        p = number(p, 50, e.start_deg), p = number(p, 51, e.end_deg);
        break;
      case Kind::Text: {
        // Groups 72/73 and where the given point lies, in widths and heights from the baseline start.
        const std::string& j = e.justify;
        // h and v are codes 72 and 73: "C" gives h 1, "R" 2 and "M" 4. A two-letter code takes v
        // from T, M or anything else (3, 2, 1) and h from C, R or anything else (1, 2, 0).
        int h = 0, v = 0;
        if (j == "C") h = 1;
        else if (j == "M") h = 4;
        else if (j == "R") h = 2;
        else if (j.size() == 2) {
          v = j[0] == 'T' ? 3 : j[0] == 'M' ? 2 : 1;
          h = j[1] == 'C' ? 1 : j[1] == 'R' ? 2 : 0;
        }
        // fx and fy are the fractions of the width and height from the baseline start to the given
        // point. For "TR" with text 20 wide and 5 high, unrotated, h is 2 and v is 3, so fx and fy
        // are 1 and the start is insert minus (20, 5).
        const double fx = j == "M" ? 0.5 : j == "C" ? 0.5 : j == "R" ? 1 : h * 0.5;
        const double fy = j == "M" ? 0.5 : v == 3 ? 1.0 : v == 2 ? 0.5 : 0.0;
        const cadline::Point off = cadline::detail::rotate({-fx * cadline::detail::text_width(e), -fy * e.height}, e.rotation_deg);
        const cadline::Point start{e.insert.x + off.x, e.insert.y + off.y};
        // Left-justified text (h and v both 0) writes the given point as its start and no 72, 11
        // or 73. Any other text writes the computed start and gives the given point as the
        // alignment point in 11.
        p = text(p, 0, "TEXT"), p = text(p, 8, e.layer), p = point(p, 10, h == 0 && v == 0 ? e.insert : start);
        p = number(p, 40, e.height), p = text(p, 1, e.text), p = number(p, 50, e.rotation_deg), p = text(p, 7, "KST32B");
        if (h != 0 || v != 0) p = integer(p, 72, h), p = point(p, 11, e.insert), p = integer(p, 73, v);
        break;
      }
      // These kinds write nothing, not even their layer.
      case Kind::Insert:  // the benches draw no marked fittings
      case Kind::AttributeDefinition:
        break;
    }
  }
  p = text(p, 0, "ENDSEC"), p = text(p, 0, "EOF");
  // The size is the bytes written, from the buffer's start to the cursor.
  out.size = static_cast<std::size_t>(p - out.buffer.get());
  return out;
}

}  // namespace zumora::bench
