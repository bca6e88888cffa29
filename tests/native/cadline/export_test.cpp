// DXF read back by a real reader (ezdxf) and SVG parsed as XML.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <cadline/picture.h>
#include "test_support.h"

namespace cadline::test {
namespace {

namespace fs = std::filesystem;

// Builds a path in the system temp directory and puts the process id in the name, so two test
// processes running at once do not share files.
std::string temp_path(const std::string& name) {
  return (fs::temp_directory_path() / ("standin_" + std::to_string(::getpid()) + "_" + name)).string();
}

void write_file(const std::string& path, const std::string& data) {
  // Binary mode writes the bytes unchanged, so the DXF's CR LF line ends reach the reader exactly
  // as exported. The temporary stream is flushed and closed when the statement ends, before
  // anything reads the file.
  std::ofstream(path, std::ios::binary) << data;
}

std::string read_file(const std::string& path) {
  // Copies the whole file through rdbuf. A file that cannot be opened gives an empty string, which
  // then fails the comparison with the expected text.
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool python_has(const char* module) {
  // All output of the import is discarded. Only the exit status counts: zero means the module
  // imported, and the DXF test uses that to skip rather than fail.
  std::string cmd = std::string("/usr/bin/python3 -c 'import ") + module + "' >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

// A char8_t literal cannot initialise a std::string in C++20, so its bytes are reinterpreted as
// char. That lets it be compared with the UTF-8 the exports produce.
std::string as_utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// A drawing with every entity kind, Japanese layer and text, and a coloured layer.
Cad sample() {
  Cad cad(Release::LT98);
  cad.menu_layer("建具断面線");
  // Layer colour 1 is set before anything is drawn, so the line and the arc carry that layer and
  // colour. The arc runs from start 100,0 to end 0,100 with radius 100, and the reader reports it
  // as centre 0,0 from 0 to 90 degrees.
  cad.type("-LAYER C 1   LINE 0,0 100,0  ARC 100,0 E 0,100 R 100 ");
  cad.menu_layer("通芯符号");
  cad.type("CIRCLE 0,-200 200 TEXT J M 0,-200 150 0 X01\r");
  // Justification M reads back as alignment 4,0, ML as 0,2, and an unjustified text as 0,0. The
  // script then reports the align point for the first two and the insert point for the last.
  cad.type("TEXT J ML 75,129.9038105 125 0 通り芯 A&B\rTEXT 10,10 5 30 L\r");
  return cad;
}

// ezdxf prints the audit result and one line per entity; texts come out as UTF-8.
const char* kReadBack = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
out = open(sys.argv[2], 'w', encoding='utf-8')
out.write('errors %d\n' % len(auditor.errors))
own = [l for l in doc.layers if l.dxf.name != 'Defpoints']  # the reader adds Defpoints itself
out.write('layers %s\n' % ','.join(sorted(l.dxf.name for l in own)))
for e in doc.modelspace():
    t = e.dxftype()
    f = lambda v: '%.4f' % (round(v, 4) + 0.0)
    if t == 'LINE':
        out.write('LINE %s %s,%s %s,%s\n' % (e.dxf.layer, f(e.dxf.start.x), f(e.dxf.start.y), f(e.dxf.end.x), f(e.dxf.end.y)))
    elif t == 'ARC':
        out.write('ARC %s %s,%s %s %s %s\n' % (e.dxf.layer, f(e.dxf.center.x), f(e.dxf.center.y), f(e.dxf.radius), f(e.dxf.start_angle), f(e.dxf.end_angle)))
    elif t == 'CIRCLE':
        out.write('CIRCLE %s %s,%s %s\n' % (e.dxf.layer, f(e.dxf.center.x), f(e.dxf.center.y), f(e.dxf.radius)))
    elif t == 'TEXT':
        p = e.dxf.align_point if e.dxf.halign or e.dxf.valign else e.dxf.insert
        out.write('TEXT %s %s,%s h%s r%s j%d,%d [%s]\n' % (e.dxf.layer, f(p.x), f(p.y), f(e.dxf.height), f(e.dxf.rotation), e.dxf.halign, e.dxf.valign, e.dxf.text))
    else:
        out.write('OTHER %s\n' % t)
out.write('colors %s\n' % ','.join('%s=%d' % (l.dxf.name, l.color) for l in sorted(own, key=lambda l: l.dxf.name)))
)PY";

TEST(Dxf, ARealReaderAuditsItCleanAndReadsEveryEntityBack) {
  // The test is skipped, not failed, on machines whose python lacks the module.
  if (!python_has("ezdxf")) GTEST_SKIP() << "python3-ezdxf is not installed";
  Cad cad = sample();
  std::string dxf = temp_path("sample.dxf"), script = temp_path("read.py"), out = temp_path("read.txt");
  // The DXF, the read-back script and its output each go to their own temp file. The script prints
  // entities in modelspace order, so the expected text also fixes the order in which they were
  // drawn.
  write_file(dxf, to_dxf(cad));
  write_file(script, kReadBack);
  std::string cmd = "/usr/bin/python3 " + script + " " + dxf + " " + out;
  // A non-zero status means python failed, for example because the reader raised on the file. The
  // command is printed so it can be rerun by hand.
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::string result = read_file(out);
  // The script rounds to four places, so 129.9038105 comes back as 129.9038. Layer 0 appears in
  // the list although the drawing never names it.
  std::string expected = as_utf8(
      u8"errors 0\n"
      u8"layers 0,建具断面線,通芯符号\n"
      u8"LINE 建具断面線 0.0000,0.0000 100.0000,0.0000\n"
      u8"ARC 建具断面線 0.0000,0.0000 100.0000 0.0000 90.0000\n"
      u8"CIRCLE 通芯符号 0.0000,-200.0000 200.0000\n"
      u8"TEXT 通芯符号 0.0000,-200.0000 h150.0000 r0.0000 j4,0 [X01]\n"
      u8"TEXT 通芯符号 75.0000,129.9038 h125.0000 r0.0000 j0,2 [通り芯 A&B]\n"
      u8"TEXT 通芯符号 10.0000,10.0000 h5.0000 r30.0000 j0,0 [L]\n"
      u8"colors 0=7,建具断面線=1,通芯符号=5\n");
  EXPECT_EQ(result, expected);
  // Cleanup only runs when the test gets this far; a failed ASSERT above leaves the three files in
  // the temp directory.
  for (const auto& p : {dxf, script, out}) fs::remove(p);
}

TEST(Dxf, HasTheSectionsAndCodePageOfAnR12File) {
  std::string dxf = to_dxf(sample());
  // Each marker is a group code and value as the writer lays them out: the code right-justified in
  // three characters, and every line ending in CR LF.
  for (const char* part : {"$ACADVER\r\n  1\r\nAC1009", "$DWGCODEPAGE\r\n  3\r\nANSI_932", "  2\r\nTABLES",
                           "  2\r\nLAYER", "  2\r\nENTITIES", "  0\r\nEOF"})
    EXPECT_NE(dxf.find(part), std::string::npos) << part;
  // The plain literal is searched byte for byte. It matches only if the bytes it compiles to are
  // the bytes the export writes for the layer name.
  EXPECT_NE(dxf.find("建具断面線"), std::string::npos) << "names stay CP932 bytes";
}

// The header's extents are the drawing's own: a text counts where its letters lie for its
// justification and rotation (two half-width letters 10 high are 12 wide), not a box round its
// point as wide as the text on every side.
TEST(Dxf, TheHeaderHoldsTheTrueExtentsOfTexts) {
  struct Case {
    const char* text;  // typed after a LINE 0,0 100,0
    double min_x, min_y, max_x, max_y;
  };
  const Case cases[] = {
      {"TEXT 0,0 10 0 AB\r", 0, 0, 100, 10},       {"TEXT J R 0,0 10 0 AB\r", -12, 0, 100, 10},
      {"TEXT J TC 0,0 10 0 AB\r", -6, -10, 100, 0}, {"TEXT J M 0,0 10 0 AB\r", -6, -5, 100, 5},
      {"TEXT J BR 0,0 10 0 AB\r", -12, 0, 100, 10}, {"TEXT 0,0 10 90 AB\r", -10, 0, 100, 12},
  };
  // Finds the variable followed by group 10. It returns NAN when the name is missing, so the
  // EXPECT_NEARs fail instead of stod throwing on garbage.
  auto header_point = [](const std::string& dxf, const std::string& name) -> std::pair<double, double> {
    const auto at = dxf.find(name + "\r\n 10\r\n");
    EXPECT_NE(at, std::string::npos) << name;
    if (at == std::string::npos) return {NAN, NAN};
    std::istringstream in(dxf.substr(at));
    std::string skip, x, code, y;
    // The first two reads drop the variable's name line and the 10 code line. The fourth read
    // drops the 20 code line, leaving x and y as the third and fifth lines.
    std::getline(in, skip), std::getline(in, skip), std::getline(in, x), std::getline(in, code), std::getline(in, y);
    return {std::stod(x), std::stod(y)};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Cad cad(Release::LT98);
    cad.type(std::string("LINE 0,0 100,0  ") + c.text);
    // A text the parser refused fails here, rather than as a puzzling extent mismatch further
    // down.
    ASSERT_EQ(cad.entities().size(), 2u);
    const std::string dxf = to_dxf(cad);
    const auto [min_x, min_y] = header_point(dxf, "$EXTMIN");
    const auto [max_x, max_y] = header_point(dxf, "$EXTMAX");
    EXPECT_NEAR(min_x, c.min_x, 1e-9);
    EXPECT_NEAR(min_y, c.min_y, 1e-9);
    EXPECT_NEAR(max_x, c.max_x, 1e-9);
    EXPECT_NEAR(max_y, c.max_y, 1e-9);
  }
}

// Every number is the shortest text that reads back as the same double, with a point or an
// exponent so that a reader takes it as a real, and never "-0".
TEST(Dxf, NumbersAreShortestRealsWithoutNegativeZero) {
  struct Case {
    const char* typed;       // LINE from 0,0 to this point
    const char* x;           // group 11
    const char* y;           // group 21
  };
  // Whole numbers gain ".0", so 10 becomes 10.0. Typed -0 prints as 0.0. Very large or very small
  // values take the exponent form with a sign and at least two digits, as in 1e+20 and -1e-07.
  const Case cases[] = {
      {"-0,-0", "0.0", "0.0"},          {"10,0.5", "10.0", "0.5"},     {"-2.25,1e20", "-2.25", "1e+20"},
      {"0.1,-1e-7", "0.1", "-1e-07"},   {"123456.789,3", "123456.789", "3.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Cad cad;
    cad.type(std::string("LINE 0,0 ") + c.typed + "  ");
    ASSERT_EQ(cad.entities().size(), 1u);
    const std::string dxf = to_dxf(cad);
    // The expected text runs from the entity name to the end of the section. It therefore also
    // fixes layer 0, the zero start point, the zero z values, and that the line is the last
    // entity.
    const std::string expected = std::string("LINE\r\n  8\r\n0\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n 11\r\n") + c.x +
                                 "\r\n 21\r\n" + c.y + "\r\n 31\r\n0.0\r\n  0\r\nENDSEC\r\n";
    // On failure, everything from ENTITIES on is printed to show what was written instead.
    EXPECT_NE(dxf.find(expected), std::string::npos) << dxf.substr(dxf.find("ENTITIES"));
  }
}

TEST(Svg, IsWellFormedUtf8WithYUpAndColoursByLayer) {
  Cad cad = sample();
  std::string svg = to_svg(cad);
  std::string path = temp_path("sample.svg");
  write_file(path, svg);
  // The file goes through python's standard XML parser. A non-zero status means the parse raised
  // an error.
  std::string cmd = "/usr/bin/python3 -c 'import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])' " + path;
  EXPECT_EQ(std::system(cmd.c_str()), 0) << "not well-formed XML";
  fs::remove(path);
  // The ampersand has to come out as &amp; and the text as UTF-8, or the parse above fails.
  EXPECT_NE(svg.find(as_utf8(u8"通り芯 A&amp;B")), std::string::npos) << "text converted and escaped";
  // Colour 1 plots as pure red on the default light background. Negating y leaves 0 as 0, so the
  // first line's coordinates are unchanged.
  EXPECT_NE(svg.find("<line x1=\"0\" y1=\"0\" x2=\"100\" y2=\"0\" stroke-width=\"12.5\" stroke=\"#ff0000\"/>"),
            std::string::npos);
  // SVG's y axis points down, so the centre at y -200 is written at y 200.
  EXPECT_NE(svg.find("<circle cx=\"0\" cy=\"200\" r=\"200\""), std::string::npos) << "y is flipped";
  EXPECT_NE(svg.find("font-size=\"150\""), std::string::npos);
  // The arc from 100,0 to 0,100 is written with y negated, so it ends at 0,-100. Both flags are 0
  // for this quarter turn.
  EXPECT_NE(svg.find("<path d=\"M 100 0 A 100 100 0 0 0 0 -100\""), std::string::npos);
}

TEST(Svg, AnEmptyDrawingIsStillAPicture) {
  // An empty drawing has no extents, yet the output must still open and close the svg element.
  std::string svg = to_svg(Cad());
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

// WCAG relative luminance and contrast, worked out here independently of the export.
double luminance(std::uint32_t rgb) {
  auto lin = [](std::uint32_t c) {
    const double v = c / 255.0;
    // Each 8-bit channel is linearised with the sRGB curve before weighting. Pure red 0xFF0000
    // gives a luminance of 0.2126, and white gives 1.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(rgb >> 16 & 255) + 0.7152 * lin(rgb >> 8 & 255) + 0.0722 * lin(rgb & 255);
}
// This is the contrast of white against the colour, (1 + 0.05) / (L + 0.05). Red gives 1.05 /
// 0.2626 ≈ 4.0, while yellow 0xFFFF00 gives 1.05 / 0.9778 ≈ 1.07.
double contrast_with_white(std::uint32_t rgb) { return 1.05 / (luminance(rgb) + 0.05); }

TEST(PlotColours, EveryIndexReadsOnWhiteAndKeepsItsHue) {
  // Every index from 1 to 255 is checked; index 0 is not.
  for (int i = 1; i <= 255; ++i) {
    SCOPED_TRACE("colour " + std::to_string(i));
    const std::uint32_t screen = screen_rgb(i), plotted = plot_rgb(i, Background::light);
    EXPECT_EQ(plot_rgb(i, Background::dark), screen) << "the dark picture keeps the CAD's screen colours";
    EXPECT_GE(contrast_with_white(plotted), 3.0);
    // Index 7 skips the bounds below: black has a contrast of 21 with white, far over the 3.2
    // limit. Its exact values are checked in the named table instead.
    if (i == 7) continue;  // white plots black
    // Red, at about 4.0, already reads on white and must come through unchanged.
    if (contrast_with_white(screen) >= 3.0) {
      EXPECT_EQ(plotted, screen) << "a colour that reads already stays";
      continue;
    }
    // The darkened colour must land between 3.0 and 3.2. Yellow, at about 1.07, has to be brought
    // into that band and no further.
    EXPECT_LT(contrast_with_white(plotted), 3.2) << "darkened no further than needed";
    // The same hue: every channel shrinks by one factor (to within rounding).
    const auto ch = [](std::uint32_t rgb, int shift) { return static_cast<double>(rgb >> shift & 255); };
    // The screen's largest channel is never 0 here, because black reads at 21 and left the loop
    // above. Every plotted channel must equal its screen channel times k to within one unit, which
    // keeps the ratios between channels.
    const double k = std::max({ch(plotted, 16), ch(plotted, 8), ch(plotted, 0)}) /
                     std::max({ch(screen, 16), ch(screen, 8), ch(screen, 0)});
    for (int shift : {16, 8, 0}) EXPECT_NEAR(ch(plotted, shift), ch(screen, shift) * k, 1.0) << "channel " << shift;
  }
  // Index 7 is white on screen and black on light paper. Indices 1 and 5 already read on white and
  // stay the same on both backgrounds.
  const struct {
    int index;
    std::uint32_t light, dark;
  } named[] = {{7, 0x000000, 0xFFFFFF}, {1, 0xFF0000, 0xFF0000}, {5, 0x0000FF, 0x0000FF}};
  for (const auto& c : named) {
    EXPECT_EQ(plot_rgb(c.index, Background::light), c.light) << c.index;
    EXPECT_EQ(plot_rgb(c.index, Background::dark), c.dark) << c.index;
  }
  // Yellow and cyan (contrast about 1.25) are screen colours that the loop above must darken for
  // light paper.
  EXPECT_EQ(screen_rgb(2), 0xFFFF00u);
  EXPECT_EQ(screen_rgb(4), 0x00FFFFu);
}

// The attribute of the first element whose text begins with the given start.
std::string attribute(const std::string& svg, const std::string& element_start, const std::string& name) {
  // A missing element returns a marker text rather than "", so a failed comparison shows which
  // element was looked for.
  const auto at = svg.find(element_start);
  if (at == std::string::npos) return "(no element " + element_start + ")";
  const auto end = svg.find('>', at);
  const auto key = svg.find(" " + name + "=\"", at);
  // The name only counts between the element's start and its first '>', so an attribute of a later
  // element is never taken. An absent attribute returns "".
  if (key == std::string::npos || key > end) return "";
  // The offset skips the leading space, the name, '=' and the opening quote. For " fill=\"" that
  // is 4 + 3 characters.
  const auto from = key + name.size() + 3;
  return svg.substr(from, svg.find('"', from) - from);
}

std::vector<double> numbers(const std::string& list) {
  std::vector<double> out;
  std::stringstream ss(list);
  // Reading stops at the first token that is not a number. An empty or absent attribute gives an
  // empty vector.
  for (double v; ss >> v;) out.push_back(v);
  return out;
}

// Layers as a drawing of fittings uses them: cut lines, the current layer 0, marks, a
// centre line by its look and a hidden line by its own linetype.
Cad weighted_drawing() {
  Cad cad(Release::LT98);
  // The layer 0 line goes in before any layer is made current. Each layer then gets one line at
  // its own y (0, 200, 300, 400), so each can be found by y in the SVG.
  cad.type("LINE 0,100 100,100 ");
  cad.menu_layer("CUT");
  cad.type("LINE 0,0 100,0 ");
  cad.menu_layer("MARKS");
  cad.type("LINE 0,200 100,200 ");
  cad.menu_layer("AXES");
  cad.type("LINE 0,300 100,300 ");
  cad.menu_layer("HIDDENLINES");
  // HIDDENLINES gets DASHED loaded from the linetype file with dialogs off. The test checks that
  // this wins over the DASHDOT that the look names for the layer.
  cad.type("filedia 0 -LINETYPE L DASHED \r\r-LAYER L DASHED HIDDENLINES  LINE 0,400 100,400 ");
  return cad;
}

LayerLooks fitting_looks() {
  // Layers not listed, such as 0, get no look and fall back to the default pen, which the widths
  // below show to be the medium one.
  return [](std::string_view layer) -> std::optional<LayerLook> {
    if (layer == "CUT") return LayerLook{LineWeight::heavy, ""};
    if (layer == "MARKS") return LayerLook{LineWeight::thin, "CONTINUOUS"};
    if (layer == "AXES") return LayerLook{LineWeight::thin, "DASHDOT"};
    if (layer == "HIDDENLINES") return LayerLook{LineWeight::thin, "DASHDOT"};
    return std::nullopt;
  };
}

TEST(Svg, LayersAreDrawnWithTheirPensAndDashesInPaperMillimetresAtTheScale) {
  const Cad cad = weighted_drawing();
  const std::string at50 = to_svg(cad, {.looks = fitting_looks()});
  const std::string at100 = to_svg(cad, {.scale = 100, .looks = fitting_looks()});
  auto width = [](const std::string& svg, int y) {
    // The SVG flips y, so lines are found by y1 equal to the negated drawing y. The "0" prefix
    // makes an empty attribute read as 0 instead of making stod throw.
    return std::stod("0" + attribute(svg, "<line x1=\"0\" y1=\"" + std::to_string(-y) + "\"", "stroke-width"));
  };
  const double heavy = width(at50, 0), medium = width(at50, 100), thin = width(at50, 200);
  EXPECT_GT(heavy, medium) << "cut lines heavier than layer 0's";
  EXPECT_GT(medium, thin);
  EXPECT_GE(heavy / thin, 2.0) << "a heavy pen at least twice a thin one";
  // Widths are paper millimetres converted by the scale. A width w at the first scale must become
  // exactly 2w at 1/100.
  EXPECT_DOUBLE_EQ(width(at100, 0), 2 * heavy) << "the same paper width at 1/100 is twice the drawing units";
  EXPECT_DOUBLE_EQ(width(at100, 200), 2 * thin);

  auto dashes = [](const std::string& svg, int y) {
    return numbers(attribute(svg, "<line x1=\"0\" y1=\"" + std::to_string(-y) + "\"", "stroke-dasharray"));
  };
  EXPECT_TRUE(dashes(at50, 0).empty()) << "cut lines are solid";
  EXPECT_TRUE(dashes(at50, 200).empty());
  // chain is the AXES line, whose DASHDOT comes from the look. hidden is the HIDDENLINES line,
  // whose own dash-and-gap pattern has two numbers.
  const std::vector<double> chain = dashes(at50, 300), hidden = dashes(at50, 400);
  ASSERT_EQ(chain.size(), 4u) << "dash, gap, dot, gap";
  EXPECT_LT(chain[2], chain[0] / 4) << "the dot is short against the dash";
  EXPECT_EQ(hidden.size(), 2u) << "the drawing's own linetype comes before the look's";
  const std::vector<double> chain100 = dashes(at100, 300);
  ASSERT_EQ(chain100.size(), 4u);
  EXPECT_DOUBLE_EQ(chain100[0], 2 * chain[0]);
  // An exact comparison is fine here: layer 0's width comes out of the same path with or without
  // looks.
  EXPECT_EQ(width(to_svg(cad), 0), medium) << "without looks every layer is medium";
}

TEST(Svg, TheDarkBackgroundKeepsTheScreenColours) {
  Cad cad(Release::LT98);
  cad.menu_layer("Y");
  // Layer Y takes colour 2, yellow on screen, which is too pale for white paper and so must change
  // on the light picture.
  cad.type("-LAYER C 2   LINE 0,0 100,0  TEXT 0,50 10 0 A\r");
  PictureStyle on_screen;
  on_screen.background = Background::dark;
  const std::string light = to_svg(cad), dark = to_svg(cad, on_screen);
  // The first rect is the background, so its fill is the picture's background colour.
  EXPECT_EQ(attribute(light, "<rect", "fill"), "#ffffff");
  EXPECT_EQ(attribute(dark, "<rect", "fill"), "#000000");
  EXPECT_EQ(attribute(dark, "<line", "stroke"), "#ffff00");
  EXPECT_EQ(attribute(dark, "<text", "fill"), "#ffff00");
  EXPECT_EQ(attribute(light, "<text", "fill"), attribute(light, "<line", "stroke")) << "texts plot like lines";
  EXPECT_NE(attribute(light, "<line", "stroke"), "#ffff00");
}

TEST(Utf8, ConvertsCp932AndSurvivesBrokenBytes) {
  EXPECT_EQ(cp932_to_utf8("ｺﾏﾝﾄﾞ 図"), as_utf8(u8"ｺﾏﾝﾄﾞ 図"));
  // A lone lead byte 0x81 at the end has no trail byte. It becomes one "?" instead of being
  // dropped or stopping the conversion.
  EXPECT_EQ(cp932_to_utf8(std::string("A\x81", 2)), "A?");
}

}  // namespace
}  // namespace cadline::test
