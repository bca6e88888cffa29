// MAIN's menu and every dialog's form table as JSON (UTF-8) for the page, which draws each
// dialog from it: a dialog added to the program appears on the page with no page code.
#include "forms_json.h"

#include <nlohmann/json.hpp>

#include "catalogue/catalogue_dialogs.h"
#include "platform/text_codec.h"
#include "shell/dialog.h"
#include "shell/main_window.h"
#include "shell/wall_placement.h"

namespace zumora::web {
namespace {

using nlohmann::json;
namespace fm = zumora::forms;

std::string text(std::string_view cp932) { return exporter::cp932_to_utf8(cp932); }

json rect(const fm::Rect& r) { return {r.left, r.top, r.width, r.height}; }

const char* align(fm::Align a) { return a == fm::Align::left ? "left" : a == fm::Align::right ? "right" : "center"; }

json font(const fm::Font& f) {
  return {{"face", text(f.face)}, {"points", f.points_x100 / 100.0}, {"bold", f.bold}, {"italic", f.italic}};
}

const char* role(fm::ButtonRole r) {
  switch (r) {
    case fm::ButtonRole::search: return "search";
    case fm::ButtonRole::activate: return "activate";
    case fm::ButtonRole::load_layers: return "load_layers";
    case fm::ButtonRole::back: return "back";
    case fm::ButtonRole::quit: return "quit";
    case fm::ButtonRole::base_point_2000: return "base_point_2000";
    case fm::ButtonRole::draw_2000: return "draw_2000";
    case fm::ButtonRole::draw_98: return "draw_98";
    case fm::ButtonRole::close: return "close";
    case fm::ButtonRole::convert: return "convert";
  }
  return "";
}

json form(const fm::Form& f) {
  json j{{"name", text(f.name)},     {"caption", text(f.caption)}, {"width", f.client_width},
         {"height", f.client_height}, {"back", f.back},            {"boxFont", font(f.box_font)},
         {"labels", json::array()},   {"boxes", json::array()},    {"buttons", json::array()},
         {"groups", json::array()},   {"lines", json::array()},    {"shapes", json::array()},
         {"whiteFrames", json::array()}};
  for (const auto& l : f.labels)
    j["labels"].push_back({{"name", text(l.name)}, {"caption", text(l.caption)}, {"rect", rect(l.rect)},
                           {"fore", l.fore}, {"back", l.back}, {"transparent", l.transparent}, {"font", font(l.font)},
                           {"align", align(l.align)}, {"hidden", l.hidden}, {"tooltip", text(l.tooltip)}});
  for (const auto& b : f.boxes)
    j["boxes"].push_back({{"name", text(b.name)}, {"initial", text(b.initial)}, {"rect", rect(b.rect)},
                          {"align", align(b.align)}, {"tooltip", text(b.tooltip)}, {"hidden", b.hidden},
                          {"label", text(b.label)}});
  for (const auto& b : f.buttons)
    j["buttons"].push_back({{"name", text(b.name)}, {"caption", text(b.caption)}, {"tooltip", text(b.tooltip)},
                            {"rect", rect(b.rect)}, {"role", role(b.role)}, {"default", b.is_default}});
  for (const auto& g : f.option_groups) {
    json buttons = json::array();
    for (const auto& o : g.buttons)
      buttons.push_back({{"caption", text(o.caption)}, {"value", text(o.value)}, {"rect", rect(o.rect)},
                         {"tooltip", text(o.tooltip)}});
    j["groups"].push_back({{"name", text(g.name)}, {"stateBox", text(g.state_box)}, {"caption", text(g.frame_caption)},
                           {"tooltip", text(g.frame_tooltip)}, {"rect", rect(g.frame)}, {"selected", g.selected},
                           {"buttons", buttons}});
  }
  for (const auto& l : f.lines)
    j["lines"].push_back({{"x1", l.x1}, {"y1", l.y1}, {"x2", l.x2}, {"y2", l.y2}, {"colour", l.colour},
                          {"width", l.width_px}, {"dotted", l.dash == fm::Dash::dotted}});
  for (const auto& s : f.shapes)
    j["shapes"].push_back({{"kind", s.kind == fm::ShapeKind::circle ? "circle" : "rectangle"}, {"rect", rect(s.rect)},
                           {"border", s.border}, {"filled", s.filled}, {"fill", s.fill}});
  for (const auto& r : f.white_frames) j["whiteFrames"].push_back(rect(r));
  // A plan dialog's switch "壁に合わせる": the page asks for the three points in boxes of its own.
  // The boxes the points work out (the angle, and D where it is the wall thickness) are left
  // out of the request, as zumora-cli wants them with --wall.
  if (const wall::WallBoxes* placed = wall::wall_boxes(f.name)) {
    const forms::CheckBox box = wall::wall_check_box(0, 0);
    json points = json::array(), worked_out = json::array({text(placed->angle)});
    for (const char* request : wall::point_requests) points.push_back(text(request));
    if (!placed->thickness.empty()) worked_out.push_back(text(placed->thickness));
    j["wall"] = {{"caption", text(box.caption)}, {"tooltip", text(box.tooltip)}, {"points", points},
                 {"workedOut", worked_out}};
  }
  return j;
}

json menu(std::span<const main_window::MenuItem> items) {
  json out = json::array();
  for (const auto& m : items) {
    if (m.action == main_window::Action::separator) {
      out.push_back({{"separator", true}});
    } else if (m.action == main_window::Action::popup) {
      out.push_back({{"caption", text(m.caption)}, {"items", menu(m.items)}});
    } else if (m.action == main_window::Action::open_dialog) {
      out.push_back({{"caption", text(m.caption)}, {"dialog", text(m.dialog)}});
    } else {
      out.push_back({{"caption", text(m.caption)}});  // what only the Windows program does
    }
  }
  return out;
}

std::string cp932(const std::string& utf8) { return exporter::utf8_to_cp932(utf8).value_or("?"); }

}  // namespace

std::string convert_json(const std::string& request) try {
  const json in = json::parse(request);
  const Dialog* dialog = find_dialog(cp932(in.at("dialog").get<std::string>()));
  const std::string button = cp932(in.at("button").get<std::string>());
  const ConvertFn convert = dialog ? dialog->converter(button) : nullptr;
  if (!convert) return json{{"error", "no converter button " + in.at("button").get<std::string>()}}.dump();
  Fields fields(*dialog->form);
  const json options = in.value("options", json::object()), boxes = in.value("boxes", json::object());
  for (const auto& [group, index] : options.items()) fields.choose(cp932(group), index.get<int>());
  for (const auto& [box, value] : boxes.items()) fields.set(cp932(box), cp932(value.get<std::string>()));
  const Conversion c = convert(fields);
  json writes = json::array();
  for (const BoxWrite& w : c.writes) writes.push_back({text(w.box), text(w.text)});
  return json{{"writes", writes}, {"error", text(c.error)}}.dump();
} catch (const json::exception& e) {
  return json{{"error", std::string("bad request: ") + e.what()}}.dump();
}

std::string catalogue_form_json(const std::string& id, const std::string& view, const std::string& folder) {
  // The folders zumora-cli reads with `--catalogue FOLDER`, so the page's form is the one it draws.
  std::vector<std::filesystem::path> folders;
  if (const auto own = catalogue::user_folder()) folders.push_back(*own);
  folders.push_back(folder);
  catalogue::use_folders(std::move(folders));
  const auto kind = catalogue::view_named(view);
  const catalogue::CatalogueDialog* d = kind ? catalogue::find_dialog(cp932(id), *kind) : nullptr;
  if (!d) return json{{"error", "no view " + view + " of " + id}}.dump();
  json j = form(*d->dialog().form);
  // Each box's and group's key, so the page writes the request in the catalogue's words.
  for (auto& b : j["boxes"])
    for (const auto& p : d->type().parameters)
      if (d->box_of(p.key) == cp932(b["name"].get<std::string>())) b["key"] = p.key;
  for (auto& g : j["groups"])
    for (const auto& o : d->type().options)
      if (d->group_of(o.key) == cp932(g["name"].get<std::string>())) g["key"] = o.key;
  j["id"] = d->type().id;
  j["view"] = view;
  return j.dump();
}

std::string forms_json() {
  json dialogs = json::array();
  for (const Dialog* d : all_dialogs()) dialogs.push_back(form(*d->form));
  return json{{"title", text(main_window::title)}, {"caption", text(main_window::caption)},
              {"menu", menu(main_window::menu_bar())}, {"dialogs", dialogs}}
      .dump();
}

}  // namespace zumora::web
