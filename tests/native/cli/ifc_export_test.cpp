// Doors and windows as a BIM model file: what each dialog and catalogue type becomes (product,
// how it opens, sizes), the file's text (ids, strings, units, the same bytes for the same
// fittings), elements that are no fitting, and the files read back by a real BIM reader
// (web-ifc under node): each product typed, sized, placed, its body built, its wall voided.
#include <array>
#include <optional>

#include <nlohmann/json.hpp>

#include "cli_test_support.h"
#include "export_job.h"
#include "platform/text_codec.h"
#include "request/element_arguments.h"
#include "writers/ifc_export.h"
#include "writers/ifc_types.h"

namespace zumora::exporter::test {
namespace {

using Json = nlohmann::json;

// A request written as a batch line (CP932, as this file's literals are).
ElementRequest request_of(const std::string& words) {
  // The literal is turned to UTF-8 and ended with a newline so the batch parser gets one whole
  // line, and utf8_to_cp932 is handed to it as its codec.
  ParsedBatch b = parse_batch(cadline::cp932_to_utf8(words) + "\n", utf8_to_cp932);
  EXPECT_EQ(b.error, "") << words;
  // On a failed parse this returns a default request instead of stopping, so the expectation above
  // reports the failure and the caller goes on.
  return b.elements.empty() ? ElementRequest{} : b.elements.front();
}

// Resolves the request to an element and lets ifc::fitting_of decide what it becomes; an
// unresolved request yields a default-built FittingOf after the failed expectation.
ifc::FittingOf fitting_for(const std::string& words) {
  const Resolution r = resolve(request_of(words));
  EXPECT_TRUE(r.element) << words << ": " << r.error;
  if (!r.element) return {};
  return ifc::fitting_of(*r.element);
}

TEST(IfcTypes, EachDialogAndCatalogueTypeBecomesItsProductOpeningAndSizes) {
  // A row with width 0 is a catalogue type whose sizes come from its entry, so only their being
  // positive is checked below.
  struct Case {
    const char* request;
    ifc::Product product;
    const char8_t* type_name;
    const char* operation;  // door: operation; window: partitioning
    const char* panel1;
    const char* panel2;
    double width, height;
  };
  using P = ifc::Product;
  const Case cases[] = {
      // Plans at 1/100: the height is the elevation dialog's default.
      {"frmW1_10 W=1800", P::window, u8"引違い窓", "DOUBLE_PANEL_VERTICAL", "SLIDINGHORIZONTAL", "SLIDINGHORIZONTAL", 1800, 1800},
      {"frmW2_10 W=1800", P::window, u8"FIX窓", "SINGLE_PANEL", "FIXEDCASEMENT", "", 1800, 900},
      {"frmW3_10", P::window, u8"片開き窓（吊り元：左側）", "SINGLE_PANEL", "SIDEHUNGLEFTHAND", "", 800, 900},
      {"frmW3_10 --option 吊り元=右側", P::window, u8"片開き窓（吊り元：右側）", "SINGLE_PANEL", "SIDEHUNGRIGHTHAND", "", 800, 900},
      {"frmW4_10 W=800", P::window, u8"回転窓", "SINGLE_PANEL", "PIVOTVERTICAL", "", 800, 1200},
      {"frmW5_10", P::window, u8"両開き窓", "DOUBLE_PANEL_VERTICAL", "SIDEHUNGLEFTHAND", "SIDEHUNGRIGHTHAND", 1200, 1200},
      {"frmW6_10", P::door, u8"片開き扉（吊り元：左側）", "SINGLE_SWING_LEFT", "", "", 800, 1800},
      {"frmW6_10 --option 吊り元=1 W=900", P::door, u8"片開き扉（吊り元：右側）", "SINGLE_SWING_RIGHT", "", "", 900, 1800},
      {"frmW7_10 W=1600", P::door, u8"両開き扉", "DOUBLE_DOOR_SINGLE_SWING", "", "", 1600, 1800},
      // Plans at 1/50.
      {"frmW1_50", P::window, u8"引違い窓", "DOUBLE_PANEL_VERTICAL", "SLIDINGHORIZONTAL", "SLIDINGHORIZONTAL", 1800, 1800},
      {"frmW2_50", P::window, u8"FIX窓", "SINGLE_PANEL", "FIXEDCASEMENT", "", 1800, 900},
      {"frmW6_50 --option 吊り元=右吊元", P::door, u8"片開き扉（スチール）（吊り元：右吊元）", "SINGLE_SWING_RIGHT", "", "", 800, 1800},
      {"frmW6_51", P::door, u8"片開き扉（木製）（吊り元：左吊元）", "SINGLE_SWING_LEFT", "", "", 800, 1800},
      // Elevations: W and H from their boxes.
      {"frmW1_50_2 W=1650 H=1100", P::window, u8"引違い窓", "DOUBLE_PANEL_VERTICAL", "SLIDINGHORIZONTAL", "SLIDINGHORIZONTAL", 1650, 1100},
      {"frmW4_50_2 W=600 H=700", P::window, u8"回転窓", "SINGLE_PANEL", "PIVOTVERTICAL", "", 600, 700},
      {"frmW6_50_2 --option 吊り元=右側", P::door, u8"片開き扉（吊り元：右側）", "SINGLE_SWING_RIGHT", "", "", 800, 1800},
      {"frmW8_50_2", P::door, u8"片引き戸（引込み：右側）", "SLIDING_TO_RIGHT", "", "", 800, 1800},
      {"frmW8_50_2 --option 引込み=左側", P::door, u8"片引き戸（引込み：左側）", "SLIDING_TO_LEFT", "", "", 800, 1800},
      // Catalogue types by their 開閉形式, sides by their side option.
      {"katabiki-door", P::door, u8"片引き戸（引き方向：右へ引く）", "SLIDING_TO_RIGHT", "", "", 0, 0},
      {"katabiki-door --option side=左へ引く", P::door, u8"片引き戸（引き方向：左へ引く）", "SLIDING_TO_LEFT", "", "", 0, 0},
      {"hikichigai-door", P::door, u8"引違い戸", "USERDEFINED", "", "", 0, 0},
      {"ryobiki-door", P::door, u8"両引き戸", "DOUBLE_DOOR_SLIDING", "", "", 0, 0},
      {"shutter", P::door, u8"シャッター", "ROLLINGUP", "", "", 0, 0},
      {"jiyu-door --option side=右", P::door, u8"自由戸（吊り元：右）", "DOUBLE_SWING_RIGHT", "", "", 0, 0},
      {"agesage-window", P::window, u8"上げ下げ窓", "DOUBLE_PANEL_HORIZONTAL", "SLIDINGVERTICAL", "SLIDINGVERTICAL", 0, 0},
      {"tate-suberidashi-window --option side=右", P::window, u8"縦すべり出し窓（吊り元：右）", "SINGLE_PANEL", "SIDEHUNGRIGHTHAND", "", 0, 0},
      {"yoko-suberidashi-window", P::window, u8"横すべり出し窓", "SINGLE_PANEL", "TOPHUNG", "", 0, 0},
      {"amado-window --view elevation W=2600 H=1900", P::window, u8"雨戸付き引違い窓", "DOUBLE_PANEL_VERTICAL", "SLIDINGHORIZONTAL", "SLIDINGHORIZONTAL", 2600, 1900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    const ifc::FittingOf f = fitting_for(c.request);
    if (!f.fitting) {
      ADD_FAILURE() << f.error;  // and on to the other rows
      continue;
    }
    EXPECT_EQ(f.fitting->product, c.product);
    // The fitting keeps its type name in CP932, so it is turned to UTF-8 before it is compared
    // with the u8 literal.
    EXPECT_EQ(cadline::cp932_to_utf8(f.fitting->type_name), utf8(c.type_name));
    EXPECT_EQ(f.fitting->opening.operation, c.operation);
    EXPECT_EQ(f.fitting->opening.panels[0], c.panel1);
    EXPECT_EQ(f.fitting->opening.panels[1], c.panel2);
    // Dialog rows pin the exact sizes; catalogue rows only require positive ones.
    if (c.width > 0) {
      EXPECT_EQ(f.fitting->width, c.width);
      EXPECT_EQ(f.fitting->height, c.height);
    } else {
      EXPECT_GT(f.fitting->width, 0);
      EXPECT_GT(f.fitting->height, 0);
    }
  }
}

// Two kinds of refusal are told apart: an element that is no door or window is marked skipped,
// while a door or window with an unusable size is an error that is not skipped.
TEST(IfcTypes, ElementsThatAreNoFittingAreLeftOutAndBadSizesRefused) {
  for (const char* none : {"frmW1_50_3", "frmK1", "deiriguchi"}) {
    SCOPED_TRACE(none);
    const ifc::FittingOf f = fitting_for(none);
    EXPECT_FALSE(f.fitting);
    EXPECT_TRUE(f.skipped);
    EXPECT_NE(f.error.find("no door or window"), std::string::npos) << f.error;
  }
  for (const char* bad : {"frmW1_10 W=abc", "frmW6_50_2 H=0", "frmW1_50_2 W=-900"}) {
    SCOPED_TRACE(bad);
    const ifc::FittingOf f = fitting_for(bad);
    EXPECT_FALSE(f.fitting);
    EXPECT_FALSE(f.skipped);
    EXPECT_NE(f.error.find("is no size"), std::string::npos) << f.error;
  }
}

// 16 bytes are 128 bits: the first byte alone makes two digits (2 + 6 bits) and the other fifteen
// make five groups of four, 22 digits in all.
TEST(IfcFile, GlobalIdsAreTwentyTwoDigitsOfTheFormatsAlphabet) {
  std::array<unsigned char, 16> zero{}, ones{}, counting{};
  ones.fill(0xFF);
  // Bytes 0..15 make every three-byte group different, so a digit put in the wrong place changes
  // the expected text.
  for (int i = 0; i < 16; ++i) counting[i] = static_cast<unsigned char>(i);
  EXPECT_EQ(ifc::global_id(zero), "0000000000000000000000");
  // The first digit holds only the top two bits.
  EXPECT_EQ(ifc::global_id(ones), "3$$$$$$$$$$$$$$$$$$$$$");
  // 00 | 010203 | 040506 | ...: 0x010203 is 0 16 8 3 in sixes, 0x040506 is 1 0 20 6.
  EXPECT_EQ(ifc::global_id(counting), "00" "0G83" "10K6" "1mW9" "2WiC" "3GuF");
}

// Each request becomes one fitting counted once; a request that yields no fitting is reported and
// left out, so the file holds only those that resolved.
std::string ifc_text(const std::vector<std::string>& requests) {
  std::vector<ifc::Counted> fittings;
  for (const auto& r : requests) {
    auto f = fitting_for(r);
    EXPECT_TRUE(f.fitting) << r;
    if (f.fitting) fittings.push_back({std::move(*f.fitting), 1});
  }
  return ifc::to_ifc(fittings);
}

TEST(IfcFile, TextIsStepWithJapaneseNamesMillimetresAndIdsFromTheContent) {
  // A door placed at (1000,2000) and an unplaced window give a file with both products.
  const std::string a = ifc_text({"frmW6_10 W=800 --at 1000,2000", "frmW1_10 W=1800"});
  EXPECT_TRUE(a.starts_with("ISO-10303-21;\nHEADER;\n")) << a.substr(0, 80);
  EXPECT_NE(a.find("FILE_SCHEMA(('IFC4'));"), std::string::npos);
  EXPECT_TRUE(a.ends_with("ENDSEC;\nEND-ISO-10303-21;\n"));
  EXPECT_NE(a.find("IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)"), std::string::npos);
  // 片開き扉（吊り元：左側） as UTF-16 in one \X2\ run; the 800 wide and 1800 high door.
  EXPECT_NE(a.find("'\\X2\\7247958B304D6249FF08540A308A5143FF1A5DE65074FF09\\X0\\'"), std::string::npos);
  // IFC4 lists a door's overall height before its overall width, so the 800 wide door reads
  // 1800.,800., then its predefined type, its operation and no user-defined operation.
  EXPECT_NE(a.find(",1800.,800.,.DOOR.,.SINGLE_SWING_LEFT.,$)"), std::string::npos);
  // Only printable ASCII in the file.
  for (const char c : a) ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);

  // Writing the same fittings twice must give identical text, which means nothing in the file
  // depends on the time or on chance.
  EXPECT_EQ(ifc_text({"frmW6_10 W=800 --at 1000,2000", "frmW1_10 W=1800"}), a) << "the same fittings, the same bytes";
  // Moving the door by 1 mm must change the ids, showing they are derived from the fittings'
  // content.
  const std::string moved = ifc_text({"frmW6_10 W=800 --at 1000,2001", "frmW1_10 W=1800"});
  // 34 characters are the 12 of IFCPROJECT(' plus the 22 digits of the project's id.
  const auto first_id = [](const std::string& text) { return text.substr(text.find("IFCPROJECT('"), 34); };
  EXPECT_NE(first_id(moved), first_id(a)) << "another file, other ids";
}

TEST(IfcFile, TextAndQuotesInNamesAreEscaped) {
  ifc::Fitting f;
  f.product = ifc::Product::window;
  // STEP doubles an apostrophe and a backslash inside a string, which the search below expects.
  f.name = "it's a \\ window";
  f.type_name = "W";
  f.source = "x";
  f.opening = {"SINGLE_PANEL", "", {"FIXEDCASEMENT"}};
  f.width = f.height = f.depth = 100;
  // A count of 2 has to give two IFCWINDOW records from one fitting.
  const ifc::Counted one{f, 2};
  const std::string text = ifc::to_ifc({&one, 1});
  EXPECT_NE(text.find("'it''s a \\\\ window'"), std::string::npos);
  // Two instances without a place: no placement, no body.
  std::size_t windows = 0;
  // Each search starts one past the previous hit, so every IFCWINDOW record is counted once.
  for (std::size_t at = text.find("IFCWINDOW("); at != std::string::npos; at = text.find("IFCWINDOW(", at + 1)) {
    ++windows;
    // In IFC4's order the three empty fields before the sizes are placement, representation and
    // tag.
    EXPECT_NE(text.substr(at, 120).find(",$,$,$,100.,100.,.WINDOW."), std::string::npos) << text.substr(at, 120);
  }
  EXPECT_EQ(windows, 2u);
}

// ---- The files as a BIM reader reads them ----

#ifndef ZUMORA_WEB_IFC_DIR
#define ZUMORA_WEB_IFC_DIR ""
#endif

// Runs the node script on the file and parses the JSON it prints; a missing web-ifc install is a
// failure, not a skip, and the test stops there.
std::optional<Json> read_with_web_ifc(const TempFolder& tmp, const std::string& ifc_file) {
  const std::string dir = ZUMORA_WEB_IFC_DIR;
  if (dir.empty() || !fs::exists(fs::path(dir) / "node_modules" / "web-ifc")) {
    ADD_FAILURE() << "web-ifc is not installed in \"" << dir << "\" (tools/setup.sh installs it)";
    return std::nullopt;
  }
  // The paths are single-quoted for the shell, and the script's path macro is a string literal
  // joined to the command at compile time.
  const std::string cmd = "node '" ZUMORA_IFC_VIEW_SCRIPT "' '" + dir + "' '" + ifc_file + "' >'" + tmp.file("view.json") + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  // Parsing with exceptions off gives a discarded value for output that is not JSON, which is why
  // callers check is_discarded().
  return Json::parse(read_file(tmp.file("view.json")), nullptr, false);
}

// Returns the first product with that name, or nullptr; the pointer points into view and is valid
// only while view lives.
const Json* product_named(const Json& view, const std::string& name) {
  for (const Json& p : view["products"])
    if (p["name"] == name) return &p;
  return nullptr;
}

// Each of the three axes is compared within 0.01 mm, since the reader computes the boxes from
// geometry.
void expect_box(const Json& box, std::array<double, 3> min, std::array<double, 3> max) {
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(box["min"][k].get<double>(), min[k], 0.01) << "min " << k << " " << box.dump();
    EXPECT_NEAR(box["max"][k].get<double>(), max[k], 0.01) << "max " << k << " " << box.dump();
  }
}

TEST(IfcReadByWebIfc, DrawnBatchHasTypedSizedPlacedDoorsAndWindowsAndTheWallsTheyVoid) {
  TempFolder tmp;
  write_file(tmp.file("b.txt"),
             "frmW6_10 W=800 --angle 90 --at 1000,2000\n"
             "frmW1_10 W=1800 D=150\n"
             "frmW6_50 W=900 --option 吊り元=右吊元 --wall 2000,1000 4000,1000 2500,800\n"
             "frmW3_50_2 W=700 H=1000 --at 5000,300\n"
             "frmK1 --at 0,0\n"
             "katabiki-door --view plan100 --option side=左へ引く --at 8000,0\n");
  const CliRun run = run_cli(tmp, "batch b.txt -o m.ifc");
  ASSERT_EQ(run.code, 0) << run.err;
  // frmK1 is the fifth line, so the error names element 5; it is reported and the batch still
  // succeeds.
  EXPECT_NE(run.err.find("element 5: frmK1 is no door or window"), std::string::npos) << run.err;
  const auto view = read_with_web_ifc(tmp, tmp.file("m.ifc"));
  ASSERT_TRUE(view && !view->is_discarded());
  EXPECT_EQ((*view)["schema"], "IFC4");
  EXPECT_EQ((*view)["length_unit"], "MILLI METRE");
  EXPECT_EQ((*view)["sites"], 1);
  EXPECT_EQ((*view)["buildings"], 1);
  EXPECT_EQ((*view)["storeys"], 1);
  EXPECT_EQ((*view)["aggregated"], 3);
  // Six lines less the frmK1 element leave five products, and each must have its own id.
  ASSERT_EQ((*view)["products"].size(), 5u);
  EXPECT_EQ((*view)["unique_ids"], 5);

  // The 1/100 door turned a quarter: its frame 180 deep along +x, 800 wide along +y, 1800 high.
  const Json* door = product_named(*view, utf8(u8"片開き扉（吊り元：左側）"));
  ASSERT_TRUE(door);
  EXPECT_EQ((*door)["class"], "IfcDoor");
  EXPECT_EQ((*door)["width"], 800);
  EXPECT_EQ((*door)["height"], 1800);
  EXPECT_EQ((*door)["operation"], "SINGLE_SWING_LEFT");
  EXPECT_EQ((*door)["type"]["operation"], "SINGLE_SWING_LEFT");
  EXPECT_EQ((*door)["type"]["element_type"], "frmW6_10");
  EXPECT_EQ((*door)["contained"], true);
  EXPECT_EQ((*door)["at"], Json::array({1000, 2000, 0}));
  EXPECT_EQ((*door)["x_axis"], Json::array({0, 1, 0}));
  expect_box((*door)["box"], {1000, 2000, 0}, {1180, 2800, 1800});
  // No --wall was given for this door, so it voids no wall.
  EXPECT_FALSE(door->contains("wall"));

  // The window's head at 2000: its sill at 200 for its 1800.
  const Json* window = product_named(*view, utf8(u8"引違い窓"));
  ASSERT_TRUE(window);
  EXPECT_EQ((*window)["class"], "IfcWindow");
  EXPECT_EQ((*window)["operation"], "DOUBLE_PANEL_VERTICAL");
  EXPECT_EQ((*window)["type"]["panels"], Json::array({"SLIDINGHORIZONTAL LEFT", "SLIDINGHORIZONTAL RIGHT"}));
  // D=150 sets the depth that lies on the wall's -y side from 0, and the window runs 0..1800 along
  // x from its default base point.
  expect_box((*window)["box"], {0, -150, 200}, {1800, 0, 2000});

  // Placed on the wall y 1000..800 from P1 (2000,1000) along +x: the steel door's frame (100
  // deep from its origin 10 out of the wall), the wall piece 200 thick, the opening through it.
  const Json* steel = product_named(*view, utf8(u8"片開き扉（スチール）（吊り元：右吊元）"));
  ASSERT_TRUE(steel);
  EXPECT_EQ((*steel)["operation"], "SINGLE_SWING_RIGHT");
  EXPECT_EQ((*steel)["at"], Json::array({2000, 1010, 0}));
  // 900 wide along x from 2000 and 100 deep from y 1010 down to 910.
  expect_box((*steel)["box"], {2000, 910, 0}, {2900, 1010, 1800});
  ASSERT_TRUE(steel->contains("wall"));
  EXPECT_EQ((*steel)["wall"]["class"], "IfcWallStandardCase");
  EXPECT_EQ((*steel)["wall"]["thickness"], 200);
  EXPECT_EQ((*steel)["wall"]["contained"], true);
  // The wall's faces at y 1000 and 800 give its 200 thickness; the piece reaches 500 past each
  // side of the door's 2000..2900 span, 1500..3400, and is 2700 high.
  expect_box((*steel)["wall"]["box"], {1500, 800, 0}, {3400, 1000, 2700});
  // Its body is the wall less the opening: more than a box's twelve triangles.
  EXPECT_GT((*steel)["wall"]["box"]["triangles"].get<int>(), 12);

  // An elevation: the sheet is the wall's face (x along, the sheet's y up).
  const Json* casement = product_named(*view, utf8(u8"片開き窓（吊り元：左側）"));
  ASSERT_TRUE(casement);
  EXPECT_EQ((*casement)["type"]["panels"], Json::array({"SIDEHUNGLEFTHAND MIDDLE"}));
  // W=700 runs along x from 5000, H=1000 rises from the sheet's y 300 to 1300, and the frame is
  // 100 deep on the -y side.
  expect_box((*casement)["box"], {5000, -100, 300}, {5700, 0, 1300});

  const Json* sliding = product_named(*view, utf8(u8"片引き戸（引き方向：左へ引く）"));
  ASSERT_TRUE(sliding);
  EXPECT_EQ((*sliding)["operation"], "SLIDING_TO_LEFT");
  EXPECT_EQ((*sliding)["type"]["element_type"], "katabiki-door");
}

// A schedule list gives one product per counted fitting, each named by its mark, and none of them
// is placed.
TEST(IfcReadByWebIfc, ScheduleListBecomesTypesWithTheirCountsNamedByMark) {
  TempFolder tmp;
  const CliRun run = run_cli(tmp, "schedule '" ZUMORA_EXAMPLES_DIR "/fitting-schedule.csv' -o s.ifc");
  ASSERT_EQ(run.code, 0) << run.err;
  const auto view = read_with_web_ifc(tmp, tmp.file("s.ifc"));
  ASSERT_TRUE(view && !view->is_discarded());
  std::map<std::string, int> counts;
  std::map<std::string, std::string> operations;
  for (const Json& p : (*view)["products"]) {
    ++counts[p["name"].get<std::string>()];
    // The instance's operation is joined to its type's operation so a single comparison checks
    // both.
    operations[p["name"].get<std::string>()] = p["operation"].get<std::string>() + " " + p["type"]["operation"].get<std::string>();
    EXPECT_FALSE(p.contains("at")) << "a list tells no place";
  }
  // Marks that appear more than once in the list must come back as that many products.
  const std::map<std::string, int> expected_counts{{"AW1", 4}, {"AW2", 2}, {"AW3", 2}, {"AW4", 1},
                                                   {"AW5", 2}, {"SD1", 1}, {"WD1", 1}, {"WD2", 3}};
  EXPECT_EQ(counts, expected_counts);
  EXPECT_EQ(operations["AW3"], "SINGLE_PANEL SINGLE_PANEL");
  EXPECT_EQ(operations["WD1"], "DOUBLE_DOOR_SINGLE_SWING DOUBLE_DOOR_SINGLE_SWING");
  EXPECT_EQ(operations["WD2"], "SLIDING_TO_RIGHT SLIDING_TO_RIGHT");
  const Json* aw3 = product_named(*view, "AW3");
  ASSERT_TRUE(aw3);
  EXPECT_EQ((*aw3)["type"]["panels"], Json::array({"SIDEHUNGRIGHTHAND MIDDLE"}));
  EXPECT_EQ((*aw3)["width"], 800);
  EXPECT_EQ((*aw3)["height"], 900);
}

TEST(IfcReadByWebIfc, AMarkedElementIsNamedByItsMark) {
  TempFolder tmp;
  ElementRequest marked = request_of("frmW6_10 --at 0,0");
  marked.mark = "SD-1";
  const ElementRequest unmarked = request_of("frmW2_10 --at 3000,0");
  // Goes around the batch text so that the mark set in code reaches the exporter.
  const JobResult r = export_to_file({marked, unmarked}, Flow::lt98, tmp.file("m.ifc"));
  ASSERT_EQ(r.error, "");
  const auto view = read_with_web_ifc(tmp, tmp.file("m.ifc"));
  ASSERT_TRUE(view && !view->is_discarded());
  EXPECT_TRUE(product_named(*view, "SD-1"));
  // The type name mixes ASCII and Japanese, so it is built from a plain literal and a UTF-8 one.
  EXPECT_TRUE(product_named(*view, "FIX" + utf8(u8"窓"))) << "no mark: the type's name";
}

TEST(IfcExport, OnlyFittingsOrNothingAndNoFileOnError) {
  TempFolder tmp;
  // A batch holding only a non-fitting has nothing to write, so the command fails.
  const CliRun none = run_cli(tmp, "draw frmK1 -o k.ifc");
  EXPECT_NE(none.code, 0);
  EXPECT_NE(none.err.find("no door or window"), std::string::npos) << none.err;
  // The dialog refuses a width that is no number; read leniently, the model refuses it.
  const CliRun refused = run_cli(tmp, "draw frmW1_10 W=abc -o w.ifc");
  // Without --lenient the dialog's own check turns the width away with exit code 1.
  EXPECT_EQ(refused.code, 1);
  // Lenient reading lets W=abc through to the model, which refuses it with its own message.
  const CliRun bad = run_cli(tmp, "draw frmW1_10 W=abc --lenient -o w.ifc");
  EXPECT_NE(bad.code, 0);
  EXPECT_NE(bad.err.find("W=abc is no size"), std::string::npos) << bad.err;
  // After the three failed runs the folder must still be empty: no finished file and no partial
  // one.
  EXPECT_TRUE(tmp.names().empty()) << "no file, no part file";
  const CliRun plan = run_cli(tmp, "draw frmW2_10 -o f.ifc");
  EXPECT_EQ(plan.code, 0) << plan.err;
  // A 1/100 plan has no height box, so the export succeeds and notes on stderr where H came from.
  EXPECT_NE(plan.err.find("H is its elevation dialog's default"), std::string::npos) << plan.err;
}

}  // namespace
}  // namespace zumora::exporter::test
