#pragma once
// The control's calls played into the stand-in CAD's interpreter: direct and waited text is
// typed; a script is written as the control writes it ("_filedia 1" first, each line end
// CR LF) and run with the keys the control types; a layer step makes the layer named by the
// path's last item current; AcCmd_Id runs Id and the "user" picks the base point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "shell/dialog.h"
#include "shell/executor.h"
#include "standin/cad.h"

namespace zumora::test {

inline constexpr const char* script_path = "C:\\TEMP\\OrvessaCtl.scr";

// The control's script file: lines split at CR LF, lone CR or lone LF; a break at the very
// end starts no further line.
inline std::string script_file(const std::string& value) {
  const std::string text = "_filedia 1\r\n" + value;
  std::string out, line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    out += line + "\r\n";
    line.clear();
  }
  if (!line.empty()) out += line + "\r\n";
  return out;
}

class CadLink : public ControlCalls {
 public:
  CadLink(standin::Release release, standin::Point base)
      : cad_(release, standin::FileAccess{.read = [this](const std::string& path) -> std::optional<std::string> {
                                            if (path != script_path) return std::nullopt;
                                            return script_;
                                          },
                                          .write = {}}),
        base_(base) {}

  standin::Cad& cad() { return cad_; }
  void pick_base() {
    ASSERT_TRUE(cad_.wants_point()) << cad_.command_line();
    cad_.pick(base_);
  }

  bool AcSerch() override { return true; }
  bool AcActive() override { return true; }
  bool AcCommand(const std::string& v) override { return cad_.type(v), true; }
  bool Ac_SendCommand(const std::string& v) override { return cad_.type(v), true; }
  bool AcCmd_Id(const std::string&) override {
    cad_.type("'_id ");
    pick_base();
    return true;
  }
  bool Ac_Menu(const std::string& path) override {
    cad_.menu_layer(path.substr(path.rfind('|') + 1));
    return true;
  }
  bool Ac_MakeScript(const std::string&, const std::string& v) override {
    script_ = script_file(v);
    return true;
  }
  bool Ac_RunScript(const std::string&) override {
    cad_.type("\x1b\x1b" "filedia 0\r");
    cad_.type(std::string("_script\r\"") + script_path + "\"\r");
    return true;
  }

 private:
  standin::Cad cad_;
  standin::Point base_;
  std::string script_;
};

inline void run(const StepList& steps, CadLink& link) {
  ASSERT_FALSE(steps.stopped()) << steps.error;
  const Outcome out = execute(steps, link, [] { return true; });
  ASSERT_TRUE(out.error.empty()) << out.error;
  ASSERT_EQ(out.steps_done, steps.steps.size());
}

// LT 2000: the base-point button, the user's pick, then the draw button. LT 98: the draw
// button, which asks for the point itself.
inline void draw(const Dialog& d, const char* button, const Fields& fields, CadLink& link) {
  if (link.cad().release() == standin::Release::LT2000) {
    run(d.routine(forms::ButtonRole::base_point_2000)(fields), link);
    link.pick_base();
  }
  run(d.routine(button)(fields), link);
}

// An entity expected in the element's frame (x, y from the base point).
struct Want {
  standin::Entity::Kind kind;
  const char* layer;  // the last item of its layer path
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends; circle centre and (x2) radius; text point
  double height = 0;                       // text
  std::string justify{}, text{};
};

inline Want line(const char* layer, double x1, double y1, double x2, double y2) {
  return {standin::Entity::Kind::Line, layer, x1, y1, x2, y2};
}
inline Want circle(const char* layer, double x, double y, double radius) {
  return {standin::Entity::Kind::Circle, layer, x, y, radius};
}
inline Want text(const char* layer, double x, double y, double height, std::string justify, std::string content) {
  return {standin::Entity::Kind::Text, layer, x, y, 0, 0, height, std::move(justify), std::move(content)};
}

inline bool near(double a, double b) { return std::abs(a - b) < 1e-6; }
inline bool near(standin::Point p, double x, double y) { return near(p.x, x) && near(p.y, y); }

inline bool matches(const standin::Entity& e, const Want& w, standin::Point base, bool designated) {
  using Kind = standin::Entity::Kind;
  if (e.kind != w.kind || e.layer != (designated ? w.layer : "0")) return false;
  const double x1 = base.x + w.x1, y1 = base.y + w.y1, x2 = base.x + w.x2, y2 = base.y + w.y2;
  switch (w.kind) {
    case Kind::Line:
      return (near(e.a, x1, y1) && near(e.b, x2, y2)) || (near(e.a, x2, y2) && near(e.b, x1, y1));
    case Kind::Circle:
      return near(e.center, x1, y1) && near(e.radius, w.x2);
    case Kind::Text:
      return near(e.insert, x1, y1) && near(e.height, w.height) && near(e.rotation_deg, 0) &&
             e.justify == w.justify && e.text == w.text;
    default:
      return false;
  }
}

inline std::string describe(const standin::Entity& e) {
  using Kind = standin::Entity::Kind;
  const auto p = [](standin::Point q) { return "(" + std::to_string(q.x) + "," + std::to_string(q.y) + ")"; };
  const std::string head = "on " + e.layer + ": ";
  switch (e.kind) {
    case Kind::Line: return head + "line " + p(e.a) + "-" + p(e.b);
    case Kind::Circle: return head + "circle " + p(e.center) + " r " + std::to_string(e.radius);
    case Kind::Text:
      return head + "text \"" + e.text + "\" " + e.justify + " at " + p(e.insert) + " h " + std::to_string(e.height);
    default: return head + "arc";
  }
}

// Every expected entity drawn exactly once, nothing else; the CAD back at its command prompt
// with the running snaps restored.
inline void expect_drawing(standin::Cad& cad, const std::vector<Want>& expected, standin::Point base,
                           bool designated) {
  std::vector<standin::Entity> drawn = cad.entities();
  for (const Want& w : expected) {
    auto it = std::find_if(drawn.begin(), drawn.end(),
                           [&](const standin::Entity& e) { return matches(e, w, base, designated); });
    if (it == drawn.end()) {
      ADD_FAILURE() << "missing " << static_cast<int>(w.kind) << " on " << w.layer << " at (" << w.x1 << ","
                    << w.y1 << ")-(" << w.x2 << "," << w.y2 << ") \"" << w.text << "\"";
      continue;
    }
    drawn.erase(it);
  }
  for (const auto& e : drawn) ADD_FAILURE() << "unexpected " << describe(e);
  EXPECT_TRUE(cad.idle()) << "left running: " << cad.command_line();
  EXPECT_EQ(cad.variable("OSMODE").value_or("?"), "239");  // END,MID,INT,CEN,NOD,INS,PER
}

}  // namespace zumora::test
