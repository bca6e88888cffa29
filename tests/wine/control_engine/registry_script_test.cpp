// Environment settings, executable paths and script files.
#include <fstream>
#include <iterator>

#include "standin_fixture.h"

using namespace enginetest;

namespace {

// Returns TEMP with a trailing backslash so a file name can be appended directly; an unset TEMP
// leaves the zeroed buffer empty and gives "", with no backslash added.
std::string temp_dir() {
  char buf[MAX_PATH] = {};
  ::GetEnvironmentVariableA("TEMP", buf, sizeof buf);
  std::string t = buf;
  if (!t.empty() && t.back() != '\\') t += '\\';
  return t;
}

// Reads the whole file as raw bytes; binary mode keeps "\r\n" pairs intact so the tests can check
// the exact line ends written, and a missing file gives "".
std::string file_bytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class Registry : public StandinTest {};

// After linking, a known value reads back, an absent one reads as "", and a value set through the
// engine reads back with its non-ASCII text unchanged.
TEST_F(Registry, EnvironmentSettingsOfTheLinkedKind) {
  link();
  EXPECT_EQ(engine_.Ac_GetEnv("StandinRelease"), "LT98");
  EXPECT_EQ(engine_.Ac_GetEnv("NoSuchValue"), "");
  EXPECT_TRUE(engine_.Ac_SetEnv("OrvessaTestValue", "表示 1"));
  EXPECT_EQ(engine_.Ac_GetEnv("OrvessaTestValue"), "表示 1");
  // The value written by Ac_SetEnv is deleted straight from the registry so later runs start
  // without it; opening this key must succeed, so the set value is expected under it.
  HKEY key = nullptr;
  ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Autodesk\\AutoCAD LT\\R5.0\\STANDIN-LT98:411\\FixedProfile\\General",
                            0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
  ::RegDeleteValueA(key, "OrvessaTestValue");
  ::RegCloseKey(key);
}

// Called without link(): each kind maps to a fixed executable path, and kinds with no path give
// "".
TEST_F(Registry, ExecutablePaths) {
  EXPECT_EQ(engine_.GetAcPath(acLT98), "C:\\Program Files\\AutoCAD LT 98\\aclt.exe");
  EXPECT_EQ(engine_.GetAcPath(acLT97), "C:\\Program Files\\AutoCAD LT 97\\aclt.exe");
  EXPECT_EQ(engine_.GetAcPath(acR14), "C:\\Program Files\\AutoCAD R14\\acad.exe");
  EXPECT_EQ(engine_.GetAcPath(acLT95), "");
  EXPECT_EQ(engine_.GetAcPath(acNon), "");
}

// Overrides options() so SetUp starts the background CAD as R13, whose record carries no
// environment here.
class KindWithoutProductKey : public StandinTest {
  standin::win::Options options() override {
    standin::win::Options o;
    o.release = cadline::Release::R13;
    return o;
  }
};

// Once linked, the found record reports acR13, yet reading gives "" and setting returns false
// rather than writing anywhere.
TEST_F(KindWithoutProductKey, HasNoEnvironment) {
  link();
  EXPECT_EQ(engine_.Record(0).Version, acR13);
  EXPECT_EQ(engine_.Ac_GetEnv("StandinRelease"), "");
  EXPECT_FALSE(engine_.Ac_SetEnv("StandinRelease", "x"));
}

class Scripts : public StandinTest {};

// An empty name writes OrvessaCtl.scr in TEMP with "_filedia 1\r\n" put before the content;
// RunScript("") runs that same file, shown by one new entity and the quoted path in the history.
TEST_F(Scripts, DefaultFileIsWrittenAndRun) {
  link();
  engine_.Ac_MakeScript("", "LINE\r\n0,0\r\n50,0\r\n\r\n");
  const std::string path = temp_dir() + "OrvessaCtl.scr";
  EXPECT_EQ(file_bytes(path), "_filedia 1\r\nLINE\r\n0,0\r\n50,0\r\n\r\n");
  EXPECT_TRUE(engine_.Ac_RunScript(""));
  EXPECT_TRUE(eventually([&] { return entity_count() == 1; }));
  EXPECT_NE(history().find("\"" + path + "\""), std::string::npos);
}

// Needs no link: a name in a missing folder falls back to TEMP, keeping only its base name; the
// extension becomes .scr, and lone "\r" or "\n" are written as "\r\n".
TEST_F(Scripts, FileNamesResolveIntoTempOrTheirFolder) {
  engine_.Ac_MakeScript("C:\\no such folder\\abc.txt", "");
  EXPECT_EQ(file_bytes(temp_dir() + "abc.scr"), "_filedia 1\r\n");

  const std::string folder = temp_dir() + "orvessa test dir";
  ::CreateDirectoryA(folder.c_str(), nullptr);
  engine_.Ac_MakeScript(folder + "\\図面.txt", "文字\r表示\n");
  EXPECT_EQ(file_bytes(folder + "\\図面.scr"), "_filedia 1\r\n文字\r\n表示\r\n");
  ::DeleteFileA((folder + "\\図面.scr").c_str());
}

// A name without an extension gets ".scr", and a path containing spaces is sent wrapped in quotes.
TEST_F(Scripts, PathWithSpacesIsQuotedWhenRun) {
  link();
  const std::string folder = temp_dir() + "orvessa test dir";
  ::CreateDirectoryA(folder.c_str(), nullptr);
  engine_.Ac_MakeScript(folder + "\\run me", "CIRCLE 0,0 5");
  EXPECT_TRUE(engine_.Ac_RunScript(folder + "\\run me.scr"));
  EXPECT_TRUE(eventually([&] { return entity_count() == 1; }));
  EXPECT_NE(history().find("\"" + folder + "\\run me.scr\""), std::string::npos);
  ::DeleteFileA((folder + "\\run me.scr").c_str());
}

// A directory takes the .scr name, so writing must throw OrvexError naming that path and leave the
// history untouched.
TEST_F(Scripts, UnwritableFileFailsAndSendsNothing) {
  link();
  const std::string blocked = temp_dir() + "orvessa_blocked.scr";
  ::CreateDirectoryA(blocked.c_str(), nullptr);  // a folder where the file should go
  const std::string before = history();
  try {
    engine_.Ac_MakeScript(temp_dir() + "orvessa_blocked", "LINE 0,0 1,1 ");
    ADD_FAILURE() << "no error";
  } catch (const OrvexError& e) {
    EXPECT_NE(std::string(e.what()).find(blocked), std::string::npos) << e.what();
  }
  EXPECT_EQ(history(), before);
  ::RemoveDirectoryA(blocked.c_str());
}

TEST_F(Scripts, NameWithANulIsRefusedAndNothingIsWrittenOrRun) {
  link();
  const std::string cut = temp_dir() + "orvessa_cut";
  const std::string with_nul = cut + std::string(1, '\0') + "rest";
  // Both the cut name and its .scr are removed first, so their absence afterwards proves
  // MakeScript wrote nothing.
  for (const std::string& f : {cut, cut + ".scr"}) ::DeleteFileA(f.c_str());
  EXPECT_THROW(engine_.Ac_MakeScript(with_nul, "LINE 0,0 1,1 "), OrvexError);
  for (const std::string& f : {cut, cut + ".scr"})
    EXPECT_EQ(::GetFileAttributesA(f.c_str()), INVALID_FILE_ATTRIBUTES) << f;

  // A file under the cut name is not what the caller named: it is not run either.
  engine_.Ac_MakeScript(cut, "CIRCLE 0,0 5");
  // The cut file now exists, yet running the name with the NUL must still throw and send nothing.
  const std::string before = history();
  EXPECT_THROW(engine_.Ac_RunScript(with_nul + ".scr"), OrvexError);
  EXPECT_EQ(history(), before);
  EXPECT_EQ(entity_count(), 0u);
  ::DeleteFileA((cut + ".scr").c_str());
}

// RunScript returns false for a file that was never written, and a TOrvex that never searched
// returns false even though the default file exists.
TEST_F(Scripts, RunNeedsAFileAndALink) {
  link();
  EXPECT_FALSE(engine_.Ac_RunScript("C:\\no such folder\\never written here.scr"));
  engine_.Ac_MakeScript("", "LINE 0,0 1,1 ");
  TOrvex unlinked;
  const std::string before = history();
  EXPECT_FALSE(unlinked.Ac_RunScript(""));
  EXPECT_EQ(history(), before);
}

}  // namespace
