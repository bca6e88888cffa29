#include "schedule/schedule_sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <layer_set/layer_set.h>

#include "writers/number_format.h"
#include "shell/field_read.h"
#include "shell/flows.h"
#include "shell/number_text.h"
#include "schedule/text_fit.h"

namespace zumora::schedule {
namespace {

using cadline::Entity;
using cadline::Point;
using exporter::Flow;
using exporter::LiveDrawing;
using exporter::ResolvedElement;

// Frame, cells and their texts go on the shipped layer of written texts (the symbols on the
// annotation dialog's own, the elevations on their dialogs').
const std::string& sheet_layer() {
  static const std::string path = [] {
    const layer_set::Layer* l = layer_set::by_item("書込み文字");
    return l ? l->path : std::string();
  }();
  return path;
}

// The elevations' W and H dimension lines go on the layer set's dimension layer.
const std::string& dimension_layer() {
  static const std::string path = [] {
    const layer_set::Layer* l = layer_set::by_item("寸法線");
    return l ? l->path : std::string();
  }();
  return path;
}

std::string in_quotes(std::string_view s) { return "\"" + shown_in_message(s) + "\""; }

// The sheet's own drawing, typed as a user would type it: absolute points in the world UCS,
// each TEXT ended as the release ends it.
class SheetSteps {
 public:
  explicit SheetSteps(Flow flow) : flow_(flow) {
    direct(std::string(flows::osnap_off));
    list_.steps.push_back({StepKind::menu, sheet_layer()});
  }
  void line(Point a, Point b) {
    direct("LINE " + exporter::exact_point(a.x, a.y) + " " + exporter::exact_point(b.x, b.y) + "  ");
  }
  void rectangle(const Box& b) {
    line({b.left, b.bottom}, {b.right, b.bottom});
    line({b.right, b.bottom}, {b.right, b.top});
    line({b.right, b.top}, {b.left, b.top});
    line({b.left, b.top}, {b.left, b.bottom});
  }
  void text(Point at, std::string_view justify, double height, std::string_view s, double rotation = 0) {
    if (s.empty()) return;  // an empty TEXT draws nothing
    direct("TEXT J " + std::string(justify) + " " + exporter::exact_point(at.x, at.y) + " " +
           exporter::exact_number(height) + " " + exporter::exact_number(rotation) + " " + std::string(s) +
           (flow_ == Flow::lt2000 ? "\r\r" : "\r"));
  }
  void layer(const std::string& menu_path) { list_.steps.push_back({StepKind::menu, menu_path}); }
  StepList finish() && {
    direct(std::string(flows::osnap_restore));
    return std::move(list_);
  }

