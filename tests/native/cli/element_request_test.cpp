// Naming an element: boxes by name or label alias, option choices, draw buttons, the angle.
#include <gtest/gtest.h>

#include "request/element_arguments.h"
#include "request/element_request.h"
#include "live/live_drawing.h"

namespace zumora::exporter {
namespace {

// Parses the words as a user would type them; a parse error is recorded as a test failure but the
// request is still returned, so the test goes on and resolve() reports its own refusal.
ElementRequest words(std::vector<std::string> w) {
  ParsedElement p = parse_element(w);
  EXPECT_EQ(p.error, "");
  return p.request;
}

// Runs the element's LT 98 draw routine over its resolved fields and dumps the steps as text, so
// tests can search them for commands such as "menu" or a UCS turn.
std::string steps_98(const ResolvedElement& e) { return dump(e.routines.draw_98(e.fields)); }

// Each key must reach its box whether it is the form's box name in any case, a full-width letter
// such as "Ｗ" folded to "W", or the Japanese label, whole or either half of "Ｗ：有効幅".
TEST(Resolve, BoxesByNameOrLabelAlias) {
  const struct {
    const char* key;
    const char* box;
  } cases[] = {{"Text1", "Text1"}, {"text1", "Text1"}, {"W", "Text1"}, {"w", "Text1"}, {"Ｗ", "Text1"},
               {"有効幅", "Text1"}, {"Ｗ：有効幅", "Text1"}, {"D", "Text2"}, {"壁厚", "Text2"}, {"角度", "Text3"}};
  for (const auto& c : cases) {
    const Resolution r = resolve(words({"frmW1_10", std::string(c.key) + "=2345"}));
    ASSERT_TRUE(r.element) << c.key << ": " << r.error;
    EXPECT_EQ(r.element->fields.text(c.box), "2345") << c.key;
  }
  // The layer mode box is found by name too, and refused: its option buttons set it.
  const Resolution state = resolve(words({"frmW1_10", "Text4=2345"}));
  // Text4 is a real box, yet naming it must fail, and the error must point to --option instead.
  EXPECT_FALSE(state.element);
  EXPECT_NE(state.error.find("use --option Option1=INDEX"), std::string::npos) << state.error;
}

// Four spellings of one choice: the group by name or caption in any case, the choice by index or
// caption, with spaces around a caption trimmed; each must write "1" into Text4.
TEST(Resolve, OptionsByGroupOrCaptionAndChoiceByIndexOrCaption) {
  for (const char* option : {"Option1=1", "LAYER=1", "layer=指定画層", "Option1= 指定画層 "}) {
    const Resolution r = resolve(words({"frmW1_10", "--option", option}));
    ASSERT_TRUE(r.element) << option << ": " << r.error;
    EXPECT_EQ(r.element->fields.text("Text4"), "1") << option;
    // "menu" in the LT 98 steps shows that the layer-choosing steps ran for the chosen mode.
    EXPECT_NE(steps_98(*r.element).find("menu"), std::string::npos) << "layer steps taken";
  }
}

// The elevations' own choices, by their frames' captions, like the layer mode.
TEST(Resolve, ElevationChoicesHingeDoorStopAndSlide) {
  // One case per option: the dialog form, GROUP=CHOICE by frame caption or index, the box the
  // choice writes and the text expected there, e.g. 引込み 左側 gives "-1" and 右側 gives "1".
  struct Case {
    const char* dialog;
    const char* option;
    const char* box;
    const char* text;
  } cases[] = {{"frmW3_50_2", "吊り元=右側", "Text3", "1"}, {"frmW6_50_2", "吊り元=1", "Text3", "1"},
               {"frmW6_50_2", "戸当り=有り", "Text4", "1"}, {"frmW7_50_2", "戸当り=有り", "Text3", "1"},
               {"frmW8_50_2", "引込み=左側", "Text3", "-1"}, {"frmW8_50_2", "引込み=右側", "Text3", "1"}};
  for (const auto& c : cases) {
    const Resolution r = resolve(words({c.dialog, "--option", c.option}));
    ASSERT_TRUE(r.element) << c.dialog << " " << c.option << ": " << r.error;
    EXPECT_EQ(r.element->fields.text(c.box), c.text) << c.dialog << " " << c.option;
  }
}

// A plan dialog takes the angle in its own angle box (Text3) and turns the UCS inside its routine,
// so ucs_angle stays 0 and the drawing is not turned twice.
TEST(Resolve, AngleGoesIntoThePlanAngleBoxOrTurnsTheUcsForOthers) {
  const Resolution plan = resolve(words({"frmW2_10", "--angle", "-22.5"}));
  ASSERT_TRUE(plan.element) << plan.error;
  EXPECT_TRUE(plan.element->plan);
  EXPECT_EQ(plan.element->fields.text("Text3"), "-22.5");
  EXPECT_NE(steps_98(*plan.element).find("direct \"UCS Z -22.5 \""), std::string::npos);
  EXPECT_EQ(plan.element->ucs_angle, 0);

  // An angle box given without --angle is the dialog's own way of saying it.
  const Resolution by_box = resolve(words({"frmW2_10", "角度=15"}));
  ASSERT_TRUE(by_box.element);
  EXPECT_NE(steps_98(*by_box.element).find("UCS Z 15 "), std::string::npos);

  // Every dialog accepts --angle; those that are not plans must carry it as ucs_angle instead.
  for (const Dialog* d : all_dialogs()) {
    const Resolution r = resolve(words({std::string(d->form->name), "--angle", "30"}));
    ASSERT_TRUE(r.element) << r.error;
    if (!r.element->plan) {
      EXPECT_EQ(r.element->ucs_angle, 30) << d->form->name;
    }
  }
}

// For every dialog, each listed LT 98 or LT 2000 draw button must select exactly that element's
// routine pair; an empty button name is skipped.
TEST(Resolve, ElementsOfADialogWithSeveralDrawButtons) {
  for (const Dialog* d : all_dialogs()) {
    const auto elements = element_routines(*d);
    for (const auto& e : elements) {
      for (const std::string& button : {e.draw_98_button, e.draw_2000_button}) {
        if (button.empty()) continue;
        const Resolution r = resolve(words({std::string(d->form->name), "--button", button}));
        ASSERT_TRUE(r.element) << r.error;
        EXPECT_EQ(r.element->routines.draw_98, e.draw_98) << button;
        EXPECT_EQ(r.element->routines.draw_2000, e.draw_2000) << button;
      }
    }
  }
}

// A dialog by the names users know: form name, MAIN's menu entry or one of its words, the
// element's name in the caption; one several dialogs share lists them instead.
TEST(Resolve, DialogsByTheirNamesAndAmbiguousNamesListTheCandidates) {
  // name is what the user types, dialog the form expected, and says a fragment of the refusal.
  const struct {
    const char* name;
    const char* dialog;  // "" when refused
    const char* says;
  } cases[] = {
      {"frmW1_10", "frmW1_10", ""},
      {"FRMW1_10", "frmW1_10", ""},
      {"1/100 引違窓", "frmW1_10", ""},
      {"1/50 片開き扉(SD)", "frmW6_50", ""},
      {"片開き扉(WD)", "frmW6_51", ""},
      {"引違窓 姿図", "frmW1_50_2", ""},
      {"片引扉", "frmW8_50_2", ""},
      {"引き戸", "frmW8_50_2", ""},
      {"階段", "frmStar", ""},
      {"建築記号", "frmK1", ""},
      {"引き違窓 断面図", "frmW1_50_3", ""},
      {"引違窓", "", "引違窓: the name fits several dialogs: frmW1_10 (1/100 引違窓), frmW1_50 (1/50 引違窓), "
                     "frmW1_50_2 (引違窓 姿図); name one by its form name or menu entry"},
      {"回転窓", "", "frmW4_10 (1/100 回転窓), frmW4_50_2 (回転窓 姿図)"},
      {"1/100", "", "frmW1_10 (1/100 引違窓), frmW2_10 (1/100 FIX窓)"},
      {"引違", "", "unknown dialog \"引違\""},
  };
  for (const auto& c : cases) {
    const Resolution r = resolve(words({c.name}));
    // An empty dialog marks a case that must be refused, with the candidates or the unknown name
    // in the error.
    if (*c.dialog) {
      ASSERT_TRUE(r.element) << c.name << ": " << r.error;
      EXPECT_EQ(r.element->dialog->form->name, std::string_view(c.dialog)) << c.name;
    } else {
      EXPECT_FALSE(r.element) << c.name;
      EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
  }
  // Placed on a wall by the menu entry: the plan dialog's own boxes take the placement.
  const Resolution placed = resolve(words({"1/100 引違窓", "--wall", "0,0", "1000,0", "0,-180"}));
  // The third point lies 180 from the wall line through the first two, and Text2, the
  // wall-thickness box, must hold 180.
  ASSERT_TRUE(placed.element) << placed.error;
  EXPECT_EQ(placed.element->fields.text("Text2"), "180");
}

// Buttons that show no caption are chosen by where they stand, as the listing names them.
TEST(Resolve, CaptionlessOptionButtonsByTheirNames) {
  // The choice by caption or index, and the x and y texts it must write into Text7 and Text8; "3"
  // picks the same button as 下.
  const struct {
    const char* choice;
    const char* x;
    const char* y;
  } cases[] = {{"上", "0", "-1"}, {"左", "1", "0"}, {"右", "-1", "0"}, {"下", "0", "1"}, {"3", "0", "1"}};
  for (const auto& c : cases) {
    const Resolution r = resolve(words({"frmK1", "--option", std::string("Option3=") + c.choice}));
    ASSERT_TRUE(r.element) << c.choice << ": " << r.error;
    EXPECT_EQ(r.element->fields.text("Text7"), c.x) << c.choice;
    EXPECT_EQ(r.element->fields.text("Text8"), c.y) << c.choice;
  }
  // A caption no button has is refused with every index and its caption listed.
  const Resolution bad = resolve(words({"frmK1", "--option", "Option3=中"}));
  EXPECT_NE(bad.error.find("(choices: 0 (上), 1 (左), 2 (右), 3 (下))"), std::string::npos) << bad.error;
}

// Each word list parses but must not resolve, and the error must name what was wrong and what
// would be accepted; Command1 exists but is not a draw button, and an angle given both by box and
// by --angle is refused.
TEST(Resolve, RefusalsSayWhatIsWrongAndWhatWouldDo) {
  const struct {
    std::vector<std::string> words;
    const char* says;
  } cases[] = {
      {{"frmNone"}, "unknown dialog \"frmNone\""},
      {{"frmW1_10", "Q=1"}, "unknown field \"Q\" (fields: Text2 (Ｄ：壁厚), Text1 (Ｗ：有効幅), Text3 (角度))"},
      {{"frmW1_10", "--option", "Colour=1"}, "unknown option group \"Colour\" (groups: Option1 (LAYER))"},
      {{"frmW1_10", "--option", "LAYER=2"}, "option Option1 has no choice \"2\" (choices: 0 (現在画層), 1 (指定画層))"},
      {{"frmW1_10", "--option", "LAYER=-1"}, "has no choice \"-1\""},
      {{"frmW1_10", "--button", "Command99"}, "no draw button \"Command99\" (draw buttons: Command3/Command8)"},
      {{"frmW1_10", "--button", "Command1"}, "no draw button \"Command1\""},
      {{"frmW1_10", "角度=10", "--angle", "20"}, "give the angle once"},
  };
  for (const auto& c : cases) {
    const Resolution r = resolve(words(c.words));
    EXPECT_FALSE(r.element);
    EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
  }
}

// Values keep their commas, --at takes the joined form with an exponent, "+45" parses as 45, and
// "Text2=a=b" splits at the first "=" only.
TEST(ParseElement, WordsAndTheirRefusals) {
  const ElementRequest r = words({"frmW1_10", "W=1,800", "--at=-1e3,2.5", "--angle", "+45", "--option", "LAYER=1",
                                  "Text2=a=b"});
  EXPECT_EQ(r.dialog, "frmW1_10");
  ASSERT_EQ(r.boxes.size(), 2u);
  EXPECT_EQ(r.boxes[0].value, "1,800");
  EXPECT_EQ(r.boxes[1].box, "Text2");
  EXPECT_EQ(r.boxes[1].value, "a=b");
  EXPECT_EQ(r.at.x, -1000);
  EXPECT_EQ(r.at.y, 2.5);
  EXPECT_EQ(r.angle, 45);

  // Each list must fail in parse_element itself; "1e999" overflows a double, so it is refused like
  // a non-number.
  const struct {
    std::vector<std::string> words;
    const char* says;
  } bad[] = {
      {{}, "no dialog named"},
      {{"W=1"}, "the dialog name comes first"},
      {{"frmW1_10", "1800"}, "expected BOX=VALUE"},
      {{"frmW1_10", "--at", "10"}, "--at wants X,Y"},
      {{"frmW1_10", "--at", "10,y"}, "--at wants X,Y"},
      {{"frmW1_10", "--at", "1e999,0"}, "--at wants X,Y"},
      {{"frmW1_10", "--angle", "north"}, "--angle wants a number"},
      {{"frmW1_10", "--angle"}, "--angle needs a value"},
      {{"frmW1_10", "--option", "LAYER"}, "--option wants GROUP=INDEX"},
      {{"frmW1_10", "--colour", "red"}, "unknown option \"--colour\""},
  };
  // parse_element is called directly because words() would count these expected errors as test
  // failures.
  for (const auto& c : bad) {
    const ParsedElement p = parse_element(c.words);
    EXPECT_NE(p.error.find(c.says), std::string::npos) << p.error;
  }
}

// fold_name trims spaces, turns full-width letters and digits into ASCII and uppercases them,
// leaving other characters as they are.
TEST(FoldName, FullWidthLettersAndDigitsAndCase) {
  EXPECT_EQ(fold_name(" Ｗｉｄｔｈ１ "), "WIDTH1");
  EXPECT_EQ(fold_name("壁厚"), "壁厚");
  // A trail byte in the ASCII letter range is not a letter.
  EXPECT_EQ(fold_name("ヂa"), "ヂA");  // ヂ's trail byte is "a": not a letter to fold
  // The aliases are the label with its letter folded, the part before "：" and the part after it.
  const auto aliases = box_aliases("Ｄ：壁厚");
  EXPECT_EQ(aliases, (std::vector<std::string>{"D：壁厚", "D", "壁厚"}));
}

}  // namespace
}  // namespace zumora::exporter

namespace zumora::exporter {
namespace {

// A routine that cannot finish (a state box holding what no option writes) or that draws
// nothing is an error, not a drawing with a warning.
TEST(LiveDrawing, AnElementLeftUnfinishedOrEmptyIsAnError) {
  // The request is built by hand, not parsed from words, picking frmK1's Command11 button.
  ElementRequest level_mark;
  level_mark.dialog = "frmK1";
  level_mark.button = "Command11";
  // Both flows must behave alike: untouched fields draw with an empty error, and after the change
  // the draw returns an error naming the dialog.
  for (const Flow flow : {Flow::lt98, Flow::lt2000}) {
    Resolution r = resolve(level_mark);
    ASSERT_TRUE(r.element) << r.error;
    EXPECT_EQ(LiveDrawing(flow).draw(*r.element), "") << "as the dialog draws it";
    // Text5 is set to "0", which the test's heading describes as a state box holding what no
    // option writes, so the routine cannot finish.
    r.element->fields.set("Text5", "0");
    const std::string error = LiveDrawing(flow).draw(*r.element);
    EXPECT_TRUE(error.starts_with("frmK1: the routine")) << error;
  }
}

}  // namespace
}  // namespace zumora::exporter
