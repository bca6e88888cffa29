// Marked fittings: each a block reference carrying its data, read by ezdxf; the script of a
// marked batch replayed in either release makes the same blocks and references; marks read,
// refused, and a mark that would stand for two different fittings.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "cli_test_support.h"
#include "export_job.h"
#include "platform/text_codec.h"
#include "request/element_arguments.h"
#include "shell/fitting_mark.h"
#include "writers/script_export.h"

namespace zumora::exporter::test {
namespace {

ElementRequest request(const std::vector<std::string>& words) {
  const ParsedElement p = parse_element(words);
  EXPECT_EQ(p.error, "");
  return p.request;
}

// Two fittings of one mark at different places and angles, a catalogue door with another
// mark on the wall replayed_over_wall draws (its opening from y 1000 to 2600), and an
// unmarked window between them.
std::vector<ElementRequest> marked_batch() {
  return {
      request({"frmW1_10", "W=1800", "--mark", "AW-1", "--room", "居間", "--at", "0,0"}),
      request({"frmW1_10", "W=1800", "--at", "0,3000"}),
      request({"frmW1_10", "W=1800", "--mark", "aw1", "--room", "寝室", "--at", "6000,0", "--angle", "90"}),
      request({"hikichigai-door", "W=1600", "--mark", "SD1", "--wall", "2000,1000", "2000,2800", "1820,1500"}),
  };
}

const std::vector<cadline::Entity> references(const std::vector<cadline::Entity>& all) {
  std::vector<cadline::Entity> out;
  std::copy_if(all.begin(), all.end(), std::back_inserter(out),
               [](const cadline::Entity& e) { return e.kind == cadline::Entity::Kind::Insert; });
  return out;
}

// ezdxf's view: audit errors, each block of ours with its entity kinds, each reference with
// its block, angle and attributes (tag=value, and whether each is invisible).
const char* kBlocksAndAttributes = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
out = open(sys.argv[2], 'w', encoding='utf-8')
out.write('errors %d\n' % len(doc.audit().errors))
for block in doc.blocks:
    if block.name.startswith('ZUMORA-'):
        kinds = sorted(e.dxftype() for e in block)
        out.write('block %s %s\n' % (block.name, ' '.join(kinds)))
for ref in doc.modelspace().query('INSERT'):
    attribs = ' '.join('%s=%s%s' % (a.dxf.tag, a.dxf.text, '' if a.is_invisible else '(visible)') for a in ref.attribs)
    out.write('insert %s %g %s\n' % (ref.dxf.name, ref.dxf.rotation, attribs))
)PY";

TEST(Marks, EzdxfReadsTheBlocksAndTheReferencesWithTheirAttributes) {
  if (!python_has_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
  TempFolder tmp;
  const JobResult r = export_to_file(marked_batch(), Flow::lt98, tmp.file("plan.dxf"));
  ASSERT_EQ(r.error, "");
  write_file(tmp.file("view.py"), kBlocksAndAttributes);
  const std::string cmd =
      "/usr/bin/python3 '" + tmp.file("view.py") + "' '" + tmp.file("plan.dxf") + "' '" + tmp.file("view.txt") + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::vector<std::string> lines;
  std::istringstream in(read_file(tmp.file("view.txt")));
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "errors 0");
  // One block a mark, holding the fitting and its symbol (a circle, its diameter, code and
  // number); the door's block is the catalogue door's.
  std::map<std::string, std::string> blocks;
  std::vector<std::string> inserts;
  for (const auto& l : lines) {
    if (l.starts_with("block ")) blocks[l.substr(6, l.find(' ', 6) - 6)] = l;
    if (l.starts_with("insert ")) inserts.push_back(l.substr(7));
  }
  ASSERT_EQ(blocks.size(), 2u) << ::testing::PrintToString(lines);
  for (const auto& [name, line] : blocks) {
    EXPECT_NE(line.find("CIRCLE"), std::string::npos) << line;
    EXPECT_NE(line.find("LINE"), std::string::npos) << line;
    EXPECT_NE(line.find("TEXT"), std::string::npos) << line;
    EXPECT_NE(line.find("ATTDEF ATTDEF ATTDEF ATTDEF ATTDEF ATTDEF ATTDEF ATTDEF ATTDEF"), std::string::npos) << line;
  }
  EXPECT_TRUE(blocks.contains("ZUMORA-AW1"));
  EXPECT_TRUE(blocks.contains("ZUMORA-SD1"));
  // Each reference: its block and angle, then the attributes in their order (H, D and
  // OPTIONS as the dialog's boxes have them).
  const std::vector<std::pair<std::string, std::string>> want = {
      {"ZUMORA-AW1 0 MARK=AW1 TYPE=frmW1_10 NAME=" + utf8(u8"引違窓") + " W=1800 H=",
       " ROOM=" + utf8(u8"居間") + " ANGLE=0"},
      {"ZUMORA-AW1 90 MARK=AW1 TYPE=frmW1_10 NAME=" + utf8(u8"引違窓") + " W=1800 H=",
       " ROOM=" + utf8(u8"寝室") + " ANGLE=90"},
      // P3 left of P1->P2: the door is turned round, its angle -90 (the reference's 270).
      {"ZUMORA-SD1 270 MARK=SD1 TYPE=hikichigai-door NAME=" + utf8(u8"引違い戸") + " W=1600 H=", " ROOM= ANGLE=-90"},
  };
  ASSERT_EQ(inserts.size(), want.size()) << ::testing::PrintToString(inserts);
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_TRUE(inserts[i].starts_with(want[i].first)) << inserts[i] << "\nwanted first: " << want[i].first;
    EXPECT_TRUE(inserts[i].ends_with(want[i].second)) << inserts[i] << "\nwanted last: " << want[i].second;
  }
  for (const auto& i : inserts) EXPECT_EQ(i.find("(visible)"), std::string::npos) << i;
}