 private:
  void direct(std::string text) { list_.steps.push_back({StepKind::direct, std::move(text)}); }
  Flow flow_;
  StepList list_;
};

Point middle_left(const Box& b, double inset) { return {b.left + inset, (b.bottom + b.top) / 2}; }
Point centre(const Box& b) { return {(b.left + b.right) / 2, (b.bottom + b.top) / 2}; }

// What the entities cover, texts by the font's widths. Arcs count as their whole circle.
Box extent_of(const std::vector<Entity>& entities) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  Box b{inf, inf, -inf, -inf};
  auto add = [&](double x, double y) {
    b.left = std::min(b.left, x);
    b.right = std::max(b.right, x);
    b.bottom = std::min(b.bottom, y);
    b.top = std::max(b.top, y);
  };
  for (const Entity& e : entities) {
    switch (e.kind) {
      case Entity::Kind::Line:
        add(e.a.x, e.a.y);
        add(e.b.x, e.b.y);
        break;
      case Entity::Kind::Arc:
      case Entity::Kind::Circle:
        add(e.center.x - e.radius, e.center.y - e.radius);
        add(e.center.x + e.radius, e.center.y + e.radius);
        break;
      case Entity::Kind::Text: {
        const double w = text_width(e.text, e.height), h = e.height;
        const std::string& j = e.justify;
        const char horizontal = j.empty() ? 'L' : j.back();
        const char vertical = j.size() == 2 ? j.front() : (j == "M" ? 'M' : 'B');
        const double x = e.insert.x - (horizontal == 'R' ? w : horizontal == 'C' || horizontal == 'M' ? w / 2 : 0);
        const double y = e.insert.y - (vertical == 'T' ? h : vertical == 'M' ? h / 2 : 0);
        add(x, y);
        add(x + w, y + h);
        break;
      }
      case Entity::Kind::Insert:               // its entities follow it and count
      case Entity::Kind::AttributeDefinition:  // invisible data
        break;
    }
  }
  return b;
}

// The W and H dimension lines of an elevation, as a schedule carries them: W below the
// figure and H left of it, each measuring its box's size from the dialog's base point (the
// opening's lower left corner, as every elevation dialog draws it), with extension lines from
// just off the figure to just past the dimension line, oblique ticks and the size beside it.
void draw_dimensions(SheetSteps& s, const SheetLayout& layout, const Box& figure, Point base, std::optional<double> w,
                     std::optional<double> h) {
  const double gap = layout.mm(1), offset = layout.mm(4), beyond = layout.mm(1), tick = layout.mm(0.75);
  const double text_height = layout.mm(SheetLayout::text_height);
  s.layer(dimension_layer());
  auto ticked = [&](Point at) { s.line({at.x - tick, at.y - tick}, {at.x + tick, at.y + tick}); };
  if (w) {
    const double y = figure.bottom - offset;
    for (double x : {base.x, base.x + *w}) {
      s.line({x, figure.bottom - gap}, {x, y - beyond});
      ticked({x, y});
    }
    s.line({base.x, y}, {base.x + *w, y});
    s.text({base.x + *w / 2, y + layout.mm(0.8)}, "BC", text_height, number_text(*w));
  }
  if (h) {
    const double x = figure.left - offset;
    for (double y : {base.y, base.y + *h}) {
      s.line({figure.left - gap, y}, {x - beyond, y});
      ticked({x, y});
    }
    s.line({x, base.y}, {x, base.y + *h});
    s.text({x - layout.mm(0.8), base.y + *h / 2}, "BC", text_height, number_text(*h), 90);
  }
}

// The boxes a user types into are sizes: a list that says otherwise has a mistake in it.
std::string check_sizes(const ResolvedElement& e) {
  for (const auto& b : e.dialog->form->boxes) {
    if (b.hidden) continue;
    const std::string& text = e.fields.text(b.name);
    const auto v = text_to_number(text);
    if (!v || !(*v > 0) || *v >= 1e6)
      return std::string(e.dialog->form->name) + ": " + std::string(b.label) +
             " must be a size in millimetres (more than 0, less than 1000000), not " + in_quotes(text);
    // The dialog reads most boxes up to the first character that is no digit: "1,200" would
    // draw a fitting 1 wide.
    if (numeric_read(text) != *v)
      return std::string(e.dialog->form->name) + ": " + std::string(b.label) + " " + in_quotes(text) +
             " is read as " + number_text(numeric_read(text)) + " by the dialog; write the size without separators";
  }
  return {};
}

// A row found drawable, before the cells are laid out: what the layout and the cell's texts
// need, and no more (a resolved element holds every box of its dialog; it is resolved again
// when its cell is drawn, so that a long list is not held resolved twice over).
struct Ready {
  const FittingRow* row;
  Box extent;  // drawn at the origin
  std::string size;
  std::optional<double> w, h;  // as the dialog reads its W and H boxes
};

std::string scale_text(double scale) { return "1/" + number_text(scale); }

// True when the title had to be cut to fit its block.
bool draw_frame(SheetSteps& s, const SheetLayout& layout, const SheetOptions& o, std::size_t sheet, std::size_t sheets) {
  const Box f = layout.frame(sheet);
  const Box t = layout.title_block(sheet);
  s.rectangle(f);
  s.line({t.left, t.top}, {t.right, t.top});
  // From the right: sheet number, paper, scale; the title fills the rest.
  const double widths[] = {25, 20, 30};
  double right = t.right;
  const std::string texts[] = {std::to_string(sheet + 1) + "/" + std::to_string(sheets), std::string(o.paper.name),
                               "S=" + scale_text(o.scale)};
  for (std::size_t k = 0; k < 3; ++k) {
    const double left = right - layout.mm(widths[k]);
    s.line({left, t.bottom}, {left, t.top});
    s.text(centre({left, t.bottom, right, t.top}), "MC", layout.mm(3.5), texts[k]);
    right = left;
  }
  const double title_height = layout.mm(5);
  const FittedLines title = fit_lines({o.title}, title_height, right - t.left - layout.mm(8), 1);
  if (!title.lines.empty()) s.text(middle_left(t, layout.mm(4)), "ML", title_height, title.lines.front());
  return title.cut;
}

// The cell's lines and texts; `fits` false puts a note where the elevation would be.
std::vector<std::string> draw_cell(SheetSteps& s, const SheetLayout& layout, const Cell& c, const Ready& r, bool fits) {
  std::vector<std::string> cut;
  const double h = layout.mm(SheetLayout::text_height);
  const Box& o = c.outline;
  // Right and bottom edges always; the top and left ones where no cell lies beyond.
  s.line({o.right, o.top}, {o.right, o.bottom});
  s.line({o.right, o.bottom}, {o.left, o.bottom});
  if (c.row == 0) s.line({o.left, o.top}, {o.right, o.top});
  if (c.column == 0) s.line({o.left, o.bottom}, {o.left, o.top});
  s.line({o.left, c.symbol_band.bottom}, {o.right, c.symbol_band.bottom});
  for (std::size_t k = 0; k < 4; ++k) {
    const Box row = c.text_row(k);
    s.line({o.left, row.top}, {o.right, row.top});
  }
  s.line({c.label_right, c.elevation.bottom}, {c.label_right, o.bottom});

  // The element's name beside the symbol.
  s.text({o.left + layout.mm(22), centre(c.symbol_band).y}, "ML", layout.mm(3), r.row->kind);
  if (!fits) {
    s.text(centre(c.elevation), "MC", h, "姿図は枠に入りません");
    s.text({centre(c.elevation).x, centre(c.elevation).y - layout.mm(5)}, "MC", h, r.size + " " + scale_text(layout.scale()));
  }

  const double value_width = o.right - c.label_right - layout.mm(3);
  auto value = [&](std::size_t k, std::vector<std::string> texts, std::size_t lines, const char* what) {
    const FittedLines f = fit_lines(texts, h, value_width, lines);
    if (f.cut) cut.push_back(what);
    for (std::size_t i = 0; i < f.lines.size(); ++i)
      s.text(middle_left(c.text_row(k + i), c.label_right - o.left + layout.mm(2)), "ML", h, f.lines[i]);
  };
  const char* labels[] = {"寸法", "数量", "場所", "備考"};
  for (std::size_t k = 0; k < 4; ++k) s.text(middle_left(c.text_row(k), layout.mm(2)), "ML", h, labels[k]);
  value(0, {r.size}, 1, "size");
  value(1, {std::to_string(r.row->count)}, 1, "count");
  value(2, {r.row->place}, 1, "place");
  value(3, r.row->notes, 3, "notes");
  return cut;
}

}  // namespace

