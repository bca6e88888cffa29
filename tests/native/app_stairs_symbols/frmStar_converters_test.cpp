// The stair dialog's two converters between step sizes and flight size.
#include <gtest/gtest.h>

#include "run_routine.h"

namespace zumora {
namespace {

using namespace test;

// What the dialog does with a conversion: its writes, in order, into the boxes.
void apply(const Conversion& conversion, Fields& fields) {
  // Each write goes through Fields::set, which must accept the box name. A failed set is reported
  // with that name, so a conversion that names a box the form lacks shows up here.
  for (const BoxWrite& w : conversion.writes) EXPECT_TRUE(fields.set(w.box, w.text)) << w.box;
}

// One row of a converter table. It holds what is typed over the form, the exact writes expected in
// their order, and the expected refusal message, which is empty when the conversion succeeds.
struct Case {
  const char* name;
  std::vector<Typed> typed;
  std::vector<BoxWrite> writes;  // in this order
  std::string error;
};

// Runs each case against one converter button's function. The writes and error it returns are
// compared, and refused() must agree with whether an error is expected.
void check(const char* button, const std::vector<Case>& cases) {
  const Dialog& d = *find_dialog("frmStar");
  const ConvertFn convert = d.converter(button);
  ASSERT_NE(convert, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Fields before = fields_after(d, {}, c.typed);
    const Conversion out = convert(before);
    EXPECT_EQ(out.writes, c.writes);
    EXPECT_EQ(out.error, c.error);
    EXPECT_EQ(out.refused(), !c.error.empty());
    // Applied, exactly the written boxes change.
    Fields after = before;
    apply(out, after);
    // Walks every box on the form, not just the expected ones. A write to an unlisted box, or a
    // refused conversion that still wrote, then shows as a mismatch.
    for (const auto& box : d.form->boxes) {
      std::string expected = before.text(box.name);
      for (const BoxWrite& w : c.writes)
        if (w.box == box.name) expected = w.text;
      EXPECT_EQ(after.text(box.name), expected) << box.name;
    }
  }
}

const std::string n_zero = "段数が 0 では蹴上も踏面も計算できません。段数を 2 以上にしてください。";
const std::string n_one = "段数が 1 では踏面を計算できません（長さを 段数-1 で割ります）。段数を 2 以上にしてください。";
const std::string too_large = "計算結果が大きすぎて書けません。入力した寸法を確かめてください。";

TEST(FrmStarConverters, HeightAndLengthToRiserAndGoing) {
  // Command7 divides: riser = H/N and going = L/(N-1). The defaults give 900/5 = 180 and 1000/4 =
  // 250, and N 4.5 gives 900/4.5 = 200 and 1000/3.5 = 285.714285714286. N read as 0 or 1 is
  // refused with nothing written, because one of the divisions would be by zero. Empty and
  // lettered N read as 0.
  check("Command7",
        {
            {"defaults", {}, {{"Text1", "180"}, {"Text2", "250"}}, ""},
            {"H 900, L 1000, N 7: 15 significant digits",
             {{"Text6", "900"}, {"Text5", "1000"}, {"Text3", "7"}},
             {{"Text1", "128.571428571429"}, {"Text2", "166.666666666667"}}, ""},
            {"N 2", {{"Text3", "2"}}, {{"Text1", "450"}, {"Text2", "1000"}}, ""},
            {"N 4.5 divides as typed", {{"Text3", "4.5"}}, {{"Text1", "200"}, {"Text2", "285.714285714286"}}, ""},
            {"N 0: nothing written", {{"Text3", "0"}}, {}, n_zero},
            {"N empty reads 0", {{"Text3", ""}}, {}, n_zero},
            {"N in letters reads 0", {{"Text3", "abc"}}, {}, n_zero},
            {"N 1: not even the riser", {{"Text3", "1"}}, {}, n_one},
            {"N 1.0 is 1", {{"Text3", "1.0"}}, {}, n_one},
            {"a riser beyond any number", {{"Text6", "1e308"}, {"Text3", "1e-10"}}, {}, too_large},
            {"a going beyond any number", {{"Text5", "1e308"}, {"Text3", "1.0000000001"}}, {}, too_large},
        });
}

TEST(FrmStarConverters, RiserAndGoingToLengthAndHeight) {
  // Command6 multiplies back: length = going × (N-1) and height = riser × N, so the defaults give
  // 250 × 4 = 1000 and 180 × 5 = 900. No N is refused: N 0 gives 250 × -1 = -250 and 0. Only
  // products too large to write are refused.
  check("Command6",
        {
            {"defaults", {}, {{"Text5", "1000"}, {"Text6", "900"}}, ""},
            {"N 7", {{"Text3", "7"}}, {{"Text5", "1500"}, {"Text6", "1260"}}, ""},
            {"odd sizes", {{"Text1", "172.5"}, {"Text2", "255.5"}, {"Text3", "3"}},
             {{"Text5", "511"}, {"Text6", "517.5"}}, ""},
            {"N 0 still computes", {{"Text3", "0"}}, {{"Text5", "-250"}, {"Text6", "0"}}, ""},
            {"N 1: no going, one riser", {{"Text3", "1"}}, {{"Text5", "0"}, {"Text6", "180"}}, ""},
            {"a length beyond any number", {{"Text2", "1e308"}, {"Text3", "1e10"}}, {}, too_large},
            {"a height beyond any number", {{"Text1", "1e308"}, {"Text3", "1e10"}, {"Text2", "1"}}, {}, too_large},
        });
}

// Command6 and then Command7 must give back the riser and going as they were. For example, 175 and
// 260 with N 12 go to 2100 and 2860 and then back.
TEST(FrmStarConverters, OneConverterUndoesTheOther) {
  const Dialog& d = *find_dialog("frmStar");
  for (const auto& typed : {std::vector<Typed>{}, std::vector<Typed>{{"Text1", "175"}, {"Text2", "260"}, {"Text3", "12"}},
                            std::vector<Typed>{{"Text1", "166"}, {"Text2", "275"}, {"Text3", "3"}}}) {
    Fields f = fields_after(d, {}, typed);
    const std::string riser = f.text("Text1"), going = f.text("Text2");
    apply(d.converter("Command6")(f), f);
    apply(d.converter("Command7")(f), f);
    EXPECT_EQ(f.text("Text1"), riser);
    EXPECT_EQ(f.text("Text2"), going);
  }
}

TEST(FrmStarConverters, OnlyTheConverterButtonsConvert) {
  const Dialog& d = *find_dialog("frmStar");
  for (const auto& b : d.form->buttons) {
    SCOPED_TRACE(std::string(b.name));
    // Only Command6 and Command7 may carry the convert role and a converter, and neither of them
    // has a routine, so a converter button never draws.
    const bool converts = b.name == "Command6" || b.name == "Command7";
    EXPECT_EQ(b.role == forms::ButtonRole::convert, converts);
    EXPECT_EQ(d.converter(b.name) != nullptr, converts);
    if (converts) {
      EXPECT_EQ(d.routine(b.name), nullptr);
    }
  }
}

}  // namespace
}  // namespace zumora
