/*
 * Builds the text of the list command. list_dialogs picks every dialog, or the candidates a name
 * looks up, and describe writes each one: its name, title and menu entry; each visible field with
 * its label, default and label aliases; each option group with its numbered buttons and the
 * selected one starred; and the draw buttons when the dialog has more than one element.
 */
#include "request/listing.h"

#include "request/dialog_names.h"
#include "request/element_request.h"

namespace zumora::exporter {
namespace {

// Drops everything up to and including the first two spaces, so "X  引違窓" gives "引違窓"; a caption
// without two spaces is kept whole.
std::string title_of(const forms::Form& form) {
  // Captions are the product name, two spaces and the element's title.
  std::string_view c = form.caption;
  if (const auto two = c.find("  "); two != std::string_view::npos) c.remove_prefix(two + 2);
  return std::string(c);
}

std::string describe(const Dialog& d) {
  const forms::Form& f = *d.form;
  std::string out = std::string(f.name) + "  " + title_of(f) + "  (menu: " + std::string(d.menu_entry) + ")\n";
  const auto elements = element_routines(d);
  // Resolves a request that names only this dialog; the angle box is marked only when that gives
  // an element with plan set.
  const bool plan = [&] {
    ElementRequest r;
    r.dialog = std::string(f.name);
    const Resolution res = resolve(r);
    return res.element && res.element->plan;
  }();
  out += "  fields:\n";
  for (const auto& b : f.boxes) {
    if (b.hidden) continue;
    std::string line = "    " + std::string(b.name) + "  " + (b.label.empty() ? "-" : std::string(b.label)) +
                       "  default \"" + std::string(b.initial) + "\"";
    if (!b.label.empty()) {
      std::string aliases;
      for (const auto& a : box_aliases(b.label)) aliases += (aliases.empty() ? "" : ", ") + a;
      line += "  aliases: " + aliases;
    }
    if (plan && b.name == plan_angle_box) line += "  (the angle; --angle sets it)";
    out += line + "\n";
  }
  if (!f.option_groups.empty()) out += "  options:\n";
  for (const auto& g : f.option_groups) {
    // A group without a frame is named by its tooltip ("基点を選択").
    const std::string_view title = g.frame_caption.empty() ? g.frame_tooltip : g.frame_caption;
    std::string sets = std::string(g.state_box);
    if (!g.second_state_box.empty()) sets += ", " + std::string(g.second_state_box);
    std::string line = "    " + std::string(g.name) + " (" + std::string(title) + ", sets " + sets + "):";
    for (std::size_t i = 0; i < g.buttons.size(); ++i) {
      const std::string caption(forms::caption_or_name(g.buttons[i]));
      line += " " + std::to_string(i) + "=" + (caption.empty() ? "-" : caption);
      // The selected button gets a star: with selected 1 and buttons A, B and C the line ends "
      // 0=A 1=B* 2=C".
      if (static_cast<int>(i) == g.selected) line += "*";
    }
    out += line + "\n";
  }
  if (elements.size() > 1) {
    out += "  draw buttons (--button, one element each):";
    for (const auto& e : elements) out += " " + e.draw_2000_button + "/" + e.draw_98_button;
    out += "\n";
  }
  return out;
}

}  // namespace

// A name that matches no dialog gives no candidates and so an empty string; descriptions are
// parted by a blank line.
std::string list_dialogs(std::string_view only) {
  // A name that fits several dialogs lists each of them.
  const std::vector<const Dialog*> chosen =
      only.empty() ? std::vector<const Dialog*>(all_dialogs().begin(), all_dialogs().end()) : look_up_dialog(only).candidates;
  std::string out;
  for (const Dialog* d : chosen) {
    if (!out.empty()) out += "\n";
    out += describe(*d);
  }
  return out;
}

}  // namespace zumora::exporter
