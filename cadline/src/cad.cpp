#include <cmath>
#include <cstdint>
#include <unordered_map>
#include "cadline/cad.h"

#include "export.h"
#include "layer_set/layer_set.h"
#include "session.h"
#include "text.h"

namespace cadline {

struct Cad::Impl {
  Impl(Release r, FileAccess f) : session(r, std::move(f)) {}
  detail::Session session;
};

Cad::Cad(Release release, FileAccess files) : impl_(std::make_shared<Impl>(release, std::move(files))) {}

void Cad::type(std::string_view bytes) { impl_->session.type(bytes); }
std::string Cad::command_line() const { return impl_->session.command_line(); }
std::string Cad::history() const { return impl_->session.history(); }
void Cad::set_history_limit(std::size_t lines) { impl_->session.set_history_limit(lines); }
bool Cad::wants_point() const { return impl_->session.wants_point(); }
void Cad::pick(Point world) { impl_->session.pick(world); }
void Cad::set_pick_tolerance(double world_units) {
  if (world_units > 0) impl_->session.pick_tolerance = world_units;
}
bool Cad::dialog_open() const { return impl_->session.dialog_open(); }

namespace {

// The colour a layer menu item gives its layer: one of the six basic colours, fixed by the
// name, so each layer of a drawing keeps its colour from run to run.
int menu_layer_color(const std::string& layer) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : layer) h = (h ^ c) * 16777619u;
  return static_cast<int>(h % 6) + 1;
}

}  // namespace

void Cad::menu_layer(const std::string& layer) {
  auto& s = impl_->session;
  s.type("\x1b\x1b");  // ^C^C
  bool typeable = !layer.empty();
  for (char c : layer)
    if (static_cast<unsigned char>(c) <= ' ') typeable = false;
  if (typeable) {
    const std::string color = std::to_string(menu_layer_color(layer));
    s.type("_-LAYER _M " + layer + " _C " + color + " " + layer + "  ");
  } else {
    s.set_current_layer(s.make_layer(layer.empty() ? "0" : layer).name);
  }
}

namespace {

// Looks a path up as a view, without making a string of it.
struct PathHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};
using MenuKeys = std::unordered_map<std::string, std::string, PathHash, std::equal_to<>>;

// The shipped menu's enabled items by path, each macro already turned into its keys: a
// dialog's element runs several items, a batch thousands, and the menu never changes while
// the program runs. The first enabled item of a path wins, as a walk of the menu finds it.
const MenuKeys& shipped_menu_keys() {
  static const MenuKeys keys = [] {
    MenuKeys by_path;
    for (const auto& item : layer_set::parse_menu(layer_set::menu_source()))
      if (!item.greyed) by_path.try_emplace(item.path, layer_set::macro_keys(item.macro));
    return by_path;
  }();
  return keys;
}

}  // namespace

bool Cad::menu_item(std::string_view path) {
  const auto& keys = shipped_menu_keys();
  const auto it = keys.find(path);
  if (it == keys.end()) return false;
  impl_->session.type(it->second);
  return true;
}

const std::vector<std::string>& Cad::linetypes() const { return impl_->session.linetypes; }

const std::vector<Entity>& Cad::entities() const { return impl_->session.entities(); }
std::vector<Entity> Cad::take_entities() { return impl_->session.take_entities(); }
const std::string& Cad::current_layer() const { return impl_->session.current_layer(); }
std::vector<std::string> Cad::layers() const {
  std::vector<std::string> names;
  for (const auto& l : impl_->session.layers()) names.push_back(l.name);
  return names;
}
const std::vector<Layer>& Cad::layer_table() const { return impl_->session.layers(); }
const std::vector<Block>& Cad::blocks() const { return impl_->session.blocks(); }
Release Cad::release() const { return impl_->session.release; }
bool Cad::idle() const { return impl_->session.idle(); }
std::string Cad::drawing_name() const { return impl_->session.drawing_name; }
std::optional<std::string> Cad::variable(const std::string& name) const { return impl_->session.variable(name); }

std::uint32_t layer_rgb(const Cad& cad, const std::string& layer) {
  for (const auto& l : cad.layer_table())
    if (detail::iequals(l.name, layer)) return plot_rgb(l.color, Background::light);
  return plot_rgb(7, Background::light);
}

std::string to_dxf(const Cad& cad) { return detail::dxf_text(cad.entities(), cad.layer_table(), cad.blocks()); }
std::string to_dxf(const Cad& cad, const PictureStyle& style) {
  const double scale = std::isfinite(style.scale) && style.scale > 0 ? style.scale : 50;
  return detail::dxf_text(cad.entities(), cad.layer_table(), cad.blocks(), {.linetype_scale = scale, .looks = style.looks});
}
PictureFrame picture_frame(const Cad& cad) { return detail::picture_frame(cad.entities()); }
std::string to_svg(const Cad& cad, const PictureStyle& style) {
  return detail::svg_text(cad.entities(), cad.layer_table(), style);
}

}  // namespace cadline
