// The sliding window's three routines, step by step, against the drafting rules' streams.
#include <gtest/gtest.h>

#include "plan100_streams.h"

namespace zumora {
namespace {

using namespace test;

// "２０００作図" (Command3): Text2 is text-read and typed into two commands as given.
StepList lt2000(bool l, const std::string& jamb_right, const std::string& face_near,
                const std::string& jamb_left, const std::string& face_far,
                const std::string& sash1, const std::string& sash2, const std::string& mark) {
  return list({{activate, script(osnap_off)},
               layer(l, section),
               {script(jamb_left), pause, direct(jamb_right)},
               layer(l, outline),
               {script(face_near), pause, script(face_far), pause},
               layer(l, section),
               {direct(sash1), script(sash2), pause},
               layer(l, arrow),
               {direct(mark), direct(osnap_back)}});
}

TEST(FrmW1_10, Draw2000) {
  const auto defaults = [](bool l) {
    return lt2000(l, "LINE @1800,180 @0,-180 ", "LINE @-1800,180 @1800,0 ", "LINE @ @0,-180 ",
                  "LINE @0,-180 @-1800,0 ", "LINE @0,110 @950,0 ", "LINE @-100,-40 @950,0 ",
                  "LINE @-900,230 @0,-420  _UCS W ");
  };
  check("frmW1_10", "Command3",
        {
            {"defaults, current layer", {}, false, defaults(false)},
            {"defaults, designated layers", {}, true, defaults(true)},
            {"the angle is not read here", {{"Text3", "30"}}, false, defaults(false)},
            {"D typed as 180.0 stays so where it is inserted",
             {{"Text2", "180.0"}}, false,
             lt2000(false, "LINE @1800,180.0 @0,-180 ", "LINE @-1800,180.0 @1800,0 ",
                    "LINE @ @0,-180 ", "LINE @0,-180 @-1800,0 ", "LINE @0,110 @950,0 ",
                    "LINE @-100,-40 @950,0 ", "LINE @-900,230 @0,-420  _UCS W ")},
            {"D 175 gives half millimetres",
             {{"Text2", "175"}}, true,
             lt2000(true, "LINE @1800,175 @0,-175 ", "LINE @-1800,175 @1800,0 ",
                    "LINE @ @0,-175 ", "LINE @0,-175 @-1800,0 ", "LINE @0,107.5 @950,0 ",
                    "LINE @-100,-40 @950,0 ", "LINE @-900,225 @0,-410  _UCS W ")},
            {"W 1801 gives half millimetres",
             {{"Text1", "1801"}}, false,
             lt2000(false, "LINE @1801,180 @0,-180 ", "LINE @-1801,180 @1801,0 ",
                    "LINE @ @0,-180 ", "LINE @0,-180 @-1801,0 ", "LINE @0,110 @950.5,0 ",
                    "LINE @-100,-40 @950.5,0 ", "LINE @-900.5,230 @0,-420  _UCS W ")},
            {"empty W still sends everything, with 0 and never -0",
             {{"Text1", ""}}, false,
             lt2000(false, "LINE @0,180 @0,-180 ", "LINE @0,180 @0,0 ", "LINE @ @0,-180 ",
                    "LINE @0,-180 @0,0 ", "LINE @0,110 @50,0 ", "LINE @-100,-40 @50,0 ",
                    "LINE @0,230 @0,-420  _UCS W "), true},
            {"W read numerically: 1800mm", {{"Text1", "1800mm"}}, false, defaults(false), true},
            // Blanks or a thousands separator around the typed thickness would end the
            // point early or split it; the number goes in as its digits.
            {"D with blanks around it", {{"Text2", " 180 "}}, false, defaults(false)},
            {"D with a thousands separator",
             {{"Text2", "1,800"}}, false,
             lt2000(false, "LINE @1800,1800 @0,-1800 ", "LINE @-1800,1800 @1800,0 ",
                    "LINE @ @0,-1800 ", "LINE @0,-1800 @-1800,0 ", "LINE @0,920 @950,0 ",
                    "LINE @-100,-40 @950,0 ", "LINE @-900,1850 @0,-3660  _UCS W ")},
            {"empty D: only AcActive, then stop",
             {{"Text2", ""}}, true, list({{activate}}, "Ｄ：壁厚 の「」は数値として読めません。")},
            {"D in letters: only AcActive, then stop",
             {{"Text2", "abc"}}, false, list({{activate}}, "Ｄ：壁厚 の「abc」は数値として読めません。")},
            {"D with a unit: stop",
             {{"Text2", "180mm"}}, false, list({{activate}}, "Ｄ：壁厚 の「180mm」は数値として読めません。")},
        });
}

// "９８作図" (Command8): all numeric; jambs as one LINE repeated by a third space.
StepList lt98(bool l, const std::string& ucs, const std::string& jamb_left,
              const std::string& jamb_right, const std::string& faces, const std::string& sashes,
              const std::string& mark) {
  return list({{activate, direct(osnap_off), direct(ucs), pick},
               layer(l, section),
               {direct(jamb_left), direct(jamb_right)},
               layer(l, outline),
               {direct(faces)},
               layer(l, section),
               {direct(sashes)},
               layer(l, arrow),
               {direct(mark), direct(osnap_back)}});
}

TEST(FrmW1_10, Draw98) {
  const auto defaults = [](bool l, const std::string& ucs) {
    return lt98(l, ucs, "LINE @0,0 @0,-180   ", "@1800,180 @0,-180  ",
                "LINE @-1800,180 @1800,0   @0,-180 @-1800,0  ",
                "LINE @0,110 @950,0   @-100,-40 @950,0  ", "LINE @-900,230 @0,-420  _UCS W ");
  };
  check("frmW1_10", "Command8",
        {
            {"defaults, current layer", {}, false, defaults(false, "UCS Z 0 ")},
            {"defaults, designated layers", {}, true, defaults(true, "UCS Z 0 ")},
            {"angle -22.5", {{"Text3", "-22.5"}}, false, defaults(false, "UCS Z -22.5 ")},
            {"angle not a number", {{"Text3", "abc"}}, false, defaults(false, "UCS Z 0 "), true},
            {"angle 30", {{"Text3", "30"}}, true, defaults(true, "UCS Z 30 ")},
            {"D typed as 180.0 is a number here", {{"Text2", "180.0"}}, false, defaults(false, "UCS Z 0 ")},
            {"W 1801",
             {{"Text1", "1801"}}, false,
             lt98(false, "UCS Z 0 ", "LINE @0,0 @0,-180   ", "@1801,180 @0,-180  ",
                  "LINE @-1801,180 @1801,0   @0,-180 @-1801,0  ",
                  "LINE @0,110 @950.5,0   @-100,-40 @950.5,0  ",
                  "LINE @-900.5,230 @0,-420  _UCS W ")},
            {"D 175",
             {{"Text2", "175"}}, false,
             lt98(false, "UCS Z 0 ", "LINE @0,0 @0,-175   ", "@1800,175 @0,-175  ",
                  "LINE @-1800,175 @1800,0   @0,-175 @-1800,0  ",
                  "LINE @0,107.5 @950,0   @-100,-40 @950,0  ", "LINE @-900,225 @0,-410  _UCS W ")},
            {"empty D counts as 0",
             {{"Text2", ""}}, false,
             lt98(false, "UCS Z 0 ", "LINE @0,0 @0,0   ", "@1800,0 @0,0  ",
                  "LINE @-1800,0 @1800,0   @0,0 @-1800,0  ", "LINE @0,20 @950,0   @-100,-40 @950,0  ",
                  "LINE @-900,50 @0,-60  _UCS W "), true},
            {"D in letters counts as 0 too",
             {{"Text2", "abc"}}, false,
             lt98(false, "UCS Z 0 ", "LINE @0,0 @0,0   ", "@1800,0 @0,0  ",
                  "LINE @-1800,0 @1800,0   @0,0 @-1800,0  ", "LINE @0,20 @950,0   @-100,-40 @950,0  ",
                  "LINE @-900,50 @0,-60  _UCS W "), true},
        });
}

// "２０００基点" (Command7): turn the UCS by script, bring the CAD forward, Id.
TEST(FrmW1_10, BasePoint2000) {
  const auto base = [](const std::string& ucs) {
    return list({{script(ucs), activate, direct("Id ")}});
  };
  check("frmW1_10", "Command7",
        {
            {"defaults", {}, false, base("UCS Z 0")},
            {"designated layers change nothing", {}, true, base("UCS Z 0")},
            {"angle -22.5", {{"Text3", "-22.5"}}, false, base("UCS Z -22.5")},
            {"angle 30", {{"Text3", "30"}}, false, base("UCS Z 30")},
            {"angle not a number", {{"Text3", "abc"}}, false, base("UCS Z 0"), true},
            {"D 180.0 is fine", {{"Text2", "180.0"}}, false, base("UCS Z 0")},
            {"W is not needed", {{"Text1", "abc"}}, false, base("UCS Z 0"), true},
            {"W with a separator is a number to the draw buttons", {{"Text1", "1,800"}}, false, base("UCS Z 0")},
            {"W not a number: nothing sent",
             {{"Text1", "abc"}}, false, list({}, "Ｗ：有効幅 の「abc」は数値として読めません。")},
            {"W 0: nothing sent",
             {{"Text1", "0"}}, false, list({}, "Ｗ：有効幅 の「0」では作図できません。0 より大きい寸法を入力してください。")},
            {"D not a number: nothing sent",
             {{"Text2", "abc"}}, false, list({}, "Ｄ：壁厚 の「abc」は数値として読めません。")},
            {"D empty: nothing sent", {{"Text2", ""}}, false, list({}, "Ｄ：壁厚 の「」は数値として読めません。")},
        });
}

TEST(FrmW1_10, NumbersTooLargeToDrawWithStopTheRoutineBeforeItsFirstCommand) {
  // 1e300 has 301 digits: no direct command could carry it; 1e999 is beyond any double; a
  // pasted page of digits is echoed cut.
  const struct {
    const char* box;
    std::string typed;
    std::string message;
  } cases[] = {
      {"Text1", "1e300", "Ｗ：有効幅 の「1e300」は大きすぎて作図に使えません。"},
      {"Text2", "1e999", "Ｄ：壁厚 の「1e999」は大きすぎて作図に使えません。"},
      {"Text3", "1e400", "角度 の「1e400」は大きすぎて作図に使えません。"},
      {"Text1", std::string(10000, '9'), "Ｗ：有効幅 の「" + std::string(40, '9') + "…」は大きすぎて作図に使えません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box + std::string(" ") + c.typed.substr(0, 10));
    const StepList lt98 = run_button("frmW1_10", "Command8", {{c.box, c.typed}}, false);
    EXPECT_EQ(lt98, list({{activate}}, c.message)) << dump(lt98);
  }
}

}  // namespace
}  // namespace zumora
