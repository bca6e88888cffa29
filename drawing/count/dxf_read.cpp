/*
 * Reads an ASCII DXF into a DxfDrawing in passes over a single list of code/value pairs.
 * read_groups splits the bytes into pairs of lines, read_header takes the version and code page
 * from them, and encoding_of decides how a TextReader converts every text. The Parser then follows
 * the SECTION markers, filling blocks from BLOCKS and the model from ENTITIES, while the reader
 * counts texts it could not convert fully. A failure at any stage gives a drawing that holds only
 * an error.
 */
#include "count/dxf_read.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/text_codec.h"
#include "request/text_bytes.h"

namespace zumora::count {
namespace {

// Values are views into the bytes handed to read_dxf, so the groups are only usable while those
// bytes live.
struct Group {
  int code = 0;
  std::string_view value;  // line end and, for numbers, spaces still to trim
  std::size_t line = 0;    // the code's line
};

// Strips both CRLF and LF endings, so either kind of file reads the same.
std::string_view without_line_end(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The file's group code / value pairs, or why they cannot be read.
std::string read_groups(std::string_view bytes, std::vector<Group>& out) {
  std::size_t line = 0;
  // Takes one line off the front of bytes and counts lines from 1; a last line without a newline
  // is taken whole.
  auto next_line = [&](std::string_view& l) {
    if (bytes.empty()) return false;
    const auto nl = bytes.find('\n');
    l = without_line_end(bytes.substr(0, nl));
    bytes = nl == std::string_view::npos ? std::string_view() : bytes.substr(nl + 1);
    ++line;
    return true;
  };
  std::string_view code_text, value;
  while (next_line(code_text)) {
    const std::string_view t = trimmed(code_text);
    if (t.empty() && bytes.empty()) break;  // a last empty line
    int code = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), code);
    // The trimmed text must be all digits within 0 to 1071: " 10" passes, while "-5" parses but is
    // refused, and "10a" leaves text after the number.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || code < 0 || code > 1071)
      return "line " + std::to_string(line) + ": a group code was expected";
    const std::size_t at = line;
    // A group code on the file's last line has no value, so the file is refused.
    if (!next_line(value)) return "line " + std::to_string(at) + ": the file ends after a group code";
    out.push_back({code, value, at});
  }
  return {};
}

// The whole trimmed text must be one finite number: "12.5 " gives 12.5, while "12.5mm", "inf" and
// an empty value give nothing, and callers then fall back on value_or defaults.
std::optional<double> number(std::string_view text) {
  const std::string_view t = trimmed(text);
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

enum class Encoding { cp932, utf8, other };

// Standard UTF-8 in one to four bytes; for U+00E9, 0xE9 >> 6 = 3 gives 0xC3 and 0xE9 & 0x3F = 0x29
// gives 0xA9.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// "\U+XXXX" at the start of s: its character.
std::optional<char32_t> unicode_escape(std::string_view s) {
  if (s.size() < 7 || s.substr(0, 3) != "\\U+") return std::nullopt;
  unsigned v = 0;
  // Exactly four hex digits must follow "\U+": "\U+00E9x" gives U+00E9 and leaves "x". Zero and
  // the surrogate range D800–DFFF are refused, so such an escape stays as written.
  const auto [end, ec] = std::from_chars(s.data() + 3, s.data() + 7, v, 16);
  if (ec != std::errc() || end != s.data() + 7 || v == 0 || (v >= 0xD800 && v < 0xE000)) return std::nullopt;
  return static_cast<char32_t>(v);
}

// Converts a file's texts to CP932, counting those that lose characters.
class TextReader {
 public:
  explicit TextReader(Encoding e) : encoding_(e) {}

  std::string operator()(std::string_view raw) {
    // Everything as UTF-8 first: escapes decoded, the code page's bytes converted.
    std::string utf8;
    if (encoding_ == Encoding::cp932) {
      // A CP932 text may hold escapes for what CP932 lacks: converted piece by piece.
      std::string out;
      std::size_t i = 0;
      while (i < raw.size()) {
        if (const auto c = unicode_escape(raw.substr(i))) {
          std::string one;
          append_utf8(one, *c);
          out += cp932_or_mark(one);
          i += 7;
        } else {
          const unsigned char b = static_cast<unsigned char>(raw[i]);
          // A lead byte is copied together with its trail byte, so a trail byte that is the
          // backslash value cannot start an escape.
          const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
          // A lead byte at the very end of the text is copied alone.
          const std::size_t n = lead && i + 1 < raw.size() ? 2 : 1;
          out.append(raw.substr(i, n));
          i += n;
        }
      }
      return out;
    }
    // A text whose code page is not CP932 is still read as UTF-8 when its bytes already are valid
    // UTF-8; otherwise each byte becomes the code point of the same number.
    const bool as_utf8 = encoding_ == Encoding::utf8 || exporter::is_utf8(raw);
    for (std::size_t i = 0; i < raw.size();) {
      if (const auto c = unicode_escape(raw.substr(i))) {
        append_utf8(utf8, *c);
        i += 7;
      } else if (as_utf8) {
        utf8 += raw[i++];
      } else {
        append_utf8(utf8, static_cast<unsigned char>(raw[i++]));  // a Latin code page, read as Latin-1
      }
    }
    // When the bytes taken as UTF-8 turn out not to be valid UTF-8, every non-ASCII byte becomes
    // '?' and the text counts as lossy.
    if (!exporter::is_utf8(utf8)) {
      ++lossy_;
      std::string ascii;
      for (char c : utf8) ascii += static_cast<unsigned char>(c) < 0x80 ? c : '?';
      return ascii;
    }
    return cp932_or_mark(utf8);
  }
  std::size_t lossy() const { return lossy_; }

 private:
  // The text in CP932, '?' for each character CP932 lacks.
  std::string cp932_or_mark(std::string_view utf8) {
    // Converts the whole text first and goes character by character only when that fails, raising
    // the count once for each such call.
    if (auto whole = exporter::utf8_to_cp932(utf8)) return *whole;
    ++lossy_;
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
      const unsigned char b = static_cast<unsigned char>(utf8[i]);
      // The length comes from the lead byte: 0xE3 starts a three-byte character. Each character
      // converts on its own, so one missing character costs only its own '?'.
      const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      const auto one = exporter::utf8_to_cp932(utf8.substr(i, n));
      out += one ? *one : "?";
      i += n;
    }
    return out;
  }
  Encoding encoding_;
  std::size_t lossy_ = 0;
};

// $ACADVER and $DWGCODEPAGE from the header.
void read_header(const std::vector<Group>& groups, std::string& version, std::string& codepage) {
  // Stops at the first ENDSEC, which ends HEADER when that section comes first; each code-9
  // variable name is paired with the group that follows it.
  for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
    if (groups[i].code == 0 && trimmed(without_line_end(groups[i].value)) == "ENDSEC") return;
    if (groups[i].code != 9) continue;
    const std::string_view name = trimmed(groups[i].value);
    if (name == "$ACADVER") version = trimmed(groups[i + 1].value);
    if (name == "$DWGCODEPAGE") codepage = trimmed(groups[i + 1].value);
  }
}

