// The fixed window's three routines, step by step, against the drafting rules' streams.
#include <gtest/gtest.h>

#include "plan100_streams.h"

namespace zumora {
namespace {

using namespace test;

// The strings of one fixed window.
struct Strings {
  std::string jamb_left, jamb_right, faces, glass, mark;
};

const Strings defaults{"LINE @0,0 @0,-180 ", "LINE @600,180 @0,-180  ",
                       "LINE @-600,180 @600,0   @0,-180 @-600,0  ", "LINE @0,90 @600,0  ",
                       "LINE @-300,210 @0,-420  _UCS W "};

// "２０００作図" (Command3): left jamb by script, the right one directly with no pause.
StepList lt2000(bool l, const Strings& s) {
  return list({{activate, direct(osnap_off)},
               layer(l, section),
               {script(s.jamb_left), direct(s.jamb_right)},
               layer(l, outline),
               {direct(s.faces)},
               layer(l, section),
               {direct(s.glass)},
               layer(l, arrow),
               {direct(s.mark), direct(osnap_back)}});
}

TEST(FrmW2_10, Draw2000) {
  check("frmW2_10", "Command3",
        {
            {"defaults, current layer", {}, false, lt2000(false, defaults)},
            {"defaults, designated layers", {}, true, lt2000(true, defaults)},
            {"D read as a number: 180.0", {{"Text2", "180.0"}}, false, lt2000(false, defaults)},
            {"D 175, W 601",
             {{"Text2", "175"}, {"Text1", "601"}}, true,
             lt2000(true, {"LINE @0,0 @0,-175 ", "LINE @601,175 @0,-175  ",
                           "LINE @-601,175 @601,0   @0,-175 @-601,0  ", "LINE @0,87.5 @601,0  ",
                           "LINE @-300.5,205 @0,-410  _UCS W "})},
            {"D in letters counts as 0 read leniently",
             {{"Text2", "abc"}}, false,
             lt2000(false, {"LINE @0,0 @0,0 ", "LINE @600,0 @0,0  ",
                            "LINE @-600,0 @600,0   @0,0 @-600,0  ", "LINE @0,0 @600,0  ",
                            "LINE @-300,30 @0,-60  _UCS W "}), true},
            {"empty W", {{"Text1", ""}}, false,
             lt2000(false, {"LINE @0,0 @0,-180 ", "LINE @0,180 @0,-180  ",
                            "LINE @0,180 @0,0   @0,-180 @0,0  ", "LINE @0,90 @0,0  ",
                            "LINE @0,210 @0,-420  _UCS W "}), true},
        });
}

// "９８作図" (Command8): UCS and Id in the routine, both jambs direct, then as LT 2000.
StepList lt98(bool l, const std::string& ucs, const Strings& s) {
  return list({{activate, direct(osnap_off), direct(ucs), pick},
               layer(l, section),
               {direct(s.jamb_left + " "), direct(s.jamb_right)},
               layer(l, outline),
               {direct(s.faces)},
               layer(l, section),
               {direct(s.glass)},
               layer(l, arrow),
               {direct(s.mark), direct(osnap_back)}});
}

TEST(FrmW2_10, Draw98) {
  check("frmW2_10", "Command8",
        {
            {"defaults, current layer", {}, false, lt98(false, "UCS Z 0 ", defaults)},
            {"defaults, designated layers", {}, true, lt98(true, "UCS Z 0 ", defaults)},
            {"angle -22.5", {{"Text3", "-22.5"}}, false, lt98(false, "UCS Z -22.5 ", defaults)},
            {"angle in letters", {{"Text3", "x"}}, true, lt98(true, "UCS Z 0 ", defaults), true},
            {"W 1801, D 175",
             {{"Text1", "1801"}, {"Text2", "175"}}, false,
             lt98(false, "UCS Z 0 ",
                  {"LINE @0,0 @0,-175 ", "LINE @1801,175 @0,-175  ",
                   "LINE @-1801,175 @1801,0   @0,-175 @-1801,0  ", "LINE @0,87.5 @1801,0  ",
                   "LINE @-900.5,205 @0,-410  _UCS W "})},
        });
}

TEST(FrmW2_10, BasePoint2000) {
  const auto base = [](const std::string& ucs) { return list({{script(ucs), activate, direct("Id ")}}); };
  check("frmW2_10", "Command7",
        {
            {"defaults", {}, false, base("UCS Z 0")},
            {"angle 45.25", {{"Text3", "45.25"}}, false, base("UCS Z 45.25")},
            {"D typed full-width reads as its digits", {{"Text2", "１８０"}}, false, base("UCS Z 0")},
            {"D not a number: nothing sent",
             {{"Text2", "１８０ｍｍ"}}, false, list({}, "Ｄ：壁厚 の「１８０ｍｍ」は数値として読めません。")},
        });
}

}  // namespace
}  // namespace zumora
