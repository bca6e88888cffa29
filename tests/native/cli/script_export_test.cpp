// The script export on its own: every entity kind and text justification comes back the
// same when the script is replayed in either release, whatever the CAD was doing before.
#include "cli_test_support.h"
#include "writers/script_export.h"
#include <layer_set/layer_set.h>

namespace zumora::exporter::test {
namespace {

// A drawing with every kind, arcs across 0 degrees, justified and turned texts, Japanese
// layer names and texts with blanks.
cadline::Cad sample() {
  cadline::Cad cad(cadline::Release::LT98);
  cad.menu_item("LAYER 表示|建　具|建具/断面線");
  cad.type("LINE 0,0 100,0  ARC 100,0 E 0,100 R 100 ARC C 50,50 120,20 40,-30 ");
  cad.menu_item("LAYER 表示|通　芯|通芯符号");
  cad.type("CIRCLE 0,-200 200 UCS Z 30 ");
  cad.type("TEXT J M 0,-200 150 0 X01\rTEXT 10,10 5 15  通り芯 A&B \r");
  for (const char* j : {"C", "R", "TL", "TC", "TR", "ML", "MC", "MR", "BL", "BC", "BR"})
    cad.type(std::string("TEXT J ") + j + " 33.25,-7.125 2.5 -45 " + j + "\r");
  cad.type("UCS W LINE -0.1,1e-3 123456.789,-98765.4321  ");
  return cad;
}

TEST(ScriptExport, ReplayedInEitherReleaseDrawsTheSameAndEndsIdle) {
  const cadline::Cad drawn = sample();
  ASSERT_TRUE(drawn.idle()) << drawn.command_line();
  ASSERT_EQ(drawn.entities().size(), 18u);
  const ScriptText script = to_script(drawn.entities());
  ASSERT_EQ(script.error, "");
  for (auto release : {cadline::Release::LT98, cadline::Release::LT2000}) {
    SCOPED_TRACE(release == cadline::Release::LT98 ? "LT 98" : "LT 2000");
    cadline::Cad cad = replay_script(script.text, release);
    expect_same_entities(cad.entities(), with_cad_layers(drawn.entities()));
    EXPECT_TRUE(cad.idle()) << cad.command_line();
    expect_no_complaints(cad);
    EXPECT_EQ(cad.variable("OSMODE").value_or("?"), "239") << "running snaps as the live program leaves them";
  }
}

TEST(ScriptExport, StartsFromAnyUcsWithoutSnappingToWhatIsThere) {
  const cadline::Cad drawn = sample();
  const ScriptText script = to_script(drawn.entities());
  auto content = std::make_shared<std::string>(script.text);
  cadline::Cad cad(cadline::Release::LT2000, {.read = [content](const std::string&) { return std::optional(*content); },
                                              .write = {}});
  // A user's drawing: turned UCS, every running snap on, another layer current.
  cad.type("UCS Z 77 -OSNAP END,MID,INT,CEN,NOD,QUA,PER,NEA LAYER M other  ");
  cad.type("filedia 0\rscript x.scr\r");
  expect_same_entities(cad.entities(), with_cad_layers(drawn.entities()));
  EXPECT_TRUE(cad.idle());
  cad.type("_id 10,20\r");
  EXPECT_EQ(cad.variable("LASTPOINT").value_or(""), "10.0000,20.0000,0.0000") << "world UCS at the end";
}

TEST(ScriptExport, Cp932WithCrLfLineEndsAndEachLayerMadeBeforeItsEntities) {
  const ScriptText script = to_script(sample().entities());
  const std::string& s = script.text;
  EXPECT_TRUE(s.starts_with("_UCS\r\n_W\r\n_-OSNAP\r\n_OFF\r\n")) << s.substr(0, 40);
  EXPECT_TRUE(s.ends_with("\r\n"));
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i] == '\n') {
      ASSERT_TRUE(i > 0 && s[i - 1] == '\r') << "lone LF at " << i;
    }
  const auto first_layer = s.find("_-LAYER\r\n_M\r\n建具／断面線\r\n\r\n");
  const auto second_layer = s.find("_-LAYER\r\n_M\r\n通芯符号\r\n\r\n");
  ASSERT_NE(first_layer, std::string::npos);
  ASSERT_NE(second_layer, std::string::npos);
  EXPECT_LT(first_layer, s.find("_LINE"));
  EXPECT_LT(second_layer, s.find("_CIRCLE"));
  EXPECT_EQ(s.find("_-LAYER", second_layer + 1), std::string::npos) << "one layer change per run of entities";
  EXPECT_NE(s.find("\r\n 通り芯 A&B \r\n"), std::string::npos) << "the text line as it is, blanks kept";
}

TEST(ScriptExport, LayerNamesBecomeNamesACadAcceptsAndAScriptCanType) {
  cadline::Cad cad(cadline::Release::LT98);
  cad.menu_layer("two words/x|y");  // a menu item may name such a layer
  cad.type("LINE 0,0 1,1  ");
  const ScriptText script = to_script(cad.entities());
  ASSERT_EQ(script.error, "");
  EXPECT_NE(script.text.find("_-LAYER\r\n_M\r\ntwo　words／x｜y\r\n"), std::string::npos);
  const cadline::Cad replayed = replay_script(script.text, cadline::Release::LT2000);
  ASSERT_EQ(replayed.entities().size(), 1u);
  EXPECT_EQ(replayed.entities()[0].layer, "two　words／x｜y");
}

TEST(ScriptExport, EveryLayerNameBecomesOneTheOldestReleaseTakes) {
  struct Case {
    const char* name;
    const char* cad;
  };
  const Case cases[] = {
      {"建具/断面線", "建具／断面線"},
      {"開き勝手　(矢印他）", "開き勝手　（矢印他）"},
      {"a b.c,d;e:f", "a　b．c，d；e：f"},
      {"!\"#%&'()*+", "！”＃％＆’（）＊＋"},
      {"<=>?@[\\]^`{|}~", "＜＝＞？＠［＼］＾｀｛｜｝～"},
      {"x\ty\x7F", "x_y_"},
      {"", "0"},
      // Valid already: kept byte for byte (0x5C and 0x7C as trail bytes are no marks).
      {"A-1_$z", "A-1_$z"},
      {"ソ表ポ", "ソ表ポ"},
      {"通芯符号", "通芯符号"},
  };
  for (const Case& c : cases) {
    const std::string cad = cad_layer_name(c.name);
    EXPECT_EQ(cad, c.cad) << c.name;
    EXPECT_TRUE(layer_set::valid_layer_name(cad)) << c.name << " -> " << cad;
  }
  // Every printable ASCII character, alone and between letters.
  for (char c = ' '; c < '\x7F'; ++c) {
    EXPECT_TRUE(layer_set::valid_layer_name(cad_layer_name(std::string(1, c)))) << int(c);
    EXPECT_TRUE(layer_set::valid_layer_name(cad_layer_name(std::string("a") + c + "b"))) << int(c);
  }
  // Every layer a shipped menu item names, by the name the item types.
  for (const layer_set::Layer& l : layer_set::layers()) {
    const std::string item = l.path.substr(l.path.rfind('|') + 1);
    EXPECT_TRUE(layer_set::valid_layer_name(cad_layer_name(item))) << item;
    EXPECT_EQ(cad_layer_name(l.name), l.name) << "the table's names are valid already";
  }
}

}  // namespace
}  // namespace zumora::exporter::test
