// Fittings counted from plan drawings that another CAD has edited: the plans are made and
// edited with ezdxf (count_plans.py) and the count must be the list a person would write.
#include <map>

#include "cli_test_support.h"
#include "count/dxf_read.h"
#include "count/fitting_count.h"
#include "schedule/fitting_list.h"

namespace zumora::exporter::test {
namespace {

using count::CountResult;

// The plans of every case, made once for the suite.
class CountPlans : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!python_has_ezdxf()) return;
    folder_ = std::make_unique<TempFolder>();
    const std::string cmd = std::string("/usr/bin/python3 '") + ZUMORA_COUNT_PLANS + "' '" + folder_->path().string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  static void TearDownTestSuite() { folder_.reset(); }
  void SetUp() override {
    if (!folder_) GTEST_SKIP() << "python3-ezdxf is not installed";
  }
  static CountResult count_of(const std::vector<std::string>& names) {
    std::vector<count::PlanFile> plans;
    for (const auto& n : names) plans.push_back({n, read_file(folder_->file(n))});
    return count::count_fittings(plans);
  }
  static std::unique_ptr<TempFolder> folder_;
};
std::unique_ptr<TempFolder> CountPlans::folder_;

// The CSV's rows without its header.
std::vector<std::string> rows_of(const std::string& csv) {
  std::vector<std::string> rows;
  std::size_t at = csv.find("\r\n");
  while (at != std::string::npos && at + 2 < csv.size()) {
    const std::size_t end = csv.find("\r\n", at + 2);
    rows.push_back(csv.substr(at + 2, end - at - 2));
    at = end;
  }
  return rows;
}

const std::string aw1 = utf8(u8"AW,1,frmW1_50_2,W=1800 H=1800,,");
const std::string sd1 = utf8(u8"SD,1,frmW6_50_2,W=800 H=2000,吊り元=右側,1,玄関,100");

TEST_F(CountPlans, EachEditLeavesTheCountAPersonWouldMake) {
  struct Case {
    std::vector<std::string> plans;
    std::vector<std::string> rows;
    std::size_t conflicts = 0, not_countable = 0, warnings = 0;
  };
  const std::vector<Case> cases{
      {{"base.dxf"}, {aw1 + utf8(u8"1,居間,100"), sd1}},
      {{"r12_cp932.dxf"}, {aw1 + utf8(u8"1,居間,100"), sd1}},
      {{"r2018_utf8.dxf"}, {aw1 + utf8(u8"1,居間,100"), sd1}},
      {{"copied.dxf"}, {aw1 + utf8(u8"3,居間・寝室,100"), sd1}},
      {{"moved.dxf"}, {aw1 + utf8(u8"1,居間,100"), sd1}},
      {{"rotated.dxf"}, {aw1 + utf8(u8"1,居間,100"), sd1}},
      {{"mirrored.dxf"}, {aw1 + utf8(u8"1,居間,100"), sd1}},
      // Counted with the attributes' size, with a warning that the reference is scaled.
      {{"scaled.dxf"}, {aw1 + utf8(u8"1,居間,100"), sd1}, 0, 0, 1},
      {{"deleted.dxf"}, {aw1 + utf8(u8"1,居間,100")}},
      // One loose, two in a unit placed three times and in a 2 x 2 array: 1 + 6 + 8.
      {{"nested.dxf"}, {aw1 + utf8(u8"15,居間・個室,100"), sd1}},
      {{"edited_attribute.dxf"},
       {aw1 + utf8(u8"2,居間・寝室,100"), utf8(u8"AW,2,frmW1_50_2,W=1800 H=1800,,1,寝室,100"), sd1}},
      {{"exploded.dxf"}, {aw1 + utf8(u8"2,居間・寝室,100"), sd1}, 0, 1},
      // The mark with two widths is left out of the list, never merged.
      {{"conflict.dxf"}, {sd1}, 1},
      {{"unmarked_lines.dxf"}, {aw1 + utf8(u8"1,居間,100"), sd1}},
      {{"base.dxf", "floor2.dxf"}, {aw1 + utf8(u8"2,居間・寝室,100"), sd1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plans.front());
    const CountResult r = count_of(c.plans);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(rows_of(count::count_csv(r)), c.rows);
    EXPECT_EQ(r.conflicts.size(), c.conflicts);
    EXPECT_EQ(r.not_countable.size(), c.not_countable);
    EXPECT_EQ(r.warnings.size(), c.warnings);
  }
}

TEST_F(CountPlans, AConflictAndAnExplodedFittingNameTheirPlaces) {
  const CountResult conflict = count_of({"conflict.dxf"});
  ASSERT_EQ(conflict.conflicts.size(), 1u);
  const std::string& said = conflict.conflicts.front();
  EXPECT_NE(said.find("W=1800"), std::string::npos) << said;
  EXPECT_NE(said.find("(1000, 0)"), std::string::npos) << said;
  EXPECT_NE(said.find("W=1200"), std::string::npos) << said;
  EXPECT_NE(said.find("(1000, 9000)"), std::string::npos) << said;

  const CountResult exploded = count_of({"exploded.dxf"});
  ASSERT_EQ(exploded.not_countable.size(), 1u);
  // The symbol's code text of the copy at (1000, 4000) lies at (1750, 3620).
  EXPECT_NE(exploded.not_countable.front().find("exploded AW1 at exploded.dxf line"), std::string::npos)
      << exploded.not_countable.front();
  EXPECT_NE(exploded.not_countable.front().find("(1750, 3620)"), std::string::npos) << exploded.not_countable.front();
}

TEST_F(CountPlans, TheCountIsAListTheScheduleReadsInBothForms) {
  const CountResult r = count_of({"base.dxf", "floor2.dxf"});
  for (const std::string& text : {count::count_csv(r), count::count_json(r)}) {
    const schedule::FittingList list = schedule::read_fitting_list(text);
    ASSERT_EQ(list.error, "");
    ASSERT_TRUE(list.bad.empty()) << list.bad.front().error;
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0].code, "AW");
    EXPECT_EQ(list.rows[0].count, 2);
    EXPECT_EQ(list.rows[0].elevation.dialog, "frmW1_50_2");
    EXPECT_EQ(list.rows[1].code, "SD");
    EXPECT_EQ(list.rows[1].elevation.options.back().group, "吊り元");  // CP932, as the list holds it
    EXPECT_EQ(list.rows[1].elevation.options.back().choice, "右側");
  }
}

