/*
 * Lays out the catalogue window and works out the values it previews. The constructor copies the
 * chosen dialog's form and shifts its controls right by the panel's width. It adds the panel's
 * labels and, for plans, the wall check box. routine_fields and preview_values read the window's
 * boxes back by name, for the dialog's routines and for the preview. fit_preview scales worked-out
 * shapes into a pixel area.
 */
#include "catalogue/catalogue_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "shell/wall_placement.h"

namespace zumora::catalogue {
namespace {

// Only left moves; width, top and height stay as the dialog had them.
forms::Rect moved(forms::Rect r) {
  r.left += panel_width;
  return r;
}

// The number a box reads as, when it reads as one whole.
std::optional<double> number_in(const std::string& text) {
  // strtod must use the whole text: "900" reads, "900mm" and "" do not; leading spaces are skipped
  // by strtod, trailing ones are not, and infinities and NaN are refused.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

std::vector<ViewKind> views_of(const FittingType& type) {
  std::vector<ViewKind> out;
  // The order is fixed, so the list follows ViewKind whatever order the type holds its views in.
  for (ViewKind v : {ViewKind::plan100, ViewKind::plan50, ViewKind::elevation})
    if (type.view(v)) out.push_back(v);
  return out;
}

std::string view_caption(ViewKind view) {
  switch (view) {
    case ViewKind::plan100: return "平面図 1/100";
    case ViewKind::plan50: return "平面図 1/50";
    default: return "姿図";
  }
}

std::string list_line(const FittingType& type) { return type.name + " (" + type.id + ")"; }

// The window keeps a reference to the dialog, which must outlive it.
CatalogueWindowForm::CatalogueWindowForm(const CatalogueDialog& dialog) : chosen_(dialog) {
  const forms::Form& f = *dialog.dialog().form;
  constexpr forms::Font panel_font{"ＭＳ Ｐゴシック", 900, true, false};
  labels_.push_back({"lblTypes", "建具の種類", {120, 90, 3480, 240}, forms::colour::yellow, forms::colour::black, true,
                     panel_font});
  labels_.push_back({"lblView", "表示", {120, 2355, 660, 240}, forms::colour::yellow, forms::colour::black, true,
                     panel_font});
  // Labels, visible boxes, buttons, groups and white frames shift right by panel_width; hidden
  // boxes keep their place.
  for (forms::Label l : f.labels) labels_.push_back((l.rect = moved(l.rect), l));
  for (forms::TextBox b : f.boxes) boxes_.push_back(b.hidden ? b : (b.rect = moved(b.rect), b));
  for (forms::Button b : f.buttons) buttons_.push_back((b.rect = moved(b.rect), b));
  int layer_left = panel_width + 120;
  for (forms::OptionGroup g : f.option_groups) {
    g.frame = moved(g.frame);
    // The wall check box lines up with the LAYER group's frame; without such a group it sits 120
    // twips into the dialog's side.
    if (g.frame_caption == "LAYER") layer_left = g.frame.left;
    groups_.push_back(g);
  }
  for (const forms::Rect& r : f.white_frames) white_frames_.push_back(moved(r));
  int height = f.client_height;
  if (dialog.plan()) {
    // The box goes below the dialog's original height, and the window grows by the strip to hold
    // it.
    check_boxes_.push_back(wall::wall_check_box(layer_left, f.client_height));
    height += wall::wall_check_strip;
  }
  form_ = f;
  form_.client_width = f.client_width + panel_width;
  // The window is at least as tall as the panel.
  form_.client_height = std::max(height, panel_height);
  form_.labels = labels_;
  form_.boxes = boxes_;
  form_.buttons = buttons_;
  form_.option_groups = groups_;
  form_.white_frames = white_frames_;
  form_.check_boxes = check_boxes_;
  // dialog_ is pointed at form_, a member, so a copy of the window would still point at this
  // form_; copying is deleted for that.
  dialog_ = dialog.dialog();
  dialog_.form = &form_;
}

Fields CatalogueWindowForm::routine_fields(const Fields& shown) const {
  // Starting from the dialog's own form gives the fields its routines expect; box names are
  // unchanged by the shift, so each text is copied across by name.
  Fields fields(*chosen_.dialog().form);
  for (const forms::TextBox& b : boxes_) fields.set(b.name, shown.text(b.name));
  return fields;
}

Values CatalogueWindowForm::preview_values(const Fields& shown) const {
  Values values;
  const FittingType& type = chosen_.type();
  for (const Parameter& p : type.parameters) {
    const auto box = chosen_.box_of(p.key);
    const auto v = box ? number_in(shown.text(*box)) : std::nullopt;
    // A parameter's box must read as a number within min and max, and whole when integer is set;
    // with limits 600 to 2400, "3000" or "abc" gives the default.
    const bool fits = v && *v >= p.min && *v <= p.max && (!p.integer || *v == std::floor(*v));
    values.emplace_back(p.key, fits ? *v : p.initial);
  }
  for (const Option& o : type.options) {
    const auto box = chosen_.box_of(o.key);
    const auto v = box ? number_in(shown.text(*box)) : std::nullopt;
    // An option's box holds a choice index: with three choices, 1.7 gives 1, while 3 or -1 gives
    // the default.
    const bool fits = v && *v >= 0 && *v < static_cast<double>(o.choices.size());
    values.emplace_back(o.key, fits ? std::floor(*v) : o.initial);
  }
  return values;
}

Preview fit_preview(const std::vector<DrawnShape>& shapes, int width, int height, int margin) {
  // Every shape as points in the element's frame first: arcs and circles in steps of at most 10°.
  struct Chain {
    std::vector<Vec> points;
  };
  std::vector<Chain> chains;
  std::vector<std::pair<Vec, std::string>> texts;
  for (const DrawnShape& s : shapes) {
    // A shape without points adds nothing and is skipped.
    if (s.points.empty()) continue;
    switch (s.kind) {
      case ShapeKind::line: chains.push_back({s.points}); break;
      case ShapeKind::arc:
      case ShapeKind::circle: {
        const double sweep = s.kind == ShapeKind::circle ? 360 : s.sweep;
        // A 95° arc takes ceil(9.5) = 10 steps, 11 points; a circle takes 36 steps; even a tiny
        // arc gets 2 steps.
        const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / 10)));
        Chain c;
        for (int k = 0; k <= steps; ++k) {
          const double a = (s.start + sweep * k / steps) * std::numbers::pi / 180;
          c.points.push_back({s.points[0].x + s.radius * std::cos(a), s.points[0].y + s.radius * std::sin(a)});
        }
        chains.push_back(std::move(c));
        break;
      }
      case ShapeKind::text: texts.emplace_back(s.points[0], s.text); break;
    }
  }
  double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  const auto extend = [&](Vec p) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  };
  for (const Chain& c : chains)
    for (Vec p : c.points) extend(p);
  // Texts count only by their anchor point, so their strings may spill past the area.
  for (const auto& t : texts) extend(t.first);
  Preview out;
  // With no points the bounds stay inverted, and the preview is empty.
  if (x0 > x1) return out;
  const double room_x = std::max(1, width - 2 * margin), room_y = std::max(1, height - 2 * margin);
  // The 1e-9 floors keep a single point or a purely horizontal or vertical run from dividing by
  // zero. For shapes 900 wide and 2000 high in a 200×300 area with margin 8: room is 184×284,
  // scale is min(0.204, 0.142) = 0.142, and ox = 8 + (184 − 127.8)/2 ≈ 36.
  const double scale = std::min(room_x / std::max(x1 - x0, 1e-9), room_y / std::max(y1 - y0, 1e-9));
  // Centred; y turned to point down.
  const double ox = margin + (room_x - (x1 - x0) * scale) / 2, oy = margin + (room_y - (y1 - y0) * scale) / 2;
  const auto to_pixel = [&](Vec p) {
    return PreviewPoint{static_cast<int>(std::lround(ox + (p.x - x0) * scale)),
                        static_cast<int>(std::lround(oy + (y1 - p.y) * scale))};
  };
  for (const Chain& c : chains) {
    std::vector<PreviewPoint> points;
    for (Vec p : c.points) points.push_back(to_pixel(p));
    out.chains.push_back(std::move(points));
  }
  for (const auto& [p, text] : texts) out.texts.push_back({to_pixel(p), text});
  return out;
}

}  // namespace zumora::catalogue