struct Release {
  const char* name;
  Flow flow;
  cadline::Release release;
};

class MarkedScript : public ::testing::TestWithParam<Release> {};

// The .scr of a marked batch replayed over its wall in the release it was made for makes the
// same blocks and the same references with the same values as the drawing it was written
// from; the wall, drawn before, stays out of every block.
TEST_P(MarkedScript, ReplayedMakesTheSameBlocksAndReferences) {
  const Release& rel = GetParam();
  TempFolder tmp;
  ASSERT_EQ(export_to_file(marked_batch(), rel.flow, tmp.file("plan.scr")).error, "");
  const cadline::Cad replayed = replayed_over_wall(read_file(tmp.file("plan.scr")), rel.release);
  expect_no_complaints(replayed);
  ASSERT_TRUE(replayed.idle()) << cadline::cp932_to_utf8(replayed.command_line());

  const Drawing drawn = draw_elements(marked_batch(), rel.flow);
  ASSERT_NE(drawn.live, nullptr) << drawn.error;
  const cadline::Cad& cad = drawn.live->cad();
  expect_same_entities(with_cad_layers(references(replayed.entities())), with_cad_layers(references(cad.entities())));
  ASSERT_EQ(replayed.blocks().size(), cad.blocks().size());
  for (std::size_t i = 0; i < cad.blocks().size(); ++i) {
    SCOPED_TRACE(cad.blocks()[i].name);
    EXPECT_EQ(replayed.blocks()[i].name, cad.blocks()[i].name);
    expect_same_entities(with_cad_layers(replayed.blocks()[i].entities), with_cad_layers(cad.blocks()[i].entities));
    EXPECT_EQ(replayed.blocks()[i].attributes.size(), std::size(marks::attribute_tags));
  }
  // Every entity drawn belongs to a reference or is the unmarked window or the cut wall.
  std::vector<cadline::Entity> want = with_cad_layers(cad.entities());
  for (const cadline::Entity& face : wall_faces_cut(1000, 2600)) want.push_back(face);
  expect_same_entities(with_cad_layers(replayed.entities()), want);
}

