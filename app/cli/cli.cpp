// zumora-cli's commands: the dialogs' elements drawn without a CAD, as a script, DXF, SVG, PDF
// or JSON. The program and the browser page both run them.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_dialogs.h"
#include "catalogue/catalogue_listing.h"
#include "cli.h"
#include "count/fitting_count.h"
#include "request/command_line.h"
#include "writers/drawing_export.h"
#include "request/element_arguments.h"
#include "request/element_request.h"
#include "export_job.h"
#include "request/listing.h"
#include "writers/output_file.h"
#include "request/text_bytes.h"
#include "platform/text_codec.h"
#include "schedule/schedule_sheet.h"
#include "i18n/translation.h"
#include "platform/ui_language.h"
#include "ifc_job.h"

namespace ex = zumora::exporter;
namespace sc = zumora::schedule;
namespace fs = std::filesystem;
using zumora::i18n::_;
using zumora::i18n::N_;
namespace i18n = zumora::i18n;

namespace {

constexpr int exit_ok = 0, exit_failed = 1, exit_usage = 2;

constexpr const char* usage_text = N_(
    "Usage:\n"
    "  zumora-cli list [DIALOG]\n"
    "  zumora-cli draw DIALOG [BOX=VALUE ...] [--option GROUP=INDEX ...] [--at X,Y] [--angle A]\n"
    "                  [--wall X1,Y1 X2,Y2 X3,Y3] [--mark AW1 [--mark-side in|out] [--room NAME]]\n"
    "                  [--button NAME] [--flow lt98|lt2000] [--background dark|light] [--scale 1/N]\n"
    "                  [--lenient] -o FILE\n"
    "  zumora-cli batch BATCHFILE [--flow lt98|lt2000] [--background dark|light] [--scale 1/N]\n"
    "                  [--lenient] -o FILE\n"
    "  zumora-cli schedule LIST|PLAN.dxf ... [--paper A3|A2] [--scale 1/50|1/30|1/100] [--title TEXT] [--skip-bad]\n"
    "                  [--flow lt98|lt2000] [--background dark|light] -o FILE\n"
    "  zumora-cli count PLAN.dxf ... [--skip-bad] -o FILE.csv|FILE.json\n"
    "  zumora-cli catalogue [--json]\n"
    "  zumora-cli --help | --version\n"
    "\n"
    "Draws the element of one of Zumora's drawing dialogs the way the dialog would draw it in\n"
    "AutoCAD LT, without a CAD, and writes the drawing to FILE. The extension chooses the format:\n"
    "  .scr   an AutoCAD script (CP932, CR LF) drawing the same entities in any release\n"
    "  .dxf   R12 DXF (CP932), entities on their layers, dashed and dash-dot linetypes scaled\n"
    "         for the drawing's scale, texts in txt.shx with the Japanese big font bigfont.shx\n"
    "         (style KST32B, which LibreCAD draws in its kanji font of that name)\n"
    "  .svg   a picture as the drawing prints on white: colours darkened where light, pens\n"
    "         and dashed linetypes in paper millimetres at the drawing's scale\n"
    "  .pdf   the same picture for printing at true size, texts in a Japanese font (embedded\n"
    "         where the build has cairo); a page a schedule's sheet, an element's standard paper\n"
    "  .json  the entities and layers for other programs (UTF-8)\n"
    "  .ifc   the doors and windows as a BIM model (IFC4): each with its type (how it opens),\n"
    "         sizes, place and a body of frame and leaves, and with --wall the piece of wall its\n"
    "         opening voids (a schedule: each row's type with 数量 doors or windows by its mark)\n"
    "\n"
    "  DIALOG          a dialog name such as frmW1_10 (see `zumora-cli list`), or a fitting type of\n"
    "                  the catalogue by id or name (hikichigai-door, 引違い戸; see `zumora-cli catalogue`),\n"
    "                  its parameters and options as KEY=VALUE (W=1800 swing=1)\n"
    "  --view V        a catalogue type's view: plan100 (default), plan50 or elevation\n"
    "  BOX=VALUE       a box's text, by box name (Text1) or by an alias from its label (W, 壁厚);\n"
    "                  a box that holds no number (W=abc, W=12abc, W=1,200, W=) or a size of 0 or\n"
    "                  less (W, H, D) is refused as the dialog refuses it (exit 1, nothing written);\n"
    "                  full-width digits, minus and period (２４００) read as their ASCII forms\n"
    "  --option G=I    an option button: group by name (Option1) or frame caption (LAYER),\n"
    "                  choice by index or caption (--option LAYER=1 draws on the designated layers)\n"
    "  --at X,Y        base point in world coordinates (default 0,0)\n"
    "  --angle A       rotation in degrees (default: the dialog's angle box, else 0)\n"
    "  --wall P1 P2 P3 a plan fitting placed on a wall instead of --at/--angle: P1 on the face where\n"
    "                  the opening starts, P2 further along it, P3 on the other face; the angle and\n"
    "                  the wall thickness come from them, and a .scr first cuts both faces (BREAK)\n"
    "  --mark AW1      a plan fitting's mark (記号 and 番号; AW-1 is the same mark): drawn with its\n"
    "                  symbol as one block reference ZUMORA-AW1 whose invisible attributes carry\n"
    "                  MARK, TYPE, NAME, W, H, D, OPTIONS, ROOM and ANGLE (.dxf, .scr, .json)\n"
    "  --mark-side S   in or out: the side of the fitting its symbol stands on (default: with --wall\n"
    "                  the room side, P3's; else out)\n"
    "  --room NAME     the room the marked fitting belongs to (its ROOM attribute)\n"
    "  --button NAME   which element of a dialog with several draw buttons (default: the first)\n"
    "  --flow F        lt98 (default) or lt2000: the draw button and CAD release to follow\n"
    "  --background B  .svg/.pdf: light (default; as printed) or dark (the CAD's screen colours on black)\n"
    "  --scale 1/N     the drawing's scale (default 1/50): .svg/.pdf paper size, pens and dashes in\n"
    "                  paper millimetres; .dxf linetype scale\n"
    "  --lenient       read such boxes as the dialogs did before they refused them, with a warning\n"
    "                  of what was read (W=abc as 0, W=12abc as 12, W=1,200 as 1; W=0 drawn so)\n"
    "  --strict        the default reading (kept for scripts that ask for it)\n"
    "  -o, --output F  the file to write; it is replaced only when everything succeeded\n"
    "\n"
    "A batch file holds one element a line in the draw form without `draw`, -o and --flow\n"
    "(blank lines and # comments allowed), or a JSON array of such strings or of objects\n"
    "{\"dialog\": ..., \"fields\": {...}, \"options\": {...}, \"at\": [X, Y], \"angle\": A, \"button\": ...,\n"
    " \"wall\": [[X1, Y1], [X2, Y2], [X3, Y3]], \"mark\": ..., \"mark_side\": ..., \"room\": ...}.\n"
    "Fittings of one mark must be the same type, size and options.\n"
    "BATCHFILE - reads standard input. All elements go into one drawing.\n"
    "\n"
    "schedule draws a fitting schedule (建具表) from LIST, a CSV (UTF-8 or Shift-JIS) or JSON\n"
    "file with one fitting a row: code 記号, number 番号, dialog 姿図 (an elevation dialog such\n"
    "as frmW1_50_2 or 引違窓), fields 寸法 (\"W=1800 H=900\") or columns W and H, options\n"
    "オプション (\"吊り元=右側\"), count 数量, place 場所, notes 備考, glass ガラス, finish 仕上,\n"
    "hardware 金物. Each cell holds the fitting symbol, the elevation as its dialog draws it\n"
    "(full size; frame, cells and texts at the scale, 1/50 by default, on A3 unless --paper A2),\n"
    "the size, count, place and notes. Rows that cannot be drawn are listed with their lines\n"
    "and nothing is written, unless --skip-bad leaves them out. --title names the sheet\n"
    "(default 建具表). Given plan drawings (.dxf) instead of a list, it counts them first, as count does.\n"
    "\n"
    "count reads plan drawings (ASCII DXF, R12 to 2018) and writes the fitting list schedule reads:\n"
    "one row a mark, its type and size from the marked block references' attributes, its count\n"
    "(references inside other blocks as often as those are placed) and rooms. A mark placed with two\n"
    "sizes or types is a conflict naming both places: nothing is written unless --skip-bad leaves\n"
    "it out. A fitting exploded into loose lines is named as not countable.\n"
    "\n"
    "catalogue lists the fitting types of the catalogue: the shipped ones, then the user's own\n"
    "files (one type a TOML file) from $XDG_CONFIG_HOME/zumora/catalogue (~/.config/zumora/catalogue;\n"
    "%APPDATA%\\Zumora\\catalogue on Windows) and from each --catalogue DIR, which every command\n"
    "takes. A type read later replaces one of the same id; a broken file is left out, with a note.\n"
    "\n"
    "Exit status: 0 done, 1 the element could not be drawn or written, 2 bad usage.\n");

void say(std::FILE* f, const std::string& cp932) { ex::print(f, cp932); }

int fail(int code, const std::string& cp932) {
  say(stderr, "zumora-cli: " + cp932 + "\n");
  if (code == exit_usage) say(stderr, _("Try `zumora-cli --help`.\n"));
  return code;
}

// The arguments as CLI11 takes them: their CP932 texts, with a stand-in word for one that
// CP932 cannot hold (it may still name a file).
struct Words {
  std::vector<std::string> texts;
  const std::vector<ex::Argument>* args = nullptr;

