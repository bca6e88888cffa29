// Every row of the geometry table, in LT 98 and LT 2000 and in both layer modes: the dialog's
// own step lists played into the stand-in CAD's interpreter as the control delivers them,
// then every expected entity found exactly once in world coordinates, nothing else drawn,
// and the CAD back at its command prompt, world UCS, the program's running snaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cad_link.h"
#include "geometry_rows.h"
#include "shell/dialog.h"
#include "shell/executor.h"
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

std::string run_name(const Case& r) {
  return r.row->dialog + "_" + r.row->name + (r.release == cadline::Release::LT98 ? "_LT98" : "_LT2000") +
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

bool near(double a, double b) { return std::abs(a - b) < 1e-6; }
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
  explicit Placement(double degrees) : degrees_(degrees) {}
  Pt at(Pt p) const {
    const Pt t = turned(p, degrees_);
    return {base.x + t.x, base.y + t.y};
  }
  double angle(double deg) const { return deg + degrees_; }

 private:
  double degrees_;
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
  }
  return std::string(buf) + " on " + e.layer + " (world)";
}

// The layer-mode option group is the one in the frame captioned "LAYER".
const forms::OptionGroup* layer_group(const forms::Form& form) {
  for (const auto& g : form.option_groups)
    if (g.frame_caption == "LAYER") return &g;
  return nullptr;
}

Fields fields_for(const Dialog& d, const Row& row, bool designated) {
  Fields fields(*d.form);
  for (const auto& [group, index] : row.clicks) EXPECT_TRUE(fields.choose(group, index)) << group << " " << index;
  for (const auto& [box, text] : row.typed) EXPECT_TRUE(fields.set(box, text)) << box;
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

class GeometrySuite : public ::testing::TestWithParam<Case> {};

TEST_P(GeometrySuite, DrawsItsElement) {
  const Case& run = GetParam();
  const Row& row = *run.row;
  const Dialog* d = find_dialog(row.dialog);
  ASSERT_NE(d, nullptr) << row.dialog;
  const Fields fields = fields_for(*d, row, run.designated);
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

  expect_entities(link.cad().entities(), row.expected, Placement(row.degrees), run.designated);
  EXPECT_EQ(link.missed_menu_paths(), std::vector<std::string>{}) << "layer steps outside the shipped menu";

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
    EXPECT_NE(find_dialog(row.dialog), nullptr) << row.dialog;
    EXPECT_TRUE(row.stops || !row.expected.empty()) << row.dialog << " " << row.name;
    names.push_back(row.dialog + "_" + row.name);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

}  // namespace
}  // namespace zumora::geometry
