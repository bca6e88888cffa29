// What other CADs and printers make of our files: a DXF read by ezdxf draws the dashed and
// dash-dot layers with their patterns at the drawing's scale and every text with the
// Japanese big font; an SVG has its true paper size.
#include <map>
#include <optional>
#include <regex>
#include <tuple>

#include "cli_test_support.h"

namespace zumora::exporter::test {
namespace {

// ezdxf's view of a DXF: audit errors, $LTSCALE, each layer's linetype with its pattern's
// element count, and each text's style with its fonts.
const char* kLinetypesAndStyles = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
out = open(sys.argv[2], 'w', encoding='utf-8')
out.write('errors %d\n' % len(doc.audit().errors))
out.write('ltscale %g\n' % doc.header.get('$LTSCALE', 1))
for layer in doc.layers:
    lt = doc.linetypes.get(layer.dxf.linetype)
    tags = [t for t in lt.pattern_tags.tags if t.code == 49] if lt is not None else []
    out.write('layer %s %s %d\n' % (layer.dxf.name, layer.dxf.linetype, len(tags)))
styles = set(e.dxf.style for e in doc.modelspace().query('TEXT'))
for name in sorted(styles):
    s = doc.styles.get(name)
    out.write('style %s %s %s\n' % (name, s.dxf.font, s.dxf.get('bigfont', '')))
)PY";

struct DxfView {
  int errors = -1;
  double ltscale = 0;
  std::map<std::string, std::pair<std::string, int>> layers;  // name -> linetype, pattern elements
  std::vector<std::string> styles;                            // "NAME font bigfont"
};

DxfView read_with_ezdxf(const TempFolder& tmp, const std::string& dxf_file) {
  write_file(tmp.file("view.py"), kLinetypesAndStyles);
  const std::string cmd = "/usr/bin/python3 '" + tmp.file("view.py") + "' '" + dxf_file + "' '" + tmp.file("view.txt") + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  DxfView v;
  std::istringstream in(read_file(tmp.file("view.txt")));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "errors") words >> v.errors;
    if (kind == "ltscale") words >> v.ltscale;
    if (kind == "layer") {
      std::string name, linetype;
      int elements = 0;
      words >> name >> linetype >> elements;
      v.layers[name] = {linetype, elements};
    }
    if (kind == "style") v.styles.push_back(line.substr(6));
  }
  return v;
}

// Dashed and dash-dot layers carry patterned linetypes, the scale is the drawing's, and the
// texts' style pairs txt with the Japanese big font (and is named as LibreCAD's kanji font).
void expect_readable_by_other_cads(const DxfView& v, double scale, bool has_texts) {
  EXPECT_EQ(v.errors, 0);
  EXPECT_EQ(v.ltscale, scale);
  const std::string dash_dot = utf8(u8"開き勝手　（一点鎖線）"), dashed = utf8(u8"建具（点線）");
  ASSERT_TRUE(v.layers.contains(dash_dot));
  EXPECT_EQ(v.layers.at(dash_dot), std::make_pair(std::string("DASHDOT"), 4));
  ASSERT_TRUE(v.layers.contains(dashed));
  EXPECT_EQ(v.layers.at(dashed), std::make_pair(std::string("HIDDEN"), 2));
  const std::string cut = utf8(u8"建具／姿線・開き勝手");
  if (v.layers.contains(cut)) {
    EXPECT_EQ(v.layers.at(cut), std::make_pair(std::string("CONTINUOUS"), 0));
  }
  EXPECT_EQ(v.styles.empty(), !has_texts);
  for (const auto& s : v.styles) EXPECT_EQ(s, "KST32B txt bigfont.shx");
}

