// DXF read back by a real reader (ezdxf) and SVG parsed as XML.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "test_support.h"

namespace standin::test {
namespace {

namespace fs = std::filesystem;

std::string temp_path(const std::string& name) {
  return (fs::temp_directory_path() / ("standin_" + std::to_string(::getpid()) + "_" + name)).string();
}

void write_file(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary) << data;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool python_has(const char* module) {
  std::string cmd = std::string("/usr/bin/python3 -c 'import ") + module + "' >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

std::string as_utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// A drawing with every entity kind, Japanese layer and text, and a coloured layer.
Cad sample() {
  Cad cad(Release::LT98);
  cad.menu_layer("建具断面線");
  cad.type("-LAYER C 1   LINE 0,0 100,0  ARC 100,0 E 0,100 R 100 ");
  cad.menu_layer("通芯符号");
  cad.type("CIRCLE 0,-200 200 TEXT J M 0,-200 150 0 X01\r");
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
  if (!python_has("ezdxf")) GTEST_SKIP() << "python3-ezdxf is not installed";
  Cad cad = sample();
  std::string dxf = temp_path("sample.dxf"), script = temp_path("read.py"), out = temp_path("read.txt");
  write_file(dxf, to_dxf(cad));
  write_file(script, kReadBack);
  std::string cmd = "/usr/bin/python3 " + script + " " + dxf + " " + out;
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::string result = read_file(out);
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
  for (const auto& p : {dxf, script, out}) fs::remove(p);
}

TEST(Dxf, HasTheSectionsAndCodePageOfAnR12File) {
  std::string dxf = to_dxf(sample());
  for (const char* part : {"$ACADVER\r\n  1\r\nAC1009", "$DWGCODEPAGE\r\n  3\r\nANSI_932", "  2\r\nTABLES",
                           "  2\r\nLAYER", "  2\r\nENTITIES", "  0\r\nEOF"})
    EXPECT_NE(dxf.find(part), std::string::npos) << part;
  EXPECT_NE(dxf.find("建具断面線"), std::string::npos) << "names stay CP932 bytes";
}

TEST(Svg, IsWellFormedUtf8WithYUpAndColoursByLayer) {
  Cad cad = sample();
  std::string svg = to_svg(cad);
  std::string path = temp_path("sample.svg");
  write_file(path, svg);
  std::string cmd = "/usr/bin/python3 -c 'import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])' " + path;
  EXPECT_EQ(std::system(cmd.c_str()), 0) << "not well-formed XML";
  fs::remove(path);
  EXPECT_NE(svg.find(as_utf8(u8"通り芯 A&amp;B")), std::string::npos) << "text converted and escaped";
  EXPECT_NE(svg.find("<line x1=\"0\" y1=\"0\" x2=\"100\" y2=\"0\" stroke=\"#ff0000\"/>"), std::string::npos);
  EXPECT_NE(svg.find("<circle cx=\"0\" cy=\"200\" r=\"200\""), std::string::npos) << "y is flipped";
  EXPECT_NE(svg.find("font-size=\"150\""), std::string::npos);
  EXPECT_NE(svg.find("<path d=\"M 100 0 A 100 100 0 0 0 0 -100\""), std::string::npos);
}

TEST(Svg, AnEmptyDrawingIsStillAPicture) {
  std::string svg = to_svg(Cad());
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST(Utf8, ConvertsCp932AndSurvivesBrokenBytes) {
  EXPECT_EQ(cp932_to_utf8("ｺﾏﾝﾄﾞ 図"), as_utf8(u8"ｺﾏﾝﾄﾞ 図"));
  EXPECT_EQ(cp932_to_utf8(std::string("A\x81", 2)), "A?");
}

}  // namespace
}  // namespace standin::test
