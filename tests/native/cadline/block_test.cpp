// Blocks with attributes as each release types them: a block made of what was drawn since a
// selection, in a turned UCS, with invisible attribute definitions; its reference with the
// values asked for; the DXF with the definition once and the reference with its attributes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "test_support.h"

namespace cadline::test {
namespace {

bool near(Point a, Point b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; }

struct Words {
  const char* name;
  Release release;
  const char* block;
  const char* attdef;
  const char* insert;
  const char* other_form;  // the form this release does not type
};

const Words kReleases[] = {
    {"LT98", Release::LT98, "BLOCK", "ATTDEF", "INSERT", "-BLOCK"},
    {"LT2000", Release::LT2000, "-BLOCK", "-ATTDEF", "-INSERT", "BLOCK"},
};

class Blocks : public ::testing::TestWithParam<Words> {};

// A wall line drawn first (kept out of the block), then in a UCS turned by 90 degrees a door
// leaf and a text at 100,0 .. 1000,0 (UCS), two attribute definitions (MARK invisible, ROOM
// visible), the block of all but the wall with its base at 100,0 and its reference there.
std::string marked_door(const Words& w) {
  std::string s = "LINE 0,-50 5000,-50  SELECT ALL  UCS Z 90 ";
  // LT 2000's TEXT asks for a further line until an empty one.
  s += std::string("LINE 100,0 1000,0  TEXT 100,200 100 0 AW\r") + (w.release == Release::LT2000 ? "\r" : "");
  s += "SETVAR AFLAGS 1 ";
  s += std::string(w.attdef) + "  MARK MARK\r\r100,300 100 0 ";
  s += "SETVAR AFLAGS 0 ";
  s += std::string(w.attdef) + "  ROOM 部屋\r\r100,500 100 0 ";
  s += std::string(w.block) + " ZUMORA-AW1 100,0 ALL R P  ";
  s += std::string(w.insert) + " ZUMORA-AW1 100,0 1 1 0 AW1\r居間\r";
  s += "UCS W ";
  return s;
}

TEST_P(Blocks, AMarkedElementBecomesOneReferenceWithItsAttributes) {
  const Words& w = GetParam();
  Cad cad(w.release);
  cad.type(marked_door(w));
  ASSERT_TRUE(cad.idle()) << cad.command_line();
  EXPECT_EQ(cad.history().find("は不明です"), std::string::npos) << cp932_to_utf8(cad.history());

  ASSERT_EQ(cad.blocks().size(), 1u);
  const Block& b = cad.blocks().front();
  EXPECT_EQ(b.name, "ZUMORA-AW1");
  // In the block's own frame: the UCS it was made in, its base point at 0,0.
  ASSERT_EQ(b.entities.size(), 2u);
  EXPECT_TRUE(near(b.entities[0].a, {0, 0}) && near(b.entities[0].b, {900, 0}));
  EXPECT_TRUE(near(b.entities[1].insert, {0, 200}));
  ASSERT_EQ(b.attributes.size(), 2u);
  EXPECT_EQ(b.attributes[0].tag, "MARK");
  EXPECT_TRUE(b.attributes[0].invisible);
  EXPECT_EQ(b.attributes[1].tag, "ROOM");
  EXPECT_FALSE(b.attributes[1].invisible);
  EXPECT_EQ(b.attributes[1].prompt, "部屋");

  // The drawing: the wall, the reference, and the reference's entities (in world
  // coordinates) owned by it; the entities the block was made of are gone.
  const auto& all = cad.entities();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].kind, Entity::Kind::Line);
  EXPECT_EQ(all[0].owner, 0u);
  const Entity& ref = all[1];
  ASSERT_EQ(ref.kind, Entity::Kind::Insert);
  EXPECT_EQ(ref.text, "ZUMORA-AW1");
  EXPECT_TRUE(near(ref.insert, {0, 100}));
  EXPECT_NEAR(ref.rotation_deg, 90, 1e-9);
  ASSERT_EQ(ref.attributes.size(), 2u);
  EXPECT_EQ(ref.attributes[0].value, "AW1");
  EXPECT_EQ(ref.attributes[1].value, "居間");
  EXPECT_TRUE(near(ref.attributes[0].insert, {-300, 100}));
  EXPECT_NEAR(ref.attributes[0].rotation_deg, 90, 1e-9);
  for (std::size_t i : {2u, 3u}) EXPECT_EQ(all[i].owner, ref.handle);
  EXPECT_TRUE(near(all[2].a, {0, 100}) && near(all[2].b, {0, 1000}));
  EXPECT_TRUE(near(all[3].insert, {-200, 100}));
  EXPECT_NEAR(all[3].rotation_deg, 90, 1e-9);
}

TEST_P(Blocks, EachReleaseTypesOnlyItsOwnForms) {
  const Words& w = GetParam();
  Cad cad(w.release);
  cad.type(std::string(w.other_form) + " ");
  EXPECT_NE(last_line(cad).find("は不明です"), std::string::npos) << cp932_to_utf8(cad.history());
  EXPECT_TRUE(cad.idle());
}

