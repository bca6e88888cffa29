/*
 * Resolves an ElementRequest into the dialog, fields and routines that will draw it, and stops at
 * the first problem with a CP932 message prefixed by the dialog name. resolve looks the name up as
 * a dialog or a catalogue type, pairs the draw buttons into elements and picks one by --button. It
 * then writes box values by name or alias, applies option choices (presets, then the user's, then
 * a type's keyed options), places the element on a wall if asked, and sets the angle. The angle
 * goes either into the plan angle box or into a UCS turn, depending on whether the dialog's LT 98
 * flow turns the UCS itself; resolve_mark comes last.
 */
#include "request/element_request.h"
#include "request/element_mark.h"

#include <charconv>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "catalogue/catalogue_dialogs.h"
#include "request/dialog_names.h"
#include "writers/number_format.h"
#include "shell/field_read.h"
#include "shell/number_text.h"
#include "shell/template_text.h"
#include "i18n/translation.h"

namespace zumora::exporter {
namespace {

using i18n::_;
using i18n::format;

// Full-width colon in CP932.
constexpr std::string_view wide_colon = "\x81\x46";

std::string quoted(std::string_view s) { return "\"" + shown_in_message(s) + "\""; }
// Chosen over std::quoted, which argument lookup finds for a std::string.
std::string quoted(const std::string& s) { return quoted(std::string_view(s)); }

// How a message names a box: by its label, with its name for the command line.
std::string box_title(const forms::TextBox& b) {
  // Label "W" and name "Text1" give "W (Text1)"; a box without a label is named only by its name.
  return b.label.empty() ? std::string(b.name) : std::string(b.label) + " (" + std::string(b.name) + ")";
}

// Null when no box has the name; the callers here pass names taken from the form itself, so they
// dereference it.
const forms::TextBox* box_of(const forms::Form& form, std::string_view name) {
  for (const auto& b : form.boxes)
    if (b.name == name) return &b;
  return nullptr;
}

// A carriage return, line feed or Escape typed into a box would end the command and start
// another in the CAD. CP932 trail bytes are never below 0x40, so bytes are enough.
bool has_control_character(std::string_view value) {
  // DEL (0x7f) is refused along with every byte below 0x20.
  for (char c : value)
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') return true;
  return false;
}

bool is_draw_role(forms::ButtonRole role) {
  return role == forms::ButtonRole::draw_98 || role == forms::ButtonRole::draw_2000;
}

// Splits at ASCII ":" and the full-width colon, walking whole characters.
std::vector<std::string> split_at_colons(std::string_view s) {
  // Starts with one empty part, so text without a colon yields one part and a leading colon yields
  // an empty first part; "W:D" gives "W" and "D".
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == ':') {
      parts.emplace_back();
    } else if (is_cp932_lead(c) && i + 1 < s.size()) {
      if (s.substr(i, 2) == wide_colon) parts.emplace_back();
      else parts.back() += s.substr(i, 2);
      ++i;
    } else {
      parts.back() += s[i];
    }
  }
  return parts;
}

// A catalogue type's view as the request names it.
struct FoundFitting {
  const catalogue::CatalogueDialog* fitting = nullptr;
  std::string error;
};

FoundFitting catalogue_dialog(const ElementRequest& request) {
  const std::string prefix = request.dialog + ": ";
  // --view is refused for a name that is an ordinary dialog; only catalogue types have views.
  if (look_up_dialog(request.dialog).dialog) return {nullptr, prefix + "--view is for catalogue types (zumora-cli catalogue)"};
  const catalogue::Catalogue& c = catalogue::active_catalogue();
  const catalogue::FittingType* type = c.find(request.dialog);
  if (!type) {
    // When the type exists in a catalogue file that was left out, that reason is given instead of
    // "unknown dialog".
    if (const auto why = c.left_out_error(request.dialog)) return {nullptr, prefix + "its catalogue file was left out: " + *why};
    return {nullptr, format(_("unknown dialog %s (zumora-cli list shows them)"), {quoted(request.dialog)})};
  }
  std::string views;
  // The list of the type's views is built only for the error message below.
  for (const auto& v : type->views) views += (views.empty() ? "" : ", ") + std::string(catalogue::view_names[static_cast<int>(v.kind)]);
  // Without --view the type draws plan100 when it has it, otherwise its elevation.
  auto view = type->view(catalogue::ViewKind::plan100) ? catalogue::ViewKind::plan100 : catalogue::ViewKind::elevation;
  if (request.view) {
    const auto named = catalogue::view_named(*request.view);
    if (!named) return {nullptr, prefix + "unknown view " + quoted(*request.view) + " (plan100, plan50, elevation)"};
    view = *named;
  }
  const catalogue::CatalogueDialog* d = catalogue::find_dialog(request.dialog, view);
  if (!d) return {nullptr, prefix + "the type has no view " + quoted(*request.view) + " (its views: " + views + ")"};
  return {d, {}};
}

