// The fitting schedule: each cell holds exactly what the dialogs draw, moved to it; the list
// is read in either encoding and either form; bad rows are named by their lines.
#include <cmath>
#include <set>
#include <tuple>

#include <layer_set/layer_set.h>

#include "cli_test_support.h"
#include "writers/drawing_export.h"
#include "export_job.h"
#include "writers/script_export.h"
#include "platform/text_codec.h"
#include "schedule/schedule_sheet.h"

namespace zumora::exporter::test {
namespace {

using schedule::FittingList;
using schedule::read_fitting_list;
using schedule::SheetOptions;

const std::string three_fittings = utf8(
    u8"記号,番号,姿図,寸法,オプション,数量,場所,ガラス,備考\n"
    u8"AW,1,引違窓,W=1800 H=1800,,4,居間・食堂,FL5,網戸付き\n"
    u8"AW,2,frmW2_50_2,W=1800 H=900,,2,寝室,型板ガラス4,\n"
    u8"SD,1,片開扉,W=800 H=2000,吊り元=右側 戸当り=有り,1,玄関,,\"シリンダー錠\r\nドアクローザー\"\n");

// Shifts all four points whatever the entity's kind, so a copy drawn at the origin can be compared
// field by field with the one placed on the sheet. For example, a line from (0,0) to (1800,0)
// moved by (5000,2000) runs from (5000,2000) to (6800,2000).
cadline::Entity moved(cadline::Entity e, cadline::Point by) {
  for (cadline::Point* p : {&e.a, &e.b, &e.center, &e.insert}) {
    p->x += by.x;
    p->y += by.y;
  }
  return e;
}

// Copies the half-open index range [first, end) of the drawing's entities; first == end gives an
// empty list, and both must lie within entities().size().
std::vector<cadline::Entity> range(const cadline::Cad& cad, std::size_t first, std::size_t end) {
  return {cad.entities().begin() + first, cad.entities().begin() + end};
}

// Bounding box of the entities. Lines count both ends, texts only their insertion point (not their
// width), and every other kind counts as a circle, centre ± radius.
schedule::Box extent(const std::vector<cadline::Entity>& es) {
  // Starts inside out, so the first point sets every side; an empty list comes back still inside
  // out.
  schedule::Box b{1e300, 1e300, -1e300, -1e300};
  for (const auto& e : es)
    for (cadline::Point p : e.kind == cadline::Entity::Kind::Line
                                ? std::vector{e.a, e.b}
                                : e.kind == cadline::Entity::Kind::Text
                                      ? std::vector{e.insert}
                                      : std::vector<cadline::Point>{{e.center.x - e.radius, e.center.y - e.radius},
                                                                    {e.center.x + e.radius, e.center.y + e.radius}}) {
      b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
      b.bottom = std::min(b.bottom, p.y), b.top = std::max(b.top, p.y);
    }
  return b;
}

// For both command flows and two scales, checks three things: each cell's elevation is the
// standalone drawing of its row shifted to the cell's base point, each cell's symbol is four
// entities in its band, and no two cell outlines overlap.
TEST(Schedule, EachCellHoldsWhatTheDialogsDrawMovedToItAndCellsAreDisjoint) {
  const FittingList list = read_fitting_list(three_fittings);
  ASSERT_EQ(list.error, "");
  // gtest streams the message only when the assertion fails, so front() is reached only when bad
  // has an entry.
  ASSERT_TRUE(list.bad.empty()) << list.bad.front().error;
  for (const Flow flow : {Flow::lt98, Flow::lt2000}) {
    for (const double scale : {50.0, 30.0}) {
      SCOPED_TRACE((flow == Flow::lt98 ? "LT 98 1/" : "LT 2000 1/") + std::to_string(int(scale)));
      const schedule::Schedule sheet = schedule::draw_schedule(list, {.scale = scale, .flow = flow});
      ASSERT_TRUE(sheet.live) << sheet.error;
      EXPECT_TRUE(sheet.warnings.empty());
      const cadline::Cad& cad = sheet.live->cad();
      // Placed fittings follow the list's row order, one per good row.
      ASSERT_EQ(sheet.fittings.size(), 3u);
      for (std::size_t i = 0; i < 3; ++i) {
        const schedule::PlacedFitting& p = sheet.fittings[i];
        ASSERT_TRUE(p.elevation_drawn);
        // What `zumora-cli draw` draws for the row, at the origin.
        const Drawing alone = draw_elements({p.row->elevation}, flow);
        ASSERT_TRUE(alone.live) << alone.error;
        std::vector<cadline::Entity> expected;
        for (const auto& e : alone.live->cad().entities()) expected.push_back(moved(e, p.base));
        // elevation_first/elevation_end index the sheet's whole entity list, so the sheet's
        // drawing must keep the elevation's entities contiguous and in the standalone order.
        const auto drawn = range(cad, p.elevation_first, p.elevation_end);
        ASSERT_EQ(drawn.size(), expected.size());
        for (std::size_t k = 0; k < drawn.size(); ++k)
          EXPECT_TRUE(same_entity(drawn[k], expected[k])) << describe(drawn[k]) << " vs " << describe(expected[k]);
        EXPECT_TRUE(p.cell.elevation.holds(extent(drawn))) << "elevation " << i << " stays in its cell";

        // The symbol: circle, diameter and the two texts, on the symbol layer, in the band.
        const auto symbol = range(cad, p.symbol_first, p.symbol_end);
        // Index 0 is the code text, index 1 the number text and index 3 the circle; index 2 is
        // only checked for its layer and band.
        ASSERT_EQ(symbol.size(), 4u);
        EXPECT_EQ(symbol[0].text, p.row->code);
        EXPECT_EQ(symbol[1].text, p.row->number);
        // Sizes are millimetres on paper times the scale: at 1/50 the text is 125 high and the
        // circle's radius 200; at 1/30 they are 75 and 120.
        EXPECT_NEAR(symbol[0].height, 2.5 * scale, 1e-9);
        EXPECT_EQ(symbol[3].kind, cadline::Entity::Kind::Circle);
        EXPECT_NEAR(symbol[3].radius, 4 * scale, 1e-9);
        for (const auto& e : symbol) EXPECT_EQ(e.layer, "キープラン記号");
        EXPECT_TRUE(p.cell.symbol_band.holds(extent(symbol)));
        // Comparing each cell with every earlier one covers each pair once.
        for (std::size_t j = 0; j < i; ++j)
          EXPECT_FALSE(p.cell.outline.overlaps(sheet.fittings[j].cell.outline)) << i << " and " << j;
      }
      // The texts of the cells, on the written-text layer.
      std::vector<std::string> texts;
      // Only texts on the written-text layer count, so the symbol's code and number texts on their
      // own layer are not gathered here.
      for (const auto& e : cad.entities())
        if (e.kind == cadline::Entity::Kind::Text && e.layer == "書込み文字") texts.push_back(e.text);
      // Sizes are rewritten as W×H, the glass gets its label, the note's two lines become two
      // texts, frmW2_50_2 is labelled FIX窓, and the sheet carries its title and the default
      // paper's name; the failure message turns the CP932 text into UTF-8 for reading.
      for (const char* t : {"W1800×H1800", "W1800×H900", "W800×H2000", "4", "居間・食堂", "ガラス：FL5", "網戸付き",
                            "シリンダー錠", "ドアクローザー", "引違窓", "FIX窓", "片開扉", "建具表", "A3"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << cadline::cp932_to_utf8(t);
      // The scale label is built from the whole-number scale, so 50.0 gives "S=1/50"; the loop
      // that follows checks that every entity's layer is one layer_set knows.
      EXPECT_NE(std::find(texts.begin(), texts.end(), "S=1/" + std::to_string(int(scale))), texts.end());
      // Everything on layers of the shipped set, nothing on layer 0.
      for (const auto& e : cad.entities()) EXPECT_TRUE(layer_set::by_name(e.layer)) << describe(e);
    }
  }
}

// A row may name a catalogue type in its 姿図 column, by name or id: its elevation is drawn
// as `zumora-cli draw TYPE --view elevation` draws it, options by their keys.
TEST(Schedule, ACatalogueTypeIsDrawnByItsElevation) {
  // Three ways of naming a type: a catalogue type by its Japanese name with an option given by
  // key, a catalogue id, and a name nothing knows.
  const FittingList list = read_fitting_list(utf8(
      u8"記号,番号,姿図,寸法,オプション,数量,場所\n"
      u8"SD,2,親子扉,W=1400 H=2100 P=900,side=右,1,玄関\n"
      u8"AW,3,tsukidashi-window,W=700 H=600,,2,便所\n"
      u8"AW,4,my-window,W=700 H=600,,2,便所\n"));
  ASSERT_EQ(list.bad.size(), 1u);
  EXPECT_EQ(list.bad[0].line, 4u) << "an unknown name is still a bad row";
  for (const Flow flow : {Flow::lt98, Flow::lt2000}) {
    // skip_bad leaves the refused row out, so the two known types are drawn.
    const schedule::Schedule sheet = schedule::draw_schedule(list, {.flow = flow, .skip_bad = true});
    ASSERT_TRUE(sheet.live) << sheet.error;
    ASSERT_EQ(sheet.fittings.size(), 2u);
    for (const auto& p : sheet.fittings) {
      ASSERT_TRUE(p.elevation_drawn);
      const Drawing alone = draw_elements({p.row->elevation}, flow);
      ASSERT_TRUE(alone.live) << alone.error;
      const auto drawn = range(sheet.live->cad(), p.elevation_first, p.elevation_end);
      ASSERT_EQ(drawn.size(), alone.live->cad().entities().size());
      for (std::size_t k = 0; k < drawn.size(); ++k)
        EXPECT_TRUE(same_entity(drawn[k], moved(alone.live->cad().entities()[k], p.base))) << describe(drawn[k]);
      EXPECT_TRUE(p.cell.elevation.holds(extent(drawn)));
    }
    // The 親子扉's 親 leaf on the right: its meeting stile at W-P.
    const auto& door = sheet.fittings[0];
    // The fifth entity of the door's elevation is taken as the meeting stile between the leaves.
    const auto stile = range(sheet.live->cad(), door.elevation_first, door.elevation_end)[4];
    // With W=1400 and P=900, the stile stands 1400 − 900 = 500 right of the base point.
    EXPECT_NEAR(stile.a.x - door.base.x, 500, 1e-9);
    std::vector<std::string> texts;
    for (const auto& e : sheet.live->cad().entities())
      if (e.kind == cadline::Entity::Kind::Text) texts.push_back(e.text);
    // The catalogue id tsukidashi-window appears on the sheet under its Japanese name 突出し窓.
    for (const char* t : {"親子扉", "突出し窓", "W1400×H2100", "W700×H600"})
      EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << cadline::cp932_to_utf8(t);
  }
}

// The sheet as a script, replayed in each release, must rebuild its entities once their layers
// carry the names the CAD gives them, and leave no command pending.
TEST(Schedule, TheScriptOfTheSheetReplaysToTheSameEntitiesInEitherRelease) {
  const FittingList list = read_fitting_list(three_fittings);
  const schedule::Schedule sheet = schedule::draw_schedule(list, {});
  ASSERT_TRUE(sheet.live) << sheet.error;
  const cadline::Cad& cad = sheet.live->cad();
  const Exported scr = export_drawing(cad, Format::scr);
  ASSERT_EQ(scr.error, "");
  // Exported before the loop; it is only read once ezdxf is found.
  const Exported dxf = export_drawing(cad, Format::dxf);
  for (auto release : {cadline::Release::LT98, cadline::Release::LT2000}) {
    SCOPED_TRACE(release == cadline::Release::LT98 ? "LT 98" : "LT 2000");
    const cadline::Cad replayed = replay_script(scr.bytes, release);
    expect_same_entities(replayed.entities(), with_cad_layers(cad.entities()));
    EXPECT_TRUE(replayed.idle()) << replayed.command_line();
    expect_no_complaints(replayed);
  }
  // The DXF opens in another reader, sound and whole.
  if (!python_has_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
  TempFolder tmp;
  write_file(tmp.file("sheet.dxf"), dxf.bytes);
  // Prints ezdxf's audit error count and the modelspace entity count, separated by a space, into
  // out.txt.
  const std::string check = "/usr/bin/python3 -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); "
                            "print(len(d.audit().errors), len(d.modelspace()))\" '" +
                            tmp.file("sheet.dxf") + "' > '" + tmp.file("out.txt") + "'";
  ASSERT_EQ(std::system(check.c_str()), 0);
  // Zero audit errors, and exactly as many entities as the sheet holds.
  EXPECT_EQ(read_file(tmp.file("out.txt")), "0 " + std::to_string(cad.entities().size()) + "\n");
}

TEST(Schedule, BadRowsAreListedByLineAndNothingIsDrawnUnlessSkipped) {
  const std::string list_text = utf8(
      u8"code,number,dialog,fields,count,place,notes\n"
      u8"AW,1,frmW1_50_2,W=1800 H=1800,2,Living,\n"        // 2: good
      u8"AW,2,frmW1_10,W=1800,1,,\n"                       // 3: a plan, not an elevation
      u8",3,frmW2_50_2,,1,,\n"                             // 4: no code
      u8"AW,4,frmW2_50_2,W=abc,1,,\n"                      // 5: bad value
      u8"\n"
      u8"AW,5,frmW2_50_2,,0,,\n"                           // 7: count 0
      u8"SD,1,frmW6_50_2,Q=1,1,,\"two\n"
      u8"lines\"\n"                                        // 8: unknown field (notes over two lines)
      u8"AW,1,frmW2_50_2,,1,,\n"                           // 10: AW 1 again
      u8"AW,6,frmW2_50_2,\"W=1,200\",1,,\n"                // 11: the dialog would draw it 1 wide
      u8"WD,1,frmW7_50_2,W=1600,1,Hall,\n");               // 12: good
  const FittingList list = read_fitting_list(list_text);
  ASSERT_EQ(list.error, "");
  // By default a single bad row refuses the whole sheet and nothing is drawn.
  const schedule::Schedule refused = schedule::draw_schedule(list, {});
  EXPECT_FALSE(refused.live);
  EXPECT_NE(refused.error.find("7 rows cannot be drawn"), std::string::npos) << refused.error;
  const struct {
    std::size_t line;
    std::string says;
  } expected[] = {{3, "unknown elevation dialog \"frmW1_10\""},
                  {4, "no symbol code"},
                  {5, "must be a size in millimetres"},
                  {7, "must be a whole number of 1 or more"},
                  {8, "unknown field \"Q\""},
                  {10, "AW 1 is already on line 2"},
                  {11, "\"1,200\" is read as 1 by the dialog"}};
  // Bad rows come back in line order, one for each refused row.
  ASSERT_EQ(refused.bad.size(), std::size(expected));
  for (std::size_t i = 0; i < refused.bad.size(); ++i) {
    EXPECT_EQ(refused.bad[i].line, expected[i].line);
    EXPECT_NE(refused.bad[i].error.find(expected[i].says), std::string::npos) << refused.bad[i].error;
  }

  const schedule::Schedule skipped = schedule::draw_schedule(list, {.skip_bad = true});
  ASSERT_TRUE(skipped.live) << skipped.error;
  ASSERT_EQ(skipped.fittings.size(), 2u);
  EXPECT_EQ(skipped.fittings[0].row->line, 2u);
  EXPECT_EQ(skipped.fittings[1].row->line, 12u);
  EXPECT_EQ(skipped.bad.size(), 7u) << "still reported";

  // An empty text, a header with only a blank line after it, an empty JSON array and a list with
  // no dialog column are list errors, not bad rows.
  EXPECT_NE(read_fitting_list("").error, "");
  EXPECT_NE(read_fitting_list(utf8(u8"記号,番号,姿図,数量\n\n")).error, "") << "a header alone is empty";
  EXPECT_NE(read_fitting_list("[]").error, "");
  EXPECT_NE(read_fitting_list("code,number,count\nAW,1,1\n").error.find("no column dialog"), std::string::npos);
  // The only row is refused, so skipping leaves nothing and the sheet itself fails.
  const schedule::Schedule none = schedule::draw_schedule(read_fitting_list("code,number,dialog,count\n,1,x,1\n"),
                                                          {.skip_bad = true});
  EXPECT_FALSE(none.live);
  EXPECT_EQ(none.error, "no fitting is left to draw");
}

TEST(Schedule, ShiftJisCsvAndJsonListsGiveTheSameSheet) {
  // The Japanese text must convert to Shift-JIS and come out as different bytes, or the test would
  // only read UTF-8 twice.
  const auto cp932 = utf8_to_cp932(three_fittings);
  ASSERT_TRUE(cp932);
  ASSERT_NE(*cp932, three_fittings);
  // JSON rows mix Japanese and English keys, numbers given as numbers or strings, sizes as an
  // object, as top-level W and H or as the 寸法 string, options as an object, and notes as an array.
  const std::string json = utf8(
      u8"[\n"
      u8"  {\"記号\": \"AW\", \"番号\": 1, \"姿図\": \"引違窓 姿図\", \"fields\": {\"W\": 1800, \"H\": 1800},\n"
      u8"   \"数量\": 4, \"場所\": \"居間・食堂\", \"glass\": \"FL5\", \"notes\": [\"網戸付き\"]},\n"
      u8"  {\"code\": \"AW\", \"number\": \"2\", \"dialog\": \"FIX窓\", \"W\": 1800, \"H\": 900, \"count\": 2,\n"
      u8"   \"place\": \"寝室\", \"ガラス\": \"型板ガラス4\"},\n"
      u8"  {\"code\": \"SD\", \"number\": 1, \"dialog\": \"frmW6_50_2\", \"寸法\": \"W=800 H=2000\",\n"
      u8"   \"options\": {\"吊り元\": \"右側\", \"戸当り\": \"有り\"}, \"count\": 1, \"place\": \"玄関\", \"備考\": [\"シリンダー錠\", \"ドアクローザー\"]}\n"
      u8"]\n");
  const schedule::Schedule from_utf8 = schedule::draw_schedule(read_fitting_list(three_fittings), {});
  ASSERT_TRUE(from_utf8.live) << from_utf8.error;
  // Each other form must give the UTF-8 CSV's sheet entity for entity.
  for (const std::string& other : {*cp932, json}) {
    const FittingList list = read_fitting_list(other);
    ASSERT_EQ(list.error, "");
    ASSERT_TRUE(list.bad.empty()) << list.bad.front().line << ": " << list.bad.front().error;
    const schedule::Schedule sheet = schedule::draw_schedule(list, {});
    ASSERT_TRUE(sheet.live) << sheet.error;
    expect_same_entities(sheet.live->cad().entities(), from_utf8.live->cad().entities());
  }
  // JSON rows are named by the line they start on, too.
  const FittingList bad = read_fitting_list(utf8(u8"[\n {\"code\": \"AW\", \"number\": 1, \"dialog\": \"x\", \"count\": 1},\n\n"
                                                  u8" {\"code\": \"AW\",\n  \"number\": 2, \"colour\": 1}\n]"));
  ASSERT_EQ(bad.bad.size(), 2u);
  EXPECT_EQ(bad.bad[0].line, 2u);
  EXPECT_EQ(bad.bad[1].line, 4u);
  EXPECT_NE(bad.bad[1].error.find("unknown member \"colour\""), std::string::npos);
  // These bytes are neither valid UTF-8 nor valid Shift-JIS, so the whole list is refused.
  EXPECT_NE(read_fitting_list("\x82\xA0\xFF,\n").error, "") << "neither UTF-8 nor Shift-JIS";
}

TEST(Schedule, CellsGrowForALargeElevationAndOneNoCellCanHoldIsNamedThere) {
  const FittingList list = read_fitting_list(
      "code,number,dialog,W,H,count\n"
      "AW,1,frmW1_50_2,25000,1800,1\n"  // 25080 wide with its trim: more than A3 holds at 1/50
      "AW,2,frmW1_50_2,5000,1800,1\n"   // 5080: cells of 120 mm instead of 80 (margins and dimension band)
      "AW,3,frmW2_50_2,1800,900,1\n");
  ASSERT_TRUE(list.bad.empty());
  // Defaults are A3 at 1/50, where the first elevation cannot fit any cell.
  const schedule::Schedule at50 = schedule::draw_schedule(list, {});
  ASSERT_TRUE(at50.live) << at50.error;
  // An elevation that does not fit is left out entirely: its index range is empty.
  EXPECT_FALSE(at50.fittings[0].elevation_drawn);
  EXPECT_EQ(at50.fittings[0].elevation_first, at50.fittings[0].elevation_end);
  ASSERT_EQ(at50.warnings.size(), 1u);
  EXPECT_NE(at50.warnings[0].find("line 2: AW 1: the elevation (25080 x 1865) does not fit its cell at 1/50"),
            std::string::npos)
      << at50.warnings[0];
  // Only the last notice text found decides the result; the sheet is expected to carry exactly
  // one.
  bool said = false;
  for (const auto& e : at50.live->cad().entities())
    if (e.text == "姿図は枠に入りません") said = at50.fittings[0].cell.elevation.holds(extent({e}));
  EXPECT_TRUE(said) << "the cell says so";
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& p = at50.fittings[i];
    // The cells grow to 120 mm for the 5080-wide elevation, and every cell on the sheet takes that
    // same width: 120 × 50 = 6000.
    EXPECT_DOUBLE_EQ(p.cell.outline.width(), 120 * 50.0);
    EXPECT_TRUE(p.cell.elevation.holds(extent(range(at50.live->cad(), p.elevation_first, p.elevation_end))));
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(p.cell.outline.overlaps(at50.fittings[j].cell.outline));
  }
  EXPECT_TRUE(at50.fittings[1].elevation_drawn);
  // At 1/100 the 25080 elevation is 250.8 mm on paper, which an A2 cell can hold.
  const schedule::Schedule a2 = schedule::draw_schedule(list, {.paper = *schedule::paper_named("A2"), .scale = 100});
  ASSERT_TRUE(a2.live);
  EXPECT_TRUE(a2.fittings[0].elevation_drawn) << "A2 at 1/100 has room for it";
  EXPECT_TRUE(a2.warnings.empty());
}

TEST(Schedule, MoreFittingsThanASheetHoldsGoOnMoreSheetsSideBySide) {
  std::string text = "code,number,dialog,count,notes\n";
  // Only the first row's note is 200 characters long, so exactly one warning is expected.
  for (int i = 1; i <= 12; ++i)
    text += "AW," + std::to_string(i) + ",frmW2_50_2,1," + (i == 1 ? std::string(200, 'x') : "") + "\n";
  const schedule::Schedule sheet = schedule::draw_schedule(read_fitting_list(text), {});
  ASSERT_TRUE(sheet.live) << sheet.error;
  // A3 at 1/50 holds ten cells, so the eleventh and twelfth fittings go to a second sheet.
  const schedule::SheetLayout a3(*schedule::paper_named("A3"), 50);
  ASSERT_EQ(a3.cells_per_sheet(), 10u);
  EXPECT_EQ(sheet.fittings[9].cell.sheet, 0u);
  EXPECT_EQ(sheet.fittings[10].cell.sheet, 1u);
  for (std::size_t i = 0; i < sheet.fittings.size(); ++i) {
    const auto& c = sheet.fittings[i].cell;
    // Every cell stays inside its own sheet's frame and clear of that sheet's title block.
    EXPECT_TRUE(a3.frame(c.sheet).holds(c.outline));
    EXPECT_FALSE(a3.title_block(c.sheet).overlaps(c.outline));
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(c.outline.overlaps(sheet.fittings[j].cell.outline));
  }
  // Sheets are laid side by side without overlapping, so cells of different sheets cannot collide
  // either.
  EXPECT_FALSE(a3.sheet(0).overlaps(a3.sheet(1)));
  ASSERT_EQ(sheet.warnings.size(), 1u);
  EXPECT_NE(sheet.warnings[0].find("line 2: AW 1: cut to fit the cell: notes"), std::string::npos) << sheet.warnings[0];
  const schedule::SheetLayout a2(*schedule::paper_named("a2"), 100);
  // The paper name is accepted in lower case; A2 at 1/100 holds 21 cells.
  EXPECT_EQ(a2.cells_per_sheet(), 21u);
}

TEST(Schedule, TheSampleListDrawsEveryElevationWithNothingCut) {
  const std::string sample = read_file(std::string(ZUMORA_EXAMPLES_DIR) + "/fitting-schedule.csv");
  const FittingList list = read_fitting_list(sample);
  ASSERT_EQ(list.error, "");
  EXPECT_TRUE(list.bad.empty());
  const schedule::Schedule sheet = schedule::draw_schedule(list, {});
  ASSERT_TRUE(sheet.live) << sheet.error;
  EXPECT_TRUE(sheet.warnings.empty()) << sheet.warnings.front();
  // A set, so each dialog counts once however many rows use it.
  std::set<std::string> dialogs;
  for (const auto& p : sheet.fittings) {
    EXPECT_TRUE(p.elevation_drawn);
    dialogs.insert(p.row->elevation.dialog);
  }
  EXPECT_EQ(dialogs.size(), 8u) << "every elevation dialog";
}

// The three fittings' rows again and again, each with a number of its own: enough for sheets.
std::string many_fittings(int count) {
  // The header line, with its newline.
  const std::string header = three_fittings.substr(0, three_fittings.find('\n') + 1);
  // Each row has a $ in place of its number, replaced by the row's 1-based index, so no code and
  // number pair repeats.
  const std::string rows[] = {utf8(u8"AW,$,引違窓,W=1800 H=1800,,4,居間・食堂,FL5,網戸付き\n"),
                              utf8(u8"AW,$,frmW2_50_2,W=1800 H=900,,2,寝室,型板ガラス4,\n"),
                              utf8(u8"SD,$,片開扉,W=800 H=2000,吊り元=右側 戸当り=有り,1,玄関,,\"錠\r\nクローザー\"\n")};
  std::string list = header;
  for (int i = 0; i < count; ++i) {
    // Rows cycle through the three patterns: with count 4 the list is AW 1, AW 2, SD 3, AW 4.
    std::string row = rows[i % 3];
    list += row.replace(row.find('$'), 1, std::to_string(i + 1));
  }
  return list;
}

// A sheet whose entities are taken away as it is drawn (to wait beside the output file) is
// the same sheet, entity for entity, with the same places; and the command's files, written
// from there, are byte for byte what the sheet held whole writes.
TEST(Schedule, ASheetTakenAwayAsItIsDrawnIsTheSameSheetAndFile) {
  // Forty rows at ten cells a sheet give four A3 sheets.
  const std::string text = many_fittings(40);
  const FittingList list = read_fitting_list(text);
  ASSERT_EQ(list.error, "");
  ASSERT_EQ(list.rows.size(), 40u);
  const schedule::Schedule whole = schedule::draw_schedule(list, {});
  ASSERT_TRUE(whole.live) << whole.error;
  ASSERT_GT(whole.sheets.size(), 1u) << "the frames of later sheets are drawn after taking";

  std::vector<cadline::Entity> taken;
  std::size_t most_held = 0;
  // The callback moves away everything drawn so far and records the most it ever found held; the
  // entities taken keep their order.
  const schedule::Schedule streamed = schedule::draw_schedule(list, {}, [&](LiveDrawing& live) {
    most_held = std::max(most_held, live.cad().entities().size());
    for (auto& e : live.take_entities()) taken.push_back(std::move(e));
  });
  ASSERT_TRUE(streamed.live) << streamed.error;
  // Whatever was drawn after the last callback stays in the drawing and completes the sequence.
  for (const auto& e : streamed.live->cad().entities()) taken.push_back(e);
  const auto& all = whole.live->cad().entities();
  ASSERT_EQ(taken.size(), all.size());
  for (std::size_t k = 0; k < all.size(); ++k) {
    ASSERT_TRUE(same_entity(taken[k], all[k])) << k << ": " << describe(taken[k]) << " against " << describe(all[k]);
    // Handles must match too, so taking entities away does not renumber the later ones.
    EXPECT_EQ(taken[k].handle, all[k].handle) << k;
  }
  // At no callback was more than a tenth of the sheet held.
  EXPECT_LT(most_held * 10, all.size()) << "held whole after all";
  ASSERT_EQ(streamed.fittings.size(), whole.fittings.size());
  for (std::size_t i = 0; i < whole.fittings.size(); ++i) {
    // The index ranges keep counting across the taken entities, so they match the whole sheet's.
    const auto &a = streamed.fittings[i], &b = whole.fittings[i];
    EXPECT_EQ(std::tie(a.symbol_first, a.symbol_end, a.elevation_first, a.elevation_end),
              std::tie(b.symbol_first, b.symbol_end, b.elevation_first, b.elevation_end))
        << "fitting " << i;
  }

  TempFolder tmp;
  write_file(tmp.file("list.csv"), text);
  // The command's output in each format must equal the export of the sheet held whole, given the
  // same sheet rectangles as pages.
  for (const Format format : {Format::dxf, Format::svg, Format::json, Format::scr}) {
    const std::string name = std::string("sheet.") + (format == Format::dxf   ? "dxf"
                                                      : format == Format::svg ? "svg"
                                                      : format == Format::json ? "json"
                                                                                : "scr");
    const CliRun run = run_cli(tmp, "schedule list.csv -o " + name);
    ASSERT_EQ(run.code, 0) << name << ": " << run.err;
    std::vector<PdfPage> paper;  // the sheets, as the command prints them
    for (const auto& s : whole.sheets) paper.push_back({s.left, s.bottom, s.right, s.top});
    const Exported expected = export_drawing(whole.live->cad(), format, {}, paper);
    ASSERT_EQ(expected.error, "");
    EXPECT_TRUE(read_file(tmp.file(name)) == expected.bytes) << name << " differs from the sheet held whole";
  }
  // Five files: the list and the four outputs, with nothing else left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 5) << "nothing left beside";
}

TEST(Schedule, ATitleCutToFitItsBlockIsWarnedAbout) {
  TempFolder tmp;
  write_file(tmp.file("list.csv"), three_fittings);
  std::string title;
  // A title of 200 characters, too long for the title block.
  for (int i = 0; i < 200; ++i) title += utf8(u8"建");
  const CliRun cut = run_cli(tmp, "schedule list.csv --title " + title + " -o sheet.json");
  ASSERT_EQ(cut.code, 0) << cut.err;
  // The warning repeats the whole title, not the cut one.
  const std::string warning = "zumora-cli: warning: the title is cut to fit the title block: " + title + "\n";
  EXPECT_NE(cut.err.find(warning), std::string::npos) << cut.err;
  // The written title ends with an ellipsis after the characters that fit.
  EXPECT_NE(read_file(tmp.file("sheet.json")).find(utf8(u8"建建…\"")), std::string::npos);
  const CliRun whole = run_cli(tmp, "schedule list.csv --title " + utf8(u8"建具表") + " -o sheet.json");
  ASSERT_EQ(whole.code, 0) << whole.err;
  // A title that fits brings no warning that mentions the title.
  EXPECT_EQ(whole.err.find("title"), std::string::npos) << whole.err;
}

TEST(Schedule, TheCommandWritesTheSheetOrListsBadRowsAndWritesNothing) {
  TempFolder tmp;
  write_file(tmp.file("list.csv"), three_fittings);
  // A2 at 1/30 with a title containing a space; the JSON must carry the title whole, the scale
  // label and the paper name.
  const CliRun ok = run_cli(tmp, "schedule list.csv --scale 1/30 --paper a2 --title " + utf8(u8"'A邸 建具表'") +
                                     " -o sheet.json");
  ASSERT_EQ(ok.code, 0) << ok.err;
  const std::string json = read_file(tmp.file("sheet.json"));
  EXPECT_NE(json.find(utf8(u8"\"text\":\"A邸 建具表\"")), std::string::npos);
  EXPECT_NE(json.find("\"text\":\"S=1/30\""), std::string::npos);
  EXPECT_NE(json.find("\"text\":\"A2\""), std::string::npos);

  write_file(tmp.file("bad.csv"), three_fittings + "SD,2,frmW9_50_2,,1,,,\n,3,frmW2_50_2,,1,,,\n");
  const CliRun bad = run_cli(tmp, "schedule bad.csv -o out.dxf");
  // Exit code 1 for refused rows, and no output file is written.
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.err.find("bad.csv line 6: unknown elevation dialog \"frmW9_50_2\""), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("bad.csv line 7: no symbol code"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("2 rows cannot be drawn; nothing was written"), std::string::npos) << bad.err;
  EXPECT_FALSE(fs::exists(tmp.file("out.dxf")));

  const CliRun skipped = run_cli(tmp, "schedule bad.csv --skip-bad -o out.dxf");
  EXPECT_EQ(skipped.code, 0) << skipped.err;
  EXPECT_NE(skipped.err.find("line 6: left out: unknown elevation dialog"), std::string::npos) << skipped.err;
  EXPECT_TRUE(fs::exists(tmp.file("out.dxf")));

  write_file(tmp.file("empty.csv"), utf8(u8"記号,番号,姿図,数量\n"));
  const CliRun empty = run_cli(tmp, "schedule empty.csv -o empty.dxf");
  EXPECT_EQ(empty.code, 1);
  EXPECT_NE(empty.err.find("the list has no fittings"), std::string::npos) << empty.err;
  // Exit code 2 for options the command rejects: scale 1/20, A4 paper and a .png output; code 1
  // for a missing list.
  EXPECT_EQ(run_cli(tmp, "schedule list.csv --scale 1/20 -o x.dxf").code, 2);
  EXPECT_EQ(run_cli(tmp, "schedule list.csv --paper A4 -o x.dxf").code, 2);
  EXPECT_EQ(run_cli(tmp, "schedule list.csv -o x.png").code, 2);
  EXPECT_EQ(run_cli(tmp, "schedule missing.csv -o x.dxf").code, 1);
  for (const char* f : {"empty.dxf", "x.dxf"}) EXPECT_FALSE(fs::exists(tmp.file(f))) << f;
}

}  // namespace
}  // namespace zumora::exporter::test

namespace zumora::exporter::test {
namespace {

// The optional columns of a Japanese schedule become labelled notes, ahead of the others.
TEST(ScheduleDetails, OptionalColumnsAreNotesOnlyWhereTheListHasThem) {
  // Header with every optional column; 開閉形式 and 内外 also take values drawn from the type.
  const std::string header = utf8(u8"記号,番号,姿図,寸法,数量,備考,開閉形式,材質,見込,内外,気密,水密,耐風圧,断熱,遮音,防火\n");
  struct Case {
    const char8_t* row;
    std::vector<const char8_t*> notes;  // empty with `bad`: the row is refused
    bool bad = false;
  };
  // An empty 開閉形式 takes the type's own operation, 内/外 become 内部/外部, the performance columns merge
  // into one 性能 note with their labels, and 備考 comes last; 横 is refused.
  const std::vector<Case> cases{
      {u8"AW,1,引違窓,W=1800 H=1800,1,網戸付き,,アルミ,70,外部,A-4,W-5,S-6,H-4,T-2,防火設備",
       {u8"開閉形式：引違い", u8"材質：アルミ", u8"見込：70", u8"内外：外部", u8"性能：気密A-4 水密W-5 耐風圧S-6 断熱H-4 遮音T-2 防火防火設備",
        u8"網戸付き"}},
      {u8"SD,1,片開扉,W=800 H=2000,1,,,,,内,,,,,,", {u8"開閉形式：片開き", u8"内外：内部"}},
      {u8"SD,2,frmW8_50_2,W=800 H=2000,1,,上吊り,,,,,,,,,", {u8"開閉形式：上吊り"}},
      {u8"AW,4,agesage-window,W=800 H=1200,1,,,,,,,,,,,", {u8"開閉形式：上げ下げ"}},  // the catalogue type's own
      {u8"SD,3,片開扉,W=800 H=2000,1,,,,,横,,,,,,", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.row));
    const FittingList list = read_fitting_list(header + utf8(c.row) + "\n");
    ASSERT_EQ(list.error, "");
    if (c.bad) {
      ASSERT_EQ(list.bad.size(), 1u);
      EXPECT_NE(list.bad.front().error.find("内部"), std::string::npos);
      continue;
    }
    ASSERT_TRUE(list.bad.empty()) << list.bad.front().error;
    std::vector<std::string> expected;
    // Notes are held in Shift-JIS, so the expected UTF-8 texts are converted before comparing.
    for (const char8_t* n : c.notes) expected.push_back(utf8_to_cp932(utf8(n)).value());
    EXPECT_EQ(list.rows.front().notes, expected);
  }
  // Without the columns the notes are what they were.
  const FittingList plain = read_fitting_list(utf8(u8"記号,番号,姿図,寸法,数量,備考\nAW,1,引違窓,W=1800 H=1800,1,網戸付き\n"));
  ASSERT_EQ(plain.rows.size(), 1u);
  EXPECT_EQ(plain.rows.front().notes, std::vector<std::string>{utf8_to_cp932(utf8(u8"網戸付き")).value()});
}

}  // namespace
}  // namespace zumora::exporter::test

namespace zumora::exporter::test {
namespace {

// Each elevation carries its W and H dimension lines: on the dimension layer, measuring the
// row's W and H from the elevation's base point, below and left of the figure, in the cell.
TEST(ScheduleDimensions, EachElevationIsMeasuredByItsWAndH) {
  const FittingList list = read_fitting_list(three_fittings);
  ASSERT_TRUE(list.bad.empty());
  for (const double scale : {50.0, 100.0}) {
    const schedule::Schedule sheet = schedule::draw_schedule(list, {.scale = scale});
    ASSERT_TRUE(sheet.live) << sheet.error;
    const cadline::Cad& cad = sheet.live->cad();
    // W and H of the three rows of three_fittings, as the dimension texts print them.
    const std::vector<std::pair<std::string, std::string>> sizes{{"1800", "1800"}, {"1800", "900"}, {"800", "2000"}};
    ASSERT_EQ(sheet.fittings.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      const schedule::PlacedFitting& p = sheet.fittings[i];
      SCOPED_TRACE(std::to_string(i) + " at 1/" + std::to_string(int(scale)));
      // The dimension entities directly follow each elevation's entities, from elevation_end to
      // dimension_end.
      const auto dims = range(cad, p.elevation_end, p.dimension_end);
      const schedule::Box figure = extent(range(cad, p.elevation_first, p.elevation_end));
      std::vector<cadline::Entity> texts;
      std::size_t lines = 0;
      bool w_line = false, h_line = false;
      const double w = std::stod(sizes[i].first), h = std::stod(sizes[i].second);
      for (const auto& e : dims) {
        EXPECT_EQ(e.layer, "寸法線") << describe(e);
        if (e.kind == cadline::Entity::Kind::Text) texts.push_back(e);
        if (e.kind != cadline::Entity::Kind::Line) continue;
        ++lines;
        // The W dimension line runs horizontally from the base point's x to x + W, below the
        // figure's bottom.
        w_line = w_line || (near(e.a.x, p.base.x) && near(e.b.x, p.base.x + w) && near(e.a.y, e.b.y) && e.a.y < figure.bottom);
        // The H dimension line runs vertically from the base point's y to y + H, left of the
        // figure.
        h_line = h_line || (near(e.a.y, p.base.y) && near(e.b.y, p.base.y + h) && near(e.a.x, e.b.x) && e.a.x < figure.left);
      }
      // Two extension lines, two ticks and the dimension line for each of W and H.
      EXPECT_EQ(lines, 10u);
      EXPECT_TRUE(w_line) << "a line from the base point W long, below the figure";
      EXPECT_TRUE(h_line) << "a line from the base point H high, left of the figure";
      // The W text comes first and is horizontal; the H text follows, turned 90 degrees.
      ASSERT_EQ(texts.size(), 2u);
      EXPECT_EQ(texts[0].text, sizes[i].first);
      EXPECT_NEAR(texts[0].rotation_deg, 0, 1e-9);
      EXPECT_EQ(texts[1].text, sizes[i].second);
      EXPECT_NEAR(texts[1].rotation_deg, 90, 1e-9);
      // The W figure below the elevation, the H figure left of it; all within the cell.
      EXPECT_LT(texts[0].insert.y, figure.bottom);
      EXPECT_LT(texts[1].insert.x, figure.left);
      // Texts count only by their insertion point here, so this checks where the dimensions are
      // anchored, not how far their text runs.
      EXPECT_TRUE(p.cell.elevation.holds(extent(dims))) << "dimensions stay in the elevation's room";
    }
  }
}

}  // namespace
}  // namespace zumora::exporter::test
