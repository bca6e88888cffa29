/*
 * Checks a request's mark options and turns them into the ResolvedMark a marked element is written
 * with. resolve_mark runs after the fields have been filled from the request, so the values it
 * reads are the ones the routine will see. Box values are found by key, first through the
 * catalogue type's own keys and then through the label aliases of the form's boxes. The identity
 * string joins the form, the button, the side and every box except the angle, so that two fittings
 * sharing a mark can be compared.
 */
#include "request/element_mark.h"

#include <algorithm>

namespace zumora::exporter {
namespace {

// The box a size is typed in, by its key (a catalogue type's) or its label ("W：有効幅").
std::string box_for(const forms::Form& form, const catalogue::CatalogueDialog* fitting, std::string_view key) {
  // A catalogue type's own key wins; labels are searched only when there is no fitting or the
  // fitting has no box for the key.
  if (fitting)
    if (const auto box = fitting->box_of(key)) return std::string(*box);
  for (const forms::TextBox& box : form.boxes) {
    // Hidden boxes and boxes without a label are skipped. The first match wins, and "" comes back
    // when no box fits, which box_text turns into an empty value.
    if (box.hidden || box.label.empty()) continue;
    const auto aliases = box_aliases(box.label);
    if (std::find(aliases.begin(), aliases.end(), key) != aliases.end()) return std::string(box.name);
  }
  return {};
}

// The caption is folded before the compare, so "layer" or a full-width spelling also counts as the
// LAYER group.
bool is_layer_group(const forms::OptionGroup& g) { return fold_name(g.frame_caption) == "LAYER"; }

// Each option group but LAYER as "caption=choice", joined by ";".
std::string options_text(const forms::Form& form, const Fields& fields) {
  std::string out;
  for (const forms::OptionGroup& g : form.option_groups) {
    if (is_layer_group(g)) continue;
    const std::string& state = fields.text(g.state_box);
    // A group whose state box holds no button's value adds nothing. The group's name is used when
    // it has no frame caption, for example "Option2=1".
    for (const forms::OptionButton& b : g.buttons)
      if (b.value == state) {
        if (!out.empty()) out += ";";
        out += fold_name(g.frame_caption.empty() ? g.name : g.frame_caption) + "=" + fold_name(b.caption);
        break;
      }
  }
  return out;
}

// A dialog's name without its scale ("1/100 引違窓" -> "引違窓").
std::string type_name(std::string_view menu_entry) {
  // Only a leading "1/" followed by a space is cut; "1/100" with no space is kept whole.
  if (menu_entry.starts_with("1/"))
    if (const auto space = menu_entry.find(' '); space != std::string_view::npos) menu_entry.remove_prefix(space + 1);
  return std::string(menu_entry);
}

}  // namespace

std::string resolve_mark(const ElementRequest& request, const catalogue::CatalogueDialog* fitting,
                         const wall::WallBoxes* boxes, ResolvedElement& element) {
  const std::string prefix = request.dialog + ": ";
  if (request.mark.empty()) {
    // A side or a room without a mark is refused rather than silently dropped.
    if (request.mark_side || !request.room.empty())
      return prefix + "--mark-side and --room go with --mark (the fitting's mark)";
    return {};
  }
  // `plan` comes from turns_ucs_itself and `boxes` from the dialog's wall boxes; a mark needs
  // both.
  if (!boxes || !element.plan)
    return prefix + "--mark marks fittings in plan: the plan dialogs (frmW1_10 ... frmW7_10, frmW1_50, frmW2_50, "
                    "frmW6_50, frmW6_51) and catalogue types in plan";
  std::string why;
  const auto mark = marks::parse_mark(fold_name(request.mark), &why);
  if (!mark) return prefix + "--mark " + request.mark + ": " + why;
  if (std::any_of(request.room.begin(), request.room.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
    return prefix + "--room: a room's name cannot hold control characters";

  const forms::Form& form = *element.dialog->form;
  const Fields& f = element.fields;
  const auto box_text = [&](std::string_view key) {
    const std::string box = box_for(form, fitting, key);
    return box.empty() ? std::string() : fold_name(f.text(box));
  };
  ResolvedMark m;
  m.mark = *mark;
  // Unset side: a wall placement puts the mark on the room side (in), otherwise out.
  m.side = request.mark_side.value_or(request.wall ? MarkSide::in : MarkSide::out);
  // A catalogue plan50 view gives 50 and its other views 100; a form name ending in "_10" gives
  // 100 and any other gives 50.
  m.scale = fitting ? (fitting->view() == catalogue::ViewKind::plan50 ? 50 : 100)
                    : (form.name.ends_with("_10") ? 100 : 50);
  // The wall thickness box gives D when the dialog has one; otherwise the box reached by the key
  // "D" does.
  const std::string depth = boxes->thickness.empty() ? box_text("D") : fold_name(f.text(boxes->thickness));
  // Order: mark text, type id or form name, type name, W, H, D, options, room, angle.
  m.values = {
      mark->text(),
      fitting ? fitting->type().id : std::string(form.name),
      fitting ? fitting->type().name : type_name(element.dialog->menu_entry),
      fold_name(f.text(boxes->width)),
      box_text("H"),
      depth,
      options_text(form, f),
      request.room,
      fold_name(f.text(boxes->angle)),
  };
  // When several groups are LAYER the last one wins; with none, layer_mode keeps its "0".
  for (const forms::OptionGroup& g : form.option_groups)
    if (is_layer_group(g)) m.layer_mode = f.text(g.state_box);
  // Everything the block's picture comes from but where it stands.
  m.identity = std::string(form.name) + "|" + (request.button ? *request.button : "") + "|" +
               (m.side == MarkSide::in ? "in" : "out");
  // Only the angle box is left out, so the same fitting turned another way is still the same
  // block; hidden boxes are included.
  for (const forms::TextBox& box : form.boxes)
    if (box.name != boxes->angle) m.identity += "|" + std::string(box.name) + "=" + f.text(box.name);
  element.mark = std::move(m);
  return {};
}

}  // namespace zumora::exporter
