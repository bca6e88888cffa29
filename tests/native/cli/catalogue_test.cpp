// The fitting catalogue: the shipped types, users' files that add or replace types, files
// that are broken, and catalogue types drawn by zumora-cli (a listing, a placed door's script).
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_dialogs.h"
#include "catalogue/catalogue_drawing.h"
#include "catalogue/expression.h"
#include "cli_test_support.h"
#include "export_job.h"

namespace zumora::exporter::test {
namespace {

using catalogue::Catalogue;

// One valid user type: a plain opening with a text beside it.
constexpr const char8_t* plain_type = u8R"(id = "my-opening"
name = "開口"
kind = "opening"
[[parameters]]
key = "W"
label = "Ｗ：有効幅"
default = 1000
min = 100
max = 5000
[[parameters]]
key = "H"
label = "Ｈ：高さ"
default = 2000
min = 100
max = 5000
[[parameters]]
key = "D"
label = "Ｄ：壁厚"
default = 150
min = 50
max = 500
[[views.plan100.draw]]
layer = "frame"
line = [[0, 0], [0, "-D"], ["W", "-D"], ["W", 0]]
[[views.plan100.draw]]
layer = "text"
text = { at = ["W/2", 100], height = 200, value = "開口" }
)";

// Replaces the first occurrence of from. When from is absent, the test fails through the EXPECT,
// and the text comes back unchanged.
std::string with(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(Catalogue, ShipsEveryTypeOfAPlanSheetAndEachLoads) {
  const Catalogue c = Catalogue::shipped();
  // The shipped types load with no notes at all.
  EXPECT_EQ(c.notes(), std::vector<std::string>{});
  std::vector<std::string> names;
  for (const auto& t : c.types()) names.push_back(t.name);
  // Both lists are sorted, so the comparison does not depend on the order the types load in.
  std::sort(names.begin(), names.end());
  std::vector<std::string> want = {"出入口一般", "引違い戸", "片引き戸", "引込み戸", "両引き戸", "親子扉", "自由戸",
                                   "折れ戸", "シャッター", "縦すべり出し窓", "横すべり出し窓", "突出し窓", "上げ下げ窓",
                                   "雨戸付き引違い窓", "面格子付き窓"};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(names, want);
  for (const auto& t : c.types()) {
    SCOPED_TRACE(t.id);
    EXPECT_TRUE(t.view(catalogue::ViewKind::plan100) && t.view(catalogue::ViewKind::elevation));
    // Doors (and the plain opening) come at 1/50 too, with a sill to choose.
    if (t.kind != catalogue::FittingKind::window) {
      EXPECT_TRUE(t.view(catalogue::ViewKind::plan50));
      EXPECT_TRUE(std::any_of(t.options.begin(), t.options.end(), [](const auto& o) { return o.key == "sill"; }));
    }
  }
}

// A broken file is left out with its file, line and column and what is wrong; the rest load.
TEST(Catalogue, BrokenFilesAreLeftOutSayingWhereAndWhy) {
  const std::string good = utf8(plain_type);
  // Each case breaks plain_type in one way and names where and why, as "user.toml:line:column:
  // message". In "name = = 1" the second "=" stands at column 8, so the first case expects
  // "user.toml:2:8: ".
  const struct {
    std::string text, where_and_why;
  } cases[] = {
      {"id = \"x\"\nname = = 1\n", "user.toml:2:8: "},
      {with(good, "key = \"H\"", "key = \"Hx\""), "the parameter \"H\" is missing"},
      {with(good, "kind = \"opening\"", "kind = \"opening\"\ncolour = 3"), "user.toml:4:10: unknown key \"colour\""},
      {with(good, "layer = \"frame\"", "layer = \"roof\""), "user.toml:23:9: unknown layer \"roof\""},
      {with(good, "[0, \"-D\"]", "[0, \"-Depth\"]"), "user.toml:24:21: \"-Depth\": Unexpected token"},
      {with(good, "[0, \"-D\"]", "[0, \"-D*(\"]"), "user.toml:24:21: \"-D*(\": Unexpected end"},
      {with(good, "default = 1000", "default = 9000"), "user.toml:4:1: default must lie between min and max"},
      {with(good, "id = \"my-opening\"", "id = \"my opening\""), "user.toml:1:6: id must be letters"},
      {with(good, utf8(u8"value = \"開口\""), utf8(u8"value = \"\u5f00口\"")), "value has characters that CP932 lacks"},
  };
  for (const auto& c : cases) {
    // A case with no expectation is skipped.
    if (c.where_and_why.empty()) continue;
    SCOPED_TRACE(c.text);
    // Each case starts from a fresh shipped catalogue, so left_out holds only that case's file.
    Catalogue cat = Catalogue::shipped();
    cat.add(c.text, "user.toml");
    ASSERT_EQ(cat.left_out().size(), 1u);
    EXPECT_NE(cat.left_out()[0].error.find(c.where_and_why), std::string::npos) << cat.left_out()[0].error << " / " << c.where_and_why;
    // 15 is the shipped count checked in the first test. A broken user file takes none of them
    // away.
    EXPECT_EQ(cat.types().size(), 15u) << "the shipped types stay";
  }
}

// Compares every field of every shape and every point exactly, with no tolerance, and the errors
// as well. A kept parse must therefore draw exactly what a fresh one draws.
bool same_shapes(const catalogue::Worked& a, const catalogue::Worked& b) {
  if (a.error != b.error || a.shapes.size() != b.shapes.size()) return false;
  for (std::size_t k = 0; k < a.shapes.size(); ++k) {
    const auto &x = a.shapes[k], &y = b.shapes[k];
    if (x.kind != y.kind || x.layer != y.layer || x.radius != y.radius || x.start != y.start || x.sweep != y.sweep ||
        x.height != y.height || x.angle != y.angle || x.text != y.text || x.align != y.align || x.source != y.source ||
        x.points.size() != y.points.size())
      return false;
    for (std::size_t p = 0; p < x.points.size(); ++p)
      if (x.points[p].x != y.points[p].x || x.points[p].y != y.points[p].y) return false;
  }
  return true;
}

// A dialog keeps its view's expressions parsed from one drawing to the next: every drawing,
// one after another in one scope (drawings that stop midway among them), is what a fresh
// parse gives for the same values.
TEST(Catalogue, AViewDrawnAgainFromItsKeptExpressionsIsWhatAFreshParseDraws) {
  Catalogue cat = Catalogue::shipped();
  // A stop inside a repeat (the second text's height is not positive) leaves `i` at 1; the
  // next drawing's first shape is drawn only where `i` is 0, as in a fresh scope.
  cat.add(with(utf8(plain_type), "[[views.plan100.draw]]\nlayer = \"frame\"",
               "[[views.plan100.draw]]\nlayer = \"frame\"\nwhen = \"i == 0\"\nline = [[0, 0], [\"W\", 0]]\n"
               "[[views.plan100.draw]]\nlayer = \"text\"\nrepeat = \"W/1000\"\n"
               "text = { at = [\"i*100\", 0], height = \"200 - i*W/10\", value = \"x\" }\n"
               "[[views.plan100.draw]]\nlayer = \"frame\""),
          "user.toml");
  ASSERT_TRUE(cat.left_out().empty()) << cat.left_out()[0].error;
  std::size_t stopped = 0;
  for (const auto& type : cat.types()) {
    catalogue::Values defaults, lows, highs;
    // lows and highs give each parameter its min and its max. defaults stays an empty Values.
    for (const auto& p : type.parameters) lows.emplace_back(p.key, p.min), highs.emplace_back(p.key, p.max);
    // The sets alternate, so one kept scope is reused across high, low and partial values. With
    // W=3000 the repeat runs W/1000 = 3 times. At i=1 the height is 200 - 1*3000/10 = -100, which
    // is not positive, so that drawing stops midway.
    const catalogue::Values sets[] = {defaults, highs, defaults, lows, {{"W", 3000}}, defaults, highs};
    for (const auto& view : type.views) {
      SCOPED_TRACE(type.id + " " + catalogue::view_names[static_cast<int>(view.kind)]);
      // One scope with kept parsing serves all seven drawings of a view. work_out without a scope
      // gives the fresh drawing it is compared with.
      catalogue::Scope kept(catalogue::names_of(type), catalogue::Scope::Parsing::kept);
      for (std::size_t k = 0; k < std::size(sets); ++k) {
        const catalogue::Worked again = catalogue::work_out(type, view.kind, sets[k], kept);
        const catalogue::Worked fresh = catalogue::work_out(type, view.kind, sets[k]);
        EXPECT_TRUE(same_shapes(again, fresh)) << "drawing " << k << ": " << again.error << " / " << fresh.error;
        stopped += !fresh.error.empty();
      }
    }
  }
  // Without a stop among the drawings, the kept scope's state after a stop would go untested.
  EXPECT_GT(stopped, 0u) << "some drawings stop midway";
}

TEST(Catalogue, AUserFileAddsATypeOrReplacesAShippedOneWithANote) {
  TempFolder folder;
  write_file(folder.file("my-opening.toml"), utf8(plain_type));
  // The second file takes the shipped id hikichigai-door and a new name. It replaces the shipped
  // type and adds a "replaces" note instead of a new type.
  write_file(folder.file("sliding.toml"),
             with(with(utf8(plain_type), "id = \"my-opening\"", "id = \"hikichigai-door\""), utf8(u8"name = \"開口\""), utf8(u8"name = \"引違い戸（社内）\"")));
  write_file(folder.file("broken.toml"), "id = \"half\"\nname = \n");
  // The missing folder adds no note, since the only two notes are the broken file's and the
  // replacement's.
  const Catalogue c = Catalogue::load({folder.path(), folder.path() / "missing"});
  // The 15 shipped types plus my-opening. The replacement adds none.
  EXPECT_EQ(c.types().size(), 16u);
  ASSERT_NE(c.find("my-opening"), nullptr);
  EXPECT_EQ(c.find("開口"), c.find("my-opening")) << "found by its name too";
  ASSERT_NE(c.find("hikichigai-door"), nullptr);
  EXPECT_EQ(c.find("hikichigai-door")->name, "引違い戸（社内）");
  ASSERT_EQ(c.notes().size(), 2u);
  EXPECT_NE(c.notes()[0].find("broken.toml:2:"), std::string::npos) << c.notes()[0];
  EXPECT_NE(c.notes()[1].find("replaces"), std::string::npos) << c.notes()[1];
  // The broken file still gives its id "half", so the type is known as left out.
  ASSERT_TRUE(c.left_out_error("half"));
}

TEST(Catalogue, ZumoraCliListsDrawsAndRefusesUsersTypes) {
  // config is an empty folder set as XDG_CONFIG_HOME for the CLI runs, and it is unset at the end.
  TempFolder tmp, user, config;
  ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  write_file(user.file("mine.toml"), utf8(plain_type));
  write_file(user.file("broken.toml"), "id = \"half\"\nname = \n");
  const std::string cat = "--catalogue '" + user.path().string() + "' ";

  const CliRun json = run_cli(tmp, cat + "catalogue --json");
  ASSERT_EQ(json.code, 0) << json.err;
  const auto listing = nlohmann::json::parse(json.out);
  ASSERT_EQ(listing["types"].size(), 16u);
  // The user's type is listed after the 15 shipped ones, at index 15.
  const auto& mine = listing["types"][15];
  EXPECT_EQ(mine["id"], "my-opening");
  EXPECT_EQ(mine["name"], utf8(u8"開口"));
  EXPECT_EQ(mine["parameters"][0]["label"], utf8(u8"Ｗ：有効幅"));
  EXPECT_EQ(mine["parameters"][0]["default"], 1000);
  EXPECT_NE(mine["file"].get<std::string>().find("mine.toml"), std::string::npos);
  ASSERT_EQ(listing["left_out"].size(), 1u);
  EXPECT_EQ(listing["left_out"][0]["id"], "half");

  const CliRun drawn = run_cli(tmp, cat + "draw my-opening W=1200 --at 100,200 -o mine.json");
  ASSERT_EQ(drawn.code, 0) << drawn.err;
  EXPECT_NE(drawn.err.find("broken.toml:2:"), std::string::npos) << "the catalogue's notes: " << drawn.err;
  const auto entities = nlohmann::json::parse(read_file(tmp.file("mine.json")))["entities"];
  // The plan100 line has four points, so three lines; the text makes four entities.
  ASSERT_EQ(entities.size(), 4u);  // three lines and the text
  const auto text = std::find_if(entities.begin(), entities.end(), [](const auto& e) { return e["kind"] == "text"; });
  ASSERT_NE(text, entities.end());
  EXPECT_EQ((*text)["text"], utf8(u8"開口"));
  // The text sits at ["W/2", 100] from the placement. With W=1200 and --at 100,200 that is (600 +
  // 100, 100 + 200) = (700, 300).
  EXPECT_EQ((*text)["insert"], nlohmann::json::array({700, 300}));

  const CliRun half = run_cli(tmp, cat + "draw half -o half.dxf");
  EXPECT_EQ(half.code, 1);
  EXPECT_NE(half.err.find("half: its catalogue file was left out: "), std::string::npos) << half.err;
  EXPECT_NE(half.err.find("broken.toml:2:"), std::string::npos) << half.err;

  // W=50 lies below the parameter's min of 100. The refusal quotes the parameter's label and its
  // range.
  const CliRun limits = run_cli(tmp, cat + "draw my-opening W=50 -o x.dxf");
  EXPECT_EQ(limits.code, 1);
  EXPECT_NE(limits.err.find(utf8(u8"「Ｗ：有効幅」は 100 から 5000 までの数で入力してください。")), std::string::npos) << limits.err;
  const CliRun view = run_cli(tmp, cat + "draw my-opening --view elevation -o x.dxf");
  EXPECT_EQ(view.code, 1);
  EXPECT_NE(view.err.find("the type has no view \"elevation\" (its views: plan100)"), std::string::npos) << view.err;
  // Only the successful draw wrote a file. The three refused runs left nothing in tmp.
  EXPECT_EQ(tmp.names(), std::vector<std::string>{"mine.json"}) << "refusals write nothing";
  ::unsetenv("XDG_CONFIG_HOME");
}

// Batch lines and JSON batch objects name catalogue types and views as draw does.
TEST(Catalogue, ABatchDrawsCatalogueTypesBesideDialogs) {
  TempFolder tmp;
  // The text batch and the JSON batch describe the same three elements, so their outputs must be
  // byte for byte the same.
  write_file(tmp.file("b.txt"), "oyako-door --view elevation --at 0,0\nfrmW6_10 --at 3000,0\n"
                                "ore-door N=3 --at 6000,0 --angle 90\n");
  write_file(tmp.file("b.json"), R"([{"dialog": "oyako-door", "view": "elevation", "at": [0, 0]},
    {"dialog": "frmW6_10", "at": [3000, 0]}, {"dialog": "ore-door", "fields": {"N": "3"}, "at": [6000, 0], "angle": 90}])");
  const CliRun text = run_cli(tmp, "batch b.txt -o text.json");
  const CliRun json = run_cli(tmp, "batch b.json -o json.json");
  ASSERT_EQ(text.code, 0) << text.err;
  ASSERT_EQ(json.code, 0) << json.err;
  EXPECT_EQ(read_file(tmp.file("text.json")), read_file(tmp.file("json.json")));
  const auto entities = nlohmann::json::parse(read_file(tmp.file("text.json")))["entities"];
  EXPECT_EQ(entities.size(), 9u /* 親子扉's elevation */ + 5u /* frmW6_10 */ + 5u /* three leaves and the jambs */);
  const CliRun lt2000 = run_cli(tmp, "batch b.txt --flow lt2000 -o x.dxf");
  EXPECT_EQ(lt2000.code, 0) << lt2000.err;
  write_file(tmp.file("c.txt"), "oyako-door --view section\n");
  const CliRun refused = run_cli(tmp, "batch c.txt -o y.dxf");
  EXPECT_EQ(refused.code, 1);
  // An unknown view is refused with the views the type has.
  EXPECT_NE(refused.err.find("oyako-door: unknown view \"section\" (plan100, plan50, elevation)"), std::string::npos) << refused.err;
}

// A catalogue door placed on a wall: its script cuts both faces of the wall it is replayed
// over, then draws what the offline drawing holds, in either release.
TEST(Catalogue, APlacedDoorsScriptCutsTheWallItIsReplayedOver) {
  // The same wall is given to the CLI as --wall and to the offline request as request.wall.
  const std::string wall = "--wall 2000,1000 2000,1700 1820,1300";
  ElementRequest request;
  request.dialog = "oyako-door";
  request.boxes = {{"W", "1200"}, {"P", "800"}};
  request.options = {{"LAYER", "1"}};
  request.wall = std::array<cadline::Point, 3>{{{2000, 1000}, {2000, 1700}, {1820, 1300}}};
  for (const auto& [flow, release] : {std::pair{"lt98", cadline::Release::LT98}, std::pair{"lt2000", cadline::Release::LT2000}}) {
    SCOPED_TRACE(flow);
    TempFolder tmp;
    const CliRun r = run_cli(tmp, "draw oyako-door W=1200 P=800 --option LAYER=1 " + wall + " --flow " + flow + " -o door.scr");
    ASSERT_EQ(r.code, 0) << r.err;
    // The script written by the CLI is replayed over a cad that already holds the wall, in the
    // flow's release.
    const cadline::Cad cad = replayed_over_wall(read_file(tmp.file("door.scr")), release);
    EXPECT_TRUE(cad.idle()) << cad.command_line();

    // The same request is drawn offline through the matching flow. Its entities, with the cad's
    // layers and the wall's cut faces added, are what the replay must hold.
    const Drawing d = draw_elements({request}, release == cadline::Release::LT98 ? Flow::lt98 : Flow::lt2000);
    ASSERT_TRUE(d.live) << d.error;
    std::vector<cadline::Entity> expected = with_cad_layers(d.live->cad().entities());
    for (const cadline::Entity& face : wall_faces_cut(1000, 2200)) expected.push_back(face);
    expect_same_entities(cad.entities(), expected);
  }
}

}  // namespace
}  // namespace zumora::exporter::test
