// The zumora-cli program itself: its commands, the files it writes, and its refusals
// (non-zero exit, a message on stderr, no file left behind).
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <thread>
#include <cmath>
#include <numbers>
#include <regex>

#include "cli_test_support.h"
#include "writers/drawing_export.h"
#include "export_job.h"
#include "platform/text_codec.h"
#include "request/json_reader.h"
#include "writers/output_file.h"
#include "writers/script_export.h"

namespace zumora::exporter::test {
namespace {

TEST(Cli, HelpListAndUsageErrors) {
  TempFolder tmp;
  const CliRun help = run_cli(tmp, "--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("zumora-cli draw DIALOG"), std::string::npos);
  EXPECT_NE(help.out.find(utf8(u8"(W, 壁厚)")), std::string::npos) << "shown in the terminal's UTF-8";

  const CliRun list = run_cli(tmp, "list");
  EXPECT_EQ(list.code, 0) << list.err;
  for (const Dialog* d : all_dialogs())
    EXPECT_NE(list.out.find(std::string(d->form->name) + "  "), std::string::npos) << d->form->name;
  EXPECT_NE(list.out.find(utf8(u8"Text1  Ｗ：有効幅  default \"1800\"  aliases: W：有効幅, W, 有効幅")), std::string::npos)
      << list.out;
  EXPECT_NE(list.out.find(utf8(u8"Option1 (LAYER, sets Text4): 0=現在画層* 1=指定画層")), std::string::npos);
  const CliRun one = run_cli(tmp, "list frmw2_10");
  EXPECT_EQ(one.code, 0);
  EXPECT_EQ(one.out.find("frmW1_10"), std::string::npos);
  EXPECT_NE(one.out.find("frmW2_10"), std::string::npos);

  // By the names users know: a shared name lists each dialog it fits; captionless buttons by
  // where they stand, a frameless group by its tooltip.
  const CliRun shared = run_cli(tmp, utf8(u8"list 引違窓"));
  EXPECT_EQ(shared.code, 0) << shared.err;
  for (const char* form : {"frmW1_10  ", "frmW1_50  ", "frmW1_50_2  "}) EXPECT_NE(shared.out.find(form), std::string::npos) << form;
  EXPECT_EQ(shared.out.find("frmW2_10"), std::string::npos);
  const CliRun symbols = run_cli(tmp, utf8(u8"list 建築記号"));
  EXPECT_NE(symbols.out.find(utf8(u8"Option3 (基点を選択, sets Text7, Text8): 0=上* 1=左 2=右 3=下")), std::string::npos)
      << symbols.out;
  EXPECT_EQ(symbols.out.find("=-"), std::string::npos) << "every choice by a caption";
  const CliRun menu_entry = run_cli(tmp, utf8(u8"draw '1/100 引違窓' W=2400 -o menu.dxf"));
  EXPECT_EQ(menu_entry.code, 0) << menu_entry.err;
  ASSERT_EQ(run_cli(tmp, "draw frmW1_10 W=2400 -o form.dxf").code, 0);
  EXPECT_EQ(read_file(tmp.file("menu.dxf")), read_file(tmp.file("form.dxf")));

  EXPECT_EQ(run_cli(tmp, "").code, 2);
  EXPECT_EQ(run_cli(tmp, "paint frmW1_10").code, 2);
  EXPECT_EQ(run_cli(tmp, "list frmNone").code, 1);
}

TEST(Cli, BadInputFailsWithAMessageAndLeavesNoFile) {
  const struct {
    std::string args;
    int code;
    std::string says;
  } cases[] = {
      {"draw frmNone -o out.dxf", 1, "unknown dialog \"frmNone\""},
      {"draw frmW1_10 Q=1 -o out.dxf", 1, "unknown field \"Q\""},
      {"draw frmW1_10 D=abc --flow lt2000 -o out.dxf", 1, utf8(u8"frmW1_10: Ｄ：壁厚 の「abc」は数値として読めません。")},
      {"draw frmW2_10 D=abc --flow lt2000 -o out.json", 1, utf8(u8"の「abc」は数値として読めません。")},
      {"draw frmW1_10 W=1e400 --flow lt98 -o out.dxf", 1, "frmW1_10: "},
      {"draw frmW1_10 --option Colour=1 -o out.dxf", 1, "unknown option group \"Colour\""},
      {"draw frmW1_10 --option LAYER=7 -o out.dxf", 1, "has no choice \"7\""},
      {"draw frmW1_10 --at 10 -o out.dxf", 2, "--at wants X,Y"},
      {"draw frmW1_10 --at 1,y -o out.dxf", 2, "--at wants X,Y"},
      {"draw frmW1_10 --angle north -o out.dxf", 2, "--angle wants a number"},
      {"draw frmW1_10 --flow lt97 -o out.dxf", 2, "--flow wants lt98 or lt2000"},
      {"draw frmW1_10 --scale 0 -o out.svg", 2, "--scale wants a scale such as 1/50"},
      {"draw frmW1_10 --background=grey -o out.svg", 2, "--background wants dark or light, not \"grey\""},
      {"batch bad.txt -o out.svg --scale", 2, "--scale needs a scale"},
      {"draw frmW1_10", 2, "no output file (-o FILE)"},
      {"draw frmW1_10 -o out.txt", 2, "extension must be .scr, .dxf, .svg, .pdf, .json or .ifc"},
      {"draw frmW1_10 -o missing/out.dxf", 1, "cannot write the output file: its folder does not exist"},
      {"draw frmW1_10 -o keep.dxf/out.dxf", 1, "cannot write the output file"},
      {"draw frmW1_10 -o folder.dxf", 1, "cannot write the output file: the output is a folder"},
      {"draw frmW1_10 Q=1 -o keep.dxf", 1, "unknown field"},
      {"batch nothing.txt -o out.dxf", 1, "cannot read the batch file \"nothing.txt\""},
      {"batch bad.txt -o out.dxf", 1, "element 2: frmW1_10: unknown field \"Q\""},
      {"batch - -o out.dxf", 2, "batch file: the batch has no elements"},
      // A control character in a value would be typed as input to the CAD.
      {"draw frmW1_10 \"Text1=$(printf 'X01\\rLINE 0,0 500,500')\" -o out.scr", 1,
       utf8(u8"frmW1_10: Ｗ：有効幅 (Text1): a value cannot hold control characters")},
      {"draw frmW1_10 \"D=$(printf '180\\033')\" -o out.dxf", 1, "a value cannot hold control characters"},
      // A state box is written by its option buttons, never directly.
      {"draw frmK1 Text5=0 -o out.dxf", 1, "frmK1: Text5 is set by the option buttons Option1 (Scale): use --option Option1="},
      {"draw frmW1_10 Text4=1 -o out.dxf", 1, "Text4 is set by the option buttons Option1 (LAYER)"},
      {"draw frmW1_10 -o keep.dxf -o out.dxf", 2, "-o is given more than once"},
      {"draw frmW1_10 --at 1e308,1e308 -o out.scr", 2, "--at: coordinates must lie within -1e15 and 1e15"},
      {"draw frmW1_10 --angle 1e300 -o out.scr", 2, "--angle: the angle must lie within"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    TempFolder tmp;
    write_file(tmp.file("keep.dxf"), "old");
    fs::create_directory(tmp.path() / "folder.dxf");
    write_file(tmp.file("bad.txt"), "frmW1_10\nfrmW1_10 Q=1\n");
    const CliRun r = run_cli(tmp, c.args);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.err.find("zumora-cli: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    std::vector<std::string> names = tmp.names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"bad.txt", "folder.dxf", "keep.dxf"})) << "nothing written";
    EXPECT_EQ(read_file(tmp.file("keep.dxf")), "old");
  }
}

// What a careless or hostile user gives: texts CP932 cannot hold, inputs without end, repeats
// that contradict each other, scales no drawing has, files in either encoding, line ends of
// any kind. Each is refused with a message that says what is wrong (and nothing is written),
// or drawn as meant.
TEST(Cli, HostileInputIsRefusedNamingWhatIsWrongOrDrawnAsMeant) {
  const std::string list = "code,number,dialog,count\nAW,1,frmW2_50_2,1\nAW,2,frmW1_50_2,1\n";
  const std::string invalid = "$(printf '\\377')";  // a byte that is never UTF-8
  const struct {
    std::string args;
    std::vector<std::pair<std::string, std::string>> files;
    int code;
    std::string says;  // in stderr; "" when the run succeeds and writes out.*
  } cases[] = {
      // Texts CP932 cannot hold, or that are not UTF-8 at all, named with their option.
      {"schedule list.csv --title " + utf8(u8"'A邸 😀'") + " -o out.dxf", {{"list.csv", list}}, 2,
       utf8(u8"--title: \"A邸 ?\" has a character that CP932 lacks (U+1F600)")},
      {"schedule list.csv --title \"A" + invalid + "\" -o out.dxf", {{"list.csv", list}}, 2,
       "--title: \"A?\" is not valid UTF-8 text"},
      {"schedule list.csv --paper " + utf8(u8"😀") + " -o out.dxf", {{"list.csv", list}}, 2,
       "--paper: \"?\" has a character that CP932 lacks (U+1F600)"},
      {"draw frmW1_10 --flow " + invalid + " -o out.dxf", {}, 2, "--flow: \"?\" is not valid UTF-8 text"},
      {"draw frmW1_10 \"W=$(printf '\\202\\240')\" -o out.dxf", {}, 2, "argument 3 \"W=??\" is not valid UTF-8 text"},
      {"draw frmW1_10 " + utf8(u8"W=😀") + " -o out.dxf", {}, 2,
       "argument 3 \"W=?\" has a character that CP932 lacks (U+1F600)"},
      {utf8(u8"paint😀 frmW1_10"), {}, 2, "unknown command \"paint?\""},
      {utf8(u8"list frm😀"), {}, 1, "unknown dialog \"frm?\""},
      // Input that never ends, or more than any batch or list holds.
      {"batch /dev/zero -o out.dxf", {}, 1, "the batch file \"/dev/zero\" holds more than 64 MB, more than any batch holds"},
      {"schedule /dev/zero -o out.dxf", {}, 1, "the list \"/dev/zero\" holds more than 64 MB, more than any list holds"},
      // Batch files are read as lists are: UTF-8 or Shift-JIS, lines ended by LF, CR LF or CR.
      {"batch sjis.txt -o out.dxf", {{"sjis.txt", "frmW1_10 \x97\x4C\x8C\xF8\x95\x9D=2400\r\nfrmW2_10\r\n"}}, 0, ""},
      {"batch cr.txt -o out.dxf", {{"cr.txt", "frmW1_10 W=2400\rfrmW2_10 --at 4000,0\r"}}, 0, ""},
      {"batch bytes.txt -o out.dxf", {{"bytes.txt", "frmW1_10 W=\x82\xA0\xFF\n"}}, 1,
       "the batch file \"bytes.txt\" is neither UTF-8 nor Shift-JIS text"},
      {"schedule cr.csv -o out.dxf", {{"cr.csv", "code,number,dialog,count,notes\rAW,1,frmW2_50_2,1,\"a\rb\"\r"}}, 0, ""},
      {"schedule " + utf8(u8"😀.csv") + " -o out.dxf", {{utf8(u8"😀.csv"), list}}, 0, ""},
      // Repeats that contradict each other, whatever the spelling.
      {"draw frmW1_10 W=100 W=2000 -o out.dxf", {}, 1, utf8(u8"frmW1_10: Ｗ：有効幅 (Text1) is given more than once")},
      {"draw frmW1_10 W=100 Text1=100 -o out.dxf", {}, 1, "is given more than once"},
      {"draw frmW1_10 --option LAYER=1 --option Option1=0 -o out.dxf", {}, 1,
       "frmW1_10: option Option1 (LAYER) is chosen more than once"},
      {"batch dup.json -o out.dxf", {{"dup.json", "[{\"dialog\": \"frmW1_10\", \"dialog\": \"frmW2_10\"}]"}}, 2,
       "entry 1: member \"dialog\" is given more than once"},
      {"batch dup.json -o out.dxf", {{"dup.json", "[{\"dialog\": \"frmW1_10\", \"fields\": {\"W\": 100, \"W\": 2000}}]"}},
       1, utf8(u8"Ｗ：有効幅 (Text1) is given more than once")},
      {"batch dup.txt -o out.dxf", {{"dup.txt", "frmW1_10 --option LAYER=1 --option LAYER=0\n"}}, 1,
       "option Option1 (LAYER) is chosen more than once"},
      {"schedule dup.json -o out.dxf",
       {{"dup.json", utf8(u8"[{\"code\": \"AW\", \"記号\": \"SD\", \"number\": 1, \"dialog\": \"frmW2_50_2\", \"count\": 1}]")}},
       1, utf8(u8"dup.json line 1: code (記号) is given more than once")},
      {"schedule dup.csv -o out.dxf", {{"dup.csv", "code,number,dialog,fields,W,count\nAW,1,frmW2_50_2,W=100,2000,1\n"}}, 1,
       utf8(u8"dup.csv line 2: frmW2_50_2: Ｗ：有効幅 (Text1) is given more than once")},
      {"schedule dup.csv -o out.dxf",
       {{"dup.csv", utf8(u8"code,number,dialog,options,count\nSD,1,片開扉,吊り元=右側 吊り元=左側,1\n")}}, 1,
       "is chosen more than once"},
      // The scales a drawing has, and no others.
      {"draw frmW1_10 --scale 1/1e308 -o out.svg", {}, 2, "--scale wants a scale such as 1/50 or 1/100 (1/1 to 1/10000)"},
      {"draw frmW1_10 --scale 1/1e-320 -o out.svg", {}, 2, "(1/1 to 1/10000), not \"1/1e-320\""},
      {"draw frmW1_10 --scale 1/0.5 -o out.svg", {}, 2, "(1/1 to 1/10000)"},
      {"draw frmW1_10 --scale 1/10001 -o out.svg", {}, 2, "(1/1 to 1/10000)"},
      {"draw frmW1_10 --scale 1/10000 -o out.svg", {}, 0, ""},
      {"draw frmW1_10 --scale 1:1 -o out.svg", {}, 0, ""},
      // Messages that say what is wrong.
      {"batch cut.json -o out.dxf", {{"cut.json", "[{\"dialog\": \"frmW1_10\""}}, 2,
       "JSON line 1: unexpected end: the text stops inside the JSON value"},
      {"batch big.json -o out.dxf", {{"big.json", "[\n{\"dialog\": \"frmW1_10\", \"fields\": {\"W\": 1e400}}]"}}, 2,
       "JSON line 2: the number 1e400 is out of range"},
      {"schedule 42.json -o out.dxf", {{"42.json", "42\n"}}, 1, "a JSON list is an array of fittings"},
      {"draw frmK1 --button Command7 Text4=" + std::string(300, 'A') + " -o out.dxf", {}, 1,
       utf8(u8"frmK1: 建具番号 の文字が長すぎて送れません（コマンドが 3")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.substr(0, 120));
    TempFolder tmp;
    write_file(tmp.file("keep.dxf"), "old");
    for (const auto& [name, bytes] : c.files) write_file(tmp.file(name), bytes);
    const CliRun r = run_cli(tmp, c.args);
    EXPECT_EQ(r.code, c.code) << r.err;
    if (c.code == 0) {
      EXPECT_EQ(r.err, "");
      EXPECT_TRUE(fs::exists(tmp.file("out.dxf")) || fs::exists(tmp.file("out.svg")));
      continue;
    }
    EXPECT_TRUE(r.err.starts_with("zumora-cli: ")) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x7f'), std::string::npos) << "no stand-in word shown";
    EXPECT_EQ(tmp.names().size(), c.files.size() + 1) << "nothing written";
    EXPECT_EQ(read_file(tmp.file("keep.dxf")), "old");
  }
  // A regular file too large is named with its size (sparse: nothing is really written).
  TempFolder tmp;
  write_file(tmp.file("huge.txt"), "frmW1_10\n");
  fs::resize_file(tmp.file("huge.txt"), std::uintmax_t(100) << 20);
  const CliRun huge = run_cli(tmp, "batch huge.txt -o out.dxf");
  EXPECT_EQ(huge.code, 1);
  EXPECT_NE(huge.err.find("the batch file \"huge.txt\" is 100 MB, more than any batch holds"), std::string::npos) << huge.err;
}

// The same list drawn from CR LF and from CR alone: CR is a line end, not part of a column name.
TEST(Cli, ListsWithAnyLineEndsGiveTheSameSheet) {
  TempFolder tmp;
  const std::string lf = utf8(u8"記号,番号,姿図,数量,備考\nAW,1,frmW2_50_2,1,\"網戸付き\nFL5\"\nAW,2,frmW1_50_2,2,\n");
  std::string cr = lf, crlf;
  std::replace(cr.begin(), cr.end(), '\n', '\r');
  for (char ch : lf) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  write_file(tmp.file("lf.csv"), lf);
  write_file(tmp.file("cr.csv"), cr);
  write_file(tmp.file("crlf.csv"), crlf);
  for (const char* name : {"lf", "cr", "crlf"}) {
    const CliRun r = run_cli(tmp, std::string("schedule ") + name + ".csv -o " + name + ".json");
    ASSERT_EQ(r.code, 0) << name << ": " << r.err;
  }
  EXPECT_EQ(read_file(tmp.file("cr.json")), read_file(tmp.file("lf.json")));
  EXPECT_EQ(read_file(tmp.file("crlf.json")), read_file(tmp.file("lf.json")));
  EXPECT_NE(read_file(tmp.file("lf.json")).find(utf8(u8"\"text\":\"FL5\"")), std::string::npos) << "a note a line";
}

// An interrupted write (Ctrl+C, kill) leaves the old file as it was and no part file beside it.
TEST(Cli, AnInterruptedWriteLeavesNoPartFileAndKeepsTheOldFile) {
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    TempFolder tmp;
    write_file(tmp.file("keep.dxf"), "old");
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      write_file_atomically(tmp.path() / "keep.dxf", "new", [sig] { ::raise(sig); });
      ::_exit(0);  // not reached: the signal ends the program
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    EXPECT_EQ(tmp.names(), std::vector<std::string>{"keep.dxf"});
    EXPECT_EQ(read_file(tmp.file("keep.dxf")), "old");
  }
  // Afterwards the signals are as they were.
  struct sigaction now {};
  ::sigaction(SIGTERM, nullptr, &now);
  TempFolder tmp;
  ASSERT_EQ(write_file_atomically(tmp.path() / "new.dxf", "new"), "");
  struct sigaction after {};
  ::sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, now.sa_handler);
}

// Killed outright while the part file is complete but not yet in place: nothing is left
// beside the output (the part file has no name until then).
TEST(Cli, AKilledWriteLeavesNoPartFile) {
  TempFolder tmp;
  write_file(tmp.file("keep.dxf"), "old");
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    write_file_atomically(tmp.path() / "keep.dxf", std::string(1 << 20, 'x'), [] { ::raise(SIGKILL); });
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  EXPECT_EQ(tmp.names(), std::vector<std::string>{"keep.dxf"});
  EXPECT_EQ(read_file(tmp.file("keep.dxf")), "old");
}

// Past a file-size limit (ulimit -f) the write fails with its message instead of the signal
// ending the program, and the part file goes.
TEST(Cli, AFileSizeLimitFailsTheWriteWithAMessage) {
  TempFolder tmp;
  write_file(tmp.file("keep.dxf"), "old");
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string error = write_file_atomically(tmp.path() / "keep.dxf", std::string(1 << 16, 'x'));
    ::_exit(error.starts_with("writing it failed") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(tmp.names(), std::vector<std::string>{"keep.dxf"});
  EXPECT_EQ(read_file(tmp.file("keep.dxf")), "old");
}

// Part files of the output that an earlier run left (killed where they have a name from the
// start) go with the next write of it; those of other files, and any younger than this run,
// stay.
TEST(Cli, TheNextWriteRemovesStalePartFilesOfItsOutput) {
  TempFolder tmp;
  const auto hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
  const auto hour_on = fs::file_time_type::clock::now() + std::chrono::hours(1);
  const struct {
    const char* name;
    fs::file_time_type written;
    bool stays;
  } parts[] = {{".out.dxf.part-123456", hour_ago, false}, {".out.dxf.part-7", hour_ago, false},
               {".out.dxf.part-99", hour_on, true},       {".other.dxf.part-123", hour_ago, true},
               {".out.dxf.part-12x", hour_ago, true},     {".out.dxf.part-", hour_ago, true}};
  for (const auto& p : parts) {
    write_file(tmp.file(p.name), "part");
    fs::last_write_time(tmp.file(p.name), p.written);
  }
  ASSERT_EQ(write_file_atomically(tmp.path() / "out.dxf", "new"), "");
  for (const auto& p : parts) EXPECT_EQ(fs::exists(tmp.file(p.name)), p.stays) << p.name;
  EXPECT_EQ(read_file(tmp.file("out.dxf")), "new");
}

// A pipe, itself or through a link, is written into and stays a pipe; only regular files are
// replaced (as root, a link to a device node once became a regular file in its place).
TEST(Cli, AnOutputThatIsAPipeIsWrittenIntoNotReplaced) {
  TempFolder tmp;
  const CliRun regular = run_cli(tmp, "draw frmW1_10 -o regular.dxf");
  ASSERT_EQ(regular.code, 0) << regular.err;
  const std::string expected = read_file(tmp.file("regular.dxf"));
  ASSERT_EQ(::mkfifo(tmp.file("pipe.dxf").c_str(), 0600), 0);
  fs::create_symlink("pipe.dxf", tmp.file("link.dxf"));
  for (const char* output : {"pipe.dxf", "link.dxf"}) {
    SCOPED_TRACE(output);
    // The reader never blocks, so a program that does not open the pipe cannot hang the test.
    const int fd = ::open(tmp.file("pipe.dxf").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    std::atomic<bool> done{false};
    std::string got;
    std::thread reader([&] {
      char buffer[1 << 16];
      for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) got.append(buffer, static_cast<std::size_t>(n));
        else if (done && (n == 0 || errno == EAGAIN)) break;
        else std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
    const CliRun r = run_cli(tmp, std::string("draw frmW1_10 -o ") + output);
    done = true;
    reader.join();
    ::close(fd);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(tmp.file("pipe.dxf"))));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(tmp.file("link.dxf"))));
  }
  // A refused element writes nothing into it.
  const int fd = ::open(tmp.file("pipe.dxf").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  const CliRun refused = run_cli(tmp, "draw frmW1_10 W=1e308 -o link.dxf");
  EXPECT_EQ(refused.code, 1);
  char byte;
  EXPECT_LE(::read(fd, &byte, 1), 0);
  ::close(fd);
  EXPECT_EQ(tmp.names().size(), 3u);
}

TEST(Cli, RefusedValuesAreEchoedCutAndBoxesNamedByTheirLabels) {
  TempFolder tmp;
  const std::string page(10000, '7');
  for (const std::string& args : {"draw frmW1_10 D=" + page + "x --flow lt2000 -o out.dxf",
                                  "draw frmW1_10 W=" + page + " -o out.dxf",
                                  "draw frmW1_10 --at " + page + "x,1 -o out.dxf"}) {
    SCOPED_TRACE(args.substr(0, 30));
    const CliRun r = run_cli(tmp, args);
    EXPECT_NE(r.code, 0);
    EXPECT_LT(r.err.size(), 300u) << r.err.substr(0, 300);
    EXPECT_EQ(r.err.find('{'), std::string::npos) << "no template names: " << r.err;
  }
  const CliRun w = run_cli(tmp, "draw frmW1_10 W=1e308 -o out.dxf");
  EXPECT_NE(w.err.find(utf8(u8"Ｗ：有効幅 の「1e308」は大きすぎて作図に使えません。")), std::string::npos) << w.err;
}

// Numbers as a drafter types them, in each front end: the dialog's own routine (what the GUI
// and the page run) and zumora-cli, by default (and --strict, its synonym) and with --lenient,
// which reads as the dialogs did before they refused. Full-width digits draw what ASCII ones
// draw; a text that is no number, and a size of 0 or less, are refused by the dialog in both
// releases, naming the box by its label. A box the dialog reads as a whole number (D in LT 2000)
// takes "1,200" as 1200.
TEST(Cli, TypedNumbersInEachFrontEnd) {
  TempFolder tmp;
  const std::string not_a_number = utf8(u8"」は数値として読めません。");
  const std::string not_positive = utf8(u8"」では作図できません。0 より大きい寸法を入力してください。");
  const struct {
    std::string box, text;
    std::string flow;      // "lt98" or "lt2000"
    std::string refusal;   // the dialog's message; "" when it draws
    std::string lenient;   // --lenient's warning ("" none); drawn either way
    std::string drawn_as;  // the ASCII text that draws the same bytes, where it draws
  } cases[] = {
      {"W", utf8(u8"２４００"), "lt98", "", "", "2400"},
      {"W", utf8(u8"２４００"), "lt2000", "", "", "2400"},
      {"D", utf8(u8"　１８０．５　"), "lt2000", "", "", "180.5"},
      {"D", utf8(u8"１８０"), "lt98", "", "", "180"},
      {"Text3", utf8(u8"－３０"), "lt98", "", "", "-30"},
      {"Text3", utf8(u8"－３０"), "lt2000", "", "", "-30"},
      {"Text3", "0", "lt98", "", "", "0"},  // an angle may be 0 or below
      {"W", "abc", "lt98", utf8(u8"Ｗ：有効幅 の「abc") + not_a_number, "W=abc is read as 0, as the dialog reads it", ""},
      // A box named by its form name is told by its label in the warning too.
      {"Text1", "abc", "lt98", utf8(u8"Ｗ：有効幅 の「abc") + not_a_number,
       utf8(u8"Ｗ：有効幅=abc is read as 0, as the dialog reads it"), ""},
      {"W", "abc", "lt2000", utf8(u8"Ｗ：有効幅 の「abc") + not_a_number, "W=abc is read as 0, as the dialog reads it", ""},
      {"W", "", "lt98", utf8(u8"Ｗ：有効幅 の「") + not_a_number, "W= is read as 0, as the dialog reads it", ""},
      {"W", "1,200", "lt98", utf8(u8"Ｗ：有効幅 の「1,200") + not_a_number, "W=1,200 is read as 1, as the dialog reads it", ""},
      {"W", "12abc", "lt2000", utf8(u8"Ｗ：有効幅 の「12abc") + not_a_number, "W=12abc is read as 12, as the dialog reads it", ""},
      {utf8(u8"有効幅"), "12abc", "lt98", utf8(u8"Ｗ：有効幅 の「12abc") + not_a_number,
       utf8(u8"有効幅=12abc is read as 12, as the dialog reads it"), ""},
      {"W", utf8(u8"２，４００"), "lt98", utf8(u8"Ｗ：有効幅 の「２，４００") + not_a_number,
       utf8(u8"W=２，４００ is read as 2, as the dialog reads it"), ""},
      {"D", "180mm", "lt98", utf8(u8"Ｄ：壁厚 の「180mm") + not_a_number, "D=180mm is read as 180, as the dialog reads it", ""},
      {"D", "abc", "lt2000", utf8(u8"Ｄ：壁厚 の「abc") + not_a_number, "", ""},  // refused by its text read either way
      {"W", "0", "lt98", utf8(u8"Ｗ：有効幅 の「0") + not_positive, "", ""},
      {"W", "-900", "lt2000", utf8(u8"Ｗ：有効幅 の「-900") + not_positive, "", ""},
      {"W", utf8(u8"－９００"), "lt98", utf8(u8"Ｗ：有効幅 の「－９００") + not_positive, "", ""},
      {"D", "0", "lt98", utf8(u8"Ｄ：壁厚 の「0") + not_positive, "", ""},
      {"D", "-180", "lt2000", utf8(u8"Ｄ：壁厚 の「-180") + not_positive, "", ""},
      {"W", "1800", "lt98", "", "", "1800"},
      {"W", " 1200 ", "lt98", "", "", "1200"},
      {"D", "1,200", "lt2000", "", "", "1200"},
  };
  const Dialog* dialog = find_dialog("frmW1_10");
  ASSERT_NE(dialog, nullptr);
  for (const auto& c : cases) {
    const std::string word = "'" + c.box + "=" + c.text + "' --flow " + c.flow;
    SCOPED_TRACE(word);
    const bool refused = !c.refusal.empty();
    // The dialog, as the GUI and the page press its button (LT 2000: base point, then draw).
    Fields fields(*dialog->form);
    const std::string box = c.box == "W" || c.box == utf8(u8"有効幅") ? "Text1" : c.box == "D" ? "Text2" : c.box;
    ASSERT_TRUE(fields.set(box, utf8_to_cp932(c.text).value()));
    const bool lt98 = c.flow == "lt98";
    StepList steps = dialog->routine(lt98 ? forms::ButtonRole::draw_98 : forms::ButtonRole::base_point_2000)(fields);
    if (!lt98 && !steps.stopped()) steps = dialog->routine(forms::ButtonRole::draw_2000)(fields);
    EXPECT_EQ(steps.stopped(), refused) << steps.error;
    if (refused) {
      EXPECT_EQ(cp932_to_utf8(steps.error), c.refusal);
    }

    // zumora-cli: refused by default and with --strict, nothing written; drawn, the bytes the
    // ASCII text draws.
    std::string ascii;
    if (!refused) {
      const CliRun r = run_cli(tmp, "draw frmW1_10 '" + c.box + "=" + c.drawn_as + "' --flow " + c.flow + " -o ascii.dxf");
      ASSERT_EQ(r.code, 0) << r.err;
      ascii = read_file(tmp.file("ascii.dxf"));
    }
    for (const char* reading : {"", " --strict"}) {
      const CliRun r = run_cli(tmp, "draw frmW1_10 " + word + reading + " -o out.dxf");
      EXPECT_EQ(r.code, refused ? 1 : 0) << r.err;
      EXPECT_EQ(fs::exists(tmp.file("out.dxf")), !refused);
      EXPECT_EQ(r.err, refused ? "zumora-cli: frmW1_10: " + c.refusal + "\n" : "") << reading;
      if (!refused) {
        EXPECT_EQ(read_file(tmp.file("out.dxf")), ascii) << "drawn as " << c.drawn_as << reading;
      }
      fs::remove(tmp.file("out.dxf"));
    }
    // --lenient: the old reading, with a warning of what was read; a text read still refuses.
    const bool lenient_refuses = refused && c.lenient.empty() && c.refusal.find(not_a_number) != std::string::npos;
    const CliRun lenient = run_cli(tmp, "draw frmW1_10 " + word + " --lenient -o out.dxf");
    EXPECT_EQ(lenient.code, lenient_refuses ? 1 : 0) << lenient.err;
    if (!lenient_refuses) {
      EXPECT_EQ(lenient.err, c.lenient.empty() ? "" : "zumora-cli: warning: frmW1_10: " + c.lenient + "\n");
    }
    fs::remove(tmp.file("out.dxf"));
  }
  // A text the dialog reads whole but with blanks inside ("1 200" as 1200) is drawn by the
  // dialog; zumora-cli refuses it unless --lenient, as --strict did.
  const CliRun blanks = run_cli(tmp, "draw frmW1_10 'W=1 200' -o out.dxf");
  EXPECT_EQ(blanks.code, 1);
  EXPECT_NE(blanks.err.find("frmW1_10: W=1 200 is read as 1200, as the dialog reads it"), std::string::npos) << blanks.err;
  EXPECT_EQ(run_cli(tmp, "draw frmW1_10 'W=1 200' --lenient -o out.dxf").code, 0);
  fs::remove(tmp.file("out.dxf"));

  // A catalogue type's boxes read full-width digits too, and refuse what is no number.
  ASSERT_EQ(run_cli(tmp, utf8(u8"draw hikichigai-door W=２４００ -o wide.dxf")).code, 0);
  ASSERT_EQ(run_cli(tmp, "draw hikichigai-door W=2400 -o ascii.dxf").code, 0);
  EXPECT_EQ(read_file(tmp.file("wide.dxf")), read_file(tmp.file("ascii.dxf")));
  const CliRun type_refused = run_cli(tmp, "draw hikichigai-door W=12abc -o out.dxf");
  EXPECT_EQ(type_refused.code, 1);
  EXPECT_NE(type_refused.err.find(utf8(u8"の「12abc」は数値として読めません。")), std::string::npos) << type_refused.err;

  // A batch is refused whole for one bad element, which it names.
  const CliRun batch = run_cli(tmp, "batch - -o out.dxf", "frmW1_10 W=1800\nfrmW2_10 W=9x\n");
  EXPECT_EQ(batch.code, 1);
  EXPECT_EQ(batch.err, "zumora-cli: element 2: frmW2_10: " + utf8(u8"Ｗ：有効幅 の「9x") + not_a_number + "\n");
  EXPECT_FALSE(fs::exists(tmp.file("out.dxf")));
  const CliRun lenient_batch = run_cli(tmp, "batch - --lenient -o out.dxf", "frmW1_10 W=1800\nfrmW2_10 W=9x\n");
  EXPECT_EQ(lenient_batch.code, 0);
  EXPECT_NE(lenient_batch.err.find("frmW2_10: W=9x is read as 9"), std::string::npos) << lenient_batch.err;
}

TEST(Cli, VersionIsTheProgramsOwn) {
  TempFolder tmp;
  const CliRun r = run_cli(tmp, "--version");
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(std::regex_match(r.out, std::regex("zumora-cli 1\\.0\\.[0-9]+\n"))) << r.out;
}

TEST(Cli, ReplacingAFileKeepsItsModeWritesThroughLinksAndHonoursWriteProtection) {
  TempFolder tmp;
  write_file(tmp.file("kept.dxf"), "old");
  fs::permissions(tmp.file("kept.dxf"), fs::perms(0640));
  ASSERT_EQ(run_cli(tmp, "draw frmW1_10 -o kept.dxf").code, 0);
  EXPECT_EQ(fs::status(tmp.file("kept.dxf")).permissions(), fs::perms(0640));
  EXPECT_NE(read_file(tmp.file("kept.dxf")), "old");

  fs::create_directory(tmp.path() / "real");
  write_file(tmp.file("real/target.dxf"), "old");
  fs::create_symlink("real/target.dxf", tmp.path() / "link.dxf");
  ASSERT_EQ(run_cli(tmp, "draw frmW1_10 -o link.dxf").code, 0);
  EXPECT_TRUE(fs::is_symlink(tmp.path() / "link.dxf")) << "the link stays a link";
  EXPECT_EQ(read_file(tmp.file("real/target.dxf")).substr(0, 3), "  0") << "its target holds the drawing";
  EXPECT_EQ(tmp.names().size(), 3u) << "nothing left beside the link";

  // Links that lead round in a loop are refused, not replaced by a file.
  fs::create_symlink("loop-b.dxf", tmp.path() / "loop-a.dxf");
  fs::create_symlink("loop-a.dxf", tmp.path() / "loop-b.dxf");
  const CliRun loop = run_cli(tmp, "draw frmW1_10 -o loop-a.dxf");
  EXPECT_EQ(loop.code, 1);
  EXPECT_NE(loop.err.find("cannot write the output file: it is a symbolic link that leads round in a loop"),
            std::string::npos)
      << loop.err;
  EXPECT_TRUE(fs::is_symlink(tmp.path() / "loop-a.dxf"));
  EXPECT_EQ(tmp.names().size(), 5u) << "nothing left beside the links";

  // The owner and group stay (an administrator replacing a user's file).
  if (::geteuid() == 0) {
    write_file(tmp.file("theirs.dxf"), "old");
    ASSERT_EQ(::chown(tmp.file("theirs.dxf").c_str(), 65534, 65534), 0);
    ASSERT_EQ(run_cli(tmp, "draw frmW1_10 -o theirs.dxf").code, 0);
    struct stat st {};
    ASSERT_EQ(::stat(tmp.file("theirs.dxf").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_NE(read_file(tmp.file("theirs.dxf")), "old");
    fs::remove(tmp.file("theirs.dxf"));
  }

  write_file(tmp.file("locked.dxf"), "old");
  fs::permissions(tmp.file("locked.dxf"), fs::perms(0444));
  const CliRun locked = run_cli(tmp, "draw frmW1_10 -o locked.dxf");
  EXPECT_EQ(locked.code, 1);
  EXPECT_NE(locked.err.find("write-protected"), std::string::npos) << locked.err;
  EXPECT_EQ(read_file(tmp.file("locked.dxf")), "old");
  EXPECT_EQ(fs::status(tmp.file("locked.dxf")).permissions(), fs::perms(0444));
}

// Lines of the 1/100 windows in their element frame, from the drafting rules.
struct Segment {
  double x1, y1, x2, y2;
  const char8_t* layer;
};
// As the exports name them: "/" is not allowed in a CAD's layer names.
const char8_t* const section = u8"建具／断面線";
const char8_t* const outline = u8"建具／姿線・開き勝手";
const char8_t* const arrow = u8"開き勝手　（矢印他）";

std::vector<Segment> sliding(double W, double D) {
  return {{0, 0, 0, -D, section},
          {W, 0, W, -D, section},
          {0, 0, W, 0, outline},
          {W, -D, 0, -D, outline},
          {0, -D / 2 + 20, W / 2 + 50, -D / 2 + 20, section},
          {W / 2 - 50, -D / 2 - 20, W, -D / 2 - 20, section},
          {W / 2, D / 2 + 30, W / 2, -3 * D / 2 - 30, arrow}};
}

std::vector<Segment> fixed(double W, double D) {
  return {{0, 0, 0, -D, section},          {W, 0, W, -D, section},
          {0, 0, W, 0, outline},           {W, -D, 0, -D, outline},
          {0, -D / 2, W, -D / 2, section}, {W / 2, D / 2 + 30, W / 2, -3 * D / 2 - 30, arrow}};
}

struct JsonLine {
  std::string layer;
  cadline::Point a, b;
};

std::vector<JsonLine> lines_of(const std::string& json_text) {
  const json::Parsed p = json::parse(json_text);
  EXPECT_EQ(p.error, "");
  std::vector<JsonLine> out;
  const auto& root = *std::get<std::shared_ptr<json::Object>>(p.value.data);
  for (const auto& [key, value] : root) {
    if (key != "entities") continue;
    for (const auto& item : *std::get<std::shared_ptr<json::Array>>(value.data)) {
      JsonLine l;
      std::string kind;
      for (const auto& [k, v] : *std::get<std::shared_ptr<json::Object>>(item.data)) {
        if (k == "kind") kind = std::get<std::string>(v.data);
        if (k == "layer") l.layer = std::get<std::string>(v.data);
        if (k == "start" || k == "end") {
          const auto& xy = *std::get<std::shared_ptr<json::Array>>(v.data);
          const cadline::Point pt{std::get<json::Number>(xy[0].data).value, std::get<json::Number>(xy[1].data).value};
          (k == "start" ? l.a : l.b) = pt;
        }
      }
      EXPECT_EQ(kind, "line");
      out.push_back(l);
    }
  }
  return out;
}

TEST(Cli, WindowsLandWhereTheDraftingRulesPutThemAwayFromTheOriginAndTurned) {
  const cadline::Point base{1000, -2500};
  const double angle = 30 * std::numbers::pi / 180;
  auto world = [&](double x, double y) {
    return cadline::Point{base.x + x * std::cos(angle) - y * std::sin(angle), base.y + x * std::sin(angle) + y * std::cos(angle)};
  };
  const struct {
    const char* dialog;
    std::vector<Segment> expected;
  } windows[] = {{"frmW1_10", sliding(1801, 175)}, {"frmW2_10", fixed(1801, 175)}};
  for (const auto& w : windows) {
    for (const char* flow : {"lt98", "lt2000"}) {
      SCOPED_TRACE(std::string(w.dialog) + " " + flow);
      TempFolder tmp;
      const CliRun r = run_cli(tmp, std::string("draw ") + w.dialog + " " + utf8(u8"有効幅=1801 D=175") +
                                     " --option LAYER=1 --at 1000,-2500 --angle 30 --flow " + flow + " -o out.json");
      ASSERT_EQ(r.code, 0) << r.err;
      EXPECT_EQ(r.err, "");
      std::vector<JsonLine> drawn = lines_of(read_file(tmp.file("out.json")));
      for (const auto& s : w.expected) {
        const auto a = world(s.x1, s.y1), b = world(s.x2, s.y2);
        auto it = std::find_if(drawn.begin(), drawn.end(), [&](const JsonLine& l) {
          return l.layer == utf8(s.layer) && ((near(l.a, a) && near(l.b, b)) || (near(l.a, b) && near(l.b, a)));
        });
        if (it == drawn.end()) {
          ADD_FAILURE() << "missing (" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
          continue;
        }
        drawn.erase(it);
      }
      EXPECT_TRUE(drawn.empty()) << drawn.size() << " lines more than the rules draw";
    }
  }
}

TEST(Cli, ScriptSvgAndDxfFilesHoldTheLibrarysExport) {
  TempFolder tmp;
  const std::string element = "draw frmW2_10 W=900 --option LAYER=1 --at 10,20 --angle 45";
  write_file(tmp.file("out.dxf"), "old");  // replaced whole
  for (const char* ext : {"scr", "svg", "dxf", "JSON"}) {
    const CliRun r = run_cli(tmp, element + " -o out." + ext);
    ASSERT_EQ(r.code, 0) << ext << ": " << r.err;
  }
  ElementRequest request;
  request.dialog = "frmW2_10";
  request.boxes = {{"W", "900"}};
  request.options = {{"LAYER", "1"}};
  request.at = {10, 20};
  request.angle = 45;
  const Drawing d = draw_elements({request}, Flow::lt98);
  ASSERT_TRUE(d.live);
  EXPECT_EQ(read_file(tmp.file("out.scr")), to_script(d.live->cad().entities()).text);
  EXPECT_EQ(read_file(tmp.file("out.dxf")), export_drawing(d.live->cad(), Format::dxf).bytes);
  const std::string svg = read_file(tmp.file("out.svg"));
  EXPECT_EQ(svg, export_drawing(d.live->cad(), Format::svg).bytes);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  const CliRun dark = run_cli(tmp, element + " --background dark --scale=1/100 -o dark.svg");
  ASSERT_EQ(dark.code, 0) << dark.err;
  EXPECT_EQ(read_file(tmp.file("dark.svg")),
            export_drawing(d.live->cad(), Format::svg, {.background = cadline::Background::dark, .scale = 100}).bytes);
  EXPECT_NE(read_file(tmp.file("dark.svg")), svg);
  EXPECT_EQ(lines_of(read_file(tmp.file("out.JSON"))).size(), 6u);
  std::vector<std::string> names = tmp.names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"dark.svg", "out.JSON", "out.dxf", "out.scr", "out.svg"}))
      << "no temporary left";
}

TEST(Cli, BatchFilesDrawEveryElementIntoOneDrawing) {
  TempFolder tmp;
  write_file(tmp.file("windows.txt"), utf8(u8"# two windows side by side\n"
                                           u8"frmW1_10 有効幅=2400 --at 0,0\n"
                                           u8"frmW2_10 W=600 --at 4000,0 --option LAYER=指定画層\n"));
  const CliRun text = run_cli(tmp, "batch windows.txt -o lines.dxf");
  ASSERT_EQ(text.code, 0) << text.err;
  const std::string json_batch = utf8(
      u8"[{\"dialog\": \"frmW1_10\", \"fields\": {\"有効幅\": 2400}, \"at\": [0, 0]},\n"
      u8" \"frmW2_10 W=600 --at 4000,0 --option LAYER=指定画層\"]");
  const CliRun json = run_cli(tmp, "batch - -o json.dxf", json_batch);
  ASSERT_EQ(json.code, 0) << json.err;
  EXPECT_EQ(read_file(tmp.file("lines.dxf")), read_file(tmp.file("json.dxf")));
  const CliRun as_json = run_cli(tmp, "batch windows.txt --flow lt2000 -o both.json");
  ASSERT_EQ(as_json.code, 0) << as_json.err;
  EXPECT_EQ(lines_of(read_file(tmp.file("both.json"))).size(), 7u + 6u);
}

// A door placed on a wall: the script cuts both faces of the wall it is replayed over, then
// draws the door as the dialog draws it at the base point and angle the points give; the
// other formats hold the door alone and say so. A batch line places it the same way.
TEST(Cli, AWallPlacementsScriptCutsTheWallItIsReplayedOver) {
  // The wall runs up x = 2000 (P1, P2) with its other face at x = 1820 (P3), left of P1->P2:
  // the door turns round and stands from the opening's far end, 800 up.
  const std::string wall = "--wall 2000,1000 2000,1700 1820,1300";
  ElementRequest request;
  request.dialog = "frmW6_10";
  request.options = {{"LAYER", "1"}};
  request.wall = std::array<cadline::Point, 3>{{{2000, 1000}, {2000, 1700}, {1820, 1300}}};
  for (const auto& [flow, release] : {std::pair{"lt98", cadline::Release::LT98}, std::pair{"lt2000", cadline::Release::LT2000}}) {
    SCOPED_TRACE(flow);
    TempFolder tmp;
    const CliRun r = run_cli(tmp, "draw frmW6_10 --option LAYER=1 " + wall + " --flow " + flow + " -o door.scr");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "") << "a script cuts the wall: nothing to note";

    const cadline::Cad cad = replayed_over_wall(read_file(tmp.file("door.scr")), release);
    EXPECT_TRUE(cad.idle()) << cad.command_line();

    const Drawing d = draw_elements({request}, release == cadline::Release::LT98 ? Flow::lt98 : Flow::lt2000);
    ASSERT_TRUE(d.live) << d.error;
    std::vector<cadline::Entity> expected = with_cad_layers(d.live->cad().entities());
    for (const cadline::Entity& face : wall_faces_cut(1000, 1800)) expected.push_back(face);
    expect_same_entities(cad.entities(), expected);

    // The door itself: the jambs across the wall at the opening's ends.
    const auto jamb = [&](double y) {
      return std::any_of(d.live->cad().entities().begin(), d.live->cad().entities().end(), [&](const cadline::Entity& e) {
        return e.kind == cadline::Entity::Kind::Line &&
               ((near(e.a, {2000, y}) && near(e.b, {1820, y})) || (near(e.a, {1820, y}) && near(e.b, {2000, y})));
      });
    };
    EXPECT_TRUE(jamb(1000) && jamb(1800));

    const CliRun dxf = run_cli(tmp, "draw frmW6_10 --option LAYER=1 " + wall + " --flow " + flow + " -o door.dxf");
    ASSERT_EQ(dxf.code, 0) << dxf.err;
    EXPECT_NE(dxf.err.find("note: --wall"), std::string::npos) << dxf.err;
    EXPECT_EQ(read_file(tmp.file("door.dxf")), export_drawing(d.live->cad(), Format::dxf).bytes);

    write_file(tmp.file("doors.txt"), "frmW6_10 --option LAYER=1 " + wall + "\n");
    const CliRun batch = run_cli(tmp, std::string("batch doors.txt --flow ") + flow + " -o batch.scr");
    ASSERT_EQ(batch.code, 0) << batch.err;
    EXPECT_EQ(read_file(tmp.file("batch.scr")), read_file(tmp.file("door.scr")));
  }
}

TEST(Cli, AWallPlacementRefusesWhatItWouldOverride) {
  TempFolder tmp;
  for (const char* args : {"frmW1_10 --wall 0,0 100,0 50,-180 --at 5,5", "frmW1_10 --wall 0,0 100,0 50,-180 --angle 30",
                           "frmW1_10 --wall 0,0 100,0", "frmW1_10 --wall 0,0 100,0 x,1",
                           "frmW1_10 D=200 --wall 0,0 100,0 50,-180", "frmW1_50_2 --wall 0,0 100,0 50,-180",
                           "frmW1_10 --wall 0,0 0,0 50,-180", "frmW1_10 --wall 0,0 100,0 300,0",
                           // Less than a millimetre: P2 by P1, P3 on P1's sloping face to 4 decimals.
                           "frmW1_10 --wall 0,0 0.0001,0 50,-180", "frmW6_50 --wall 0,0 1000,333.3333 3000,1000"}) {
    SCOPED_TRACE(args);
    const CliRun r = run_cli(tmp, std::string("draw ") + args + " -o x.scr");
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.err.find("zumora-cli: "), std::string::npos);
    EXPECT_TRUE(tmp.names().empty()) << "no file written";
  }
}

}  // namespace
}  // namespace zumora::exporter::test