TEST(OtherReaders, ADoorElevationsDxfDrawsItsDashesAndJapaneseTexts) {
  if (!python_has_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
  TempFolder tmp;
  const CliRun at50 = run_cli(tmp, "draw frmW6_50_2 --option LAYER=1 -o door.dxf");
  ASSERT_EQ(at50.code, 0) << at50.err;
  expect_readable_by_other_cads(read_with_ezdxf(tmp, tmp.file("door.dxf")), 50, false);
  const CliRun at100 = run_cli(tmp, "draw frmW6_50_2 --option LAYER=1 --scale 1/100 -o door.dxf");
  ASSERT_EQ(at100.code, 0) << at100.err;
  EXPECT_EQ(read_with_ezdxf(tmp, tmp.file("door.dxf")).ltscale, 100);
}

TEST(OtherReaders, TheSampleSchedulesDxfDrawsItsDashesAndJapaneseTexts) {
  if (!python_has_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
  TempFolder tmp;
  const CliRun r = run_cli(tmp, std::string("schedule '") + ZUMORA_EXAMPLES_DIR + "/fitting-schedule.csv' --scale 1/30 -o sheet.dxf");
  ASSERT_EQ(r.code, 0) << r.err;
  expect_readable_by_other_cads(read_with_ezdxf(tmp, tmp.file("sheet.dxf")), 30, true);
}

double attribute_mm(const std::string& svg, const std::string& name) {
  const std::smatch m = [&] {
    std::smatch found;
    std::regex_search(svg, found, std::regex("<svg [^>]*" + name + "=\"([0-9.]+)mm\""));
    return found;
  }();
  return m.empty() ? -1 : std::stod(m[1]);
}

struct SvgView {
  double width_mm = -1, height_mm = -1;
  double left = 0, top = 0, width = 0, height = 0;  // the view box, drawing units (y down)
  double min_x = 1e300, min_y = 1e300, max_x = -1e300, max_y = -1e300;  // every line's ends
};

SvgView view_of(const std::string& svg) {
  SvgView v;
  v.width_mm = attribute_mm(svg, "width");
  v.height_mm = attribute_mm(svg, "height");
  std::smatch box;
  if (std::regex_search(svg, box, std::regex(R"re(viewBox="([-0-9.]+) ([-0-9.]+) ([0-9.]+) ([0-9.]+)")re"))) {
    v.left = std::stod(box[1]), v.top = std::stod(box[2]), v.width = std::stod(box[3]), v.height = std::stod(box[4]);
  }
  const std::regex line(R"re(<line x1="([-0-9.]+)" y1="([-0-9.]+)" x2="([-0-9.]+)" y2="([-0-9.]+)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator(); ++it)
    for (int k : {1, 3}) {
      const double x = std::stod((*it)[k]), y = std::stod((*it)[k + 1]);
      v.min_x = std::min(v.min_x, x), v.max_x = std::max(v.max_x, x);
      v.min_y = std::min(v.min_y, y), v.max_y = std::max(v.max_y, y);
    }
  return v;
}

// An element's picture is on the smallest standard paper (landscape first) that holds it with
// 10 mm round it, centred; a drawing no A0 holds keeps its own frame. Its size is the paper's,
// its view box the paper at the scale, so a print at 100 % is at the scale.
TEST(OtherReaders, AnElementsSvgIsOnTheStandardPaperThatHoldsIt) {
  struct Case {
    const char* words;
    const char* batch;  // for batch -, else ""
    double scale;
    double paper_w, paper_h;  // 0: none holds it
  };
  const Case cases[] = {
      {"draw frmW6_50_2 W=800 H=2000", "", 50, 297, 210},
      {"draw frmW6_50_2 W=800 H=2000 --scale 1/10", "", 10, 210, 297},
      {"batch -", "frmW1_10\nfrmW1_10 --at 20000,0\n", 50, 594, 420},
      {"batch - --scale 1/100", "frmW1_10\nfrmW1_10 --at 150000,0\n", 100, 0, 0},
  };
  TempFolder tmp;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    const CliRun r = run_cli(tmp, std::string(c.words) + " -o e.svg", c.batch);
    ASSERT_EQ(r.code, 0) << r.err;
    const SvgView v = view_of(read_file(tmp.file("e.svg")));
    EXPECT_NEAR(v.width_mm, v.width / c.scale, 1e-3);
    EXPECT_NEAR(v.height_mm, v.height / c.scale, 1e-3);
    ASSERT_LT(v.min_x, v.max_x);
    if (c.paper_w == 0) {
      for (double mm : {297.0, 420.0, 594.0, 841.0, 1189.0}) EXPECT_NE(v.width_mm, mm);
      EXPECT_GT(v.width_mm, 1189);
      continue;
    }
    EXPECT_NEAR(v.width_mm, c.paper_w, 1e-3);
    EXPECT_NEAR(v.height_mm, c.paper_h, 1e-3);
    const double margin = 10 * c.scale;
    EXPECT_GE(v.min_x, v.left + margin);
    EXPECT_LE(v.max_x, v.left + v.width - margin);
    EXPECT_GE(v.min_y, v.top + margin);
    EXPECT_LE(v.max_y, v.top + v.height - margin);
  }
}

// A schedule's picture is its paper: one sheet is the A3 (or A2) landscape page the PDF has,
// its frame 10 mm in from every edge; sheets that stand side by side are all in the picture.
TEST(OtherReaders, AScheduleSvgIsItsPaperWithTheFrameWhereThePdfHasIt) {
  TempFolder tmp;
  const std::string list = std::string(ZUMORA_EXAMPLES_DIR) + "/fitting-schedule.csv";
  for (const auto& [paper, w_mm, h_mm] : {std::tuple{"A3", 420.0, 297.0}, {"A2", 594.0, 420.0}}) {
    SCOPED_TRACE(paper);
    const CliRun r = run_cli(tmp, "schedule '" + list + "' --paper " + paper + " -o sheet.svg");
    ASSERT_EQ(r.code, 0) << r.err;
    const SvgView v = view_of(read_file(tmp.file("sheet.svg")));
    EXPECT_NEAR(v.width_mm, w_mm, 1e-3);
    EXPECT_NEAR(v.height_mm, h_mm, 1e-3);
    EXPECT_NEAR(v.width, w_mm * 50, 1e-3);
    // The frame is the outermost lines.
    EXPECT_NEAR(v.min_x - v.left, 10 * 50, 1e-3);
    EXPECT_NEAR(v.left + v.width - v.max_x, 10 * 50, 1e-3);
    EXPECT_NEAR(v.min_y - v.top, 10 * 50, 1e-3);
    EXPECT_NEAR(v.top + v.height - v.max_y, 10 * 50, 1e-3);
  }
  // Twelve fittings need two A3 sheets at 1/50: side by side, 20 mm apart.
  std::string twelve = utf8(u8"記号,番号,姿図,寸法,数量\n");
  for (int n = 1; n <= 12; ++n) twelve += "AW," + std::to_string(n) + utf8(u8",引違窓,W=1800 H=1800,1\n");
  write_file(tmp.file("twelve.csv"), twelve);
  const CliRun two = run_cli(tmp, "schedule twelve.csv -o two.svg");
  ASSERT_EQ(two.code, 0) << two.err;
  const SvgView v = view_of(read_file(tmp.file("two.svg")));
  EXPECT_NEAR(v.width_mm, 2 * 420 + 20, 1e-3);
  EXPECT_NEAR(v.height_mm, 297, 1e-3);
}

// The output of a poppler tool run on a file, or nullopt when the tool is missing.
std::optional<std::string> poppler(const TempFolder& tmp, const std::string& tool, const std::string& file) {
  if (std::system(("command -v " + tool + " >/dev/null").c_str()) != 0) return std::nullopt;
  const std::string out = tmp.file(tool + ".txt");
  const std::string cmd = tool + " '" + file + "' " + (tool == "pdftotext" ? "'" + out + "'" : "> '" + out + "'");
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return read_file(out);
}

TEST(OtherReaders, TheSampleSchedulesPdfIsA3LandscapeWithItsTextsInAnEmbeddedJapaneseFont) {
  TempFolder tmp;
  const CliRun r = run_cli(tmp, std::string("schedule '") + ZUMORA_EXAMPLES_DIR + "/fitting-schedule.csv' -o sheet.pdf");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto info = poppler(tmp, "pdfinfo", tmp.file("sheet.pdf"));
  if (!info) GTEST_SKIP() << "poppler-utils is not installed";
  EXPECT_TRUE(std::regex_search(*info, std::regex("Pages: +1\n"))) << *info;
  // 420 x 297 mm in points.
  EXPECT_TRUE(std::regex_search(*info, std::regex(R"(Page size: +1190.55 x 841.89 pts \(A3\))"))) << *info;
  const std::string text = *poppler(tmp, "pdftotext", tmp.file("sheet.pdf"));
  for (const char8_t* t : {u8"建具表", u8"居間・食堂", u8"洗面所", u8"階段室", u8"寝室", u8"玄関", u8"ホール", u8"個室"})
    EXPECT_NE(text.find(utf8(t)), std::string::npos) << utf8(t);
  const std::string fonts = *poppler(tmp, "pdffonts", tmp.file("sheet.pdf"));
  EXPECT_NE(fonts.find("IPAGothic"), std::string::npos) << fonts;
  EXPECT_EQ(fonts.find(" no "), std::string::npos) << "every font embedded: " << fonts;

  // A2 has its own page; a drawn element's page is its picture's size.
  ASSERT_EQ(run_cli(tmp, std::string("schedule '") + ZUMORA_EXAMPLES_DIR + "/fitting-schedule.csv' --paper A2 -o a2.pdf").code, 0);
  EXPECT_TRUE(std::regex_search(*poppler(tmp, "pdfinfo", tmp.file("a2.pdf")),
                                std::regex(R"(Page size: +1683.78 x 1190.55 pts \(A2\))")));
  ASSERT_EQ(run_cli(tmp, "draw frmW6_50_2 --scale 1/20 -o door.svg").code, 0);
  ASSERT_EQ(run_cli(tmp, "draw frmW6_50_2 --scale 1/20 -o door.pdf").code, 0);
  const std::string svg = read_file(tmp.file("door.svg"));
  std::smatch size;
  const std::string door = *poppler(tmp, "pdfinfo", tmp.file("door.pdf"));
  ASSERT_TRUE(std::regex_search(door, size, std::regex(R"re(Page size: +([0-9.]+) x ([0-9.]+) pts)re"))) << door;
  EXPECT_NEAR(std::stod(size[1]), attribute_mm(svg, "width") * 72 / 25.4, 0.01);
  EXPECT_NEAR(std::stod(size[2]), attribute_mm(svg, "height") * 72 / 25.4, 0.01);

  // A page larger than PDF allows (200 inches a side) is refused with the way out.
  const CliRun huge = run_cli(tmp, "batch - --scale 1/1 -o huge.pdf", "frmW1_10\nfrmW1_10 --at 9000,0\n");
  EXPECT_EQ(huge.code, 1);
  EXPECT_NE(huge.err.find("a PDF page is at most 5080 mm a side"), std::string::npos) << huge.err;
  EXPECT_FALSE(fs::exists(tmp.file("huge.pdf")));
}

// Where no font has the texts' Japanese characters (IPA Gothic missing, or no fonts at all),
// the PDF is refused naming the font, rather than written with every such character an
// empty box; a drawing without such texts still gets its PDF.
TEST(OtherReaders, APdfWithoutAFontForItsJapaneseTextsIsRefusedNamingTheFont) {
  TempFolder tmp;
  const std::string list = std::string(ZUMORA_EXAMPLES_DIR) + "/fitting-schedule.csv";
  const CliRun normal = run_cli(tmp, "schedule '" + list + "' -o normal.pdf");
  ASSERT_EQ(normal.code, 0) << normal.err;
  const std::string head = "<?xml version=\"1.0\"?><fontconfig><cachedir>" + tmp.file("cache") + "</cachedir>";
  write_file(tmp.file("none.conf"), head + "</fontconfig>\n");
  write_file(tmp.file("latin.conf"), head + "<dir>/usr/share/fonts/truetype/dejavu</dir></fontconfig>\n");
  for (const char* conf : {"none.conf", "latin.conf"}) {
    SCOPED_TRACE(conf);
    ::setenv("FONTCONFIG_FILE", tmp.file(conf).c_str(), 1);
    const CliRun r = run_cli(tmp, "schedule '" + list + "' -o sheet.pdf");
    const CliRun plain = run_cli(tmp, "draw frmW1_10 -o plain.pdf");
    ::unsetenv("FONTCONFIG_FILE");
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("the PDF needs the Japanese font IPA Gothic"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(tmp.file("sheet.pdf")));
    EXPECT_EQ(plain.code, 0) << plain.err;
    fs::remove(tmp.file("plain.pdf"));
  }
}

}  // namespace
}  // namespace zumora::exporter::test
