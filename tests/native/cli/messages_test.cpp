// zumora-cli's messages in the user's language: the catalogue reader, the places filled in,
// the language a locale asks for, and the program's messages in English and Japanese.
#include <cstring>
#include <map>

#include "cli_test_support.h"
#include "i18n/catalogue_data.h"
#include "i18n/translation.h"
#include "platform/text_codec.h"

namespace zumora::exporter::test {
namespace {

std::optional<std::string> as_is(std::string_view s) { return std::string(s); }

// The built-in Japanese catalogue with its byte order turned round, as msgfmt writes it on a
// big-endian machine: every 32-bit word of the header and both tables swapped.
std::string byte_swapped(std::string mo) {
  auto swap_word = [&](std::size_t at) { std::reverse(mo.begin() + at, mo.begin() + at + 4); };
  auto word = [&](std::size_t at) {
    std::uint32_t w;
    std::memcpy(&w, mo.data() + at, 4);
    return w;
  };
  const std::uint32_t count = word(8), originals = word(12), translations = word(16);
  for (std::size_t at = 0; at < 28; at += 4) swap_word(at);
  for (std::uint32_t i = 0; i < count * 2; ++i) {
    swap_word(originals + 4 * i);
    swap_word(translations + 4 * i);
  }
  return mo;
}

TEST(Messages, TheBuiltInCatalogueIsReadWholeInEitherByteOrder) {
  const std::string mo(i18n::compiled_catalogue("ja"));
  ASSERT_FALSE(mo.empty());
  EXPECT_TRUE(i18n::compiled_catalogue("de").empty());
  const auto read = i18n::MessageCatalogue::read(mo, as_is);
  ASSERT_TRUE(read);
  const std::string* t = read->find("no output file (-o FILE)");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(*t, utf8(u8"出力ファイルがありません (-o FILE)"));
  EXPECT_EQ(read->find("a message nobody wrote"), nullptr);

  // Every text survives the conversion into CP932, the system's encoding: none is lost.
  const auto in_cp932 = i18n::MessageCatalogue::read(mo, utf8_to_cp932);
  ASSERT_TRUE(in_cp932);
  EXPECT_EQ(in_cp932->size(), read->size());
  EXPECT_GT(read->size(), 50u);

  const auto swapped = i18n::MessageCatalogue::read(byte_swapped(mo), as_is);
  ASSERT_TRUE(swapped);
  EXPECT_EQ(swapped->size(), read->size());
  ASSERT_NE(swapped->find("no output file (-o FILE)"), nullptr);
  EXPECT_EQ(*swapped->find("no output file (-o FILE)"), *t);
}

TEST(Messages, BrokenCatalogueBytesAreRefusedNotRead) {
  const std::string mo(i18n::compiled_catalogue("ja"));
  std::string offsets_past_end = mo;
  offsets_past_end[16] = '\xff';  // the translations' table beyond the file
  std::string count_too_large = mo;
  count_too_large[10] = '\x7f';
  for (const std::string& bytes : {std::string(), std::string("\xde\x12\x04"), std::string(mo.substr(0, 40)),
                                   std::string("not a catalogue at all, just text"), offsets_past_end, count_too_large}) {
    SCOPED_TRACE(bytes.size());
    EXPECT_FALSE(i18n::MessageCatalogue::read(bytes, as_is));
  }
}

TEST(Messages, PlacesAreFilledInOrderOrByNumber) {
  const struct {
    std::string pattern;
    std::string filled;
  } cases[] = {
      {"unknown dialog \"%s\"", "unknown dialog \"frmX\""},
      {"%s: %s", "frmX: bad"},
      {"%2$s then %1$s", "bad then frmX"},
      {"%1$s, %1$s", "frmX, frmX"},
      {"100%% of %s", "100% of frmX"},
      {"%s %s %s", "frmX bad "},  // a place with no argument stays empty
      {"50% off, %d", "50% off, %d"},  // not a place: kept
      {"ends with %", "ends with %"},
  };
  for (const auto& c : cases) EXPECT_EQ(i18n::format(c.pattern, {"frmX", "bad"}), c.filled) << c.pattern;
}

TEST(Messages, TheLocaleChoosesTheLanguageAsGettextDoes) {
  const struct {
    std::map<std::string, std::string> env;
    std::string language;
  } cases[] = {
      {{}, ""},
      {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
      {{{"LANG", "ja_JP.eucJP"}}, "ja"},
      {{{"LANG", "ja"}}, "ja"},
      {{{"LANG", "en_US.UTF-8"}}, ""},
      {{{"LANG", "jam_JM"}}, ""},
      {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "C"}}, ""},
      {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "ja"},
      {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "C.UTF-8"}}, ""},
      {{{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "C"}}, "ja"},
      // LANGUAGE's list decides over the locale, except in the C locale.
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja"}}, "ja"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:ja_JP"}}, "ja"},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "en"}}, ""},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "de:fr"}}, ""},
      {{{"LANG", "C"}, {"LANGUAGE", "ja"}}, ""},
  };
  for (const auto& c : cases) {
    const auto get = [&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    std::string described;
    for (const auto& [k, v] : c.env) described += k + "=" + v + " ";
    EXPECT_EQ(i18n::language_from_environment(get), c.language) << described;
  }
}