exporter::ElementRequest symbol_request(const FittingRow& row, double scale, Point at) {
  exporter::ElementRequest r;
  r.dialog = "frmK1";
  r.button = "Command7";  // the fitting symbol's pair of draw buttons
  r.boxes = {{"Text3", row.code}, {"Text4", row.number}};
  r.options = {{"Scale", scale_text(scale)}, {"LAYER", "1"}};
  r.at = at;
  return r;
}

namespace {

// The size a dialog reads from the visible box of that alias, if it has one.
std::optional<double> box_size(const ResolvedElement& e, std::string_view alias) {
  for (const auto& b : e.dialog->form->boxes) {
    if (b.hidden) continue;
    for (const auto& a : exporter::box_aliases(b.label))
      if (a == alias) return numeric_read(e.fields.text(b.name));
  }
  return std::nullopt;
}

}  // namespace

std::string size_text(const ResolvedElement& e) {
  std::string w, h;
  for (const auto& b : e.dialog->form->boxes) {
    if (b.hidden) continue;
    for (const auto& alias : exporter::box_aliases(b.label)) {
      if (alias == "W") w = number_text(numeric_read(e.fields.text(b.name)));
      if (alias == "H") h = number_text(numeric_read(e.fields.text(b.name)));
    }
  }
  return "W" + w + "×H" + h;
}