  static constexpr std::string_view unconvertible = "\x7f<argument ";
  explicit Words(const std::vector<ex::Argument>& a) : args(&a) {
    for (std::size_t i = 0; i < a.size(); ++i)
      texts.push_back(a[i].text.value_or(std::string(unconvertible) + std::to_string(i) + ">"));
  }
  // The argument a parsed word came from, as a file name.
  fs::path path_of(const std::string& word) const {
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (texts[i] == word) return (*args)[i].path;
    return fs::path(word);
  }
  // The argument behind a stand-in word.
  const ex::Argument* unconverted(const std::string& word) const {
    if (!word.starts_with(unconvertible)) return nullptr;
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (texts[i] == word) return &(*args)[i];
    return nullptr;
  }
  // How a message names a word: as typed, "?" for what it cannot show.
  std::string shown(const std::string& word) const {
    const ex::Argument* a = unconverted(word);
    return a ? a->shown : word;
  }
  std::optional<std::string> refuse_unconvertible(const std::vector<std::string>& words) const {
    for (const auto& w : words)
      if (const ex::Argument* a = unconverted(w))
        return i18n::format(_("argument %s \"%s\" %s"), {std::to_string(a - args->data() + 1), a->shown, a->problem});
    return std::nullopt;
  }
  // Option values are texts: one CP932 cannot hold is refused, naming its option. -o names a file.
  std::optional<std::string> refuse_unconvertible(const ex::CommandLine& line) const {
    for (const auto& [option, values] : line.given)
      for (const auto& v : values)
        if (const ex::Argument* a = unconverted(v); a && option != "-o")
          return i18n::format(_("%s: \"%s\" %s"), {option, a->shown, a->problem});
    return std::nullopt;
  }
};

struct Common {
  ex::Flow flow = ex::Flow::lt98;
  ex::PictureOptions picture;
  std::optional<fs::path> output;
  std::vector<std::string> words;  // everything else, CP932, in order
};

// Takes -o/--output, --flow, --background and --scale out of the arguments after the
// command; the rest stays in order.
std::optional<std::string> split_common(const Words& all, Common& c) {
  const std::vector<std::string> after_command(all.texts.begin() + 1, all.texts.end());
  const ex::CommandLine line = ex::parse_command_line(
      after_command, {{"-o,--output", _("-o needs a file name")},
                      {"--flow", _("--flow needs lt98 or lt2000")},
                      {"--background", _("--background needs dark or light")},
                      {"--scale", _("--scale needs a scale such as 1/50")}});
  if (!line.error.empty()) return line.error;
  if (auto e = all.refuse_unconvertible(line)) return e;
  if (const auto o = line.value("-o")) c.output = all.path_of(*o);
  if (const auto f = line.value("--flow")) {
    const auto flow = ex::parse_flow(*f);
    if (!flow) return i18n::format(_("--flow wants lt98 or lt2000, not \"%s\""), {*f});
    c.flow = *flow;
  }
  if (const auto b = line.value("--background")) {
    const auto background = ex::parse_background(*b);
    if (!background) return i18n::format(_("--background wants dark or light, not \"%s\""), {*b});
    c.picture.background = *background;
  }
  if (const auto s = line.value("--scale")) {
    const auto scale = ex::parse_scale(*s);
    if (!scale) return i18n::format(_("--scale wants a scale such as 1/50 or 1/100 (1/1 to 1/10000), not \"%s\""), {*s});
    c.picture.scale = *scale;
  }
  c.words = line.rest;
  if (!c.output) return std::string(_("no output file (-o FILE)"));
  return std::nullopt;
}

int finish(const ex::JobResult& r) {
  for (const auto& w : r.warnings) say(stderr, i18n::format(_("zumora-cli: warning: %s\n"), {w}));
  for (const auto& n : r.notes) say(stderr, i18n::format(_("zumora-cli: note: %s\n"), {n}));
  if (!r.error.empty()) return fail(exit_failed, r.error);
  return exit_ok;
}

// Takes a switch (an option without a value) out of the arguments; true when it was there.
bool take_switch(std::vector<ex::Argument>& args, std::string_view name) {
  const auto before = args.size();
  std::erase_if(args, [&](const ex::Argument& a) { return a.text && *a.text == name; });
  return args.size() != before;
}

int draw(std::vector<ex::Argument> all) {
  const bool lenient = take_switch(all, "--lenient");
  take_switch(all, "--strict");
  const Words args(all);
  Common c;
  if (auto e = split_common(args, c)) return fail(exit_usage, *e);
  if (auto e = args.refuse_unconvertible(c.words)) return fail(exit_usage, *e);
  const ex::ParsedElement p = ex::parse_element(c.words);
  if (!p.error.empty()) return fail(exit_usage, p.error);
  if (!ex::format_for(*c.output)) return fail(exit_usage, _("the output's extension must be .scr, .dxf, .svg, .pdf, .json or .ifc"));
  return finish(ex::export_to_file({p.request}, c.flow, *c.output, c.picture, lenient));
}

// Far more than any real batch or list (a batch of 100 000 elements is about 10 MB): what
// is larger is not read to its end (/dev/zero has none).
constexpr std::size_t max_input_bytes = std::size_t(64) << 20;

// The text of a batch file or list in UTF-8 (read as UTF-8 or Shift-JIS), or why not.
std::optional<std::string> read_input(ex::InputFile file, const std::string& what, bool list, std::string& text) {
  if (file.too_large) {
    const std::string limit = std::to_string(max_input_bytes >> 20);
    const std::string size = file.size ? i18n::format(_("is %s MB"), {std::to_string((*file.size + (1 << 20) - 1) >> 20)})
                                       : i18n::format(_("holds more than %s MB"), {limit});
    return i18n::format(_("%s %s, more than any %s holds (at most %s MB is read)"),
                  {what, size, list ? _("list") : _("batch"), limit});
  }
  if (!file.bytes) return i18n::format(_("cannot read %s"), {what});
  auto utf8 = ex::file_text_as_utf8(std::move(*file.bytes));
  if (!utf8) return i18n::format(_("%s is neither UTF-8 nor Shift-JIS text"), {what});
  text = std::move(*utf8);
  return std::nullopt;
}

int batch(std::vector<ex::Argument> all) {
  const bool lenient = take_switch(all, "--lenient");
  take_switch(all, "--strict");
  const Words args(all);
  Common c;
  if (auto e = split_common(args, c)) return fail(exit_usage, *e);
  if (c.words.size() != 1) return fail(exit_usage, _("batch takes one batch file"));
  const std::string& name = c.words.front();
  ex::InputFile file =
      name == "-" ? ex::read_whole_stream(std::cin, max_input_bytes) : ex::read_whole_file(args.path_of(name), max_input_bytes);
  std::string text;
  if (auto e = read_input(std::move(file), i18n::format(_("the batch file \"%s\""), {args.shown(name)}), false, text))
    return fail(exit_failed, *e);
  // Every line is checked before anything is drawn (a bad line refuses the whole batch), then
  // read again as it is drawn: the requests of a long batch are never held all at once.
  std::size_t count = 0;
  {
    ex::BatchReader check(text, ex::utf8_to_cp932);
    while (check.next()) ++count;
    if (!check.error().empty()) return fail(exit_usage, i18n::format(_("batch file: %s"), {check.error()}));
  }
  if (!ex::format_for(*c.output)) return fail(exit_usage, _("the output's extension must be .scr, .dxf, .svg, .pdf, .json or .ifc"));
  ex::BatchReader reader(text, ex::utf8_to_cp932);
  return finish(ex::export_to_file({count, [&] { return reader.next(); }}, c.flow, *c.output, c.picture, lenient));
}

bool is_plan_name(const std::string& word) {
  return word.size() > 4 && ex::fold_name(word.substr(word.size() - 4)) == ".DXF";
}

// The plans read and counted, with what the count has to say; an exit status where it
// cannot go on.
std::optional<int> count_plans(const Words& words, const std::vector<std::string>& names, bool skip_bad,
                               zumora::count::CountResult& counted) {
  std::vector<zumora::count::PlanFile> plans;
  for (const auto& n : names) {
    ex::InputFile file = ex::read_whole_file(words.path_of(n), max_input_bytes);
    if (!file.bytes) return fail(exit_failed, "cannot read the plan \"" + words.shown(n) + "\"" + (file.too_large ? " (too large)" : ""));
    plans.push_back({words.shown(n), std::move(*file.bytes)});
  }
  counted = zumora::count::count_fittings(plans);
  if (!counted.error.empty()) return fail(exit_failed, counted.error);
  for (const auto& w : counted.warnings) say(stderr, "zumora-cli: warning: " + w + "\n");
  for (const auto& n : counted.not_countable) say(stderr, "zumora-cli: not countable: " + n + "\n");
  for (const auto& c : counted.conflicts) say(stderr, "zumora-cli: conflict: " + c + "\n");
  if (!counted.conflicts.empty() && !skip_bad)
    return fail(exit_failed, "a mark is placed with two sizes or types; nothing written (--skip-bad leaves such marks out)");
  if (counted.marks.empty()) return fail(exit_failed, "the plans hold no marked fittings to count");
  return std::nullopt;
}

int count_command(std::vector<ex::Argument> all) {
  const bool skip_bad = take_switch(all, "--skip-bad");
  const Words words(all);
  const std::vector<std::string> after_command(words.texts.begin() + 1, words.texts.end());
  const ex::CommandLine line = ex::parse_command_line(after_command, {{"-o,--output", "-o needs a file name"}});
  if (!line.error.empty()) return fail(exit_usage, line.error);
  const auto output = line.value("-o");
  if (!output) return fail(exit_usage, "no output file (-o FILE.csv or FILE.json)");
  const std::string extension = ex::fold_name(words.path_of(*output).extension().string());
  if (extension != ".CSV" && extension != ".JSON") return fail(exit_usage, "count writes .csv or .json");
  if (line.rest.empty()) return fail(exit_usage, "count takes plan drawings (.dxf)");
  for (const auto& w : line.rest)
    if (w.size() > 1 && w.starts_with("-")) return fail(exit_usage, "unknown option \"" + w + "\"");
  zumora::count::CountResult counted;
  if (const auto status = count_plans(words, line.rest, skip_bad, counted)) return *status;
  const std::string bytes = extension == ".CSV" ? zumora::count::count_csv(counted) : zumora::count::count_json(counted);
  if (std::string e = ex::write_file_atomically(words.path_of(*output), bytes); !e.empty()) return fail(exit_failed, e);
  return exit_ok;
}

int schedule_command(const std::vector<ex::Argument>& all) {
  // --skip-bad is a switch; every other option takes a value.
  bool skip_bad = false;
  std::vector<ex::Argument> kept;
  for (const auto& a : all) {
    if (a.text && *a.text == "--skip-bad") skip_bad = true;
    else kept.push_back(a);
  }
  const Words words(kept);
  Common c;
  if (auto e = split_common(words, c)) return fail(exit_usage, *e);
  const ex::CommandLine line = ex::parse_command_line(
      c.words, {{"--paper", _("--paper needs A3 or A2")}, {"--title", _("--title needs a text")}});
  if (!line.error.empty()) return fail(exit_usage, line.error);
  if (auto e = words.refuse_unconvertible(line)) return fail(exit_usage, *e);
  sc::SheetOptions options;
  options.flow = c.flow;
  options.skip_bad = skip_bad;
  options.scale = c.picture.scale;
  if (!sc::is_sheet_scale(options.scale)) return fail(exit_usage, _("a schedule is drawn at 1/30, 1/50 or 1/100"));
  if (const auto p = line.value("--paper")) {
    const auto paper = sc::paper_named(*p);
    if (!paper) return fail(exit_usage, i18n::format(_("--paper wants A3 or A2, not \"%s\""), {*p}));
    options.paper = *paper;
  }
  if (const auto t = line.value("--title")) {
    for (char ch : *t)
      if (static_cast<unsigned char>(ch) < 0x20) return fail(exit_usage, _("--title cannot hold control characters"));
    options.title = *t;
  }
  const bool plans = !line.rest.empty() && std::all_of(line.rest.begin(), line.rest.end(), is_plan_name);
  if (line.rest.size() != 1 && !plans) return fail(exit_usage, _("schedule takes one list file or plan drawings (.dxf)"));
  const std::string& word = line.rest.front();
  for (const auto& w : line.rest)
    if (w.size() > 1 && w.starts_with("-")) return fail(exit_usage, i18n::format(_("unknown option \"%s\""), {w}));
  const auto format = ex::format_for(*c.output);
  if (!format) return fail(exit_usage, _("the output's extension must be .scr, .dxf, .svg, .pdf, .json or .ifc"));

  // The list is opened by the name as given, whatever characters it has.
  const std::string name = plans ? words.shown(word) + (line.rest.size() > 1 ? " ..." : "") : words.shown(word);
  std::string text;
  if (plans) {
    zumora::count::CountResult counted;
    if (const auto status = count_plans(words, line.rest, skip_bad, counted)) return *status;
    text = zumora::count::count_csv(counted);
  } else if (auto e = read_input(ex::read_whole_file(words.path_of(word), max_input_bytes), i18n::format(_("the list \"%s\""), {name}), true,
                                 text)) {
    return fail(exit_failed, *e);
  }
  const sc::FittingList list = sc::read_fitting_list(text);
  // The sheet's entities wait beside the output as they are drawn, as a batch's do.
  ex::DrawnEntities drawn(*format, *c.output);
  const sc::Schedule sheet = sc::draw_schedule(list, options, [&](ex::LiveDrawing& live) { drawn.take(live); });
  for (const auto& bad : sheet.bad)
    say(stderr, i18n::format(sheet.live ? _("zumora-cli: %s line %s: left out: %s\n") : _("zumora-cli: %s line %s: %s\n"),
                       {name, std::to_string(bad.line), bad.error}));
  for (const auto& w : sheet.warnings) say(stderr, i18n::format(_("zumora-cli: warning: %s\n"), {w}));
  if (!sheet.live) return fail(exit_failed, name + ": " + sheet.error);
  if (*format == ex::Format::ifc) {
    std::vector<std::string> notes;
    const std::string e = ex::write_schedule_ifc(sheet, *c.output, notes);
    for (const auto& n : notes) say(stderr, "zumora-cli: note: " + n + "\n");
    return e.empty() ? exit_ok : fail(exit_failed, e);
  }
  std::vector<ex::PdfPage> pages;  // a PDF page a sheet, each the paper at the scale
  for (const auto& s : sheet.sheets) pages.push_back({s.left, s.bottom, s.right, s.top});
  if (std::string e = drawn.write(*sheet.live, c.picture, pages, {}); !e.empty())
    return fail(exit_failed, e);
  return exit_ok;
}

int dispatch(const std::vector<ex::Argument>& args);

int catalogue_command(const std::vector<ex::Argument>& args) {
  bool json = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i].text && *args[i].text == "--json") json = true;
    else return fail(exit_usage, i18n::format(_("catalogue takes only --json and --catalogue DIR, not \"%s\""), {args[i].shown}));
  }
  const auto& c = zumora::catalogue::active_catalogue();
  if (json) std::fputs(zumora::catalogue::listing_json(c).c_str(), stdout);
  else say(stdout, zumora::catalogue::listing_text(c));
  return exit_ok;
}

