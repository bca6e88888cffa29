// The dialogs' tables: what the GUI builds and the CLI lists must hold together.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "shell/dialog.h"
#include "shell/fields.h"
#include "shell/main_window.h"
#include "shell/wall_placement.h"

namespace zumora {
namespace {

using forms::ButtonRole;

// The dialogs of this unit; other groups of dialogs have tests of their own.
std::vector<const Dialog*> plan100_dialogs() {
  // A name not registered is silently dropped here; the count of seven is checked in
  // EveryDialogOnceUnderItsMenuEntry.
  std::vector<const Dialog*> found;
  for (const char* name : {"frmW1_10", "frmW2_10", "frmW3_10", "frmW4_10", "frmW5_10", "frmW6_10", "frmW7_10"})
    if (const Dialog* d = find_dialog(name)) found.push_back(d);
  return found;
}

// Names are unique across all dialogs, each is found again by its own name and appears in MAIN's
// entries with the same menu text; an unknown name finds nothing.
TEST(DialogRegistry, EveryDialogOnceUnderItsMenuEntry) {
  std::set<std::string_view> names;
  for (const Dialog* d : all_dialogs()) {
    // insert's second is false when the name was already seen.
    EXPECT_TRUE(names.insert(d->form->name).second) << d->form->name;
    EXPECT_EQ(find_dialog(d->form->name), d);
    bool listed = false;
    for (const auto& entry : main_window::dialog_entries())
      listed |= entry.dialog == d->form->name && entry.menu_entry == d->menu_entry;
    EXPECT_TRUE(listed) << d->form->name;
  }
  EXPECT_EQ(find_dialog("frmW9_99"), nullptr);
  EXPECT_EQ(plan100_dialogs().size(), 7u);
  ASSERT_NE(find_dialog("frmW2_10"), nullptr);
  EXPECT_EQ(find_dialog("frmW2_10")->menu_entry, "1/100 FIX窓");
  EXPECT_EQ(find_dialog("frmW1_10")->menu_entry, "1/100 引違窓");
  // Every entry of MAIN's 1/100 menu opens a dialog: none stays greyed.
  for (const auto& entry : main_window::dialog_entries())
    if (entry.menu_entry.starts_with("1/100 ")) {
      // A 1/100 entry whose dialog is not registered stops the test here; one that is must carry
      // the same menu text both ways.
      ASSERT_NE(find_dialog(entry.dialog), nullptr) << entry.dialog;
      EXPECT_EQ(find_dialog(entry.dialog)->menu_entry, entry.menu_entry);
    }
}

// Each dialog's caption, client size and width default; every height includes the wall-check strip
// added to the form's own height.
TEST(DialogRegistry, CaptionsSizesAndDefaults) {
  struct Expected {
    const char* name;
    const char* caption;
    int width, height;
    const char* width_default;
  };
  // Captions are compared exactly, double space and full-width brackets included.
  for (const Expected& e : {Expected{"frmW1_10", "Zumora  一般図用　＜引き違い窓＞　平面図", 5835, 3315 + wall::wall_check_strip, "1800"},
                            Expected{"frmW2_10", "Zumora  一般図用　＜FIX窓＞　平面図", 5895, 3315 + wall::wall_check_strip, "600"},
                            Expected{"frmW3_10", "Zumora  一般図用　＜片開き窓＞　平面図", 5055, 3315 + wall::wall_check_strip, "800"},
                            Expected{"frmW4_10", "Zumora  一般図用　＜回転窓＞　平面図", 5835, 3330 + wall::wall_check_strip, "1200"},
                            Expected{"frmW5_10", "Zumora  一般図用　＜ 両開き窓＞　平面図", 5595, 3315 + wall::wall_check_strip, "1200"},
                            Expected{"frmW6_10", "Zumora  一般図用　＜片開き扉＞　平面図", 5535, 3315 + wall::wall_check_strip, "800"},
                            Expected{"frmW7_10", "Zumora  一般図用　＜両開き扉＞　平面図", 5955, 3330 + wall::wall_check_strip, "1200"}}) {
    SCOPED_TRACE(e.name);
    const Dialog& d = *find_dialog(e.name);
    EXPECT_EQ(d.form->caption, e.caption);
    EXPECT_EQ(d.form->client_width, e.width);
    EXPECT_EQ(d.form->client_height, e.height);
    // A fresh Fields holds the form's defaults: thickness 180, angle and the fourth box 0 in all
    // seven.
    const Fields f(*d.form);
    EXPECT_EQ(f.text("Text1"), e.width_default);
    EXPECT_EQ(f.text("Text2"), "180");
    EXPECT_EQ(f.text("Text3"), "0");
    EXPECT_EQ(f.text("Text4"), "0");
    EXPECT_EQ(f.label("Text1"), "Ｗ：有効幅");
    EXPECT_EQ(f.label("Text2"), "Ｄ：壁厚");
    EXPECT_EQ(f.label("Text3"), "角度");
  }
}

// In every dialog of this unit, box names are unique, a box lies within the client area exactly
// when it is not hidden, and every box aligns right.
TEST(DialogRegistry, BoxesTooltipsAndPlacement) {
  for (const Dialog* d : plan100_dialogs()) {
    SCOPED_TRACE(std::string(d->form->name));
    std::set<std::string_view> names;
    for (const auto& box : d->form->boxes) {
      EXPECT_TRUE(names.insert(box.name).second) << box.name;
      // Only the bottom and right edges are checked against the client size.
      const bool inside = box.rect.top + box.rect.height <= d->form->client_height &&
                          box.rect.left + box.rect.width <= d->form->client_width;
      // State fields lie below the client area; the user's boxes inside it.
      EXPECT_EQ(inside, !box.hidden) << box.name;
      EXPECT_EQ(box.align, forms::Align::right) << box.name;
    }
    // Returns "(missing)" for an absent box, so the failure names it instead of comparing with an
    // empty string.
    const auto tooltip = [&](std::string_view name) {
      for (const auto& box : d->form->boxes)
        if (box.name == name) return box.tooltip;
      return std::string_view("(missing)");
    };
    EXPECT_EQ(tooltip("Text1"), "建具の有効寸法を記入する");
    EXPECT_EQ(tooltip("Text2"), "壁厚の寸法を記入する");
    EXPECT_EQ(tooltip("Text3"), "回転角度を記入する");
  }
}

// Buttons in this exact order, each written as name, caption and tooltip; an empty tooltip leaves
// the trailing space in "Command6 LAYER読込 ".
TEST(DialogRegistry, ButtonColumnAndItsRoutines) {
  for (const Dialog* d : plan100_dialogs()) {
    SCOPED_TRACE(std::string(d->form->name));
    std::vector<std::string> column;
    for (const auto& b : d->form->buttons)
      column.push_back(std::string(b.name) + " " + std::string(b.caption) + " " + std::string(b.tooltip));
    EXPECT_EQ(column, (std::vector<std::string>{
                          "Command6 LAYER読込 ",
                          "Command7 ２０００基点 LT2000の場合のみ使用",
                          "Command3 ２０００作図 LT2000専用",
                          "Command8 ９８作図 LT98専用",
                          "Command1 サーチ 起動しているLTを検索して、認識させる。",
                          "Command2 アクティブ LTをアクティブにする",
                          "Command4 戻る メイン画面に戻る。",
                          "Command5 終了 Zumoraを終了する。",
                      }));
    // Every button is 1095 by 315 twips with its bottom inside the client area.
    for (const auto& b : d->form->buttons) {
      EXPECT_EQ(b.rect.width, 1095);
      EXPECT_EQ(b.rect.height, 315);
      EXPECT_LE(b.rect.top + b.rect.height, d->form->client_height) << b.name;
      const bool draws = b.role == ButtonRole::base_point_2000 || b.role == ButtonRole::draw_2000 ||
                         b.role == ButtonRole::draw_98;
      // Only the base-point and the two draw buttons have routines; loading layers, search,
      // activate, back and quit have none.
      EXPECT_EQ(d->routine(b.name) != nullptr, draws) << b.name;
    }
    // Lookup by role and lookup by button name must give the same routine.
    EXPECT_EQ(d->routine(ButtonRole::draw_2000), d->routine("Command3"));
    EXPECT_EQ(d->routine(ButtonRole::draw_98), d->routine("Command8"));
    EXPECT_EQ(d->routine(ButtonRole::base_point_2000), d->routine("Command7"));
  }
}

// For each dialog, the option group framed "LAYER", the state box it writes, and how choose
// behaves on valid and invalid picks.
TEST(DialogRegistry, LayerOptionGroupWritesTheModeField) {
  // The hinged dialogs have the hinge side first and the layer mode second.
  struct Expected {
    const char* dialog;
    const char* group;
    const char* box;
  };
  // frmW3_10, frmW4_10 and frmW6_10 keep Option1 for the hinge side, so their layer group is
  // Option2 writing Text5; the rest use Option1 and Text4.
  for (const Expected& e : {Expected{"frmW1_10", "Option1", "Text4"}, Expected{"frmW2_10", "Option1", "Text4"},
                            Expected{"frmW3_10", "Option2", "Text5"}, Expected{"frmW4_10", "Option2", "Text5"},
                            Expected{"frmW5_10", "Option1", "Text4"}, Expected{"frmW6_10", "Option2", "Text5"},
                            Expected{"frmW7_10", "Option1", "Text4"}}) {
    SCOPED_TRACE(e.dialog);
    const Dialog* d = find_dialog(e.dialog);
    ASSERT_NE(d, nullptr);
    const forms::OptionGroup* found = nullptr;
    for (const auto& g : d->form->option_groups)
      if (g.name == e.group) found = &g;
    ASSERT_NE(found, nullptr);
    const auto& g = *found;
    EXPECT_EQ(g.state_box, e.box);
    EXPECT_EQ(g.frame_caption, "LAYER");
    EXPECT_EQ(g.frame_tooltip, "レイヤを選択");
    ASSERT_EQ(g.buttons.size(), 2u);
    EXPECT_EQ(g.buttons[0].caption, "現在画層");
    EXPECT_EQ(g.buttons[1].caption, "指定画層");
    Fields f(*d->form);
    // The state field starts as the selected button writes it.
    EXPECT_EQ(f.text(g.state_box), g.buttons[static_cast<std::size_t>(g.selected)].value);
    EXPECT_TRUE(f.choose(e.group, 1));
    EXPECT_EQ(f.text(e.box), "1");
    EXPECT_TRUE(f.choose(e.group, 0));
    EXPECT_EQ(f.text(e.box), "0");
    // An index past the two buttons, or a group the form lacks, is refused and leaves the box as
    // last set.
    EXPECT_FALSE(f.choose(e.group, 2));
    EXPECT_FALSE(f.choose("Option3", 0));
    EXPECT_EQ(f.text(e.box), "0");
    // Every button lies inside its frame.
    for (const auto& b : g.buttons) EXPECT_LE(b.rect.left + b.rect.width, g.frame.width) << b.caption;
  }
}

// The hinge-side group of the three hinged dialogs: first group, Frame1, captions left and right,
// each tooltip naming its side.
TEST(DialogRegistry, HingeSideGroupWritesTheSideField) {
  for (const char* name : {"frmW3_10", "frmW4_10", "frmW6_10"}) {
    SCOPED_TRACE(name);
    const Dialog& d = *find_dialog(name);
    ASSERT_EQ(d.form->option_groups.size(), 2u);
    const auto& g = d.form->option_groups[0];
    EXPECT_EQ(g.name, "Option1");
    EXPECT_EQ(g.frame_name, "Frame1");
    EXPECT_EQ(g.frame_caption, "吊り元");
    EXPECT_EQ(g.frame_tooltip, "吊り元を選択");
    ASSERT_EQ(g.buttons.size(), 2u);
    EXPECT_EQ(g.buttons[0].caption, "左側");
    EXPECT_EQ(g.buttons[1].caption, "右側");
    EXPECT_NE(g.buttons[0].tooltip.find("左側"), std::string_view::npos);
    EXPECT_NE(g.buttons[1].tooltip.find("右側"), std::string_view::npos);
    Fields f(*d.form);
    EXPECT_EQ(f.text("Text4"), "0");
    EXPECT_TRUE(f.choose("Option1", 1));
    EXPECT_EQ(f.text("Text4"), "1");
    EXPECT_EQ(f.text("Text5"), "0");  // the layer mode is left alone
    EXPECT_TRUE(f.choose("Option1", 0));
    EXPECT_EQ(f.text("Text4"), "0");
    // Only the right edge is checked, against the frame's width.
    for (const auto& b : g.buttons) EXPECT_LE(b.rect.left + b.rect.width, g.frame.width) << b.caption;
  }
}

// Where a picture line and a rectangle meet: the segment clipped to the rectangle
// (Liang-Barsky), false when nothing of it lies inside.
bool crosses(const forms::Line& l, forms::Rect r) {
  // t0 and t1 bound the part of the segment, as a fraction of its length, still inside; each edge
  // tightens them.
  double t0 = 0, t1 = 1;
  const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
  const auto clip = [&](double p, double q) {
    // p 0 means the segment runs parallel to that edge: kept only if it starts on the inner side.
    if (p == 0) return q >= 0;
    const double t = q / p;
    // A negative p means the segment enters across this edge, so the start is raised; a positive
    // one means it leaves, so the end is lowered.
    if (p < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    return t0 <= t1;
  };
  // Left, right, top, bottom in turn, stopping at the first empty range; a line from (0,50) to
  // (200,50) against left 100, width 50, top 0, height 100 gives t0 0.5 and t1 0.75, so it
  // crosses; a line ending exactly on an edge gives t0 equal to t1 and also counts.
  return clip(-dx, l.x1 - r.left) && clip(dx, r.left + r.width - l.x1) && clip(-dy, l.y1 - r.top) &&
         clip(dy, r.top + r.height - l.y1);
}

// The part of a label its text covers: a CP932 byte is half a character square wide (a
// 9-point square is 180 twips), placed as the label aligns it, one line high from the top;
// a twip-wide margin is left so that a line may touch the text's box.
forms::Rect text_area(const forms::Label& label) {
  // Twips per character square: points_x100/5 is points times 20, so 9 points gives 180.
  const int em = label.font.points_x100 / 5;
  // Half a square per byte, capped by the label's width: six bytes at 9 points give 540.
  const int width = std::min(static_cast<int>(label.caption.size()) * em / 2, label.rect.width);
  // Left, right or centred as the label aligns, the centred case halving with integer division.
  const int left = label.align == forms::Align::left     ? label.rect.left
                   : label.align == forms::Align::right  ? label.rect.left + label.rect.width - width
                                                         : label.rect.left + (label.rect.width - width) / 2;
  // 15 twips off the left, top and right, none off the bottom; the six-byte label becomes 510 by
  // 165 starting 15 in from its left and top.
  return {left + 15, label.rect.top + 15, width - 30, em - 15};
}

// Labels, boxes and buttons that the picture beside them once ran through: the picture stands
// clear of the label's text, of the box, of the button and of the white frame around it. "*"
// names every label, box and button of the dialog.
TEST(DialogRegistry, PicturesKeepClearOfLabelsBoxesAndButtons) {
  // A dialog and one of its controls, or "*" for all of them.
  struct Clear {
    const char* dialog;
    const char* control;  // a label, a box or a button, by name
  };
  for (const Clear& c : {Clear{"frmW1_50_3", "Label2"}, Clear{"frmW6_50", "*"}, Clear{"frmW7_50_2", "Command4"},
                         Clear{"frmW7_50_2", "Command5"}}) {
    SCOPED_TRACE(std::string(c.dialog) + " " + c.control);
    const forms::Form& form = *find_dialog(c.dialog)->form;
    const auto named = [&](std::string_view name) { return std::string_view(c.control) == "*" || name == c.control; };
    std::vector<forms::Rect> areas;
    for (const auto& label : form.labels)
      if (named(label.name)) areas.push_back(text_area(label));
    for (const auto& box : form.boxes)
      if (!box.hidden && named(box.name)) areas.push_back(box.rect);
    for (const auto& b : form.buttons)
      if (named(b.name)) {
        areas.push_back(b.rect);
        // Only a white frame that wholly contains the button is added.
        for (const auto& frame : form.white_frames) {
          const bool around = frame.left <= b.rect.left && frame.top <= b.rect.top &&
                              frame.left + frame.width >= b.rect.left + b.rect.width &&
                              frame.top + frame.height >= b.rect.top + b.rect.height;
          if (around) areas.push_back(frame);
        }
      }
    // Stops a misspelt control name from passing with nothing to check.
    ASSERT_FALSE(areas.empty());
    // Every picture line against every collected area; one that touches an edge counts as
    // crossing.
    for (const auto& l : form.lines)
      for (const auto& area : areas)
        EXPECT_FALSE(crosses(l, area)) << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2 << " crosses "
                                       << area.left << "," << area.top << " " << area.width << "x" << area.height;
  }
}

// set refuses a box the form lacks and does not create it; reading such a box gives an empty text.
TEST(DialogRegistry, OnlyTheFormsBoxesCanBeSet) {
  Fields f(*find_dialog("frmW1_10")->form);
  EXPECT_TRUE(f.set("Text1", "900"));
  EXPECT_EQ(f.text("Text1"), "900");
  EXPECT_FALSE(f.set("Text9", "1"));
  EXPECT_FALSE(f.has("Text9"));
  EXPECT_EQ(f.text("Text9"), "");
}

}  // namespace
}  // namespace zumora
