/*
 * Checks how a script file is located, written and started: the temp folder, the path resolved
 * from a given name, line splitting, the file's bytes and the command that runs it.
 * resolve_script_path takes the folder test as a callback, so a fixed folder set stands for the
 * disk.
 */
#include <gtest/gtest.h>

#include <set>

#include "orvessa/script_file.h"

using namespace orvessa;
using std::string;

// One backslash is appended unless the text already ends with one as a character, not as a trail
// byte. Absent or empty text, or more than 255 bytes, gives "\\".
TEST(ScriptFile, TempFolder) {
  EXPECT_EQ(temp_folder(string("C:\\TEMP")), "C:\\TEMP\\");
  EXPECT_EQ(temp_folder(string("C:\\TEMP\\")), "C:\\TEMP\\");
  EXPECT_EQ(temp_folder(string("C:\\表")), "C:\\表\\");  // 0x95 0x5C: the trail byte is no separator
  EXPECT_EQ(temp_folder(std::nullopt), "\\");
  EXPECT_EQ(temp_folder(string()), "\\");
  EXPECT_EQ(temp_folder(string(256, 'a')), "\\");
  EXPECT_EQ(temp_folder(string(255, 'a')), string(255, 'a') + "\\");
}

// A named folder is kept only if it exists; otherwise the temp folder is used. The extension after
// the file name's last dot becomes ".scr", so "a.b.c" gives "a.b.scr", while a dot in a folder
// name counts for nothing.
TEST(ScriptFile, ResolvePath) {
  const std::set<string> folders = {"C:\\work\\", "D:", "C:\\表\\"};
  auto exists = [&](const string& f) { return folders.count(f) > 0; };
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {
      {"", "T:\\tmp\\OrvessaCtl.scr"},
      {"abc.txt", "T:\\tmp\\abc.scr"},
      {"C:\\nowhere\\abc.txt", "T:\\tmp\\abc.scr"},
      {"C:\\work\\abc.txt", "C:\\work\\abc.scr"},
      {"C:\\work\\abc", "C:\\work\\abc.scr"},
      {"C:\\work\\a.b.c", "C:\\work\\a.b.scr"},
      {"C:\\work\\my file.scr", "C:\\work\\my file.scr"},
      {"D:abc", "D:abc.scr"},
      {"C:\\表\\図", "C:\\表\\図.scr"},
      {"C:\\work.d\\x", "T:\\tmp\\x.scr"},
  };
  for (const auto& c : cases) EXPECT_EQ(resolve_script_path(c.name, "T:\\tmp\\", exists), c.path) << c.name;
}

// CR, LF and CRLF each end one line. LF then CR is two breaks, and a final break adds no empty
// line.
TEST(ScriptFile, LineSplitting) {
  struct Case {
    string text;
    std::vector<string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\r\n", {"a"}},
      {"a\n\r", {"a", ""}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\r\n", {"a", ""}},
      {"\n", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(split_lines(c.text), c.lines) << c.text;
}

// A "_filedia 1" line comes first. Every line then ends in CRLF, without doubling a break already
// present.
TEST(ScriptFile, FileBytes) {
  EXPECT_EQ(script_file_bytes(""), "_filedia 1\r\n");
  EXPECT_EQ(script_file_bytes("UCS Z 30"), "_filedia 1\r\nUCS Z 30\r\n");
  EXPECT_EQ(script_file_bytes("LINE 0,0 1,1 \r\n"), "_filedia 1\r\nLINE 0,0 1,1 \r\n");
  EXPECT_EQ(script_file_bytes("a\n\nb\rc"), "_filedia 1\r\na\r\n\r\nb\r\nc\r\n");
  EXPECT_EQ(script_file_bytes("文字 表示"), "_filedia 1\r\n文字 表示\r\n");
}

// The path is quoted, and any quote inside it is doubled.
TEST(ScriptFile, RunTexts) {
  EXPECT_EQ(string(kRunScriptPrelude), "\x1b\x1b" "filedia 0\r");
  EXPECT_EQ(run_script_command("C:\\My Temp\\OrvessaCtl.scr"), "_script\r\"C:\\My Temp\\OrvessaCtl.scr\"\r");
  EXPECT_EQ(run_script_command("a\"b.scr"), "_script\r\"a\"\"b.scr\"\r");
}