struct BoxMatch {
  std::vector<std::string_view> boxes;
};

// An exact folded box name returns that box alone. Otherwise every labelled box with a matching
// alias is collected, so an alias shared by two labels yields two boxes and resolve calls the name
// ambiguous.
BoxMatch find_boxes(const forms::Form& form, std::string_view key) {
  BoxMatch m;
  const std::string folded = fold_name(key);
  for (const auto& b : form.boxes)
    if (fold_name(b.name) == folded) return {{b.name}};
  for (const auto& b : form.boxes) {
    if (b.label.empty()) continue;
    for (const auto& alias : box_aliases(b.label))
      if (alias == folded) {
        m.boxes.push_back(b.name);
        break;
      }
  }
  return m;
}

// Hidden boxes are left out of the list, matching what resolve lets a user set.
std::string box_names(const forms::Form& form) {
  std::string out;
  for (const auto& b : form.boxes) {
    if (b.hidden) continue;
    if (!out.empty()) out += ", ";
    out += std::string(b.name);
    if (!b.label.empty()) out += " (" + std::string(b.label) + ")";
  }
  return out;
}

// A group's own name is matched before any frame caption, so a caption equal to another group's
// name never wins.
const forms::OptionGroup* find_group(const forms::Form& form, std::string_view key) {
  const std::string folded = fold_name(key);
  for (const auto& g : form.option_groups)
    if (fold_name(g.name) == folded) return &g;
  for (const auto& g : form.option_groups)
    if (!g.frame_caption.empty() && fold_name(g.frame_caption) == folded) return &g;
  return nullptr;
}

std::optional<int> whole_int(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // "", "1x" and a number too large for int all give none.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<int> find_choice(const forms::OptionGroup& g, std::string_view choice) {
  // Text that parses as a number is only ever an index: with two buttons, "2" fails even if a
  // caption reads "2".
  if (const auto index = whole_int(choice)) {
    if (*index >= 0 && static_cast<std::size_t>(*index) < g.buttons.size()) return index;
    return std::nullopt;
  }
  const std::string folded = fold_name(choice);
  for (std::size_t i = 0; i < g.buttons.size(); ++i)
    if (const auto caption = forms::caption_or_name(g.buttons[i]); !caption.empty() && fold_name(caption) == folded)
      return static_cast<int>(i);
  return std::nullopt;
}

std::string choices_of(const forms::OptionGroup& g) {
  std::string out;
  for (std::size_t i = 0; i < g.buttons.size(); ++i) {
    if (!out.empty()) out += ", ";
    // Choices are numbered from 0, the same indices find_choice takes.
    out += std::to_string(i);
    if (const auto caption = forms::caption_or_name(g.buttons[i]); !caption.empty()) out += " (" + std::string(caption) + ")";
  }
  return out;
}