// R2007 (AC1021) and later are UTF-8 whatever the code page says.
Encoding encoding_of(std::string_view version, std::string_view codepage) {
  // "AC1024" gives "1024" >= "1021", which means UTF-8; "AC1018" gives "1018", so the code page
  // decides. The comparison is lexicographic and holds because the length is fixed at six.
  if (version.size() == 6 && version.substr(0, 2) == "AC" && version.substr(2) >= "1021") return Encoding::utf8;
  std::string cp(codepage);
  // Upper-cased first, so "ansi_932" matches as well.
  for (auto& c : cp) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (cp == "ANSI_932" || cp == "DOS932") return Encoding::cp932;
  return Encoding::other;
}

constexpr int max_array = 32767;  // the most columns or rows a MINSERT holds

class Parser {
 public:
  // Holds references only: the groups, the reader and the output must outlive run().
  Parser(const std::vector<Group>& g, TextReader& text, DxfDrawing& out) : groups_(g), text_(text), out_(out) {}

  std::string run() {
    bool entities_seen = false;
    std::size_t i = 0;
    while (i < groups_.size()) {
      if (!is(i, 0, "SECTION")) {
        ++i;
        continue;
      }
      // A SECTION without a code-2 name gets an empty name and is skipped like any unknown
      // section.
      const std::string_view name = i + 1 < groups_.size() && groups_[i + 1].code == 2 ? trimmed(groups_[i + 1].value) : "";
      i += 2;
      // Other sections are passed over one group at a time until the next SECTION.
      if (name == "BLOCKS") i = blocks(i);
      else if (name == "ENTITIES") {
        entities_seen = true;
        i = entities(i, out_.model, true);
      }
    }
    if (!entities_seen) return "no ENTITIES section: not a DXF drawing";
    return {};
  }

 private:
  bool is(std::size_t i, int code, std::string_view value) const {
    return groups_[i].code == code && trimmed(groups_[i].value) == value;
  }

  std::size_t blocks(std::size_t i) {
    while (i < groups_.size() && !is(i, 0, "ENDSEC")) {
      if (!is(i, 0, "BLOCK")) {
        ++i;
        continue;
      }
      DxfBlock block;
      // The block's own groups (name and base point) run up to the first code 0, which begins its
      // first entity or ENDBLK.
      for (++i; i < groups_.size() && groups_[i].code != 0; ++i) {
        const Group& g = groups_[i];
        if (g.code == 2) block.name = text_(g.value);
        else if (g.code == 10) block.base_x = number(g.value).value_or(0);
        else if (g.code == 20) block.base_y = number(g.value).value_or(0);
      }
      i = entities(i, block.entities, false);
      // Unnamed blocks are dropped, and a later block with the same name replaces the earlier one.
      if (!block.name.empty()) out_.blocks[block.name] = std::move(block);
    }
    return i;
  }