INSTANTIATE_TEST_SUITE_P(EachRelease, MarkedScript,
                         ::testing::Values(Release{"LT98", Flow::lt98, cadline::Release::LT98},
                                           Release{"LT2000", Flow::lt2000, cadline::Release::LT2000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Marks, AMarkOnAnotherSizeOfFittingIsRefusedNamingTheMark) {
  const Drawing d = draw_elements(
      {request({"frmW1_10", "W=1800", "--mark", "AW1"}), request({"frmW1_10", "W=900", "--mark", "AW-1", "--at", "4000,0"})},
      Flow::lt98);
  EXPECT_EQ(d.live, nullptr);
  EXPECT_NE(d.error.find("element 2: "), std::string::npos) << d.error;
  EXPECT_NE(d.error.find("AW1"), std::string::npos) << d.error;
}

TEST(Marks, MarksReadAndRefused) {
  struct Case {
    const char* typed;
    const char* code;  // "" where refused
    const char* number;
  };
  const Case cases[] = {
      {"AW1", "AW", "1"},   {"AW-1", "AW", "1"},  {"aw 12", "AW", "12"}, {"SD3a", "SD", "3A"},
      {"1AW", "", ""},      {"AW", "", ""},       {"AW-", "", ""},       {"A*1", "", ""},
      {"", "", ""},         {"AW1-2", "", ""},    {"ABCDEFGHI1", "", ""},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto m = marks::parse_mark(c.typed, &why);
    EXPECT_EQ(m.has_value(), *c.code != 0) << c.typed;
    if (m) {
      EXPECT_EQ(m->code, c.code) << c.typed;
      EXPECT_EQ(m->number, c.number) << c.typed;
      EXPECT_EQ(marks::block_name(*m), "ZUMORA-" + std::string(c.code) + c.number);
    } else {
      EXPECT_FALSE(why.empty()) << c.typed;
    }
  }
}

// A batch gives the mark, its side and the room in a line's words or a JSON object's members.
TEST(Marks, ABatchGivesMarksInLinesAndJson) {
  // Batch files are UTF-8.
  for (const std::string& batch : {utf8(u8"frmW1_10 W=1800 --mark AW-2 --mark-side in --room 居間\n"),
                                   utf8(u8R"([{"dialog": "frmW1_10", "fields": {"W": 1800}, "mark": "AW-2", "mark_side": "in", "room": "居間"}])")}) {
    const ParsedBatch b = parse_batch(batch, utf8_to_cp932);
    ASSERT_EQ(b.error, "") << batch;
    ASSERT_EQ(b.elements.size(), 1u);
    EXPECT_EQ(b.elements[0].mark, "AW-2");
    EXPECT_EQ(b.elements[0].mark_side, MarkSide::in);
    EXPECT_EQ(b.elements[0].room, "居間");
  }
  EXPECT_NE(parse_batch(R"([{"dialog": "frmW1_10", "mark_side": "up"}])", utf8_to_cp932).error.find("mark_side"),
            std::string::npos);
}

TEST(Marks, RequestsThatCannotCarryAMarkAreRefused) {
  struct Case {
    std::vector<std::string> words;
    const char* says;
  };
  const Case cases[] = {
      {{"frmW1_10", "--mark", "1AW"}, "--mark 1AW"},
      {{"frmW1_10", "--room", "居間"}, "go with --mark"},
      {{"frmW1_10", "--mark-side", "in"}, "go with --mark"},
      {{"frmK1", "--mark", "AW1"}, "marks fittings in plan"},
  };
  for (const Case& c : cases) {
    const ParsedElement p = parse_element(c.words);
    ASSERT_EQ(p.error, "");
    const Resolution r = resolve(p.request);
    EXPECT_FALSE(r.element.has_value()) << c.words.front();
    EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
  }
  EXPECT_NE(parse_element({"frmW1_10", "--mark", "AW1", "--mark-side", "up"}).error.find("in or out"), std::string::npos);
}

// The symbol stands clear of the fitting on the side asked for: out beyond its outer side,
// in beyond the wall's other face; on a wall it goes to the room side (P3's) unless told.
TEST(Marks, TheSymbolStandsOnTheSideAsked) {
  // Where the symbol's circle lies against the fitting's lines across y: 1 above them all,
  // -1 below them all, 0 among them.
  const auto symbol_side = [](std::vector<std::string> words) {
    const Drawing d = draw_elements({request(words)}, Flow::lt98);
    EXPECT_NE(d.live, nullptr) << d.error;
    if (!d.live) return 0;
    const auto& all = d.live->cad().entities();
    const auto circle = std::find_if(all.begin(), all.end(), [](const auto& e) { return e.kind == cadline::Entity::Kind::Circle; });
    EXPECT_NE(circle, all.end());
    if (circle == all.end()) return 0;
    bool above = true, below = true;
    for (const auto& e : all) {
      if (e.kind != cadline::Entity::Kind::Line) continue;
      const double top = std::max(e.a.y, e.b.y), bottom = std::min(e.a.y, e.b.y);
      if (near(top, circle->center.y) && near(bottom, circle->center.y)) continue;  // the symbol's diameter
      above = above && circle->center.y - circle->radius > top;
      below = below && circle->center.y + circle->radius < bottom;
    }
    return above ? 1 : below ? -1 : 0;
  };
  EXPECT_EQ(symbol_side({"frmW1_10", "W=1800", "--mark", "AW1"}), 1);
  EXPECT_EQ(symbol_side({"frmW1_10", "W=1800", "--mark", "AW1", "--mark-side", "in"}), -1);
  // A wall from P1 (0,0) along +x with P3 below it: the room side is below.
  EXPECT_EQ(symbol_side({"frmW1_10", "W=1800", "--mark", "AW1", "--wall", "0,0", "2000,0", "0,-150"}), -1);
  EXPECT_EQ(symbol_side({"frmW1_10", "W=1800", "--mark", "AW1", "--mark-side", "out", "--wall", "0,0", "2000,0", "0,-150"}), 1);
}

}  // namespace
}  // namespace zumora::exporter::test
