// -LINETYPE and the layer names and linetypes -LAYER takes, as layer scripts use them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace cadline::test {
namespace {

using Names = std::vector<std::string>;

TEST(Linetype, LoadsFromItsFileOnTheCommandLineWithWildcards) {
  Cad cad(Release::LT98);
  // With FILEDIA 0 the file name is asked on the command line after the names. CENT* adds every
  // matching name after the names given explicitly.
  cad.type("filedia 0 -LINETYPE L HIDDEN,DASHDOT,CENT* ");
  EXPECT_EQ(cad.command_line(), "線種ファイル名を入力 <aclt.lin>:");
  // The first Enter takes the default file and the second ends the command. CONTINUOUS always
  // heads the list.
  cad.type("\r\r");
  EXPECT_TRUE(cad.idle()) << cad.command_line();
  EXPECT_EQ(cad.linetypes(), (Names{"CONTINUOUS", "HIDDEN", "DASHDOT", "CENTER", "CENTER2", "CENTERX2"}));
}

TEST(Linetype, AnUnknownFileOrNameLoadsNothing) {
  Cad cad(Release::LT2000);
  cad.type("filedia 0 -LINETYPE L HIDDEN other.lin ");
  EXPECT_NE(last_line(cad).find("other.lin"), std::string::npos) << last_line(cad);
  // WAVY is not found, so a message goes to the history, nothing is loaded, and only CONTINUOUS
  // remains.
  cad.type("L WAVY \r ");
  EXPECT_NE(cad.history().find("\r\n線種 WAVY が見つかりません.\r\n"), std::string::npos) << cad.history();
  EXPECT_TRUE(cad.idle());
  EXPECT_EQ(cad.linetypes(), Names{"CONTINUOUS"});
}

TEST(Linetype, LoadingAgainAsksUnlessExpertIsThree) {
  Cad cad(Release::LT98);
  cad.type("filedia 0 -LINETYPE L HIDDEN \r\r");
  // Loading an already loaded linetype asks first; answering N leaves the command idle. With
  // EXPERT 3 no question is asked, so the two Enters finish.
  cad.type("-LINETYPE L HIDDEN \r");
  EXPECT_EQ(cad.command_line(), "線種 HIDDEN は既にロードされています. 再ロードしますか? <Y>:");
  cad.type("N \r");
  EXPECT_TRUE(cad.idle()) << cad.command_line();
  cad.type("EXPERT 3 -LINETYPE L HIDDEN \r\r");
  EXPECT_TRUE(cad.idle()) << cad.command_line();
  EXPECT_EQ(cad.linetypes(), (Names{"CONTINUOUS", "HIDDEN"}));
}

TEST(Linetype, WithFileDialogsOnTheFileIsAskedInADialog) {
  Cad cad(Release::LT2000);
  // FILEDIA is left at its default of 1, so a dialog opens. Escape closes it and loads nothing.
  cad.type("-LINETYPE L HIDDEN ");
  EXPECT_TRUE(cad.dialog_open());
  cad.type("\x1b");
  EXPECT_TRUE(cad.idle());
  EXPECT_EQ(cad.linetypes(), Names{"CONTINUOUS"});
}

TEST(Linetype, LayerTakesOnlyALoadedLinetype) {
  Cad cad(Release::LT98);
  // -LAYER N A creates layer A, then L HIDDEN is refused because HIDDEN is not loaded yet. Enter
  // ends the command.
  cad.type("-LAYER N A L HIDDEN ");
  EXPECT_NE(last_line(cad).find("HIDDEN が見つかりません"), std::string::npos) << last_line(cad);
  cad.type("\r");
  EXPECT_TRUE(cad.idle());
  cad.type("filedia 0 -LINETYPE L HIDDEN \r\r-LAYER L HIDDEN A \r");
  // Layer A is the last row of the layer table, and once HIDDEN is loaded it takes it.
  EXPECT_EQ(cad.layer_table().back().linetype, "HIDDEN");
}

TEST(Linetype, LayerNamesFollowTheRelease) {
  struct Case {
    const char* name;
    bool lt98, lt2000;
  } cases[] = {
      {"建具／断面線", true, true},
      {"A-1_$", true, true},
      {"a(b)", false, true},            // only LT 2000 takes marks beyond $ - _
      {"建具/断面線", false, false},     // "/" is refused by both
      {"a<b", false, false},
      {"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ", false, true},  // 32 bytes: over LT 98's 31
  };
  // Each name is tried in both releases as a new current layer through M. It counts as accepted
  // only if current_layer equals it afterwards, and either way the command must end idle.
  for (const Case& c : cases) {
    for (auto [release, ok] : {std::pair{Release::LT98, c.lt98}, std::pair{Release::LT2000, c.lt2000}}) {
      Cad cad(release);
      cad.type(std::string("-LAYER M ") + c.name + "  ");
      EXPECT_EQ(cad.current_layer() == c.name, ok) << c.name << (release == Release::LT98 ? " LT 98" : " LT 2000");
      EXPECT_TRUE(cad.idle());
    }
  }
}

}  // namespace
}  // namespace cadline::test
