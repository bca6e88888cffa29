#include <gtest/gtest.h>

#include "orvessa/key_names.h"

using namespace orvessa;
using std::string;

TEST(KeyNames, Replacement) {
  struct Case {
    string in, out;
  } cases[] = {
      {"LINE{enter}", "LINE\r"},
      {"{Esc}{ESC}", "\x1b\x1b"},
      {"a{bs}b{NuL}c", string("a\bb\0c", 5)},
      {"{X}", "{X}"},
      {"{ENTERX}", "{ENTERX}"},
      {"{ENTER", "{ENTER"},
      {"x{", "x{"},
      {"{X}{ENTER}", "{X}\r"},
      {"{{ENTER}}", "{\r}"},
      {"{}", "{}"},
      {"{ ENTER}", "{ ENTER}"},
      // "ボ" is 0x83 0x7B: its trail byte is not an opening brace.
      {"ボENTER}", "ボENTER}"},
      {"ボ{ENTER}", "ボ\r"},
  };
  for (const auto& c : cases) EXPECT_EQ(replace_key_names(c.in), c.out) << c.in;
}

TEST(KeyNames, TextUpToLimitIsOneMessage) {
  const string exact(255, 'a');
  auto pieces = split_for_delivery(exact);
  ASSERT_TRUE(pieces);
  ASSERT_EQ(pieces->size(), 1u);
  EXPECT_EQ((*pieces)[0], exact);

  // Not cut even without any carriage return.
  EXPECT_EQ(split_for_delivery("LINE 0,0 100,0 ")->size(), 1u);
}

TEST(KeyNames, LongTextSplitsAfterCarriageReturnsOnly) {
  const string cmd = string(99, 'x') + "\r";  // 100 bytes a command
  const string text = cmd + cmd + cmd + "tail";  // 304 bytes
  auto pieces = split_for_delivery(text);
  ASSERT_TRUE(pieces);
  ASSERT_EQ(pieces->size(), 2u);
  EXPECT_EQ((*pieces)[0], cmd + cmd);
  EXPECT_EQ((*pieces)[1], cmd + "tail");
  string joined;
  for (const auto& p : *pieces) {
    EXPECT_LE(p.size(), kMaxDeliveryBytes);
    joined += p;
  }
  EXPECT_EQ(joined, text);
}

TEST(KeyNames, CommandLongerThanLimitIsRefusedWhole) {
  // A first short command must not be sent when a later one cannot be delivered.
  EXPECT_FALSE(split_for_delivery("LINE\r" + string(256, 'y') + "\r"));
  EXPECT_FALSE(split_for_delivery(string(256, 'z')));
  // 255 bytes including the CR is still deliverable next to other commands.
  EXPECT_TRUE(split_for_delivery("a\r" + string(254, 'b') + "\r"));
}