Schedule draw_schedule(const FittingList& list, const SheetOptions& o, const exporter::AfterElement& after_each) {
  Schedule out;
  if (!list.error.empty()) {
    out.error = list.error;
    return out;
  }
  out.bad = list.bad;
  std::vector<Ready> ready;
  for (const FittingRow& row : list.rows) {
    auto bad = [&](std::string e) { out.bad.push_back({row.line, std::move(e)}); };
    const exporter::Resolution r = exporter::resolve(row.elevation);
    if (!r.element) {
      bad(r.error);
      continue;
    }
    if (std::string e = check_sizes(*r.element); !e.empty()) {
      bad(e);
      continue;
    }
    LiveDrawing alone(o.flow);
    if (std::string e = alone.draw(*r.element); !e.empty()) {
      bad(e);
      continue;
    }
    const exporter::Resolution s = exporter::resolve(symbol_request(row, o.scale, {}));
    LiveDrawing symbol_alone(o.flow);
    if (const std::string e = s.element ? symbol_alone.draw(*s.element) : s.error; !e.empty()) {
      bad("symbol: " + e);
      continue;
    }
    ready.push_back({&row, extent_of(alone.cad().entities()), size_text(*r.element), box_size(*r.element, "W"),
                     box_size(*r.element, "H")});
  }
  std::stable_sort(out.bad.begin(), out.bad.end(), [](const BadRow& a, const BadRow& b) { return a.line < b.line; });
  if (!out.bad.empty() && !o.skip_bad) {
    out.error = std::to_string(out.bad.size()) + (out.bad.size() == 1 ? " row" : " rows") +
                " cannot be drawn; nothing was written (--skip-bad leaves them out)";
    return out;
  }
  if (ready.empty()) {
    out.error = "no fitting is left to draw";
    return out;
  }

  // Cells large enough for the largest elevation that any cell could hold.
  const Box most = SheetLayout::largest_room(o.paper, o.scale);
  double room_width = 0, room_height = 0;
  for (const Ready& r : ready)
    if (r.extent.width() <= most.width() && r.extent.height() <= most.height()) {
      room_width = std::max(room_width, r.extent.width());
      room_height = std::max(room_height, r.extent.height());
    }
  const SheetLayout layout(o.paper, o.scale, room_width, room_height);
  auto live = std::make_unique<LiveDrawing>(o.flow);
  auto fail = [&](std::string e) {
    out.error = std::move(e);
    out.fittings.clear();
    return std::move(out);
  };
  std::size_t taken = 0;  // entities drawn and taken away by `after_each`
  const auto drawn = [&] { return taken + live->cad().entities().size(); };
  const auto hand_over = [&] {
    if (!after_each) return;
    const std::size_t held = live->cad().entities().size();
    after_each(*live);
    taken += held - live->cad().entities().size();
  };
  const std::size_t sheets = layout.sheets_for(ready.size());
  for (std::size_t k = 0; k < sheets; ++k) {
    SheetSteps s(o.flow);
    if (draw_frame(s, layout, o, k, sheets) && k == 0) out.warnings.push_back("the title is cut to fit the title block: " + o.title);
    out.sheets.push_back(layout.sheet(k));
    if (std::string e = live->draw_steps(std::move(s).finish(), "sheet frame"); !e.empty()) return fail(e);
    hand_over();
  }
  for (std::size_t i = 0; i < ready.size(); ++i) {
    const Ready& r = ready[i];
    PlacedFitting p;
    p.row = r.row;
    p.cell = layout.cell(i);
    const std::string who = "line " + std::to_string(r.row->line) + ": " + r.row->code + " " + r.row->number;
    const Box& room = p.cell.elevation_room;
    const bool fits = r.extent.width() <= room.width() && r.extent.height() <= room.height();

    SheetSteps s(o.flow);
    for (const auto& what : draw_cell(s, layout, p.cell, r, fits))
      out.warnings.push_back(who + ": cut to fit the cell: " + what);
    if (std::string e = live->draw_steps(std::move(s).finish(), who); !e.empty()) return fail(e);

    p.symbol_first = drawn();
    exporter::Resolution symbol = exporter::resolve(symbol_request(*r.row, o.scale, {}));
    if (!symbol.element) return fail(who + ": symbol: " + symbol.error);
    symbol.element->at = {p.cell.outline.left + layout.mm(12), centre(p.cell.symbol_band).y};
    if (std::string e = live->draw(*symbol.element); !e.empty()) return fail(who + ": " + e);
    p.symbol_end = p.elevation_first = p.elevation_end = p.dimension_end = drawn();

    if (fits) {
      // The elevation's middle on the room's middle, its base point on whole millimetres.
      p.base = {std::round(centre(room).x - centre(r.extent).x), std::round(centre(room).y - centre(r.extent).y)};
      exporter::Resolution elevation = exporter::resolve(r.row->elevation);
      if (!elevation.element) return fail(who + ": " + elevation.error);
      elevation.element->at = p.base;
      if (std::string e = live->draw(*elevation.element); !e.empty()) return fail(who + ": " + e);
      p.elevation_end = drawn();
      p.elevation_drawn = true;
      SheetSteps d(o.flow);
      draw_dimensions(d, layout, {r.extent.left + p.base.x, r.extent.bottom + p.base.y, r.extent.right + p.base.x,
                                  r.extent.top + p.base.y},
                      p.base, r.w, r.h);
      if (std::string e = live->draw_steps(std::move(d).finish(), who + ": dimensions"); !e.empty()) return fail(e);
      p.dimension_end = drawn();
    } else {
      out.warnings.push_back(who + ": the elevation (" + exporter::exact_number(r.extent.width()) + " x " +
                             exporter::exact_number(r.extent.height()) + ") does not fit its cell at " +
                             scale_text(o.scale) + " (room for " + exporter::exact_number(room.width()) + " x " +
                             exporter::exact_number(room.height()) + "); the cell says so");
    }
    out.fittings.push_back(p);
    hand_over();
  }
  out.live = std::move(live);
  return out;
}

}  // namespace zumora::schedule