TEST_P(Blocks, AReferenceOfAnotherBlockIsNeitherBrokenNorTakenIntoABlock) {
  const Words& w = GetParam();
  Cad cad(w.release);
  cad.type(marked_door(w));
  // A pick on the reference's line: BREAK refuses it, as it refuses a block.
  cad.type("BREAK 0,500 ");
  EXPECT_NE(cad.history().find("部分削除できません"), std::string::npos);
  cad.type("\x1b");
  // A second block of everything: the reference stays as it is (blocks are not nested here);
  // only the wall goes into it.
  cad.type(std::string(w.block) + " WALL 0,0 ALL  ");
  ASSERT_EQ(cad.blocks().size(), 2u);
  EXPECT_EQ(cad.blocks()[1].entities.size(), 1u);
  EXPECT_EQ(cad.entities().size(), 3u);
}

TEST_P(Blocks, ABlockMadeAgainIsRedefinedOnlyWhenTheUserSaysYes) {
  const Words& w = GetParam();
  Cad cad(w.release);
  cad.type(std::string(w.attdef) + "  MARK MARK\r\r0,0 100 0 LINE 0,0 10,0  " + w.block + " B 0,0 ALL  ");
  ASSERT_EQ(cad.blocks().size(), 1u);
  // Asked whether to redefine it: No keeps the block and ends the command.
  cad.type("LINE 0,0 20,0  " + std::string(w.block) + " B N ");
  EXPECT_TRUE(cad.idle());
  EXPECT_EQ(cad.blocks().front().entities.front().b.x, 10);
  cad.type(std::string(w.block) + " B Y 0,0 ALL  ");
  ASSERT_EQ(cad.blocks().size(), 1u);
  ASSERT_EQ(cad.blocks().front().entities.size(), 1u);
  EXPECT_EQ(cad.blocks().front().entities.front().b.x, 20);
  EXPECT_TRUE(cad.blocks().front().attributes.empty());
}

TEST_P(Blocks, WithoutAttreqTheDefaultsAreTaken) {
  const Words& w = GetParam();
  Cad cad(w.release);
  cad.type(std::string(w.attdef) + "  MARK MARK\rAW9\r0,0 100 0 " + w.block + " B 0,0 ALL  ");
  cad.type("ATTREQ 0 " + std::string(w.insert) + " B 500,0 1 1 0 ");
  ASSERT_TRUE(cad.idle()) << cad.command_line();
  ASSERT_EQ(cad.entities().size(), 1u);
  ASSERT_EQ(cad.entities()[0].attributes.size(), 1u);
  EXPECT_EQ(cad.entities()[0].attributes[0].value, "AW9");
  // With ATTREQ 1 an empty answer takes the default too.
  cad.type("ATTREQ 1 " + std::string(w.insert) + " B 900,0 1 1 0 \r");
  ASSERT_EQ(cad.entities().size(), 2u);
  EXPECT_EQ(cad.entities()[1].attributes[0].value, "AW9");
}

TEST_P(Blocks, TheDxfHoldsTheDefinitionOnceAndEachReferenceWithItsAttributes) {
  const Words& w = GetParam();
  Cad cad(w.release);
  cad.type(marked_door(w));
  cad.type(std::string(w.insert) + " ZUMORA-AW1 3000,0 1 1 0 AW1\r寝室\r");
  const std::string dxf = to_dxf(cad);
  const auto blocks = dxf.find("BLOCKS\r\n"), entities = dxf.find("ENTITIES\r\n");
  ASSERT_NE(blocks, std::string::npos);
  ASSERT_NE(entities, std::string::npos);
  const std::string in_blocks = dxf.substr(blocks, entities - blocks), in_entities = dxf.substr(entities);
  const auto count = [](const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(in_blocks, "\r\nBLOCK\r\n"), 1u);
  EXPECT_EQ(count(in_blocks, "\r\nATTDEF\r\n"), 2u);
  EXPECT_NE(in_blocks.find("  2\r\nZUMORA-AW1\r\n 70\r\n2\r\n"), std::string::npos)
      << "the block says it has attributes";
  EXPECT_EQ(count(in_entities, "\r\nINSERT\r\n"), 2u);
  EXPECT_EQ(count(in_entities, "\r\nATTRIB\r\n"), 4u);
  EXPECT_EQ(count(in_entities, "\r\nSEQEND\r\n"), 2u);
  EXPECT_EQ(count(in_entities, " 66\r\n1\r\n"), 2u);
  // The wall only: a reference's own entities are in its block, not written again.
  EXPECT_EQ(count(in_entities, "\r\nLINE\r\n"), 1u);
  EXPECT_EQ(count(in_entities, "\r\nTEXT\r\n"), 0u);
  EXPECT_NE(in_entities.find("  1\r\n寝室\r\n  2\r\nROOM\r\n 70\r\n0\r\n"), std::string::npos);
  EXPECT_NE(in_entities.find("  1\r\nAW1\r\n  2\r\nMARK\r\n 70\r\n1\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EachRelease, Blocks, ::testing::ValuesIn(kReleases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cadline::test
