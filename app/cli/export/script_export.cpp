#include "script_export.h"

#include <cmath>
#include <numbers>

#include "number_format.h"

namespace zumora::exporter {
namespace {

// A script ends an input at every space and line end, so a layer name with an ASCII
// blank or a control character cannot be typed in one.
bool typeable(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (static_cast<unsigned char>(c) <= ' ') return false;
  return true;
}

class Writer {
 public:
  void line(std::string_view s) { (out_ += s) += "\r\n"; }
  void point(standin::Point p) { line(exact_point(p.x, p.y)); }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

standin::Point on_circle(standin::Point c, double r, double deg) {
  const double a = deg * std::numbers::pi / 180;
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

void write_entity(Writer& w, const standin::Entity& e) {
  using Kind = standin::Entity::Kind;
  switch (e.kind) {
    case Kind::Line:
      w.line("_LINE");
      w.point(e.a);
      w.point(e.b);
      w.line("");  // ends LINE
      break;
    case Kind::Arc:
      // Centre, start, end: the counter-clockwise form every release takes.
      w.line("_ARC");
      w.line("_C");
      w.point(e.center);
      w.point(on_circle(e.center, e.radius, e.start_deg));
      w.point(on_circle(e.center, e.radius, e.end_deg));
      break;
    case Kind::Circle:
      w.line("_CIRCLE");
      w.point(e.center);
      w.line(exact_number(e.radius));
      break;
    case Kind::Text:
      // The string is the last input on its own line: a line read from a script ends TEXT
      // in every release, so nothing follows that could be taken as a second line.
      w.line("_TEXT");
      if (!e.justify.empty()) {
        w.line("_J");
        w.line("_" + e.justify);
      }
      w.point(e.insert);
      w.line(exact_number(e.height));
      w.line(exact_number(e.rotation_deg));
      w.line(e.text);
      break;
  }
}

}  // namespace

ScriptText to_script(const std::vector<standin::Entity>& entities) {
  Writer w;
  w.line("_UCS");
  w.line("_W");
  w.line("_-OSNAP");  // typed points must not snap to what is already drawn
  w.line("_OFF");
  const std::string* layer = nullptr;
  for (const auto& e : entities) {
    if (!layer || *layer != e.layer) {
      if (!typeable(e.layer)) return {{}, "layer name \"" + e.layer + "\" cannot be typed in a script"};
      w.line("_-LAYER");
      w.line("_M");
      w.line(e.layer);
      w.line("");  // ends -LAYER
      layer = &e.layer;
    }
    write_entity(w, e);
  }
  // Running snaps as the live program leaves them.
  w.line("_-OSNAP");
  w.line("END,MID,INT,CEN,NOD,INS,PER");
  return {w.take(), {}};
}

}  // namespace zumora::exporter
