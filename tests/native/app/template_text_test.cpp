/*
 * Tests expand, which fills a command template from Bindings and a Fields object. {name} becomes a
 * bound number as decimal text, and [box] becomes the box's text or a text given by insert_as.
 * Everything else is copied byte for byte, with double-byte characters taken whole. Unbound names,
 * unknown boxes, unclosed brackets and values that cannot be written make the expansion fail.
 */
#include "shell/template_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "shell/fields.h"

namespace zumora {
namespace {

constexpr forms::TextBox boxes[] = {
    {"Text1", "1800", {}, forms::Align::right, "", false, "Ｗ：有効幅"},
    {"Text2", "180.0", {}, forms::Align::right, "", false, "Ｄ：壁厚"},
    {"Text3", "あいう ゼ", {}, forms::Align::left, "", false, ""},
};
constexpr forms::Form form{.name = "frmTest", .boxes = boxes};

class TemplateTest : public ::testing::Test {
 protected:
  Fields fields{form};
  // Names such as "-D" or "D/2+20" are keys only; expand looks them up and never evaluates them.
  Bindings b = Bindings().set("W", 1800).set("-D", -180).set("D/2+20", 110).set("-W/2", -900.5);
};

TEST_F(TemplateTest, ReplacesValuesAndBoxesAndKeepsEverythingElse) {
  struct Case {
    const char* tmpl;
    const char* text;
  };
  const Case cases[] = {
      {"LINE @ @0,{-D} ", "LINE @ @0,-180 "},
      {"LINE @{W},[Text2] @0,{-D} ", "LINE @1800,180.0 @0,-180 "},
      {"LINE @0,{D/2+20} @{-W/2},0   ", "LINE @0,110 @-900.5,0   "},
      {"Id ", "Id "},
      {"TEXT [Text3]\r\r", "TEXT あいう ゼ\r\r"},
      {"", ""},
  };
  for (const auto& c : cases) {
    const Expansion e = expand(c.tmpl, b, fields);
    EXPECT_TRUE(e.ok()) << c.tmpl << ": " << e.error;
    EXPECT_EQ(e.text, c.text) << c.tmpl;
  }
}

TEST_F(TemplateTest, ExampleOfTheNotationIsFifteenBytes) {
  const Expansion e = expand("LINE @ @0,{-D} ", Bindings().set("-D", -180), fields);
  EXPECT_EQ(e.text, "LINE @ @0,-180 ");
  // The count is the template's 11 fixed bytes plus the 4 of "-180".
  EXPECT_EQ(e.text.size(), 15u);
}

TEST_F(TemplateTest, DoubleByteTrailBytesAreNotPlaceholders) {
  // "ゼ" is 0x83 0x5B and "ボ" 0x83 0x7B in CP932: their second bytes are "[" and "{".
  ASSERT_EQ(std::string("ゼ"), "\x83\x5B");
  ASSERT_EQ(std::string("ボ"), "\x83\x7B");
  const Expansion e = expand("ゼボ{W}ボ]", b, fields);
  EXPECT_TRUE(e.ok()) << e.error;
  EXPECT_EQ(e.text, "ゼボ1800ボ]");
}

TEST_F(TemplateTest, InsertAsReplacesTheBoxText) {
  b.insert_as("Text2", "180");
  EXPECT_EQ(expand("@{W},[Text2]", b, fields).text, "@1800,180");
}

TEST_F(TemplateTest, ANameBoundAgainTakesItsLatestValue) {
  b.set("W", 900).set("-D", -90).insert_as("Text2", "1").insert_as("Text2", "2");
  // D/2+20 stays 110 although W and -D changed, and the later insert_as replaces the earlier one.
  EXPECT_EQ(expand("{W},{-D},[Text2],{D/2+20}", b, fields).text, "900,-90,2,110");
}

TEST_F(TemplateTest, RefusesWhatCannotBeWritten) {
  Bindings bad = b;
  bad.set("big", std::numeric_limits<double>::infinity());
  // X is unbound, Text9 is no box, the next two never close, and big is infinite.
  for (const char* tmpl : {"LINE @{X} ", "LINE [Text9] ", "LINE @{W ", "LINE [Text1", "@{big}"}) {
    const Expansion e = expand(tmpl, bad, fields);
    EXPECT_FALSE(e.ok()) << tmpl;
  }
}

}  // namespace
}  // namespace zumora