TEST_F(CountPlans, ZumoraCliCountsAndDrawsTheScheduleFromPlans) {
  TempFolder tmp;
  for (const char* n : {"base.dxf", "floor2.dxf", "conflict.dxf"})
    fs::copy_file(folder_->file(n), tmp.file(n));
  const CliRun counted = run_cli(tmp, "count base.dxf floor2.dxf -o fittings.csv");
  ASSERT_EQ(counted.code, 0) << counted.err;
  EXPECT_EQ(read_file(tmp.file("fittings.csv")), count::count_csv(count_of({"base.dxf", "floor2.dxf"})));

  // Drawn from the plans in one step: the same sheet as from the counted list.
  ASSERT_EQ(run_cli(tmp, "schedule fittings.csv -o from_list.dxf").code, 0);
  const CliRun direct = run_cli(tmp, "schedule base.dxf floor2.dxf -o from_plans.dxf");
  ASSERT_EQ(direct.code, 0) << direct.err;
  EXPECT_EQ(read_file(tmp.file("from_plans.dxf")), read_file(tmp.file("from_list.dxf")));

  // A conflict writes nothing and says both places, unless the mark is left out.
  const CliRun refused = run_cli(tmp, "count conflict.dxf -o conflict.json");
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("conflict: AW1"), std::string::npos) << refused.err;
  EXPECT_FALSE(fs::exists(tmp.file("conflict.json")));
  const CliRun skipped = run_cli(tmp, "count conflict.dxf --skip-bad -o conflict.json");
  EXPECT_EQ(skipped.code, 0) << skipped.err;
  EXPECT_EQ(read_file(tmp.file("conflict.json")).find("\"AW\""), std::string::npos);

  write_file(tmp.file("notes.dxf"), "not a drawing\n");
  const CliRun bad = run_cli(tmp, "count notes.dxf -o out.csv");
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.err.find("notes.dxf: line 1: a group code was expected"), std::string::npos) << bad.err;
  EXPECT_EQ(run_cli(tmp, "count base.dxf -o out.txt").code, 2);
}

// What the reader makes of files no CAD writes, without a drawing to count.
TEST(DxfRead, BrokenFilesAreRefusedWithTheirLine) {
  const std::map<std::string, std::string> cases{
      {"", "no ENTITIES section"},
      {"  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n", "no ENTITIES section"},
      {"  0\nSECTION\n  2\nENTITIES\n 10\n", "line 5: the file ends after a group code"},
      {"  0\nSECTION\nx\n", "line 3: a group code was expected"},
      {"AutoCAD Binary DXF\r\n\x1a", "a binary DXF"},
  };
  for (const auto& [bytes, error] : cases) {
    const count::DxfDrawing d = count::read_dxf(bytes);
    EXPECT_NE(d.error.find(error), std::string::npos) << "got \"" << d.error << "\" for " << bytes;
  }
}

// Attributes follow their reference up to SEQEND; paper space is left out; a block that
// holds itself is not followed for ever.
TEST(DxfRead, AttributesBelongToTheirReferenceAndCyclesEnd) {
  const std::string dxf =
      "0\nSECTION\n2\nBLOCKS\n"
      "0\nBLOCK\n2\nLOOP\n10\n0\n20\n0\n0\nINSERT\n2\nLOOP\n10\n1\n20\n0\n0\nENDBLK\n"
      "0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n"
      "0\nINSERT\n8\n0\n66\n1\n2\nZUMORA-AW1\n10\n5\n20\n6\n"
      "0\nATTRIB\n2\nMARK\n1\nAW7\n0\nATTRIB\n2\nTYPE\n1\nfrmW1_10\n0\nATTRIB\n2\nW\n1\n900\n0\nATTRIB\n2\nH\n1\n600\n"
      "0\nSEQEND\n"
      "0\nATTRIB\n2\nMARK\n1\nstray\n"
      "0\nINSERT\n67\n1\n2\nZUMORA-AW1\n66\n1\n0\nATTRIB\n2\nMARK\n1\nAW9\n0\nSEQEND\n"
      "0\nINSERT\n2\nLOOP\n10\n0\n20\n0\n"
      "0\nENDSEC\n0\nEOF\n";
  const count::DxfDrawing d = count::read_dxf(dxf);
  ASSERT_EQ(d.error, "");
  ASSERT_EQ(d.model.size(), 2u);
  ASSERT_EQ(d.model[0].attributes.size(), 4u);
  EXPECT_EQ(d.model[0].attributes[0].value, "AW7");
  const CountResult r = count::count_fittings({{"loop.dxf", dxf}});
  ASSERT_EQ(r.marks.size(), 1u);
  EXPECT_EQ(r.marks[0].mark, "AW7");
  EXPECT_EQ(r.marks[0].count, 1);
  EXPECT_EQ(r.marks[0].elevation, "frmW1_50_2");
}

}  // namespace
}  // namespace zumora::exporter::test
