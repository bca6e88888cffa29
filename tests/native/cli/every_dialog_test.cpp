// Every element of every dialog (all_dialogs(), so dialogs added later are covered), drawn
// at a base point away from the origin and turned: the DXF read back by ezdxf holds what
// the live simulation drew, and the script replayed in a fresh CAD of either release draws
// the same entities and leaves the CAD idle in the world UCS.
#include <cstdio>
#include <numbers>

#include "cli_test_support.h"
#include "writers/drawing_export.h"
#include "export_job.h"
#include "writers/script_export.h"

namespace zumora::exporter::test {
namespace {

struct Case {
  std::string dialog;
  std::string button;  // LT 98 draw button
  bool designated_layers;
  std::string name() const { return dialog + " " + button + (designated_layers ? " designated layers" : " current layer"); }
};

std::vector<Case> every_element() {
  std::vector<Case> cases;
  for (const Dialog* d : all_dialogs())
    for (const auto& e : element_routines(*d))
      for (bool designated : {false, true}) cases.push_back({std::string(d->form->name), e.draw_98_button, designated});
  return cases;
}

ElementRequest request_for(const Case& c) {
  ElementRequest r;
  r.dialog = c.dialog;
  r.button = c.button;
  r.at = {1234.5, -678.25};
  r.angle = 30;
  r.options.push_back({"LAYER", c.designated_layers ? "1" : "0"});
  return r;
}

std::vector<cadline::Entity> live_98(const Case& c) {
  const Drawing d = draw_elements({request_for(c)}, Flow::lt98);
  EXPECT_TRUE(d.live) << d.error;
  if (!d.live) return {};
  EXPECT_TRUE(d.live->warnings().empty()) << d.live->warnings().front();
  return d.live->cad().entities();
}

TEST(EveryDialog, EachElementDrawsInBothFlowsAndEndsAtThePrompt) {
  // The 1/100 windows at least; every dialog that lands later adds its own.
  EXPECT_GE(every_element().size(), 4u);
  for (const auto& c : every_element()) {
    SCOPED_TRACE(c.name());
    EXPECT_FALSE(live_98(c).empty()) << "draws nothing";
    const Drawing lt2000 = draw_elements({request_for(c)}, Flow::lt2000);
    ASSERT_TRUE(lt2000.live) << lt2000.error;
    EXPECT_FALSE(lt2000.live->cad().entities().empty()) << "draws nothing in LT 2000";
    for (const auto& w : lt2000.live->warnings()) ADD_FAILURE() << w;
  }
}

// The element drawn at a base point and angle is the element drawn at the origin, turned
// about it and moved there: plan dialogs turn through their angle box, the others through
// the UCS turned beforehand.
cadline::Entity placed(cadline::Entity e, cadline::Point base, double deg) {
  const double a = deg * std::numbers::pi / 180;
  auto at = [&](cadline::Point p) {
    return cadline::Point{base.x + p.x * std::cos(a) - p.y * std::sin(a), base.y + p.x * std::sin(a) + p.y * std::cos(a)};
  };
  e.a = at(e.a);
  e.b = at(e.b);
  e.center = at(e.center);
  e.insert = at(e.insert);
  e.start_deg += deg;
  e.end_deg += deg;
  e.rotation_deg += deg;
  return e;
}

TEST(EveryDialog, BasePointAndAngleMoveAndTurnTheWholeElement) {
  for (const auto& c : every_element()) {
    SCOPED_TRACE(c.name());
    ElementRequest at_origin = request_for(c);
    at_origin.at = {0, 0};
    at_origin.angle = 0;
    const Drawing plain = draw_elements({at_origin}, Flow::lt98);
    ASSERT_TRUE(plain.live) << plain.error;
    std::vector<cadline::Entity> expected;
    for (const auto& e : plain.live->cad().entities()) expected.push_back(placed(e, {1234.5, -678.25}, 30));
    expect_same_entities(live_98(c), expected);
  }
}

TEST(EveryDialog, ScriptReplayedInEitherReleaseDrawsWhatTheLiveFlowDrew) {
  for (const auto& c : every_element()) {
    SCOPED_TRACE(c.name());
    const std::vector<cadline::Entity> live = live_98(c);
    const ScriptText script = to_script(live);
    ASSERT_TRUE(script.error.empty()) << script.error;
    for (auto release : {cadline::Release::LT98, cadline::Release::LT2000}) {
      SCOPED_TRACE(release == cadline::Release::LT98 ? "replayed in LT 98" : "replayed in LT 2000");
      cadline::Cad cad = replay_script(script.text, release);
      expect_same_entities(cad.entities(), with_cad_layers(live));
      EXPECT_TRUE(cad.idle()) << cad.command_line();
      // World UCS: a point typed now is taken as world.
      cad.type("_id 10,20\r");
      EXPECT_EQ(cad.variable("LASTPOINT").value_or(""), "10.0000,20.0000,0.0000");
      expect_no_complaints(cad);
    }
  }
}

// ezdxf prints one line per entity: kind, layer, numbers at full precision, text.
constexpr const char* read_back = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
out = open(sys.argv[2], 'w', encoding='utf-8')
out.write('errors %d\n' % len(doc.audit().errors))
for e in doc.modelspace():
    t = e.dxftype()
    d = e.dxf
    if t == 'LINE':
        v = [d.start.x, d.start.y, d.end.x, d.end.y]
    elif t == 'CIRCLE':
        v = [d.center.x, d.center.y, d.radius]
    elif t == 'ARC':
        v = [d.center.x, d.center.y, d.radius, d.start_angle, d.end_angle]
    elif t == 'TEXT':
        p = d.align_point if d.halign or d.valign else d.insert
        v = [p.x, p.y, d.height, d.rotation, d.halign, d.valign]
    else:
        v = []
    out.write('%s\t%s\t%s\t%s\n' % (t, d.layer, ' '.join(repr(float(x)) for x in v), d.text if t == 'TEXT' else ''))
)PY";

std::pair<int, int> dxf_alignment(const std::string& justify) {
  static const std::pair<const char*, std::pair<int, int>> table[] = {
      {"", {0, 0}},   {"C", {1, 0}},  {"M", {4, 0}},  {"R", {2, 0}},  {"TL", {0, 3}}, {"TC", {1, 3}}, {"TR", {2, 3}},
      {"ML", {0, 2}}, {"MC", {1, 2}}, {"MR", {2, 2}}, {"BL", {0, 1}}, {"BC", {1, 1}}, {"BR", {2, 1}}};
  for (const auto& [j, codes] : table)
    if (justify == j) return codes;
  return {-1, -1};
}

// One ezdxf line back into an entity (text fields and layer converted to CP932 for comparing).
std::optional<cadline::Entity> parse_line(const std::string& line) {
  std::vector<std::string> parts;
  std::stringstream ss(line);
  for (std::string p; std::getline(ss, p, '\t');) parts.push_back(p);
  if (parts.size() < 3) return std::nullopt;
  std::vector<double> v;
  std::stringstream nums(parts[2]);
  for (double x; nums >> x;) v.push_back(x);
  cadline::Entity e;
  e.layer = parts[1];
  using K = cadline::Entity::Kind;
  if (parts[0] == "LINE" && v.size() == 4) {
    e.kind = K::Line;
    e.a = {v[0], v[1]};
    e.b = {v[2], v[3]};
  } else if (parts[0] == "CIRCLE" && v.size() == 3) {
    e.kind = K::Circle;
    e.center = {v[0], v[1]};
    e.radius = v[2];
  } else if (parts[0] == "ARC" && v.size() == 5) {
    e.kind = K::Arc;
    e.center = {v[0], v[1]};
    e.radius = v[2];
    e.start_deg = v[3];
    e.end_deg = v[4];
  } else if (parts[0] == "TEXT" && v.size() == 6) {
    e.kind = K::Text;
    e.insert = {v[0], v[1]};
    e.height = v[2];
    e.rotation_deg = v[3];
    e.justify = std::to_string(static_cast<int>(v[4])) + "," + std::to_string(static_cast<int>(v[5]));
    e.text = parts.size() > 3 ? parts[3] : "";
  } else {
    return std::nullopt;
  }
  return e;
}

TEST(EveryDialog, DxfReadBackByEzdxfHoldsWhatTheSimulationDrew) {
  if (!python_has_ezdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
  TempFolder tmp;
  write_file(tmp.file("read.py"), read_back);
  for (const auto& c : every_element()) {
    SCOPED_TRACE(c.name());
    const Drawing d = draw_elements({request_for(c)}, Flow::lt98);
    ASSERT_TRUE(d.live) << d.error;
    write_file(tmp.file("element.dxf"), export_drawing(d.live->cad(), Format::dxf).bytes);
    const std::string cmd = "/usr/bin/python3 " + tmp.file("read.py") + " " + tmp.file("element.dxf") + " " +
                            tmp.file("read.txt");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::stringstream lines(read_file(tmp.file("read.txt")));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "errors 0");
    // What was drawn, with layer and text in UTF-8 and the justification as DXF codes.
    std::vector<cadline::Entity> expected = with_cad_layers(d.live->cad().entities());
    for (auto& e : expected) {
      e.layer = cadline::cp932_to_utf8(e.layer);
      e.text = cadline::cp932_to_utf8(e.text);
      if (e.kind == cadline::Entity::Kind::Text) {
        const auto [h, v] = dxf_alignment(e.justify);
        e.justify = std::to_string(h) + "," + std::to_string(v);
      }
    }
    std::vector<cadline::Entity> read;
    while (std::getline(lines, line)) {
      const auto e = parse_line(line);
      ASSERT_TRUE(e) << "unreadable: " << line;
      read.push_back(*e);
    }
    expect_same_entities(read, expected);
  }
}

}  // namespace
}  // namespace zumora::exporter::test