  // Entities up to ENDSEC or ENDBLK; attributes go to the reference before them.
  std::size_t entities(std::size_t i, std::vector<DxfEntity>& list, bool model) {
    bool attributes_open = false;
    while (i < groups_.size()) {
      if (groups_[i].code != 0) {
        ++i;
        continue;
      }
      const std::string_view kind = trimmed(groups_[i].value);
      // ENDBLK is consumed, but ENDSEC is left in place so that blocks() and run() see the section
      // end.
      if (kind == "ENDSEC" || kind == "ENDBLK") return i + (kind == "ENDBLK");
      DxfEntity e;
      e.kind = kind;
      e.line = groups_[i].line;
      bool paper = false, follows = false;
      for (++i; i < groups_.size() && groups_[i].code != 0; ++i) {
        const Group& g = groups_[i];
        if (g.code == 101) {  // an embedded object (a multiline attribute's text): not needed
          while (i + 1 < groups_.size() && groups_[i + 1].code != 0) ++i;
          break;
        }
        field(e, g, paper, follows);
      }
      if (e.kind == "ATTRIB") {
        // An ATTRIB with no open reference before it is dropped, and is never kept as an entity.
        if (attributes_open && !list.empty()) list.back().attributes.push_back({e.tag, e.text});
        continue;
      }
      if (e.kind == "SEQEND") {
        attributes_open = false;
        continue;
      }
      // Attributes follow only a reference whose code 66 flag is non-zero; any other entity closes
      // them.
      attributes_open = follows && (e.kind == "INSERT" || e.kind == "MINSERT");
      // A paper-space entity is left out of the model, and attributes are closed so its ATTRIBs do
      // not attach to the previous model entity.
      if (model && paper) {
        attributes_open = false;
        continue;
      }
      list.push_back(std::move(e));
    }
    return i;
  }

  void field(DxfEntity& e, const Group& g, bool& paper, bool& follows) {
    // For other entities, code 2 is an attribute's tag and codes 70 and 71 are ignored here.
    const bool reference = e.kind == "INSERT" || e.kind == "MINSERT";
    switch (g.code) {
      case 1: e.text = text_(g.value); break;
      case 2:
        if (reference) e.block = text_(trimmed(g.value));
        else e.tag = text_(trimmed(g.value));
        break;
      case 8: e.layer = text_(trimmed(g.value)); break;
      case 10: e.x = number(g.value).value_or(0); break;
      case 20: e.y = number(g.value).value_or(0); break;
      case 40: e.height = number(g.value).value_or(0); break;
      case 41: e.scale_x = number(g.value).value_or(1); break;
      case 42: e.scale_y = number(g.value).value_or(1); break;
      case 50: e.rotation = number(g.value).value_or(0); break;
      case 66: follows = number(g.value).value_or(0) != 0; break;
      case 67: paper = number(g.value).value_or(0) != 0; break;
      case 70:
        // An unreadable or zero count becomes 1, and 100000 becomes 32767.
        if (reference) e.columns = static_cast<int>(std::clamp(number(g.value).value_or(1), 1.0, double(max_array)));
        break;
      case 71:
        if (reference) e.rows = static_cast<int>(std::clamp(number(g.value).value_or(1), 1.0, double(max_array)));
        break;
      // Only the sign of the extrusion's z matters: a negative z marks a reference seen from
      // below.
      case 230: e.extrusion_down = number(g.value).value_or(1) < 0; break;
      default: break;
    }
  }

  const std::vector<Group>& groups_;
  TextReader& text_;
  DxfDrawing& out_;
};

}  // namespace

DxfDrawing read_dxf(std::string_view bytes) {
  DxfDrawing out;
  // The binary form is recognised by its opening sentinel before any line splitting.
  if (bytes.starts_with("AutoCAD Binary DXF")) {
    out.error = "a binary DXF: save the drawing as ASCII DXF";
    return out;
  }
  std::vector<Group> groups;
  if (std::string e = read_groups(bytes, groups); !e.empty()) {
    out.error = e + ": not an ASCII DXF";
    return out;
  }
  std::string codepage;
  read_header(groups, out.version, codepage);
  TextReader text(encoding_of(out.version, codepage));
  Parser parser(groups, text, out);
  if (std::string e = parser.run(); !e.empty()) {
    // A fresh drawing is returned, so blocks read before the failure are not handed back.
    DxfDrawing failed;
    failed.error = e;
    return failed;
  }
  out.unconvertible_texts = text.lossy();
  return out;
}

}  // namespace zumora::count
