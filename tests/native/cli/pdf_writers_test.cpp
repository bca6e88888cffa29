// The two PDF writers: natively cairo with the font embedded, and the one every build has
// (Windows, the page) with the reader's standard Japanese font. Read back with poppler, they
// give the same pages, and every text where the other puts it.
#include <cstdio>
#include <functional>
#include <map>
#include <regex>

#include "cli_test_support.h"
#include "export_job.h"
#include "schedule/schedule_sheet.h"
#include "writers/layer_looks.h"
#include "writers/pdf_export.h"

namespace zumora::exporter::test {
namespace {

// A poppler tool's output on a file, in the C locale; nullopt when the tool is missing.
std::optional<std::string> poppler(const TempFolder& tmp, const std::string& words, const std::string& file) {
  if (std::system("command -v pdfinfo >/dev/null") != 0) return std::nullopt;
  const std::string out = tmp.file("poppler.txt");
  const std::string cmd = "LC_ALL=C " + words + " '" + file + "' " + (words.starts_with("pdftotext") ? "'" + out + "'" : "> '" + out + "'") + " 2>/dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return read_file(out);
}

bool reader_cmaps_installed() {
  return fs::exists("/usr/share/poppler/cMap/Adobe-Japan1/UniJIS-UCS2-HW-H");  // Debian's poppler-data
}

std::vector<std::string> page_sizes(const std::string& info) {
  std::vector<std::string> sizes;
  const std::regex size(R"(Page +[0-9]+ size: +([0-9.]+ x [0-9.]+ pts))");
  for (auto it = std::sregex_iterator(info.begin(), info.end(), size); it != std::sregex_iterator(); ++it)
    sizes.push_back((*it)[1]);
  return sizes;
}

// Each word pdftotext finds, with its left and right edge in points.
// Each word's extent along its run: across the page for a word set horizontally, up it for a
// word turned a quarter (a height's dimension figure), where the extent across is the font's
// height and so differs between fonts.
std::multimap<std::string, std::pair<double, double>> words_across(const std::string& html) {
  std::multimap<std::string, std::pair<double, double>> words;
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
    const double x0 = std::stod((*it)[1]), y0 = std::stod((*it)[2]), x1 = std::stod((*it)[3]), y1 = std::stod((*it)[4]);
    const std::string text = (*it)[5];
    const bool turned = text.size() > 1 && y1 - y0 > x1 - x0;
    words.insert({text, turned ? std::pair{y0, y1} : std::pair{x0, x1}});
  }
  return words;
}

struct Sample {
  const char* name;
  std::function<cadline::Cad(std::vector<PdfPage>&)> draw;
  std::vector<std::string> sizes;  // each page's, as pdfinfo prints it
  std::vector<const char8_t*> texts;  // found again as text
};

cadline::Cad sample_schedule(std::vector<PdfPage>& pages) {
  static const schedule::FittingList list =
      schedule::read_fitting_list(read_file(std::string(ZUMORA_EXAMPLES_DIR) + "/fitting-schedule.csv"));
  static const schedule::Schedule sheet = schedule::draw_schedule(list, {});
  for (const auto& s : sheet.sheets) pages.push_back({s.left, s.bottom, s.right, s.top});
  return sheet.live ? sheet.live->cad() : cadline::Cad();
}

// Texts of every horizontal placement beside a line, on the element's paper.
cadline::Cad placed_texts(std::vector<PdfPage>&) {
  cadline::Cad cad(cadline::Release::LT98);
  cad.type("LINE 0,0 3000,0  TEXT J R 3000,100 100 0 右端R1\rTEXT J C 1500,300 100 0 中央C2\r"
           "TEXT J TL 0,600 100 0 左上TL3\rTEXT J M 1500,900 100 0 真中M4\r");
  return cad;
}

cadline::Cad two_papers(std::vector<PdfPage>& pages) {
  pages = {{0, 0, 420 * 50, 297 * 50}, {-100, -100, 594 * 50 - 100, 420 * 50 - 100}};
  return placed_texts(pages);
}

TEST(PdfWriters, BothGiveThePagesAndPlaceEveryTextAlike) {
  if (!reader_cmaps_installed()) GTEST_SKIP() << "poppler-data (the reader's Japanese CMaps) is not installed";
  const Sample samples[] = {
      {"the sample schedule", sample_schedule, {"1190.55 x 841.89 pts"}, {u8"建具表", u8"居間・食堂", u8"FL5"}},
      {"texts on an element's A4", placed_texts, {"841.89 x 595.276 pts"}, {u8"右端R1", u8"中央C2", u8"左上TL3", u8"真中M4"}},
      {"A3 and A2 pages given", two_papers, {"1190.55 x 841.89 pts", "1683.78 x 1190.55 pts"}, {u8"中央C2"}},
  };
  TempFolder tmp;
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.name);
    std::vector<PdfPage> pages;
    const cadline::Cad cad = s.draw(pages);
    ASSERT_FALSE(cad.entities().empty());
    const cadline::PictureStyle style{.scale = 50, .looks = shipped_layer_looks()};
    const PdfResult portable = to_pdf_reader_font(cad, style, pages);
    const PdfResult native = to_pdf(cad, style, pages);
    ASSERT_EQ(portable.error, "");
    ASSERT_EQ(native.error, "");
    write_file(tmp.file("portable.pdf"), portable.bytes);
    write_file(tmp.file("native.pdf"), native.bytes);