// The LT 98 flow of a plan dialog turns the UCS by itself before the base point. Judged on
// the defaults (a routine stopped by a bad box would hide its UCS step), so the answer is
// fixed for each element of each dialog: worked out once, not for every element of a batch.
bool turns_ucs_itself(const Dialog& dialog, std::size_t element, const ElementRoutines& r) {
  // The cache is shared by every caller and guarded by one mutex, which stays held while the
  // routine runs.
  static std::mutex lock;
  static std::map<std::pair<const Dialog*, std::size_t>, bool> known;
  const std::scoped_lock hold(lock);
  // The entry is stored as false first, so a dialog with no LT 98 routine, or one whose steps
  // reach a pick before any UCS step, answers false from then on.
  const auto [it, first] = known.try_emplace({&dialog, element}, false);
  if (!first || !r.draw_98) return it->second;
  // Runs the LT 98 routine on default fields and reads its steps only up to the first pick: a
  // direct "UCS Z " before it means the flow turns the UCS itself.
  for (const Step& s : r.draw_98(Fields(*dialog.form)).steps) {
    if (s.kind == StepKind::pick) break;
    if (s.kind == StepKind::direct && s.text.starts_with("UCS Z ")) return it->second = true;
  }
  return false;
}

}  // namespace

std::string fold_name(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // After lead byte 0x82, each of the three trail ranges maps onto ASCII: 0x50 gives '1', 0x61
    // gives 'B', and 0x82 gives 'B' as well. So full-width lower-case letters also fold to upper
    // case.
    if (c == 0x82 && i + 1 < text.size()) {
      const auto t = static_cast<unsigned char>(text[i + 1]);
      if (t >= 0x4F && t <= 0x58) out += static_cast<char>('0' + (t - 0x4F));
      else if (t >= 0x60 && t <= 0x79) out += static_cast<char>('A' + (t - 0x60));
      else if (t >= 0x81 && t <= 0x9A) out += static_cast<char>('A' + (t - 0x81));
      else out += text.substr(i, 2);
      ++i;
    } else if (is_cp932_lead(c) && i + 1 < text.size()) {
      out += text.substr(i, 2);
      ++i;
    } else if (c >= 'a' && c <= 'z') {
      out += static_cast<char>(c - 'a' + 'A');
    } else {
      out += static_cast<char>(c);
    }
  }
  // Spaces and tabs are trimmed after folding; all-blank text gives "".
  const auto first = out.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> box_aliases(std::string_view label) {
  std::vector<std::string> aliases{fold_name(label)};
  const auto parts = split_at_colons(label);
  // A label without a colon yields only itself; empty parts, as around a trailing colon, are
  // skipped.
  if (parts.size() > 1)
    for (const auto& p : parts)
      if (const std::string f = fold_name(p); !f.empty()) aliases.push_back(f);
  return aliases;
}

std::vector<ElementRoutines> element_routines(const Dialog& dialog) {
  std::vector<ElementRoutines> out;
  // Each role keeps its own count, so the k-th LT 98 and the k-th LT 2000 button fill slot k. A
  // button without a routine is skipped and does not advance its count, and unequal counts leave
  // some slots with one routine.
  std::size_t n98 = 0, n2000 = 0;
  for (const auto& b : dialog.form->buttons) {
    if (!is_draw_role(b.role)) continue;
    const RoutineFn run = dialog.routine(b.name);
    if (!run) continue;
    std::size_t& n = b.role == forms::ButtonRole::draw_98 ? n98 : n2000;
    if (out.size() <= n) out.resize(n + 1);
    ElementRoutines& e = out[n++];
    if (b.role == forms::ButtonRole::draw_98) {
      e.draw_98 = run;
      e.draw_98_button = std::string(b.name);
    } else {
      e.draw_2000 = run;
      e.draw_2000_button = std::string(b.name);
    }
  }
  const RoutineFn base = dialog.routine(forms::ButtonRole::base_point_2000);
  // Every element shares the dialog's one LT 2000 base-point routine.
  for (auto& e : out) e.base_point_2000 = base;
  return out;
}

