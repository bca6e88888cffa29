/*
 * Makes each catalogue type and view into a drawing dialog and keeps them in one process-wide
 * Registry together with the lazily loaded catalogue and its folders. find_dialog builds a
 * CatalogueDialog once per type and view; its constructor lays out the labels, boxes and option
 * groups, records which box holds each key, and binds two Elements to read_values and
 * draw_commands. The button routines receive only the form's fields, so they go back through
 * dialog_of to reach their dialog's frame and element. read_values checks and binds every
 * parameter, option and view text; draw_commands works out the shapes, orders them, sends all
 * commands but the last and returns that one for the flow to close. use_catalogue and use_folders
 * drop every dialog, because each refers to a type of the catalogue being replaced.
 */
#include "catalogue/catalogue_dialogs.h"

#include <algorithm>
#include <cmath>

#include "catalogue/catalogue_drawing.h"
#include "request/element_request.h"
#include "shell/button_column.h"
#include "shell/number_text.h"
#include "shell/routine.h"

namespace zumora::catalogue {
namespace {

using namespace forms;

constexpr int row_height = 360, label_left = 120, box_left = 2160, box_width = 855, column_left = 4320;
constexpr Font label_font{"ＭＳ Ｐゴシック", 900, true, false};
const char* const view_captions[] = {"平面図 1/100", "平面図 1/50", "姿図"};

// The catalogue is read when a type is first asked for, so that a program that draws none of
// them reads no file and says nothing of them.
struct Registry {
  // Empty until active_catalogue first loads it or use_catalogue sets it.
  std::optional<Catalogue> catalogue;
  std::vector<std::filesystem::path> folders;
  // Held by pointer so a dialog's address stays fixed as the vector grows: dialog_of compares form
  // addresses, and the element lambdas capture this.
  std::vector<std::unique_ptr<CatalogueDialog>> dialogs;
};

Registry& registry() {
  // Built on first use, so nothing is read before a type is asked for.
  static Registry r;
  return r;
}

// Each routine gives no steps when the form is not a catalogue dialog's.
StepList base_point(const Fields& f) {
  const CatalogueDialog* d = dialog_of(f.form());
  return d ? flows::base_point_2000(f, d->frame()) : StepList{};
}
StepList draw_2000(const Fields& f) {
  const CatalogueDialog* d = dialog_of(f.form());
  return d ? flows::draw_2000(f, d->frame(), d->element(true)) : StepList{};
}
StepList draw_98(const Fields& f) {
  const CatalogueDialog* d = dialog_of(f.form());
  return d ? flows::draw_98(f, d->frame(), d->element(false)) : StepList{};
}

constexpr ButtonRoutine routines[] = {{"Command7", base_point}, {"Command3", draw_2000}, {"Command8", draw_98}};
constexpr auto buttons = plan_button_column(column_left);
constexpr auto white_frames = button_column_frames(column_left);

// One binding name per shape index, e.g. shape 3 → "text3", so draw_commands can write "[text3]"
// into a TEXT command.
std::string text_slot(std::size_t shape) { return "text" + std::to_string(shape); }

// The parameters as the element reads them: each a number within its limits (a count whole).
Bindings read_values(Routine& r, const CatalogueDialog& d) {
  Bindings b;
  const FittingType& t = d.type();
  for (const auto& p : t.parameters) {
    const auto box = d.box_of(p.key);
    if (!box) continue;  // D of an elevation, never asked for
    // A box that is not a number stops the routine, and the values read so far are returned as
    // they are.
    const double v = r.text_number(*box);
    if (r.stopped()) return b;
    const std::string name = "「" + p.label + "」";
    // For example, with min 300 and max 3000, an entry of 250 is refused; with integer set, 2.5 is
    // refused because floor gives 2.
    if (v < p.min || v > p.max)
      r.stop(name + "は " + number_text(p.min) + " から " + number_text(p.max) + " までの数で入力してください。");
    else if (p.integer && v != std::floor(v))
      r.stop(name + "は整数で入力してください。");
    b.set(p.key, v);
  }
  // Each option's state box always exists (the constructor makes one per option), so the lookup is
  // dereferenced unchecked.
  for (const auto& o : t.options) b.set(o.key, r.numeric(*d.box_of(o.key)));
  // The texts the view writes, as they stand: never read as placeholders.
  const auto& shapes = d.type().view(d.view())->shapes;
  for (std::size_t k = 0; k < shapes.size(); ++k)
    if (shapes[k].kind == ShapeKind::text) b.insert_as(text_slot(k), shapes[k].text);
  return b;
}

flows::LastCommand draw_commands(Routine& r, const Bindings& b, const CatalogueDialog& d, bool lt2000) {
  Values values;
  // Keys without a binding, such as D in an elevation, are left out; work_out then uses their
  // initial values.
  for (const auto& p : d.type().parameters)
    if (const double* v = b.value(p.key)) values.emplace_back(p.key, *v);
  for (const auto& o : d.type().options)
    if (const double* v = b.value(o.key)) values.emplace_back(o.key, *v);
  // The dialog's Scope keeps the parsed expressions from one drawing to the next.
  const Worked worked = work_out(d.type(), d.view(), values, d.scope());
  if (!worked.error.empty()) {
    r.stop(worked.error);
    return {};
  }
  // The flow adds its closing commands to the last one; a TEXT, which ends on a carriage
  // return (and in LT 2000 inside a script), is kept from being last where any other shape is.
  std::vector<DrawnShape> shapes = worked.shapes;
  const auto last_drawn = std::find_if(shapes.rbegin(), shapes.rend(), [](const DrawnShape& d) { return d.kind != ShapeKind::text; });
  // Example: [line, text1, text2] becomes [text1, text2, line]; the texts keep their order. When
  // every shape is a text, or a non-text is already last, nothing moves.
  if (last_drawn != shapes.rend() && last_drawn != shapes.rbegin()) std::rotate(shapes.rbegin(), last_drawn, last_drawn + 1);
  // A long LINE chain can become several commands sharing one source, so the list can be longer
  // than the shapes.
  const auto list = commands(shapes);
  std::string layer;
  for (std::size_t k = 0; k < list.size(); ++k) {
    const Command& c = list[k];
    // k == 0 forces the first layer command even when the first layer is the empty string that
    // layer starts as.
    if (c.layer != layer || k == 0) {
      r.layer(c.layer);
      r.pause();
      layer = c.layer;
    }
    std::string tmpl = c.text;
    StepKind delivery = StepKind::direct;
    if (c.is_text) {
      // The string goes in as it stands (bound by read_values); LT 2000 then asks for a
      // further line, which an empty one ends, inside the same script.
      tmpl += "[" + text_slot(c.source) + "]\r";
      if (lt2000) tmpl += "\r", delivery = StepKind::script;
    }
    // The last command is not sent here; it is handed back with its delivery for the flow to add
    // its closing commands.
    if (k + 1 == list.size()) return {tmpl, delivery};
    if (delivery == StepKind::script) r.script(tmpl, b);
    else r.direct(tmpl, b);
  }
  // Reached only for an empty list, giving an empty last command.
  return {};
}

}  // namespace

std::optional<ViewKind> view_named(std::string_view name) {
  // Relies on view_names listing the names in ViewKind's order, since the index is cast to the
  // enum.
  for (std::size_t k = 0; k < std::size(view_names); ++k)
    if (name == view_names[k]) return static_cast<ViewKind>(k);
  return std::nullopt;
}

std::string_view CatalogueDialog::keep(std::string text) {
  // Each string lives behind its own pointer, so the views handed out stay valid while texts_
  // grows.
  texts_.push_back(std::make_unique<std::string>(std::move(text)));
  return *texts_.back();
}

CatalogueDialog::CatalogueDialog(const FittingType& type, ViewKind view)
    : type_(type),
      view_(view),
      frame_{plan() ? flows::Variant::plan : flows::Variant::simple, "Text90"},
      scope_(std::make_unique<Scope>(names_of(type), Scope::Parsing::kept)) {
  // Boxes: W, D, the angle in plans, then the rest, each under its label.
  std::vector<const Parameter*> order;
  // D gets a box only in plans; W always comes first.
  for (std::string_view key : {"W", "D"})
    if (!(key == "D" && !plan())) order.push_back(type.parameter(key));
  std::vector<const Parameter*> rest;
  for (const auto& p : type.parameters)
    if (p.key != "W" && p.key != "D") rest.push_back(&p);
  // Numbering of the remaining boxes starts at 4 because Text1 to Text3 are reserved for W, D and
  // the angle, even in an elevation, which uses neither Text2 nor Text3.
  int row = 0, next_box = 4;
  const auto add_box = [&](std::string_view name, std::string label, std::string initial, std::string_view tooltip) {
    // Rows stand 360 apart from 240: row 2 starts at 960.
    const int top = 240 + row * row_height;
    // The label's name takes the box's number: "Text5" gives "Label5".
    labels_.push_back({keep("Label" + std::string(name.substr(4))), keep(label), {label_left, top + 15, 1980, 240},
                       colour::yellow, colour::black, true, label_font});
    boxes_.push_back({name, keep(std::move(initial)), {box_left, top, box_width, 270}, Align::right, tooltip, false,
                      labels_.back().caption});
    ++row;
  };
  for (const Parameter* p : order) {
    const std::string_view name = keep(p->key == "W" ? "Text1" : "Text2");
    add_box(name, p->label, number_text(p->initial), "");
    keys_.emplace_back(p->key, std::string(name));
  }
  // The angle box gets no entry in keys_, so box_of never finds it; only the wall placement names
  // it.
  if (plan()) add_box("Text3", "角度", "0", "回転角度を記入する");
  for (const Parameter* p : rest) {
    const std::string_view name = keep("Text" + std::to_string(next_box++));
    add_box(name, p->label, number_text(p->initial), "");
    keys_.emplace_back(p->key, std::string(name));
  }
  // Option groups, then LAYER: a frame a row, the state boxes hidden below the client area.
  const int groups_top = 240 + row * row_height + 120;
  int group_row = 0, hidden = 0;
  const auto add_group = [&](std::string_view caption, const std::vector<std::string>& choices, int selected,
                             std::string_view state) {
    const int top = groups_top + group_row++ * 540;
    std::vector<OptionButton> buttons;
    // The row's 3960 is shared among the choices, at least 600 each: 3 choices give 1320, 10 would
    // give 396 and so get 600.
    const int width = std::max(600, 3960 / static_cast<int>(choices.size()));
    for (std::size_t k = 0; k < choices.size(); ++k)
      buttons.push_back({keep(choices[k]), keep(std::to_string(k)), {120 + static_cast<int>(k) * width, 210, width - 60, 195}});
    choices_.push_back(std::move(buttons));
    // Each further state box stands 480 to the right of the one before.
    boxes_.push_back({state, keep(std::to_string(selected)), {240 + 480 * hidden++, 9000, 375, 255}, Align::right, "", true, ""});
    // Named from the number of groups so far, starting at 1, so the names follow the order of
    // addition.
    const std::string_view group = keep("Option" + std::to_string(groups_.size() + 1));
    groups_.push_back({group, state, keep("Frame" + std::to_string(groups_.size() + 1)), caption, "", {120, top, 4080, 495},
                       selected, {}});
    return group;
  };
  for (const auto& o : type.options) {
    const std::string_view state = keep("Text" + std::to_string(next_box++));
    add_group(keep(o.label), o.choices, o.initial, state);
    keys_.emplace_back(o.key, std::string(state));
  }
  // The LAYER group's state box is "Text90", the same box given to frame_ in the initialiser list.
  add_group("LAYER", {"現在画層", "指定画層"}, 0, "Text90");
  // Filled in only after every group is added, when choices_ no longer grows.
  for (std::size_t k = 0; k < groups_.size(); ++k) groups_[k].buttons = choices_[k];

  // The form is at least 3315 high and grows with the number of option rows.
  const int height = std::max(3315, groups_top + group_row * 540 + 120);
  form_ = Form{keep(type.id), keep("Zumora  建具カタログ　＜" + type.name + "＞　" + view_captions[static_cast<int>(view)]),
               5535, height, colour::black, labels_, boxes_, buttons, groups_, {}, {}, white_frames, {}};
  dialog_ = Dialog{&form_, keep(type.name + " " + view_captions[static_cast<int>(view)]), routines};
  // The frames of a 1/50 plan stand 40 beyond each jamb on both faces.
  wall_boxes_ = {form_.name, "Text1", "Text3", "Text2", {}};
  if (view == ViewKind::plan50) wall_boxes_.fit = {0, 40, 40};
  // The lambdas capture this; a dialog cannot be copied and the Registry holds it by unique_ptr,
  // so the pointer stays valid while it is kept.
  element_2000_ = {[this](Routine& r) { return read_values(r, *this); },
                   [this](Routine& r, const Bindings& b) { return draw_commands(r, b, *this, true); }};
  element_98_ = {[this](Routine& r) { return read_values(r, *this); },
                 [this](Routine& r, const Bindings& b) { return draw_commands(r, b, *this, false); }};
}

std::optional<std::string_view> CatalogueDialog::box_of(std::string_view key) const {
  // Both keys are folded before comparing, so any case matches; the first entry found wins.
  for (const auto& [k, box] : keys_)
    if (exporter::fold_name(k) == exporter::fold_name(key)) {
      // Every entry in keys_ names a "Text" box, option state boxes included, so this test passes
      // for every key found.
      if (box.starts_with("Text")) return std::string_view(box);
    }
  return std::nullopt;
}

// Finds the option by its folded key, then the group whose state box is that option's box.
std::optional<std::string_view> CatalogueDialog::group_of(std::string_view key) const {
  for (const auto& o : type_.options)
    if (exporter::fold_name(o.key) == exporter::fold_name(key))
      for (const auto& g : groups_)
        if (g.state_box == *box_of(o.key)) return g.name;
  return std::nullopt;
}

const Catalogue& active_catalogue() {
  Registry& r = registry();
  // Reads only once; later calls return the same catalogue until use_catalogue or use_folders
  // changes it.
  if (!r.catalogue) r.catalogue = Catalogue::load(r.folders);
  return *r.catalogue;
}

// Asks without loading, unlike active_catalogue.
bool catalogue_read() { return registry().catalogue.has_value(); }

void use_catalogue(Catalogue catalogue) {
  Registry& r = registry();
  // Cleared first: the dialogs hold references to types of the catalogue about to be destroyed.
  r.dialogs.clear();
  r.catalogue = std::move(catalogue);
}

void use_folders(std::vector<std::filesystem::path> folders) {
  Registry& r = registry();
  r.dialogs.clear();
  // Reset so the next active_catalogue reads again from the new folders.
  r.catalogue.reset();
  r.folders = std::move(folders);
}

const CatalogueDialog* find_dialog(std::string_view id_or_name, ViewKind view) {
  Registry& r = registry();
  const FittingType* type = active_catalogue().find(id_or_name);
  if (!type || !type->view(view)) return nullptr;
  // Cached by the type's address and the view, so each pair gets one dialog and one form.
  for (const auto& d : r.dialogs)
    if (&d->type() == type && d->view() == view) return d.get();
  r.dialogs.push_back(std::make_unique<CatalogueDialog>(*type, view));
  return r.dialogs.back().get();
}

const CatalogueDialog* dialog_of(const forms::Form& form) {
  // Matched by the form's address, which the dialog's own form_ provides.
  for (const auto& d : registry().dialogs)
    if (d->dialog().form == &form) return d.get();
  return nullptr;
}

}  // namespace zumora::catalogue
