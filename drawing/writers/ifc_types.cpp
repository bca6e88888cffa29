#include "writers/ifc_types.h"

#include <algorithm>
#include <span>

#include "catalogue/catalogue_dialogs.h"
#include "request/element_arguments.h"
#include "shell/dialog.h"
#include "shell/wall_placement.h"

namespace zumora::exporter::ifc {
namespace {

// One type of fitting: a dialog (by its form's name) or a catalogue type's 開閉形式 for its
// kind. Where the type has a side to choose, the button chosen in `side` (a dialog's frame
// caption, a catalogue type's option key) picks `left` or `right` by the 左/右 of its caption.
struct TypeRow {
  std::string_view dialog;     // form name; "" for a catalogue row
  std::string_view operation;  // catalogue 開閉形式
  Product product;
  std::string_view name;       // a dialog's type name (a catalogue type has its own)
  std::string_view side;
  Opening left, right;
  std::string_view height_from = {};  // a plan dialog: the elevation whose H box default it takes
  Opening sideless = {};  // a catalogue type without the side option (else `left`)
};

constexpr Opening kSliding{"DOUBLE_PANEL_VERTICAL", "", {"SLIDINGHORIZONTAL", "SLIDINGHORIZONTAL"}};
constexpr Opening kFixed{"SINGLE_PANEL", "", {"FIXEDCASEMENT"}};
constexpr Opening kCasementLeft{"SINGLE_PANEL", "", {"SIDEHUNGLEFTHAND"}};
constexpr Opening kCasementRight{"SINGLE_PANEL", "", {"SIDEHUNGRIGHTHAND"}};
constexpr Opening kPivot{"SINGLE_PANEL", "", {"PIVOTVERTICAL"}};
constexpr Opening kDoubleCasement{"DOUBLE_PANEL_VERTICAL", "", {"SIDEHUNGLEFTHAND", "SIDEHUNGRIGHTHAND"}};
constexpr Opening kHung{"DOUBLE_PANEL_HORIZONTAL", "", {"SLIDINGVERTICAL", "SLIDINGVERTICAL"}};
constexpr Opening kTopHung{"SINGLE_PANEL", "", {"TOPHUNG"}};
constexpr Opening kSwingLeft{"SINGLE_SWING_LEFT", ""};
constexpr Opening kSwingRight{"SINGLE_SWING_RIGHT", ""};
constexpr Opening kDoubleSwing{"DOUBLE_DOOR_SINGLE_SWING", ""};
constexpr Opening kSlideLeft{"SLIDING_TO_LEFT", ""};
constexpr Opening kSlideRight{"SLIDING_TO_RIGHT", ""};

constexpr TypeRow kTypes[] = {
    // The dialogs: plans at 1/100 and 1/50, elevations.
    {"frmW1_10", "", Product::window, "引違い窓", "", kSliding, kSliding, "frmW1_50_2"},
    {"frmW2_10", "", Product::window, "FIX窓", "", kFixed, kFixed, "frmW2_50_2"},
    {"frmW3_10", "", Product::window, "片開き窓", "吊り元", kCasementLeft, kCasementRight, "frmW3_50_2"},
    {"frmW4_10", "", Product::window, "回転窓", "", kPivot, kPivot, "frmW4_50_2"},
    {"frmW5_10", "", Product::window, "両開き窓", "", kDoubleCasement, kDoubleCasement, "frmW5_50_2"},
    {"frmW6_10", "", Product::door, "片開き扉", "吊り元", kSwingLeft, kSwingRight, "frmW6_50_2"},
    {"frmW7_10", "", Product::door, "両開き扉", "", kDoubleSwing, kDoubleSwing, "frmW7_50_2"},
    {"frmW1_50", "", Product::window, "引違い窓", "", kSliding, kSliding, "frmW1_50_2"},
    {"frmW2_50", "", Product::window, "FIX窓", "", kFixed, kFixed, "frmW2_50_2"},
    {"frmW6_50", "", Product::door, "片開き扉（スチール）", "吊り元", kSwingLeft, kSwingRight, "frmW6_50_2"},
    {"frmW6_51", "", Product::door, "片開き扉（木製）", "吊り元", kSwingLeft, kSwingRight, "frmW6_50_2"},
    {"frmW1_50_2", "", Product::window, "引違い窓", "", kSliding, kSliding},
    {"frmW2_50_2", "", Product::window, "FIX窓", "", kFixed, kFixed},
    {"frmW3_50_2", "", Product::window, "片開き窓", "吊り元", kCasementLeft, kCasementRight},
    {"frmW4_50_2", "", Product::window, "回転窓", "", kPivot, kPivot},
    {"frmW5_50_2", "", Product::window, "両開き窓", "", kDoubleCasement, kDoubleCasement},
    {"frmW6_50_2", "", Product::door, "片開き扉", "吊り元", kSwingLeft, kSwingRight},
    {"frmW7_50_2", "", Product::door, "両開き扉", "", kDoubleSwing, kDoubleSwing},
    {"frmW8_50_2", "", Product::door, "片引き戸", "引込み", kSlideLeft, kSlideRight},
    // The catalogue's 開閉形式, for its kind.
    {"", "引違い", Product::window, "", "", kSliding, kSliding},
    {"", "上げ下げ", Product::window, "", "", kHung, kHung},
    // 縦すべり出し has a side; 横すべり出し, hinged at its head, has none.
    {"", "すべり出し", Product::window, "", "side", kCasementLeft, kCasementRight, "", kTopHung},
    {"", "突出し", Product::window, "", "", kTopHung, kTopHung},
    {"", "FIX", Product::window, "", "", kFixed, kFixed},
    {"", "回転", Product::window, "", "", kPivot, kPivot},
    {"", "片開き", Product::window, "", "side", kCasementLeft, kCasementRight},
    {"", "両開き", Product::window, "", "", kDoubleCasement, kDoubleCasement},
    {"", "片開き", Product::door, "", "side", kSwingLeft, kSwingRight},
    {"", "両開き", Product::door, "", "", kDoubleSwing, kDoubleSwing},
    {"", "親子開き", Product::door, "", "", kDoubleSwing, kDoubleSwing},
    {"", "自由開き", Product::door, "", "side", {"DOUBLE_SWING_LEFT", ""}, {"DOUBLE_SWING_RIGHT", ""}},
    {"", "片引き", Product::door, "", "side", kSlideLeft, kSlideRight},
    {"", "引込み", Product::door, "", "side", kSlideRight, kSlideRight},  // the pocket on the right
    {"", "両引き", Product::door, "", "", {"DOUBLE_DOOR_SLIDING", ""}, {"DOUBLE_DOOR_SLIDING", ""}},
    {"", "引違い", Product::door, "", "", {"USERDEFINED", "SLIDING_BYPASS"}, {"USERDEFINED", "SLIDING_BYPASS"}},
    {"", "折れ戸", Product::door, "", "", {"FOLDING_TO_LEFT", ""}, {"FOLDING_TO_LEFT", ""}},
    {"", "シャッター", Product::door, "", "", {"ROLLINGUP", ""}, {"ROLLINGUP", ""}},
};
// A catalogue door or window whose 開閉形式 the table does not know.
constexpr Opening kDoorNotDefined{"NOTDEFINED", ""};
constexpr Opening kWindowNotDefined{"SINGLE_PANEL", "", {"NOTDEFINED"}};

const TypeRow* dialog_row(std::string_view form) {
  for (const TypeRow& r : kTypes)
    if (r.dialog == form) return &r;
  return nullptr;
}

const TypeRow* catalogue_row(Product product, std::string_view operation) {
  for (const TypeRow& r : kTypes)
    if (r.dialog.empty() && r.product == product && r.operation == operation) return &r;
  return nullptr;
}

const forms::OptionGroup* group_named(const forms::Form& form, std::string_view name_or_caption) {
  for (const forms::OptionGroup& g : form.option_groups)
    if (g.name == name_or_caption || g.frame_caption == name_or_caption) return &g;
  return nullptr;
}

// The chosen button of a group: the one whose value its state box holds.
const forms::OptionButton* chosen(const forms::OptionGroup& g, const Fields& fields) {
  for (const forms::OptionButton& b : g.buttons)
    if (b.value == fields.text(g.state_box)) return &b;
  return nullptr;
}

bool holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The box a label names ("W" in "Ｗ：有効幅"), or "".
std::string_view box_named(const forms::Form& form, std::string_view alias) {
  for (const forms::TextBox& b : form.boxes) {
    if (b.hidden) continue;
    const auto aliases = box_aliases(b.label);
    if (std::find(aliases.begin(), aliases.end(), alias) != aliases.end()) return b.name;
  }
  return {};
}

std::string_view initial_text(const forms::Form& form, std::string_view box) {
  for (const forms::TextBox& b : form.boxes)
    if (b.name == box) return b.initial;
  return {};
}

// The type of an element: its row, its name and its side's choice.
struct Typed {
  Product product = Product::door;
  std::string name;
  Opening opening;
  const TypeRow* row = nullptr;
};

std::optional<Typed> typed(const ResolvedElement& e) {
  const forms::Form& form = *e.dialog->form;
  Typed t;
  std::string side_text;  // "（吊り元：右側）"
  bool right = false, sided = false;
  const auto pick_side = [&](const forms::OptionGroup* g, std::string_view label) {
    if (!g) return;
    const forms::OptionButton* b = chosen(*g, e.fields);
    if (!b) return;
    sided = true;
    right = holds(b->caption, "右");
    side_text = "（" + std::string(label) + "：" + std::string(b->caption) + "）";
  };
  if (const auto* cat = catalogue::dialog_of(form)) {
    const catalogue::FittingType& type = cat->type();
    if (type.kind == catalogue::FittingKind::opening) return std::nullopt;
    t.product = type.kind == catalogue::FittingKind::door ? Product::door : Product::window;
    t.name = type.name;
    t.row = catalogue_row(t.product, type.operation);
    if (!t.row) {
      t.opening = t.product == Product::door ? kDoorNotDefined : kWindowNotDefined;
      return t;
    }
    if (!t.row->side.empty())
      if (const auto group = cat->group_of(t.row->side))
        for (const catalogue::Option& o : type.options)
          if (o.key == t.row->side) pick_side(group_named(form, *group), o.label);
  } else {
    t.row = dialog_row(form.name);
    if (!t.row) return std::nullopt;
    t.product = t.row->product;
    t.name = t.row->name;
    if (!t.row->side.empty()) pick_side(group_named(form, t.row->side), t.row->side);
  }
  t.opening = right ? t.row->right : t.row->left;
  if (!sided && !t.row->sideless.operation.empty()) t.opening = t.row->sideless;
  t.name += side_text;
  return t;
}

// A size box's number; none when the dialog has no such box.
std::optional<double> size(const ResolvedElement& e, std::string_view key, std::string& error) {
  const forms::Form& form = *e.dialog->form;
  std::string_view box;
  if (const auto* cat = catalogue::dialog_of(form)) {
    if (const auto b = cat->box_of(key)) box = *b;
  } else {
    box = box_named(form, key);
  }
  if (box.empty()) return std::nullopt;
  const auto v = parse_number(e.fields.text(box));
  if (!v || !(*v > 0)) {
    if (error.empty()) error = "IFC: " + std::string(key) + "=" + e.fields.text(box) + " is no size (a positive number)";
    return std::nullopt;
  }
  return v;
}

const wall::WallBoxes* wall_boxes_of(const ResolvedElement& e) {
  if (const auto* cat = catalogue::dialog_of(*e.dialog->form)) return cat->wall_boxes();
  return wall::wall_boxes(e.dialog->form->name);
}

}  // namespace

FittingOf fitting_of(const ResolvedElement& e) {
  const auto t = typed(e);
  const std::string_view form_name = e.dialog->form->name;
  if (!t) return {std::nullopt, true, std::string(form_name) + " is no door or window: it is not in the IFC file"};
  const auto* cat = catalogue::dialog_of(*e.dialog->form);
  Fitting f;
  f.product = t->product;
  f.type_name = t->name;
  f.name = t->name;  // a mark, where the request gives one, replaces it
  f.source = cat ? cat->type().id : std::string(form_name);
  f.opening = t->opening;
  std::string error;
  const auto w = size(e, "W", error);
  auto h = size(e, "H", error);
  const auto d = size(e, "D", error);
  if (!error.empty()) return {std::nullopt, false, error};
  if (!w) return {std::nullopt, true, std::string(form_name) + " has no width: it is not in the IFC file"};
  // A plan dialog has no height: its elevation's default.
  bool height_from_elevation = false;
  if (!h && t->row && !t->row->height_from.empty())
    if (const Dialog* elevation = find_dialog(t->row->height_from)) {
      h = parse_number(initial_text(*elevation->form, box_named(*elevation->form, "H")));
      height_from_elevation = true;
    }
  if (!h || !(*h > 0)) return {std::nullopt, true, std::string(form_name) + " has no height: it is not in the IFC file"};
  f.width = *w;
  f.height = *h;
  f.depth = d ? *d : elevation_depth;
  Placement p{e.at.x, e.at.y, 0, 0, !e.plan};
  if (e.plan) {
    p.angle_deg = parse_number(e.fields.text(plan_angle_box)).value_or(0);
    if (f.product == Product::window) f.sill = std::max(0.0, window_head - f.height);
  } else {
    // An elevation's base point is the opening's lower left corner on the sheet (the wall's
    // face); the sheet's turn would tilt the fitting and is not taken.
    p = {e.at.x, 0, e.at.y, 0, true};
  }
  f.placement = p;
  if (e.wall)
    if (const wall::WallBoxes* boxes = wall_boxes_of(e)) f.wall = Wall{boxes->fit.near_face, e.wall->depth};
  return {std::move(f), false, {}, height_from_elevation};
}

}  // namespace zumora::exporter::ifc
