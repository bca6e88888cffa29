// Every row of the geometry table, in LT 98 and LT 2000 and in both layer modes: the dialog's
// own step lists played into the stand-in CAD's interpreter as the control delivers them,
// then every expected entity found exactly once in world coordinates, nothing else drawn,
// and the CAD back at its command prompt, world UCS, the program's running snaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cad_link.h"
#include "catalogue/catalogue_dialogs.h"
#include "geometry_rows.h"
#include "shell/dialog.h"
#include "shell/executor.h"
#include "shell/field_read.h"
#include "shell/routine.h"
#include "shell/wall_placement.h"
#include <cadline/cad.h>

namespace zumora::geometry {
namespace {

using cadline::Entity;
using test::CadLink;

// Away from the origin, so that a point typed absolute instead of relative shows.
constexpr cadline::Point base{1234.5, -678.25};

struct Case {
  const Row* row;
  cadline::Release release;
  bool designated;
};

std::string run_name(const Case& r);
void PrintTo(const Case& c, std::ostream* out) { *out << run_name(c); }

// Test names take letters, digits and "_" only: a catalogue id's "-" becomes "_".
std::string name_part(std::string s) {
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

std::string run_name(const Case& r) {
  return name_part(r.row->dialog) + (r.row->view.empty() ? "" : "_" + r.row->view) + "_" + r.row->name + (r.release == cadline::Release::LT98 ? "_LT98" : "_LT2000") +
         (r.designated ? "_Designated" : "_Current");
}

std::vector<Case> all_runs() {
  std::vector<Case> out;
  for (const Row& row : all_rows()) {
    for (auto release : {cadline::Release::LT98, cadline::Release::LT2000}) {
      if (release == cadline::Release::LT98 && row.releases == Releases::lt2000_only) continue;
      if (release == cadline::Release::LT2000 && row.releases == Releases::lt98_only) continue;
      for (bool designated : {false, true}) {
        if (designated && row.layer_modes == LayerModes::current_only) continue;
        if (!designated && row.layer_modes == LayerModes::designated_only) continue;
        out.push_back({&row, release, designated});
      }
    }
  }
  return out;
}

// How far a drawn point may lie from where the rules put it.
double tolerance = 1e-6;
bool near(double a, double b) { return std::abs(a - b) < tolerance; }
bool near(cadline::Point p, Pt q) { return near(p.x, q.x) && near(p.y, q.y); }
double angle_mod(double deg) {
  const double m = std::fmod(deg, 360.0);
  return m < 0 ? m + 360 : m;
}
bool same_angle(double a, double b) {
  const double d = angle_mod(a - b);
  return d < 1e-6 || d > 360 - 1e-6;
}

class Placement {
 public:
  explicit Placement(double degrees, cadline::Point origin = base) : degrees_(degrees), origin_(origin) {}
  Pt at(Pt p) const {
    const Pt t = turned(p, degrees_);
    return {origin_.x + t.x, origin_.y + t.y};
  }
  double angle(double deg) const { return deg + degrees_; }

 private:
  double degrees_;
  cadline::Point origin_;
};

bool matches(const Entity& e, const Want& w, const Placement& place, bool designated) {
  if (e.layer != (designated ? test::shipped_layer(w.layer) : "0")) return false;
  switch (w.kind) {
    case Want::Kind::line: {
      const Pt a = place.at(w.a), b = place.at(w.b);
      return e.kind == Entity::Kind::Line && ((near(e.a, a) && near(e.b, b)) || (near(e.a, b) && near(e.b, a)));
    }
    case Want::Kind::arc:
      return e.kind == Entity::Kind::Arc && near(e.center, place.at(w.centre)) && near(e.radius, w.radius) &&
             same_angle(e.start_deg, place.angle(w.start_deg)) && same_angle(e.end_deg, place.angle(w.end_deg));
    case Want::Kind::circle:
      return e.kind == Entity::Kind::Circle && near(e.center, place.at(w.centre)) && near(e.radius, w.radius);
    case Want::Kind::text:
      return e.kind == Entity::Kind::Text && near(e.insert, place.at(w.at)) && near(e.height, w.height) &&
             same_angle(e.rotation_deg, place.angle(w.rotation_deg)) && e.justify == w.justify && e.text == w.text;
  }
  return false;
}

std::string describe(const Want& w) {
  char buf[256];
  switch (w.kind) {
    case Want::Kind::line:
      std::snprintf(buf, sizeof buf, "line (%g,%g)-(%g,%g)", w.a.x, w.a.y, w.b.x, w.b.y);
      break;
    case Want::Kind::arc:
      std::snprintf(buf, sizeof buf, "arc about (%g,%g) r %g from %g to %g deg", w.centre.x, w.centre.y, w.radius,
                    w.start_deg, w.end_deg);
      break;
    case Want::Kind::circle:
      std::snprintf(buf, sizeof buf, "circle about (%g,%g) r %g", w.centre.x, w.centre.y, w.radius);
      break;
    case Want::Kind::text:
      std::snprintf(buf, sizeof buf, "text %s at (%g,%g) h %g", w.justify.c_str(), w.at.x, w.at.y, w.height);
      return std::string(buf) + " \"" + w.text + "\" on " + w.layer + " (element frame)";
  }
  return std::string(buf) + " on " + w.layer + " (element frame)";
}

std::string describe(const Entity& e) {
  char buf[256];
  switch (e.kind) {
    case Entity::Kind::Line:
      std::snprintf(buf, sizeof buf, "line (%.6f,%.6f)-(%.6f,%.6f)", e.a.x, e.a.y, e.b.x, e.b.y);
      break;
    case Entity::Kind::Arc:
      std::snprintf(buf, sizeof buf, "arc about (%.6f,%.6f) r %.6f from %.6f to %.6f deg", e.center.x, e.center.y,
                    e.radius, e.start_deg, e.end_deg);
      break;
    case Entity::Kind::Circle:
      std::snprintf(buf, sizeof buf, "circle about (%.6f,%.6f) r %.6f", e.center.x, e.center.y, e.radius);
      break;
    case Entity::Kind::Text:
      std::snprintf(buf, sizeof buf, "text %s at (%.6f,%.6f) h %.6f rot %.6f", e.justify.c_str(), e.insert.x,
                    e.insert.y, e.height, e.rotation_deg);
      return std::string(buf) + " \"" + e.text + "\" on " + e.layer + " (world)";
    case Entity::Kind::Insert:
    case Entity::Kind::AttributeDefinition:
      std::snprintf(buf, sizeof buf, "block data at (%.6f,%.6f)", e.insert.x, e.insert.y);
      break;
  }
  return std::string(buf) + " on " + e.layer + " (world)";
}

// The layer-mode option group is the one in the frame captioned "LAYER".
const forms::OptionGroup* layer_group(const forms::Form& form) {
  for (const auto& g : form.option_groups)
    if (g.frame_caption == "LAYER") return &g;
  return nullptr;
}

// A catalogue row's type and view.
const catalogue::CatalogueDialog* catalogue_dialog(const Row& row) {
  if (row.view.empty()) return nullptr;
  const auto view = catalogue::view_named(row.view);
  return view ? catalogue::find_dialog(row.dialog, *view) : nullptr;
}

const Dialog* dialog_for(const Row& row) {
  if (row.view.empty()) return find_dialog(row.dialog);
  const auto* c = catalogue_dialog(row);
  return c ? &c->dialog() : nullptr;
}

Fields fields_for(const Dialog& d, const Row& row, bool designated) {
  Fields fields(*d.form);
  const auto* fitting = catalogue_dialog(row);
  for (const auto& [key, index] : row.clicks) {
    const std::string group = fitting ? std::string(fitting->group_of(key).value_or(key)) : key;
    EXPECT_TRUE(fields.choose(group, index)) << key << " " << index;
  }
  for (const auto& [key, text] : row.typed) {
    const std::string box = fitting ? std::string(fitting->box_of(key).value_or(key)) : key;
    EXPECT_TRUE(fields.set(box, text)) << key;
  }
  const auto* layers = layer_group(*d.form);
  EXPECT_NE(layers, nullptr) << "no option group in a frame captioned LAYER";
  if (layers) {
    EXPECT_TRUE(fields.choose(layers->name, designated ? 1 : 0));
  }
  return fields;
}

// Every expected entity found exactly once among `drawn`, nothing else.
void expect_entities(std::vector<Entity> drawn, const std::vector<Want>& expected, const Placement& place,
                     bool designated) {
  for (const Want& w : expected) {
    auto it = std::find_if(drawn.begin(), drawn.end(),
                           [&](const Entity& e) { return matches(e, w, place, designated); });
    if (it == drawn.end()) {
      ADD_FAILURE() << "missing " << describe(w);
      continue;
    }
    drawn.erase(it);
  }
  for (const auto& e : drawn) ADD_FAILURE() << "unexpected " << describe(e);
}

// A catalogue row's features: extents, layers, arcs and texts (see Features).
void expect_features(const std::vector<Entity>& drawn, const Features& want, bool designated) {
  ASSERT_FALSE(drawn.empty());
  Pt lo{1e300, 1e300}, hi{-1e300, -1e300};
  const auto take = [&](double x, double y) {
    lo = {std::min(lo.x, x - base.x), std::min(lo.y, y - base.y)};
    hi = {std::max(hi.x, x - base.x), std::max(hi.y, y - base.y)};
  };
  std::vector<std::string> layers, texts;
  std::vector<double> radii;
  std::size_t lines = 0;
  for (const Entity& e : drawn) {
    if (std::find(layers.begin(), layers.end(), e.layer) == layers.end()) layers.push_back(e.layer);
    switch (e.kind) {
      case Entity::Kind::Line:
        take(e.a.x, e.a.y), take(e.b.x, e.b.y);
        ++lines;
        break;
      case Entity::Kind::Arc: {
        radii.push_back(e.radius);
        const double sweep = std::fmod(e.end_deg - e.start_deg + 720, 360);
        for (int k = 0; k <= 64; ++k) {
          const double a = (e.start_deg + sweep * k / 64) * 3.14159265358979323846 / 180;
          take(e.center.x + e.radius * std::cos(a), e.center.y + e.radius * std::sin(a));
        }
        break;
      }
      case Entity::Kind::Circle:
        take(e.center.x - e.radius, e.center.y - e.radius), take(e.center.x + e.radius, e.center.y + e.radius);
        break;
      case Entity::Kind::Text:
        take(e.insert.x, e.insert.y);
        texts.push_back(e.text);
        break;
      case Entity::Kind::Insert:  // no dialog draws one unmarked
      case Entity::Kind::AttributeDefinition:
        ADD_FAILURE() << "block data in an unmarked element";
        break;
    }
  }
  EXPECT_NEAR(lo.x, want.min.x, 1e-6);
  EXPECT_NEAR(lo.y, want.min.y, 1e-6);
  EXPECT_NEAR(hi.x, want.max.x, 1e-6);
  EXPECT_NEAR(hi.y, want.max.y, 1e-6);
  std::vector<std::string> want_layers;
  for (const auto& item : want.layers) want_layers.push_back(designated ? test::shipped_layer(item) : "0");
  want_layers.erase(std::unique(want_layers.begin(), want_layers.end()), want_layers.end());
  std::sort(layers.begin(), layers.end());
  std::sort(want_layers.begin(), want_layers.end());
  EXPECT_EQ(layers, want_layers);
  ASSERT_EQ(radii.size(), want.arc_radii.size());
  for (std::size_t k = 0; k < radii.size(); ++k) EXPECT_NEAR(radii[k], want.arc_radii[k], 1e-6);
  EXPECT_EQ(texts, want.texts);
  EXPECT_EQ(lines, want.lines);
}

// Back at the command prompt, with the program's running snaps and the world UCS.
void expect_left_clean(exporter::CadControl& link) {
  EXPECT_TRUE(link.cad().idle()) << "left running: " << link.cad().command_line();
  EXPECT_EQ(link.cad().variable("OSMODE").value_or("?"), "239");  // END,MID,INT,CEN,NOD,INS,PER
  // World UCS again: a point picked now reads back in world coordinates.
  link.cad().type("_id ");
  link.cad().pick({10, 20});
  double x = 0, y = 0;
  ASSERT_EQ(std::sscanf(link.cad().variable("LASTPOINT").value_or("").c_str(), "%lf,%lf", &x, &y), 2);
  EXPECT_NEAR(x, 10, 1e-9);
  EXPECT_NEAR(y, 20, 1e-9);
}

// ---------------------------------------------------------------- placed on a wall

constexpr const char* kWallLayer = "WALL";
constexpr double kWallReach = 1000;  // how far each face runs beyond the opening

struct Segment {
  Pt a, b;
};

Pt along(Pt from, Pt to, double t) { return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}; }

// A face through the span from..to, as drawn: whole, or with a gap over the span's middle.
std::vector<Segment> face_lines(Pt s, Pt e, bool gap) {
  const double len = std::hypot(e.x - s.x, e.y - s.y);
  const Pt before = along(s, e, -kWallReach / len), after = along(s, e, 1 + kWallReach / len);
  if (gap) return {{before, along(s, e, 0.25)}, {along(s, e, 0.75), after}};
  return {{before, after}};
}

// The face once cut between the jambs (a face with a gap stays as drawn).
std::vector<Segment> cut_face(Pt s, Pt e, bool gap) {
  if (gap) return face_lines(s, e, true);
  const auto whole = face_lines(s, e, false).front();
  return {{whole.a, s}, {e, whole.b}};
}

std::string point_typed(Pt p) {
  char buf[80];
  std::snprintf(buf, sizeof buf, "%.17g,%.17g", p.x, p.y);
  return buf;
}

void expect_wall(std::vector<Entity> drawn, const std::vector<Segment>& expected) {
  for (const Segment& w : expected) {
    auto it = std::find_if(drawn.begin(), drawn.end(), [&](const Entity& e) {
      return (near(e.a, w.a) && near(e.b, w.b)) || (near(e.a, w.b) && near(e.b, w.a));
    });
    if (it == drawn.end()) {
      ADD_FAILURE() << "missing wall line (" << w.a.x << "," << w.a.y << ")-(" << w.b.x << "," << w.b.y << ")";
      continue;
    }
    drawn.erase(it);
  }
  for (const auto& e : drawn) ADD_FAILURE() << "unexpected wall line " << describe(e);
}

// No face line runs through the element: none of the element's lines meets a face line
// inside it (away from its ends, where the face is cut at a jamb) or lies along it there.
void expect_no_face_through(const std::vector<Entity>& wall_lines, const std::vector<Entity>& element) {
  const auto cross = [](cadline::Point a, cadline::Point b) { return a.x * b.y - a.y * b.x; };
  for (const Entity& w : wall_lines) {
    const cadline::Point d{w.b.x - w.a.x, w.b.y - w.a.y};
    const double len = std::hypot(d.x, d.y);
    // Where a point lies along the face line, in millimetres from its start, and how far off it.
    const auto along = [&](cadline::Point p) { return ((p.x - w.a.x) * d.x + (p.y - w.a.y) * d.y) / len; };
    const auto off = [&](cadline::Point p) { return cross(d, {p.x - w.a.x, p.y - w.a.y}) / len; };
    const auto inside = [&](double t) { return t > tolerance && t < len - tolerance; };
    for (const Entity& e : element) {
      if (e.kind != Entity::Kind::Line) continue;
      const double oa = off(e.a), ob = off(e.b);
      bool through = false;
      if (std::abs(oa) < tolerance && std::abs(ob) < tolerance) {  // along the face
        const double lo = std::min(along(e.a), along(e.b)), hi = std::max(along(e.a), along(e.b));
        through = std::min(hi, len) - std::max(lo, 0.0) > tolerance;
      } else if ((oa <= tolerance && ob >= -tolerance) || (oa >= -tolerance && ob <= tolerance)) {
        const double k = std::abs(oa - ob) < 1e-12 ? 0 : oa / (oa - ob);  // where e meets the face's line
        through = inside(along({e.a.x + (e.b.x - e.a.x) * k, e.a.y + (e.b.y - e.a.y) * k}));
      }
      EXPECT_FALSE(through) << "the face " << describe(w) << " runs through " << describe(e);
    }
  }
}

// The row's wall drawn, then the dialog's buttons pressed with "壁に合わせる" on, the user
// picking P1, P2 and P3 where the CAD asks: both faces end at the jambs (or stay as they were
// where a gap is, with the note saying so), the angle (and the wall thickness) are written
// into the boxes, and the element is the dialog's own at the base point and angle.
void draws_on_wall(const Case& run, const Dialog& d, const Fields& typed) {
  const Row& row = *run.row;
  const WallPick& pick = *row.wall;
  const auto* fitting = catalogue_dialog(row);
  const wall::WallBoxes* boxes = fitting ? fitting->wall_boxes() : wall::wall_boxes(row.dialog);
  ASSERT_NE(boxes, nullptr) << row.dialog << " is not placed on walls";

  // The CAD reports a picked point to 4 decimals (LASTPOINT): the placement is worked out
  // from those, a ten-thousandth off the row's points, and the element a little more.
  struct Loose {
    Loose() { tolerance = 1e-3; }
    ~Loose() { tolerance = 1e-6; }
  } loose;
  const bool first_gap = pick.gap == WallPick::Gap::first_face, other_gap = pick.gap == WallPick::Gap::other_face;
  const Pt points[] = {pick.p1, pick.p2, pick.p3};
  std::size_t picked = 0;
  exporter::CadControl link(run.release, [&](cadline::Cad& cad) -> std::string {
    if (picked == 3) return "a fourth point was asked for";
    cad.pick({points[picked].x, points[picked].y});
    ++picked;
    return {};
  });
  link.cad().type(std::string("LAYER M ") + kWallLayer + "  ");
  for (const Segment& l : face_lines(pick.first_from, pick.first_to, first_gap))
    link.cad().type("LINE " + point_typed(l.a) + " " + point_typed(l.b) + "  ");
  for (const Segment& l : face_lines(pick.other_from, pick.other_to, other_gap))
    link.cad().type("LINE " + point_typed(l.a) + " " + point_typed(l.b) + "  ");
  link.cad().type("LAYER S 0  ");
  ASSERT_TRUE(link.cad().idle()) << link.cad().command_line();

  const auto no_pause = [] { return true; };
  const bool lt98 = run.release == cadline::Release::LT98;
  std::vector<BoxWrite> written;
  // LT 98 draws at once; LT 2000's base-point button cuts and types the base point, then
  // the draw button draws from the boxes as the placement wrote them.
  const RoutineFn first = lt98 ? d.routine(row.draw_98) : d.routine(forms::ButtonRole::base_point_2000);
  const Outcome out = wall::run_on_wall(first, *boxes, typed, link, no_pause, written);
  ASSERT_TRUE(out.error.empty()) << out.error;
  EXPECT_EQ(picked, 3u);
  Fields fields = typed;
  for (const BoxWrite& w : written) fields.set(w.box, w.text);
  EXPECT_NEAR(numeric_read(fields.text(boxes->angle)), row.degrees, 1e-4);
  std::vector<std::string> notes = out.notes;
  if (!lt98) {
    ASSERT_TRUE(link.cad().idle()) << link.cad().command_line();
    const Outcome drawn = execute(d.routine(row.draw_2000)(fields), link, no_pause);
    ASSERT_TRUE(drawn.error.empty()) << drawn.error;
  }
  std::vector<std::string> want_notes;
  if (first_gap) want_notes.push_back(wall::first_face_not_cut);
  if (other_gap) want_notes.push_back(wall::other_face_not_cut);
  EXPECT_EQ(notes, want_notes);
  EXPECT_EQ(link.cad().variable("MODEMACRO").value_or("?"), "") << "the requests are cleared";

  std::vector<Entity> wall_lines, element;
  for (const Entity& e : link.cad().entities()) (e.layer == kWallLayer ? wall_lines : element).push_back(e);
  std::vector<Segment> want_wall = cut_face(pick.first_from, pick.first_to, first_gap);
  for (const Segment& l : cut_face(pick.other_from, pick.other_to, other_gap)) want_wall.push_back(l);
  expect_wall(wall_lines, want_wall);
  if (pick.gap == WallPick::Gap::none) expect_no_face_through(wall_lines, element);  // an uncut face runs on
  if (!row.features) expect_entities(element, row.expected, Placement(row.degrees, {pick.base.x, pick.base.y}), run.designated);
  EXPECT_EQ(link.missed_menu_paths(), std::vector<std::string>{}) << "layer steps outside the shipped menu";
  expect_left_clean(link);
}

class GeometrySuite : public ::testing::TestWithParam<Case> {};

TEST_P(GeometrySuite, DrawsItsElement) {
  const Case& run = GetParam();
  const Row& row = *run.row;
  const Dialog* d = dialog_for(row);
  ASSERT_NE(d, nullptr) << row.dialog;
  const Fields fields = fields_for(*d, row, run.designated);
  std::optional<LenientNumberReading> lenient;
  if (row.lenient) lenient.emplace();
  if (row.wall) {
    draws_on_wall(run, *d, fields);
    return;
  }
  const bool lt98 = run.release == cadline::Release::LT98;
  const RoutineFn draw = d->routine(lt98 ? row.draw_98 : row.draw_2000);
  ASSERT_NE(draw, nullptr) << (lt98 ? row.draw_98 : row.draw_2000);

  CadLink link(run.release, base);
  const auto no_pause = [] { return true; };
  // Stopped right after AcActive: nothing typed, nothing drawn.
  const auto expect_stopped = [&](const StepList& steps) {
    EXPECT_TRUE(steps.stopped());
    for (const Step& s : steps.steps) EXPECT_EQ(s.kind, StepKind::activate) << s.text;
    const std::size_t before = link.cad().entities().size();
    execute(steps, link, no_pause);
    EXPECT_EQ(link.cad().entities().size(), before);
  };
  if (!lt98) {
    const StepList steps = d->routine(forms::ButtonRole::base_point_2000)(fields);
    // A row that stops may already stop at the base point.
    if (row.stops && steps.stopped()) {
      expect_stopped(steps);
      expect_stopped(draw(fields));
      return;
    }
    const Outcome out = execute(steps, link, no_pause);
    ASSERT_TRUE(out.error.empty()) << out.error;
    link.pick_base();
  }
  const StepList steps = draw(fields);
  if (row.stops) {
    expect_stopped(steps);
    return;
  }
  ASSERT_FALSE(steps.stopped()) << steps.error;
  const Outcome out = execute(steps, link, no_pause);
  ASSERT_TRUE(out.error.empty()) << out.error;

  if (row.features) expect_features(link.cad().entities(), *row.features, run.designated);
  else expect_entities(link.cad().entities(), row.expected, Placement(row.degrees), run.designated);
  EXPECT_EQ(link.missed_menu_paths(), std::vector<std::string>{}) << "layer steps outside the shipped menu";
  expect_left_clean(link);
}

INSTANTIATE_TEST_SUITE_P(Rows, GeometrySuite, ::testing::ValuesIn(all_runs()),
                         [](const ::testing::TestParamInfo<Case>& info) { return run_name(info.param); });

const Row& row_named(const std::string& dialog, const std::string& name) {
  for (const Row& row : all_rows())
    if (row.dialog == dialog && row.name == name) return row;
  throw std::runtime_error("no row " + dialog + "_" + name);
}

// The three symbols one after another in one drawing, at one point: each routine starts at
// the command prompt the one before left (LT 2000's TEXT, which takes lines until an empty
// one, must not swallow the next routine).
TEST(GeometryTable, SymbolsOneAfterAnotherEachStartAtThePrompt) {
  const Dialog* d = find_dialog("frmK1");
  ASSERT_NE(d, nullptr);
  for (const auto release : {cadline::Release::LT98, cadline::Release::LT2000}) {
    const bool lt98 = release == cadline::Release::LT98;
    SCOPED_TRACE(lt98 ? "LT98" : "LT2000");
    CadLink link(release, base);
    std::vector<Want> all;
    for (const char* name : {"BubbleDefaults", "LevelDefaults", "FittingDefaults"}) {
      const Row& row = row_named("frmK1", name);
      const Fields fields = fields_for(*d, row, true);
      if (!lt98) {
        ASSERT_TRUE(execute(d->routine(forms::ButtonRole::base_point_2000)(fields), link, [] { return true; })
                        .error.empty());
        link.pick_base();
      }
      const Outcome out = execute(d->routine(lt98 ? row.draw_98 : row.draw_2000)(fields), link, [] { return true; });
      ASSERT_TRUE(out.error.empty()) << name << ": " << out.error;
      all.insert(all.end(), row.expected.begin(), row.expected.end());
    }
    expect_entities(link.cad().entities(), all, Placement(0), true);
    EXPECT_TRUE(link.cad().idle()) << "left running: " << link.cad().command_line();
    EXPECT_EQ(link.cad().variable("OSMODE").value_or("?"), "239");
  }
}

TEST(GeometryTable, RowsNameTheirDialogsAndAreUnique) {
  std::vector<std::string> names;
  for (const Row& row : all_rows()) {
    EXPECT_NE(dialog_for(row), nullptr) << row.dialog;
    EXPECT_TRUE(row.stops || !row.expected.empty() || row.features) << row.dialog << " " << row.name;
    names.push_back(row.dialog + "_" + row.view + "_" + row.name);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

}  // namespace
}  // namespace zumora::geometry
