/*
 * Reads one catalogue TOML document into a FittingType and checks everything on the way. read_type
 * parses the text and hands the top table to a Reader. The Reader takes the header fields, then
 * the parameters, options and checks, then the views with their shapes. Last, it works out every
 * expression once with the defaults. The first problem stops the reading: fail throws a Problem
 * carrying the node's line and column, and read_type turns that, or a TOML parse error, into one
 * "name:line:column: text" message with no type. Texts are kept as CP932 and expressions as
 * unparsed ASCII strings.
 */
#include "catalogue/catalogue_file.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include <toml++/toml.h>

#include "catalogue/expression.h"
#include "layer_set/layer_set.h"
#include "platform/text_codec.h"

namespace zumora::catalogue {
namespace {

// Role names a shape may give as its layer, each with the layer menu path it stands for;
// layer_path looks here before the layer set, so a role wins over a path spelt the same.
constexpr std::pair<std::string_view, std::string_view> roles[] = {
    {"wall", "LAYER 表示|壁|壁：ＲＣ/鉄骨（下地）"},
    {"finish", "LAYER 表示|壁|壁：ＲＣ/鉄骨（仕上）"},
    {"frame", "LAYER 表示|建　具|建具/断面線"},
    {"leaf", "LAYER 表示|建　具|建具/姿線・開き勝手"},
    {"swing", "LAYER 表示|建　具|開き勝手　(矢印他）"},
    {"hidden", "LAYER 表示|建　具|建具（点線）"},
    {"opening", "LAYER 表示|建　具|開き勝手　(一点鎖線）"},
    {"text", "LAYER 表示|文字/記号|書込み文字"},
};

// A name of 1 to 20 characters: a letter or "_" first, then letters, digits or "_"; "W2" passes,
// "2W" and "" fail.
bool is_identifier(std::string_view s) {
  if (s.empty() || s.size() > 20) return false;
  for (std::size_t k = 0; k < s.size(); ++k) {
    const char c = s[k];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (!letter && !(k > 0 && c >= '0' && c <= '9')) return false;
  }
  return true;
}

// Unlike keys, ids may start with a digit and hold "-": "2-leaf_door" passes, while spaces, dots
// and anything past 40 characters fail.
bool is_type_id(std::string_view s) {
  if (s.empty() || s.size() > 40) return false;
  for (char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
      return false;
  return true;
}

// The first problem ends the reading: a thrown Problem carries its place and text.
struct Problem {
  std::size_t line = 0, column = 0;
  std::string what;  // CP932
};

// The place is where the node begins in the file, so messages point at the offending value or
// table, not at its key.
[[noreturn]] void fail(const toml::node& at, std::string what) {
  throw Problem{at.source().begin.line, at.source().begin.column, std::move(what)};
}

class Reader {
 public:
  // The path is kept so each Place recorded for a quantity or shape names its file.
  explicit Reader(std::filesystem::path file) : file_(std::move(file)) {}

  Place place_of(const toml::node& n) const { return {file_, n.source().begin.line, n.source().begin.column}; }

  // Keys the table may hold; any other is a mistake (a misspelt key would be ignored).
  static void only(const toml::table& t, std::initializer_list<std::string_view> keys) {
    // Each key is compared with every allowed one; the first unknown key stops the reading at its
    // value.
    for (auto&& [k, v] : t) {
      bool known = false;
      for (auto key : keys) known = known || k.str() == key;
      if (!known) fail(v, "unknown key \"" + std::string(k.str()) + "\"");
    }
  }

  // A missing key has no node of its own, so the failure is placed at the enclosing table.
  static const toml::node& need(const toml::table& t, std::string_view key) {
    const toml::node* n = t.get(key);
    if (!n) fail(t, "\"" + std::string(key) + "\" is missing");
    return *n;
  }

  static const toml::table& table(const toml::node& n, std::string_view what) {
    if (!n.is_table()) fail(n, std::string(what) + " must be a table");
    return *n.as_table();
  }
  static const toml::array& array(const toml::node& n, std::string_view what) {
    if (!n.is_array()) fail(n, std::string(what) + " must be an array");
    return *n.as_array();
  }

  // A UTF-8 text of the file as CP932.
  static std::string text(const toml::node& n, std::string_view what, std::size_t max_bytes = max_text_bytes) {
    if (!n.is_string()) fail(n, std::string(what) + " must be a text");
    // The text is converted first, so max_bytes counts CP932 bytes: a full-width character takes
    // two, so a 60-byte limit holds 30 of them.
    const auto cp932 = exporter::utf8_to_cp932(*n.value<std::string_view>());
    if (!cp932) fail(n, std::string(what) + " has characters that CP932 lacks");
    if (cp932->size() > max_bytes) fail(n, std::string(what) + " is longer than " + std::to_string(max_bytes) + " bytes");
    // These are the converted bytes; the second byte of a CP932 double-byte character is never
    // below 0x40 nor 0x7f, so only real control characters are caught.
    for (unsigned char c : *cp932)
      if (c < 0x20 || c == 0x7f) fail(n, std::string(what) + " cannot hold control characters");
    return *cp932;
  }

  // Integers and floats both give a double, and anything else fails; fail never returns, so no
  // value is needed after it.
  static double number(const toml::node& n, std::string_view what) {
    if (n.is_integer()) return static_cast<double>(*n.value<std::int64_t>());
    if (n.is_floating_point()) return *n.value<double>();
    fail(n, std::string(what) + " must be a number");
  }

  // A string becomes an expression kept unparsed here (check_expressions works it out later), and
  // anything else must be a number and becomes a constant; the place is recorded either way for
  // later messages.
  Quantity quantity(const toml::node& n, std::string_view what) const {
    Quantity q;
    q.place = place_of(n);
    if (n.is_string()) {
      const auto s = *n.value<std::string_view>();
      // The order of checks is printable ASCII only (0x20 to 0x7e), then non-empty, then at most
      // max_expression_length characters.
      for (unsigned char c : s)
        if (c < 0x20 || c >= 0x7f) fail(n, std::string(what) + ": an expression is ASCII only");
      if (s.empty()) fail(n, std::string(what) + " is empty");
      if (s.size() > max_expression_length)
        fail(n, std::string(what) + " is longer than " + std::to_string(max_expression_length) + " characters");
      q.expression = std::string(s);
    } else {
      q.constant = number(n, what);
    }
    return q;
  }

  static Quantity constant(double v) { return Quantity{v, {}, {}}; }

  // A point is a two-element array whose entries are each a constant or an expression, e.g. [0,
  // "-D"].
  PointQ point(const toml::node& n, std::string_view what) const {
    const auto& a = array(n, what);
    if (a.size() != 2) fail(n, std::string(what) + " must be [x, y]");
    return {quantity(a[0], what), quantity(a[1], what)};
  }

  FittingType read(const toml::table& doc) {
    // Top-level keys are checked before any is read, so a misspelt key fails even when the rest is
    // fine.
    only(doc, {"id", "name", "kind", "operation", "parameters", "options", "checks", "views"});
    FittingType t;
    t.file = file_;
    const auto& id = need(doc, "id");
    if (!id.is_string() || !is_type_id(*id.value<std::string_view>()))
      fail(id, "id must be letters, digits, \"-\" or \"_\" (at most 40)");
    t.id = *id.value<std::string>();
    t.name = text(need(doc, "name"), "name", 60);
    const auto& kind = need(doc, "kind");
    // A kind that is not a string reads as empty and gets the same message as an unknown name; the
    // matching index into fitting_kind_names becomes the FittingKind.
    const std::string k = kind.value_or(std::string());
    bool kind_known = false;
    for (std::size_t n = 0; n < std::size(fitting_kind_names); ++n)
      if (k == fitting_kind_names[n]) t.kind = static_cast<FittingKind>(n), kind_known = true;
    if (!kind_known) fail(kind, "kind must be door, window or opening");
    if (const auto* op = doc.get("operation")) t.operation = text(*op, "operation", 60);

    read_parameters(array(need(doc, "parameters"), "parameters"), t);
    if (const auto* o = doc.get("options")) read_options(array(*o, "options"), t);
    // The parameters are read first; this set then refuses any option key that repeats a
    // parameter's key or another option's key.
    std::set<std::string> names;
    for (const auto& p : t.parameters) names.insert(p.key);
    for (const auto& o : t.options)
      if (!names.insert(o.key).second) fail(doc, "the key \"" + o.key + "\" is used twice");
    if (const auto* c = doc.get("checks")) {
      for (const auto& node : array(*c, "checks")) {
        const auto& ct = table(node, "a check");
        only(ct, {"condition", "message"});
        // Both keys of a check are required: the condition is a quantity and the message a CP932
        // text.
        t.checks.push_back({quantity(need(ct, "condition"), "condition"), text(need(ct, "message"), "message")});
      }
    }
    const auto& views = table(need(doc, "views"), "views");
    // Each view's name is looked up in view_names and its index becomes the ViewKind; a view named
    // twice is already refused by the TOML parser.
    for (auto&& [name, node] : views) {
      std::size_t v = 0;
      while (v < std::size(view_names) && name.str() != view_names[v]) ++v;
      if (v == std::size(view_names)) fail(node, "unknown view \"" + std::string(name.str()) + "\" (plan100, plan50, elevation)");
      const auto& vt = table(node, "a view");
      only(vt, {"draw"});
      View view{static_cast<ViewKind>(v), {}};
      const auto& shapes = array(need(vt, "draw"), "draw");
      // An empty draw list fails as well as one longer than max_shapes.
      if (shapes.empty() || shapes.size() > max_shapes)
        fail(shapes, "a view draws 1 to " + std::to_string(max_shapes) + " shapes");
      for (const auto& s : shapes) view.shapes.push_back(shape(table(s, "a shape")));
      t.views.push_back(std::move(view));
    }
    // A type with plan50 alone fails here; after this the views are sorted by ViewKind, whatever
    // order the file gave.
    if (!t.view(ViewKind::plan100) && !t.view(ViewKind::elevation)) fail(views, "a type needs a plan100 or an elevation view");
    std::sort(t.views.begin(), t.views.end(), [](const View& a, const View& b) { return a.kind < b.kind; });
    // This runs last, when every parameter and option key an expression may name is known.
    check_expressions(t);
    return t;
  }

 private:
  // Parameter keys are checked against those already read and may not be "i"; default, min and max
  // are required numbers with min <= default <= max (e.g. 600, 900, 2400 pass), and integer, when
  // given, must be a boolean.
  void read_parameters(const toml::array& list, FittingType& t) const {
    if (list.size() > max_parameters) fail(list, "at most " + std::to_string(max_parameters) + " parameters");
    for (const auto& node : list) {
      const auto& p = table(node, "a parameter");
      only(p, {"key", "label", "default", "min", "max", "integer"});
      Parameter par;
      const auto& key = need(p, "key");
      par.key = key.value_or(std::string());
      if (!is_identifier(par.key) || par.key == "i") fail(key, "key must be a name of letters, digits and \"_\" (not \"i\")");
      if (t.parameter(par.key)) fail(key, "the key \"" + par.key + "\" is used twice");
      par.label = text(need(p, "label"), "label", 40);
      par.initial = number(need(p, "default"), "default");
      par.min = number(need(p, "min"), "min");
      par.max = number(need(p, "max"), "max");
      if (const auto* i = p.get("integer")) {
        if (!i->is_boolean()) fail(*i, "integer must be true or false");
        par.integer = *i->value<bool>();
      }
      if (!(par.min <= par.initial && par.initial <= par.max)) fail(node, "default must lie between min and max");
      t.parameters.push_back(std::move(par));
    }
    // The check comes after the loop, so W, H and D may come in any order among the other
    // parameters.
    for (std::string_view needed : {"W", "H", "D"})
      if (!t.parameter(needed)) fail(list, "the parameter \"" + std::string(needed) + "\" is missing (W, H and D are every type's)");
  }

  // Option keys are not compared with each other here (read does that); each choice is a CP932
  // text of up to 40 bytes.
  void read_options(const toml::array& list, FittingType& t) const {
    if (list.size() > max_options) fail(list, "at most " + std::to_string(max_options) + " options");
    for (const auto& node : list) {
      const auto& o = table(node, "an option");
      only(o, {"key", "label", "choices", "default"});
      Option opt;
      const auto& key = need(o, "key");
      opt.key = key.value_or(std::string());
      if (!is_identifier(opt.key) || opt.key == "i") fail(key, "key must be a name of letters, digits and \"_\" (not \"i\")");
      opt.label = text(need(o, "label"), "label", 40);
      const auto& choices = array(need(o, "choices"), "choices");
      if (choices.empty() || choices.size() > max_choices) fail(choices, "an option has 1 to " + std::to_string(max_choices) + " choices");
      for (const auto& c : choices) opt.choices.push_back(text(c, "a choice", 40));
      if (const auto* d = o.get("default")) {
        const double v = number(*d, "default");
        // The default must be a whole index into the choices: with 3 choices, 0, 1 or 2 pass and
        // 1.5 or 3 fail; without it, opt.initial keeps the value Option starts with.
        if (v != static_cast<int>(v) || v < 0 || v >= static_cast<double>(opt.choices.size()))
          fail(*d, "default must be the index of a choice (0 to " + std::to_string(opt.choices.size() - 1) + ")");
        opt.initial = static_cast<int>(v);
      }
      t.options.push_back(std::move(opt));
    }
  }

  Shape shape(const toml::table& s) const {
    only(s, {"layer", "when", "repeat", "line", "arc", "circle", "text"});
    Shape out;
    out.place = place_of(s);
    // when and repeat start as the constant 1, and check_expressions works them out like any
    // written quantity.
    out.when = constant(1);
    out.repeat = constant(1);
    const auto& layer = need(s, "layer");
    // The layer is stored as written, role or path; layer_path here only confirms that it
    // resolves.
    out.layer = text(layer, "layer", 120);
    if (!layer_path(out.layer)) fail(layer, "unknown layer \"" + out.layer + "\" (wall, finish, frame, leaf, swing, hidden, opening, text, or a path of the layer menu)");
    if (const auto* w = s.get("when")) out.when = quantity(*w, "when");
    if (const auto* r = s.get("repeat")) out.repeat = quantity(*r, "repeat");
    // kinds counts the shape keys present; points from several kinds would pile up in out.points,
    // but the count check below rejects such a shape.
    int kinds = 0;
    if (const auto* l = s.get("line")) {
      ++kinds;
      out.kind = ShapeKind::line;
      const auto& pts = array(*l, "line");
      if (pts.size() < 2 || pts.size() > max_points) fail(*l, "a line has 2 to " + std::to_string(max_points) + " points");
      for (const auto& p : pts) out.points.push_back(point(p, "a point"));
    }
    if (const auto* a = s.get("arc")) {
      ++kinds;
      out.kind = ShapeKind::arc;
      const auto& at = table(*a, "arc");
      only(at, {"center", "radius", "start", "sweep"});
      out.points.push_back(point(need(at, "center"), "center"));
      out.radius = quantity(need(at, "radius"), "radius");
      out.start = quantity(need(at, "start"), "start");
      out.sweep = quantity(need(at, "sweep"), "sweep");
    }
    if (const auto* c = s.get("circle")) {
      ++kinds;
      out.kind = ShapeKind::circle;
      const auto& ct = table(*c, "circle");
      only(ct, {"center", "radius"});
      out.points.push_back(point(need(ct, "center"), "center"));
      out.radius = quantity(need(ct, "radius"), "radius");
    }
    if (const auto* x = s.get("text")) {
      ++kinds;
      out.kind = ShapeKind::text;
      const auto& tt = table(*x, "text");
      only(tt, {"at", "height", "value", "align", "angle"});
      out.points.push_back(point(need(tt, "at"), "at"));
      out.height = quantity(need(tt, "height"), "height");
      out.text = text(need(tt, "value"), "value");
      if (out.text.empty()) fail(tt, "a text cannot be empty");
      // The alignment is BL unless align is given; an align that is not a string reads as empty
      // and fails the list.
      out.align = "BL";
      if (const auto* al = tt.get("align")) {
        out.align = al->value_or(std::string());
        constexpr std::string_view aligns[] = {"TL", "TC", "TR", "ML", "MC", "MR", "BL", "BC", "BR", "M", "C", "R"};
        bool ok = false;
        for (auto a : aligns) ok = ok || out.align == a;
        if (!ok) fail(*al, "align must be one of TL TC TR ML MC MR BL BC BR M C R");
      }
      if (const auto* a = tt.get("angle")) out.angle = quantity(*a, "angle");
    }
    if (kinds != 1) fail(s, "a shape is exactly one of line, arc, circle or text");
    return out;
  }

  // Every expression worked out once with the defaults: a wrong name or a syntax error is
  // told now, at its place, and not when a user draws.
  void check_expressions(const FittingType& t) const {
    // The scope is filled with each parameter's and option's default, the values a drawing with
    // untouched boxes uses.
    Scope scope(names_of(t));
    for (const auto& p : t.parameters) scope.set(p.key, p.initial);
    for (const auto& o : t.options) scope.set(o.key, o.initial);
    std::string why;
    const auto check = [&](const Quantity& q) {
      // The first quantity that gives no number throws with the reason scope.value wrote into why,
      // placed at the quantity itself.
      if (!scope.value(q, &why)) throw Problem{q.place.line, q.place.column, why};
    };
    for (const auto& c : t.checks) check(c.condition);
    for (const auto& v : t.views)
      for (const auto& s : v.shapes) {
        // All seven quantity fields are worked out for every shape, whatever its kind.
        for (const Quantity* q : {&s.when, &s.repeat, &s.radius, &s.start, &s.sweep, &s.height, &s.angle}) check(*q);
        for (const auto& p : s.points) check(p.x), check(p.y);
      }
  }

  std::filesystem::path file_;
};

}  // namespace

// A role name is turned into its path; anything else is kept only if the layer set knows it as a
// path.
std::optional<std::string> layer_path(std::string_view role_or_path) {
  for (const auto& [role, path] : roles)
    if (role == role_or_path) return std::string(path);
  if (layer_set::by_path(role_or_path)) return std::string(role_or_path);
  return std::nullopt;
}

// Messages use shown_name, not the name given to toml::parse; both error kinds get the same
// prefix, e.g. "door.toml:12:5: unknown key ...".
ReadResult read_type(std::string_view utf8, const std::filesystem::path& file, std::string_view shown_name) {
  const auto at = [&](std::size_t line, std::size_t column) {
    return std::string(shown_name) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
  };
  try {
    const toml::table doc = toml::parse(utf8, std::string_view("catalogue"));
    Reader reader(file);
    // Only a fully read type comes back, with an empty error.
    return {reader.read(doc), {}};
  } catch (const toml::parse_error& e) {
    return {std::nullopt, at(e.source().begin.line, e.source().begin.column) + std::string(e.description())};
  } catch (const Problem& p) {
    return {std::nullopt, at(p.line, p.column) + p.what};
  }
}

}  // namespace zumora::catalogue