// Takes every "--catalogue DIR" out of the arguments: the folders of the user's types, read
// after the user's own folder.
std::optional<std::string> take_catalogue_folders(std::vector<ex::Argument>& args) {
  std::vector<fs::path> folders;
  if (const auto own = zumora::catalogue::user_folder()) folders.push_back(*own);
  std::vector<ex::Argument> kept;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto& a = args[i];
    if (a.text && a.text->starts_with("--catalogue=")) {
      folders.push_back(fs::path(a.path.native().substr(std::string_view("--catalogue=").size())));
    } else if (a.text && *a.text == "--catalogue") {
      if (i + 1 == args.size()) return std::string(_("--catalogue needs a folder"));
      folders.push_back(args[++i].path);
    } else {
      kept.push_back(a);
    }
  }
  args = std::move(kept);
  zumora::catalogue::use_folders(std::move(folders));
  return std::nullopt;
}

// What the catalogue noted (replaced types, left-out files), once a command used it.
void say_catalogue_notes() {
  if (!zumora::catalogue::catalogue_read()) return;
  for (const auto& n : zumora::catalogue::active_catalogue().notes()) say(stderr, i18n::format(_("zumora-cli: note: %s\n"), {n}));
}

int list(const std::vector<ex::Argument>& args) {
  if (args.size() > 2) return fail(exit_usage, _("list takes at most one dialog name"));
  const std::string only = args.size() == 2 ? args[1].shown : std::string();
  const std::string text = ex::list_dialogs(only);
  if (text.empty()) return fail(exit_failed, i18n::format(_("unknown dialog \"%s\""), {only}));
  say(stdout, text);
  return exit_ok;
}

}  // namespace