// The program itself: the same refusals and warnings in each locale, box names told by label.
TEST(Messages, TheProgramSpeaksTheLocalesLanguage) {
  TempFolder tmp;
  const std::string english = "LC_ALL=C.UTF-8", japanese = "LANG=ja_JP.UTF-8";
  const struct {
    std::string args, locale;
    int code;
    std::string says;
  } cases[] = {
      {"draw frmW1_10 --flow lt97 -o out.dxf", english, 2,
       "zumora-cli: --flow wants lt98 or lt2000, not \"lt97\"\nTry `zumora-cli --help`.\n"},
      {"draw frmW1_10 --flow lt97 -o out.dxf", japanese, 2,
       utf8(u8"zumora-cli: --flow は lt98 か lt2000 です。「lt97」ではありません\n`zumora-cli --help` で使い方を表示します。\n")},
      {"draw frmW1_10 --flow lt97 -o out.dxf", "LANG=en_US.UTF-8 LANGUAGE=ja", 2,
       utf8(u8"zumora-cli: --flow は lt98 か lt2000 です。「lt97」ではありません\n`zumora-cli --help` で使い方を表示します。\n")},
      {"draw frmW1_10 Q=1 -o out.dxf", japanese, 1, utf8(u8"zumora-cli: frmW1_10: 不明なボックス \"Q\" (ボックス: ")},
      {"draw frmW1_10 -o out.txt", japanese, 2,
       utf8(u8"zumora-cli: 出力の拡張子は .scr、.dxf、.svg、.pdf、.json、.ifc のどれかです\n")},
      {"batch missing.txt -o out.dxf", japanese, 1, utf8(u8"zumora-cli: バッチファイル「missing.txt」を読めません\n")},
      {"paint", japanese, 2, utf8(u8"zumora-cli: 不明なコマンド「paint」(list、draw、batch、schedule、count、catalogue)\n")},
      // The routine's own messages are the dialog's, Japanese in both.
      {"draw frmW1_10 D=abc --flow lt2000 -o out.dxf", english, 1,
       utf8(u8"zumora-cli: frmW1_10: Ｄ：壁厚 の「abc」は数値として読めません。\n")},
      // A box read otherwise than its text says is told by its label, however it was named.
      {"draw frmW1_10 Text1=abc --lenient -o out.dxf", japanese, 0,
       utf8(u8"zumora-cli: 警告: frmW1_10: Ｗ：有効幅 の「abc」は、ダイアログの読み方では 0 です\n")},
      {"draw frmW1_10 W=12abc --strict -o out.dxf", japanese, 1,
       utf8(u8"zumora-cli: frmW1_10: Ｗ：有効幅 の「12abc」は数値として読めません。\n")},
      {"draw frmW1_10 'W=1 200' -o out.dxf", japanese, 1,
       utf8(u8"zumora-cli: frmW1_10: Ｗ：有効幅 の「1 200」は、ダイアログの読み方では 1200 です (描きません。--lenient を付けるとそのまま描きます)\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale + " " + c.args);
    const CliRun r = run_cli(tmp, c.args, "", c.locale);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_TRUE(r.err.starts_with(c.says)) << r.err;
    fs::remove(tmp.file("out.dxf"));
  }

  const CliRun help = run_cli(tmp, "--help", "", japanese);
  EXPECT_EQ(help.code, 0);
  EXPECT_TRUE(help.out.starts_with(utf8(u8"使用法:\n  zumora-cli list [DIALOG]\n"))) << help.out;
  EXPECT_NE(help.out.find(utf8(u8"建具表を描きます")), std::string::npos);
  EXPECT_TRUE(run_cli(tmp, "--help").out.starts_with("Usage:\n"));
}

#ifdef ZUMORA_CLI_MAN_DIR
// The manual pages keep the help's Japanese words, and its usage block line for line.
TEST(Messages, TheManualPagesKeepTheHelpWhole) {
  const std::string english = read_file(ZUMORA_CLI_MAN_DIR "/zumora-cli.1");
  const std::string japanese = read_file(ZUMORA_CLI_MAN_DIR "/ja/zumora-cli.1");
  const std::string synopsis =
      ".nf\nzumora\\-cli list [DIALOG]\nzumora\\-cli draw DIALOG [BOX=VALUE ...] [\\-\\-option GROUP=INDEX ...] "
      "[\\-\\-at X,Y] [\\-\\-angle A]\n                  [\\-\\-wall X1,Y1 X2,Y2 X3,Y3] "
      "[\\-\\-mark AW1 [\\-\\-mark\\-side in|out] [\\-\\-room NAME]]\n";
  EXPECT_NE(english.find(".SH SYNOPSIS\n" + synopsis), std::string::npos) << english.substr(0, 600);
  EXPECT_NE(english.find(utf8(u8"(hikichigai\\-door, 引違い戸;")), std::string::npos);
  EXPECT_EQ(english.find("??"), std::string::npos);
  EXPECT_NE(japanese.find(utf8(u8".SH 名前\nzumora-cli \\- CAD なしで Zumora の建具と建具表を描く\n")), std::string::npos);
  EXPECT_NE(japanese.find(utf8(u8".SH 書式\n") + synopsis), std::string::npos) << japanese.substr(0, 600);
  EXPECT_NE(japanese.find(utf8(u8"schedule は LIST から建具表を描きます")), std::string::npos);
}
#endif

}  // namespace
}  // namespace zumora::exporter::test
