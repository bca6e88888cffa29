#include "writers/script_export.h"

#include <cmath>
#include <numbers>
#include <set>

#include "writers/layer_names.h"
#include "writers/number_format.h"

namespace zumora::exporter {
namespace {

// Lines into a buffer that goes to the sink a chunk at a time.
class Writer {
 public:
  explicit Writer(const cadline::TextSink& sink) : sink_(sink) {}
  ~Writer() { flush(); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void line(std::string_view s) { (out_ += s) += "\r\n"; }
  void point(cadline::Point p) { line(exact_point(p.x, p.y)); }
  void maybe_flush() {
    if (out_.size() >= (1 << 16)) flush();
  }
  void flush() {
    if (!out_.empty()) sink_(out_);
    out_.clear();
  }

 private:
  const cadline::TextSink& sink_;
  std::string out_;
};

cadline::Point on_circle(cadline::Point c, double r, double deg) {
  const double a = deg * std::numbers::pi / 180;
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// TEXT ends differently by release: LT 98 ends it with the string's line, LT 2000 (also in
// a script) waits for more lines until an empty one, and a script cannot press Escape. So
// after each string the script types an empty line and "_TEXT": LT 2000 ends TEXT and
// starts it again, LT 98 repeats TEXT on the empty line and merely refuses "_TEXT" as a
// point. Either way TEXT then asks for its start point, where the next text goes on or
// where an empty string, which draws nothing and ends TEXT in every release, leaves it.
class TextRun {
 public:
  explicit TextRun(Writer& w) : w_(w) {}

  void add(const cadline::Entity& e) {
    if (!open_) w_.line("_TEXT");
    if (!e.justify.empty()) {
      w_.line("_J");
      w_.line("_" + e.justify);
    }
    w_.point(e.insert);
    w_.line(exact_number(e.height));
    w_.line(exact_number(e.rotation_deg));
    w_.line(e.text);
    w_.line("");
    w_.line("_TEXT");
    open_ = true;
    last_ = e;
  }

  // Back at the command prompt: the start point, height and rotation of the last text
  // (so nothing changes) and an empty string.
  void close() {
    if (!open_) return;
    w_.point(last_.insert);
    w_.line(exact_number(last_.height));
    w_.line(exact_number(last_.rotation_deg));
    w_.line("");
    open_ = false;
  }

 private:
  Writer& w_;
  bool open_ = false;
  cadline::Entity last_;
};

void write_entity(Writer& w, const cadline::Entity& e) {
  using Kind = cadline::Entity::Kind;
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
    case Kind::Text:  // TextRun
    case Kind::Insert:  // BlockRun
    case Kind::AttributeDefinition:
      break;
  }
}

cadline::Point turned(cadline::Point p, double deg) {
  const double a = deg * std::numbers::pi / 180;
  return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

// A block reference made as a user of the release makes it: before its entities everything
// drawn is selected; after them, in the reference's own frame (the UCS turned by its angle),
// the attribute definitions, the block of all but that selection, and the reference with its
// values. A block made earlier in the script is redefined by the same picture.
class BlockRun {
 public:
  BlockRun(Writer& w, bool lt2000) : w_(w), lt2000_(lt2000) {}

  void begin(const cadline::Entity& insert) {
    w_.line("_SELECT");
    w_.line("_ALL");
    w_.line("");
    insert_ = insert;
    open_ = true;
  }
  bool open() const { return open_; }

  // `layer`: the current layer as the script made it, which this changes.
  void end(std::string& layer) {
    if (!open_) return;
    open_ = false;
    const cadline::Entity& e = insert_;
    const double angle = e.rotation_deg;
    const auto local = [&](cadline::Point p) { return turned(p, -angle); };
    w_.line("_UCS");
    w_.line("_Z");
    w_.line(exact_number(angle));
    for (const cadline::Attribute& a : e.attributes) {
      make_layer_current(a.layer.empty() ? e.layer : a.layer, layer);
      w_.line("_SETVAR");
      w_.line("AFLAGS");
      w_.line(a.invisible ? "1" : "0");
      w_.line(lt2000_ ? "_-ATTDEF" : "_ATTDEF");
      w_.line("");  // the modes as AFLAGS has them
      w_.line(a.tag);
      w_.line(a.tag);  // its prompt
      w_.line("");     // no default: the reference is given every value
      w_.point(local(a.insert));
      w_.line(exact_number(a.height));
      w_.line(exact_number(a.rotation_deg - angle));
    }
    w_.line("_SETVAR");
    w_.line("AFLAGS");
    w_.line("0");
    w_.line(lt2000_ ? "_-BLOCK" : "_BLOCK");
    w_.line(e.text);
    if (!made_.insert(e.text).second) w_.line("_Y");  // made before: redefined
    w_.point(local(e.insert));
    w_.line("_ALL");
    w_.line("_R");
    w_.line("_P");
    w_.line("");
    make_layer_current(e.layer, layer);
    w_.line("_SETVAR");
    w_.line("ATTREQ");
    w_.line("1");
    w_.line("_SETVAR");
    w_.line("ATTDIA");
    w_.line("0");
    w_.line(lt2000_ ? "_-INSERT" : "_INSERT");
    w_.line(e.text);
    w_.point(local(e.insert));
    w_.line("1");
    w_.line("1");
    w_.line("0");
    for (const cadline::Attribute& a : e.attributes) w_.line(a.value);
    w_.line("_UCS");
    w_.line("_W");
  }

 private:
  void make_layer_current(const std::string& wanted, std::string& layer) {
    if (layer == wanted) return;
    w_.line("_-LAYER");
    w_.line("_M");
    w_.line(cad_layer_name(wanted));
    w_.line("");
    layer = wanted;
  }

  Writer& w_;
  bool lt2000_;
  bool open_ = false;
  cadline::Entity insert_;
  std::set<std::string> made_;
};

}  // namespace

std::optional<std::string> script_refuses(const cadline::Entity& e) {
  if (e.kind == cadline::Entity::Kind::Text && (e.text.empty() || e.text.find_first_of("\r\n") != std::string::npos))
    return "a text that is empty or holds a line break cannot be typed in a script";
  return std::nullopt;
}

std::string write_script(const cadline::EachEntity& each, const std::vector<wall::Placement>& walls,
                         const cadline::TextSink& sink, bool lt2000) {
  Writer w(sink);
  w.line("_UCS");
  w.line("_W");
  w.line("_-OSNAP");  // typed points must not snap to what is already drawn
  w.line("_OFF");
  // Each face is chosen at the middle of its opening. Where nothing lies there, BREAK asks for
  // an object again and would take the script's next lines as picks until one hits something:
  // the empty line after the pick ends it there, and the rest of this cut reaches the command
  // prompt as words no command takes ("_FIRST", not "_F", which names a command there). Where
  // the face is chosen, the empty line is refused as its second point and the cut goes on.
  for (const wall::Placement& placed : walls) {
    for (const wall::Span* face : {&placed.first_face, &placed.other_face}) {
      w.line("_BREAK");
      w.point({face->pick.x, face->pick.y});
      w.line("");
      w.line("_FIRST");
      w.point({face->from.x, face->from.y});
      w.point({face->to.x, face->to.y});
    }
  }
  TextRun texts(w);
  BlockRun block(w, lt2000);
  std::string layer;  // the current layer's name as the script made it; none before the first entity
  bool any_layer = false;
  std::string error;
  each([&](const cadline::Entity& e) {
    if (!error.empty()) return;
    if (auto refused = script_refuses(e)) {
      error = std::move(*refused);
      return;
    }
    if (e.owner == 0 && block.open()) {
      texts.close();
      block.end(layer);
    }
    if (e.kind == cadline::Entity::Kind::Insert) {
      texts.close();
      block.begin(e);
      return;
    }
    if (e.kind == cadline::Entity::Kind::AttributeDefinition) return;  // only inside a block, made there
    if (!any_layer || layer != e.layer) {
      texts.close();
      w.line("_-LAYER");
      w.line("_M");
      w.line(cad_layer_name(e.layer));
      w.line("");  // ends -LAYER
      layer = e.layer;
      any_layer = true;
    }
    if (e.kind == cadline::Entity::Kind::Text) {
      texts.add(e);
    } else {
      texts.close();
      write_entity(w, e);
    }
    w.maybe_flush();
  });
  if (!error.empty()) return error;
  texts.close();
  block.end(layer);
  // Running snaps as the live program leaves them.
  w.line("_-OSNAP");
  w.line("END,MID,INT,CEN,NOD,INS,PER");
  return {};
}

ScriptText to_script(const std::vector<cadline::Entity>& entities, const std::vector<wall::Placement>& walls, bool lt2000) {
  std::string text;
  std::string error = write_script(cadline::each_of(entities), walls, [&](std::string_view chunk) { text += chunk; }, lt2000);
  if (!error.empty()) return {{}, std::move(error)};
  return {std::move(text), {}};
}

}  // namespace zumora::exporter
