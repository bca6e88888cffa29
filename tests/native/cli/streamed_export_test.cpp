// A drawing written as it is drawn: each element's entities leave the drawing for a
// temporary file and the output is written from there a piece at a time. It must be the
// same file, byte for byte, as the whole drawing written at once.
#include <algorithm>

#include "cli_test_support.h"
#include "writers/drawing_export.h"
#include "request/element_arguments.h"
#include "live/entity_spill.h"
#include "export_job.h"
#include "writers/layer_names.h"
#include "writers/output_file.h"
#include "platform/text_codec.h"

namespace zumora::exporter::test {
namespace {

// Plan, wall-placed and texted elements in turn, the last far off so that only it sets the
// far corner of the extents; long enough that every format's text goes out in several pieces.
std::vector<ElementRequest> mixed_batch() {
  std::string text;
  for (int i = 0; i < 80; ++i) {
    const std::string x = std::to_string(i * 6000);
    text += "frmW1_10 W=2400 --option LAYER=1 --at " + x + ",0 --angle " + std::to_string(i * 15) + "\n";
    text += "frmK1 --button Command11 --option Scale=1/100 --at " + x + ",3000\n";
    text += "frmW6_10 --wall " + x + ",8000 " + x + ",8700 " + std::to_string(i * 6000 - 180) + ",8300\n";
  }
  text += "frmStar --option LAYER=1 --at 90000,-50000 --angle 30\n";
  ParsedBatch b = parse_batch(text, utf8_to_cp932);
  EXPECT_EQ(b.error, "");
  return std::move(b.elements);
}

TEST(StreamedExport, ABatchWrittenAsItIsDrawnIsTheWholeDrawingWrittenAtOnce) {
  const std::vector<ElementRequest> batch = mixed_batch();
  const Drawing whole = draw_elements(batch, Flow::lt98);
  ASSERT_TRUE(whole.live) << whole.error;
  const cadline::Cad& cad = whole.live->cad();
  const PictureOptions dark{.background = cadline::Background::dark, .scale = 100};
  const struct {
    const char* file;
    Format format;
    PictureOptions picture;
  } cases[] = {{"a.dxf", Format::dxf, {}}, {"b.dxf", Format::dxf, dark}, {"a.svg", Format::svg, {}},
               {"b.svg", Format::svg, dark}, {"a.json", Format::json, {}}, {"a.scr", Format::scr, {}}};
  TempFolder tmp;
  std::vector<std::string> written;
  for (const auto& c : cases) {
    const JobResult r = export_to_file(batch, Flow::lt98, tmp.file(c.file), c.picture);
    ASSERT_EQ(r.error, "") << c.file;
    EXPECT_EQ(r.entities, cad.entities().size()) << c.file;
    const std::string expected = export_drawing(cad, c.format, c.picture, {}, whole.live->walls()).bytes;
    const std::string got = read_file(tmp.file(c.file));
    EXPECT_GT(got.size(), std::size_t(1) << 16) << c.file << ": too small to be written in several pieces";
    EXPECT_TRUE(got == expected) << c.file << ": " << got.size() << " bytes, the whole drawing's " << expected.size()
                                 << ", first difference at "
                                 << std::mismatch(got.begin(), got.end(), expected.begin(), expected.end()).first - got.begin();
    written.push_back(c.file);
  }
  // Neither the entities' temporary file nor a part file is left beside the outputs.
  std::vector<std::string> names = tmp.names();
  std::sort(names.begin(), names.end());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(names, written);
}

TEST(StreamedExport, LayerNamesAreRenamedInPiecesCutAnywhere) {
  // An entity's layer (8) and a table entry's name (2) are renamed, a text (1) is not; the
  // last line has no line end.
  const std::string dxf = "  0\r\nLAYER\r\n  2\r\nA/B\r\n 70\r\n0\r\n  0\r\nLINE\r\n  8\r\nA/B\r\n  1\r\nA/B\r\n"
                          "  8\r\nC D\r\n  8\r\n0\r\n  0\r\nEOF";
  for (const std::vector<std::string>& layers : {std::vector<std::string>{"0", "A/B", "C D"}, {"0"}}) {
    const std::string whole = with_cad_layer_names(dxf, layers);
    EXPECT_EQ(whole == dxf, layers.size() == 1);
    for (std::size_t piece : {1, 2, 3, 5, 7, 64}) {
      std::string out;
      {
        CadLayerNamesInDxf renamer(layers, [&](std::string_view p) { out += p; });
        for (std::size_t at = 0; at < dxf.size(); at += piece) renamer(std::string_view(dxf).substr(at, piece));
      }
      EXPECT_EQ(out, whole) << "pieces of " << piece << " bytes, " << layers.size() << " layers";
    }
  }
}

// Content found bad half-way through the writing (a script's text that cannot be typed)
// leaves the old file as it was and nothing beside it.
TEST(StreamedExport, ContentRefusedWhileWritingLeavesTheOldFile) {
  TempFolder tmp;
  write_file(tmp.file("out.scr"), "old");
  const WriteOutcome w = write_file_atomically(tmp.path() / "out.scr", [](const cadline::TextSink& sink) {
    sink(std::string(1 << 17, 'x'));
    return std::string("a text that is empty or holds a line break cannot be typed in a script");
  });
  EXPECT_EQ(w.content_error, "a text that is empty or holds a line break cannot be typed in a script");
  EXPECT_EQ(w.file_error, "");
  EXPECT_EQ(read_file(tmp.file("out.scr")), "old");
  EXPECT_EQ(tmp.names(), std::vector<std::string>{"out.scr"});
}

bool identical(const cadline::Entity& a, const cadline::Entity& b) {
  auto same = [](cadline::Point p, cadline::Point q) { return p.x == q.x && p.y == q.y; };
  return a.kind == b.kind && a.layer == b.layer && same(a.a, b.a) && same(a.b, b.b) && same(a.center, b.center) &&
         a.radius == b.radius && a.start_deg == b.start_deg && a.end_deg == b.end_deg && same(a.insert, b.insert) &&
         a.height == b.height && a.rotation_deg == b.rotation_deg && a.justify == b.justify && a.text == b.text &&
         a.handle == b.handle;
}

TEST(EntitySpill, GivesBackEveryEntityAsItWasInOrderLeavingNoFile) {
  using K = cadline::Entity::Kind;
  auto entity = [](K kind, std::string layer, std::uint32_t handle) {
    cadline::Entity e;
    e.kind = kind;
    e.layer = std::move(layer);
    e.handle = handle;
    return e;
  };
  std::vector<cadline::Entity> entities;
  entities.push_back(entity(K::Line, "\x8C\x9A\x8B\xEF/\x92\x66\x96\xCA\x90\xFC", 7));
  entities.back().a = {0.1, -0.2};
  entities.back().b = {1e300, -0.0};
  entities.push_back(entity(K::Arc, "0", 8));
  entities.back().center = {5, 5};
  entities.back().radius = 1.0 / 3;
  entities.back().start_deg = 350;
  entities.back().end_deg = 10;
  entities.push_back(entity(K::Circle, "", 9));
  entities.back().center = {-5, 2};
  entities.back().radius = 2;
  entities.push_back(entity(K::Text, "T", 10));
  entities.back().insert = {3, 4};
  entities.back().height = 2.5;
  entities.back().rotation_deg = 90;
  entities.back().justify = "MC";
  entities.back().text = std::string("\x8C\x9A\0x", 4);
  entities.push_back(entity(K::Text, "T", 11));  // longer than any buffer on the way
  entities.back().insert = {9000, -7};
  entities.back().height = 100;
  entities.back().text = std::string(70000, 'x');
  TempFolder tmp;
  std::optional<EntitySpill> spill = EntitySpill::open_beside(tmp.path() / "out.dxf");
  ASSERT_TRUE(spill);
  EXPECT_TRUE(tmp.names().empty()) << "the temporary file has no name in the folder";
  for (std::size_t i = 0; i < 3; ++i) spill->add(entities[i]);
  std::vector<cadline::Entity> back;
  spill->each([&](const cadline::Entity& e) { back.push_back(e); });
  for (std::size_t i = 3; i < entities.size(); ++i) spill->add(entities[i]);  // after a read, more go on the end
  back.clear();
  spill->each([&](const cadline::Entity& e) { back.push_back(e); });
  EXPECT_FALSE(spill->failed());
  ASSERT_EQ(back.size(), entities.size());
  EXPECT_EQ(spill->size(), entities.size());
  for (std::size_t i = 0; i < entities.size(); ++i) EXPECT_TRUE(identical(back[i], entities[i])) << "entity " << i;

  std::optional<cadline::Extents> expected;
  for (const auto& e : entities) cadline::widen(expected, e);
  ASSERT_TRUE(spill->extents());
  EXPECT_EQ(spill->extents()->min.x, expected->min.x);
  EXPECT_EQ(spill->extents()->max.x, expected->max.x);
  EXPECT_EQ(spill->extents()->max.y, expected->max.y);
  EXPECT_FALSE(EntitySpill::open_beside(tmp.path() / "no such folder" / "out.dxf")) << "a folder that is not there";
}

}  // namespace
}  // namespace zumora::exporter::test