    const auto info = poppler(tmp, "pdfinfo -f 1 -l 9", tmp.file("portable.pdf"));
    if (!info) GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_EQ(page_sizes(*info), s.sizes) << *info;
    EXPECT_EQ(page_sizes(*poppler(tmp, "pdfinfo -f 1 -l 9", tmp.file("native.pdf"))), s.sizes);
    EXPECT_TRUE(std::regex_search(*poppler(tmp, "pdffonts", tmp.file("portable.pdf")),
                                  std::regex("\nHeiseiKakuGo-W5-UniJIS-UCS2-HW-H +CID Type 0 +UniJIS-UCS2-HW-H +no +no +yes ")));
    const std::string text = *poppler(tmp, "pdftotext", tmp.file("portable.pdf"));
    for (const char8_t* t : s.texts) EXPECT_NE(text.find(utf8(t)), std::string::npos) << utf8(t) << " in " << text;

    // Where the other writer puts each word, within half a point.
    const auto ours = words_across(*poppler(tmp, "pdftotext -bbox", tmp.file("portable.pdf")));
    const auto theirs = words_across(*poppler(tmp, "pdftotext -bbox", tmp.file("native.pdf")));
    EXPECT_EQ(ours.size(), theirs.size());
    for (const auto& [word, edges] : ours) {
      bool matched = false;
      for (auto [at, end] = theirs.equal_range(word); at != end; ++at)
        matched = matched || (std::abs(at->second.first - edges.first) < 0.5 && std::abs(at->second.second - edges.second) < 0.5);
      EXPECT_TRUE(matched) << word << " at " << edges.first << ".." << edges.second;
    }
  }
}

// The portable writer's file is whole: its cross-reference table points at every object.
TEST(PdfWriters, ThePortableFilesObjectsAreWhereItsTableSays) {
  std::vector<PdfPage> pages;
  const std::string pdf = to_pdf_reader_font(placed_texts(pages), {.scale = 50, .looks = {}}).bytes;
  ASSERT_TRUE(pdf.starts_with("%PDF-1.4\n"));
  const auto xref = pdf.rfind("\nxref\n");
  ASSERT_NE(xref, std::string::npos);
  const auto startxref = pdf.rfind("startxref\n");
  EXPECT_EQ(std::stoul(pdf.substr(startxref + 10)), xref + 1);
  std::istringstream table(pdf.substr(xref + 6));
  int first = -1, count = 0;
  table >> first >> count;
  ASSERT_EQ(first, 0);
  ASSERT_GT(count, 8);
  std::string offset, generation, use;
  table >> offset >> generation >> use;  // the free head
  for (int n = 1; n < count; ++n) {
    table >> offset >> generation >> use;
    EXPECT_EQ(offset.size(), 10u);
    EXPECT_EQ(pdf.compare(std::stoul(offset), std::to_string(n).size() + 7, std::to_string(n) + " 0 obj\n"), 0) << n;
  }
}

}  // namespace
}  // namespace zumora::exporter::test