namespace zumora::cli {

int run(int argc, char** argv) {
  ex::install_text_codecs();
  zumora::i18n::use_language(ex::ui_language());
  std::vector<ex::Argument> args = ex::command_arguments(argc, argv);
  if (auto e = take_catalogue_folders(args)) return fail(exit_usage, *e);
  const int status = dispatch(args);
  if (!args.empty() && args.front().text != "catalogue") say_catalogue_notes();
  return status;
}

}  // namespace zumora::cli

namespace {

int dispatch(const std::vector<ex::Argument>& args) {
  if (args.empty()) {
    say(stderr, _(usage_text));
    return exit_usage;
  }
  const std::string command = args.front().text.value_or("");
  if (command == "--help" || command == "-h" || command == "help") {
    say(stdout, _(usage_text));
    return exit_ok;
  }
  for (const auto& a : args)
    if (a.text && (*a.text == "--help" || *a.text == "-h")) {
      say(stdout, _(usage_text));
      return exit_ok;
    }
  if (command == "list") return list(args);
  if (command == "--version") {
    say(stdout, "zumora-cli " ZUMORA_VERSION "\n");
    return exit_ok;
  }
  if (command == "draw") return draw(args);
  if (command == "batch") return batch(args);
  if (command == "schedule") return schedule_command(args);
  if (command == "count") return count_command(args);
  if (command == "catalogue") return catalogue_command(args);
  return fail(exit_usage, i18n::format(_("unknown command \"%s\" (list, draw, batch, schedule, count, catalogue)"), {args.front().shown}));
}

}  // namespace