Resolution resolve(const ElementRequest& request) {
  const DialogLookup named = look_up_dialog(request.dialog);
  const Dialog* dialog = named.dialog;
  const std::string prefix = request.dialog + ": ";
  // A name that fits several dialogs is refused rather than resolved to one of them.
  if (named.candidates.size() > 1)
    return {{}, prefix + "the name fits several dialogs: " + candidates_text(named.candidates) +
                    "; name one by its form name or menu entry"};
  const catalogue::CatalogueDialog* fitting = nullptr;
  // A name that is no dialog, or any request with --view, goes the catalogue way; catalogue_dialog
  // refuses --view for a real dialog.
  if (!dialog || request.view) {
    const auto found = catalogue_dialog(request);
    if (!found.fitting) return {{}, found.error};
    fitting = found.fitting;
    dialog = &fitting->dialog();
  }
  const forms::Form& form = *dialog->form;

  const auto elements = element_routines(*dialog);
  if (elements.empty()) return {{}, prefix + _("this dialog has no draw routine")};
  std::size_t element = 0;
  if (request.button) {
    bool found = false;
    // The requested button is compared folded against both flows' button names; the first element
    // that fits is used, and element 0 when no button is given.
    for (std::size_t i = 0; i < elements.size() && !found; ++i)
      if (fold_name(elements[i].draw_98_button) == fold_name(*request.button) ||
          fold_name(elements[i].draw_2000_button) == fold_name(*request.button)) {
        element = i;
        found = true;
      }
    if (!found) {
      std::string names;
      for (const auto& e : elements) names += (names.empty() ? "" : ", ") + e.draw_2000_button + "/" + e.draw_98_button;
      return {{}, prefix + format(_("no draw button %s (draw buttons: %s)"), {quoted(*request.button), names})};
    }
  }

  // Fields start from the form's defaults; at is the request's base point until a wall placement
  // replaces it.
  ResolvedElement out{dialog, Fields(form), elements[element], request.at, {}};
  bool angle_box_given = false;
  // A box or group given twice, by one name or two (W and Text1), is a mistake in the
  // request, whichever value was meant: refused rather than the last one taken.
  std::set<std::string_view> boxes_given, groups_chosen;
  std::vector<OptionChoice> typed_choices;  // a catalogue type's options given as KEY=VALUE
  for (const auto& given : request.boxes) {
    BoxValue named = given;
    if (fitting) {
      // A type's parameters by their keys, its options by theirs (KEY=INDEX or the caption).
      if (const auto group = fitting->group_of(named.box)) {
        typed_choices.push_back({std::string(*group), named.value});
        continue;
      }
      if (const auto box = fitting->box_of(named.box)) named.box = std::string(*box);
    }
    const BoxValue& bv = named;
    const BoxMatch m = find_boxes(form, bv.box);
    if (m.boxes.empty())
      return {{}, prefix + format(_("unknown field %s (fields: %s)"), {quoted(bv.box), box_names(form)})};
    if (m.boxes.size() > 1) {
      std::string names;
      for (auto b : m.boxes) names += (names.empty() ? "" : ", ") + std::string(b);
      return {{}, prefix + format(_("field name %s is ambiguous (%s); use the box name"), {quoted(bv.box), names})};
    }
    // find_boxes returns names taken from the form, so box_of finds the box here.
    const forms::TextBox& box = *box_of(form, m.boxes.front());
    if (box.hidden) {
      // State boxes hold what an option button wrote; other values leave the routine
      // unable to finish.
      for (const auto& g : form.option_groups)
        if (g.state_box == box.name || g.second_state_box == box.name)
          return {{}, prefix + std::string(box.name) + " is set by the option buttons " + std::string(g.name) + " (" +
                          std::string(g.frame_caption) + "): use --option " + std::string(g.name) +
                          "=INDEX (choices: " + choices_of(g) + ")"};
      return {{}, prefix + format(_("%s is not a box a user types into"), {box.name})};
    }
    // The set is keyed by the form's box name, so "W" and "Text1" naming the same box count as the
    // same box given twice.
    if (!boxes_given.insert(box.name).second)
      return {{}, prefix + format(_("%s is given more than once"), {box_title(box)})};
    if (has_control_character(bv.value))
      return {{}, prefix + format(_("%s: a value cannot hold control characters (carriage return, line feed, "
                                    "Escape, ...)"),
                                  {box_title(box)})};
    out.fields.set(m.boxes.front(), bv.value);
    out.given.push_back({std::string(m.boxes.front()), given.box});
    // Noted so that --angle given together with the plan angle box can be refused below.
    if (m.boxes.front() == plan_angle_box) angle_box_given = true;
  }
  // Presets are applied first, so later choices overwrite them. Presets are exempt from both the
  // catalogue key mapping and the duplicate check, which lets a user choice override a preset of
  // the same group.
  const std::size_t presets = request.preset_options.size();
  std::vector<OptionChoice> choices = request.preset_options;
  choices.insert(choices.end(), request.options.begin(), request.options.end());
  choices.insert(choices.end(), typed_choices.begin(), typed_choices.end());
  if (fitting)
    for (std::size_t i = presets; i < choices.size(); ++i)
      if (const auto group = fitting->group_of(choices[i].group)) choices[i].group = std::string(*group);
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const OptionChoice& oc = choices[i];
    const forms::OptionGroup* g = find_group(form, oc.group);
    if (!g) {
      std::string names;
      for (const auto& og : form.option_groups)
        names += (names.empty() ? "" : ", ") + std::string(og.name) + " (" + std::string(og.frame_caption) + ")";
      return {{}, prefix + format(_("unknown option group %s (groups: %s)"), {quoted(oc.group), names})};
    }
    const auto index = find_choice(*g, oc.choice);
    if (!index)
      return {{}, prefix + format(_("option %s has no choice %s (choices: %s)"), {g->name, quoted(oc.choice), choices_of(*g)})};
    if (i >= presets && !groups_chosen.insert(g->name).second)
      return {{}, prefix + format(_("option %s (%s) is chosen more than once"), {g->name, g->frame_caption})};
    out.fields.choose(g->name, *index);
  }

  if (request.wall) {
    const wall::WallBoxes* boxes = fitting ? fitting->wall_boxes() : wall::wall_boxes(form.name);
    if (!boxes) return {{}, prefix + "--wall places only the plan dialogs (frmW1_10 ... frmW7_10, frmW1_50, frmW2_50, frmW6_50, frmW6_51) and catalogue types in plan"};
    // A catalogue type's option keys find no box here and are skipped. A given angle or thickness
    // box is refused because the placement works out both.
    for (const auto& bv : request.boxes) {
      const std::optional<std::string_view> key_box = fitting ? fitting->box_of(bv.box) : std::nullopt;
      const BoxMatch m = key_box ? BoxMatch{{*key_box}} : find_boxes(form, bv.box);
      if (m.boxes.empty()) continue;
      if (m.boxes.front() == boxes->angle || m.boxes.front() == boxes->thickness)
        return {{}, prefix + "--wall works out " + box_title(*box_of(form, m.boxes.front())) + " from the points: leave " +
                        quoted(bv.box) + " out"};
    }
    const auto& w = *request.wall;
    std::string why;
    const auto placed = wall::place({w[0].x, w[0].y}, {w[1].x, w[1].y}, {w[2].x, w[2].y},
                                    numeric_read(out.fields.text(boxes->width)), boxes->fit, &why);
    if (!placed) return {{}, prefix + why};
    // The placement rewrites the fields it owns, and its base point replaces the request's `at`.
    out.fields = wall::placed_fields(std::move(out.fields), *boxes, *placed);
    out.at = {placed->base.x, placed->base.y};
    out.wall = placed;
  }

  out.plan = turns_ucs_itself(*dialog, element, out.routines);
  // A plan flow gets the angle as text in its angle box; any other dialog gets a UCS turn around
  // the element.
  if (request.angle) {
    if (out.plan) {
      if (angle_box_given)
        return {{}, prefix + "give the angle once: either --angle or " + std::string(plan_angle_box)};
      out.fields.set(plan_angle_box, number_text(*request.angle));
    } else {
      out.ucs_angle = *request.angle;
    }
  }
  const wall::WallBoxes* plan_boxes = fitting ? fitting->wall_boxes() : wall::wall_boxes(request.dialog);
  // The mark is resolved last because it reads the fields as they will be drawn, after options,
  // wall and angle.
  if (std::string e = resolve_mark(request, fitting, plan_boxes, out); !e.empty()) return {{}, std::move(e)};
  return {std::move(out), {}};
}

}  // namespace zumora::exporter
