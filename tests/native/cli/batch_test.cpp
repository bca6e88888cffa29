// Batch files: one element a line, or a JSON array of strings and objects.
#include <gtest/gtest.h>

#include "request/element_arguments.h"
#include "platform/text_codec.h"

namespace zumora::exporter {
namespace {

// Reinterprets the bytes of a char8_t literal as char, so tests can write UTF-8 text with u8
// literals and pass it where std::string is taken.
std::string u8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// Every test converts through utf8_to_cp932, so a text holding characters CP932 lacks is refused,
// as the last test checks.
ParsedBatch parse(const std::string& utf8) { return parse_batch(utf8, utf8_to_cp932); }

TEST(Batch, LinesWithQuotesCommentsAndJapanese) {
  // Mixes a CRLF line, a blank line, a whole-line and a trailing "#" comment, an indented line,
  // quoted words with escaped quotes, and Japanese names. The blank and comment lines give no
  // element, so two remain.
  const ParsedBatch b = parse(u8(
      u8"# two windows\r\n"
      u8"\n"
      u8"frmW1_10 有効幅=2400 --at 0,0   # the first\r\n"
      u8"  frmW2_10 \"壁厚=1 2\" Text1=\"say \\\"hi\\\"\" --option LAYER=指定画層 --angle 90\n"));
  ASSERT_EQ(b.error, "");
  ASSERT_EQ(b.elements.size(), 2u);
  EXPECT_EQ(b.elements[0].boxes[0].box, "有効幅");
  EXPECT_EQ(b.elements[0].boxes[0].value, "2400");
  EXPECT_EQ(b.elements[1].dialog, "frmW2_10");
  // The quotes keep the space inside "壁厚=1 2", so the value is "1 2". The \" escapes inside Text1
  // become plain quotes.
  EXPECT_EQ(b.elements[1].boxes[0].value, "1 2");
  EXPECT_EQ(b.elements[1].boxes[1].value, "say \"hi\"");
  EXPECT_EQ(b.elements[1].options[0].choice, "指定画層");
  EXPECT_EQ(b.elements[1].angle, 90);
}

// One option parser serves every line: nothing of one line's options may carry over to the
// next, nor anything of a line it refused.
TEST(Batch, EachLineHasOnlyItsOwnOptions) {
  const ParsedBatch b = parse("frmW1_10 --at 5,6 --angle 30 --button Command8 --option LAYER=1 --option X=2\n"
                              "frmW2_10\n"
                              "frmW2_10 --option LAYER=0\n");
  ASSERT_EQ(b.error, "");
  ASSERT_EQ(b.elements.size(), 3u);
  EXPECT_EQ(b.elements[0].options.size(), 2u);
  EXPECT_EQ(b.elements[0].button, "Command8");
  const ElementRequest& bare = b.elements[1];
  // The bare second line must see only defaults, even though the line before it set every option.
  EXPECT_EQ(bare.at.x, 0);
  EXPECT_EQ(bare.at.y, 0);
  EXPECT_FALSE(bare.angle);
  EXPECT_FALSE(bare.button);
  EXPECT_TRUE(bare.options.empty());
  EXPECT_EQ(b.elements[2].options.size(), 1u);

  // A refused line names its number and the option. A flag that wants a value and gets none is
  // refused, and so is one given twice.
  EXPECT_EQ(parse("frmW1_10 --at\n").error, "line 1: --at needs a value");
  EXPECT_EQ(parse("frmW1_10 --at 1,1 --at 2,2\n").error, "line 1: --at is given more than once");
  // After a line that set --at, a line without it starts again at 0,0.
  const ParsedBatch after = parse("frmW1_10 --at 3,4\nfrmW1_10\n");
  ASSERT_EQ(after.error, "");
  EXPECT_EQ(after.elements[0].at.x, 3);
  EXPECT_EQ(after.elements[1].at.x, 0);
}

// A long batch is read line by line with one parser that is made anew now and then (the
// option parser keeps something of every line): every line keeps its own values, and a bad
// line late in the batch is named by its number.
TEST(Batch, ALongBatchKeepsEveryLinesValuesAndNamesALateBadLine) {
  std::string text;
  const int lines = 9000;  // more than two of the parser's lifetimes
  for (int i = 1; i <= lines; ++i)
    text += "frmW1_10 W=" + std::to_string(i) + (i % 3 ? " --at " : " --option LAYER=1 --at=") + std::to_string(i) + ",0\n";
  // next() yields one element a call until the text ends or a line fails; error() then says which.
  BatchReader reader(text, utf8_to_cp932);
  int n = 0;
  while (auto e = reader.next()) {
    ++n;
    ASSERT_EQ(e->boxes.size(), 1u) << "line " << n;
    ASSERT_EQ(e->boxes[0].value, std::to_string(n)) << "line " << n;
    ASSERT_EQ(e->at.x, n) << "line " << n;
    // Line n has one option exactly when n % 3 == 0, so no option carries over from the line
    // before.
    ASSERT_EQ(e->options.size(), n % 3 ? 0u : 1u) << "line " << n;
  }
  EXPECT_EQ(reader.error(), "");
  EXPECT_EQ(n, lines);

  // The bad line is number 9001, because "y" is no number. The whole batch then fails with no
  // elements, though 9000 lines parsed before it.
  const ParsedBatch bad = parse(text + "frmW1_10 --at 1,y\n" + "frmW1_10\n");
  EXPECT_TRUE(bad.error.starts_with("line " + std::to_string(lines + 1) + ": ")) << bad.error;
  EXPECT_TRUE(bad.elements.empty());
}

TEST(Batch, JsonArrayOfObjectsAndStrings) {
  const ParsedBatch b = parse(u8(
      u8"\xEF\xBB\xBF [ {\"dialog\": \"frmW1_10\", \"fields\": {\"W\": 2400, \"壁厚\": \"200\"},\n"
      u8"    \"options\": {\"LAYER\": 1}, \"at\": [1000.5, -20], \"angle\": 30, \"button\": \"Command8\"},\n"
      u8"  \"frmW2_10 W=900 --at 5,6\",\n"
      u8"  {\"dialog\": \"frmW2_10\", \"at\": \"7,8\", \"fields\": {\"Text1\": \"\\u58c1\"}} ]"));
  ASSERT_EQ(b.error, "");
  ASSERT_EQ(b.elements.size(), 3u);
  const ElementRequest& a = b.elements[0];
  EXPECT_EQ(a.boxes[0].value, "2400");
  EXPECT_EQ(a.boxes[1].box, "壁厚");
  EXPECT_EQ(a.options[0].choice, "1");
  EXPECT_EQ(a.at.x, 1000.5);
  EXPECT_EQ(a.at.y, -20);
  EXPECT_EQ(a.angle, 30);
  EXPECT_EQ(a.button, "Command8");
  EXPECT_EQ(b.elements[1].at.y, 6);
  EXPECT_EQ(b.elements[2].at.x, 7);
  EXPECT_EQ(b.elements[2].boxes[0].value, "壁");
}

TEST(Batch, RefusalsNameTheLineOrEntry) {
  // Each case pairs a batch text with a part of the error it must give. Matching by find lets the
  // part be a prefix or a phrase.
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"", "the batch has no elements"},
      {"# nothing\n\n", "the batch has no elements"},
      {"frmW1_10\nfrmW2_10 -o x.dxf\n", "line 2: \"-o\" applies to the whole batch"},
      {"frmW1_10 --flow lt2000\n", "line 1: \"--flow\" applies to the whole batch"},
      {"frmW1_10 \"W=1\n", "line 1: unterminated double quote"},
      {"frmW1_10 --at 1\n", "line 1: --at wants X,Y"},
      {"[]", "the batch has no elements"},
      {"[{\"dialog\": \"frmW1_10\",}]", "JSON line 1: expected a member name"},
      {"[{\"dialog\": \"frmW1_10\"}] x", "text after the end"},
      {"[{\"dialog\": \"frmW1_10\", \"colour\": 1}]", "entry 1: unknown member \"colour\""},
      {"[{\"fields\": {}}]", "entry 1: no \"dialog\""},
      {"[\"frmW1_10\", 5]", "entry 2: an element is a string or an object"},
      {"[{\"dialog\": \"frmW1_10\", \"at\": [1]}]", "\"at\" must be [X, Y]"},
      {"[{\"dialog\": \"frmW1_10\", \"fields\": [1]}]", "\"fields\" must be an object"},
      {"[\"frmW1_10\" \"frmW2_10\"]", "expected \",\" or \"]\""},
      {"[\"unterminated]", "unterminated string"},
      {" {\"dialog\": \"frmW1_10\"}", "a batch is one element a line (frmW1_10 W=2400 --at 0,0) or a JSON array"},
      {"[{\"dialog\": \"frmW1_10\", \"at\": [1e300, 0]}]", "entry 1: \"at\": coordinates must lie within"},
  };
  for (const auto& c : cases) {
    const ParsedBatch b = parse(c.text);
    EXPECT_NE(b.error.find(c.says), std::string::npos) << c.text << " -> " << b.error;
    // No case may yield elements without an error.
    EXPECT_TRUE(b.elements.empty() || !b.error.empty());
  }
}

TEST(Batch, TextsTheCadsCodePageLacksAreRefused) {
  // The dialog name counts as word 1, so "W=…" is word 2.
  const ParsedBatch b = parse(u8(u8"frmW1_10 W=\U0001F600\n"));
  EXPECT_NE(b.error.find("line 1: word 2 has characters that CP932 lacks"), std::string::npos) << b.error;
}

}  // namespace
}  // namespace zumora::exporter
