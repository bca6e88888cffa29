#pragma once
// Shared by the zumora-cli suites: temporary folders, scripts replayed in a fresh stand-in,
// entity comparison and ezdxf.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "writers/layer_names.h"
#include <cadline/cad.h>

namespace zumora::exporter::test {

namespace fs = std::filesystem;

inline std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    static int n = 0;
    path_ = fs::temp_directory_path() /
            ("zumora_cli_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename().string());
    return out;
  }

 private:
  fs::path path_;
};

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void write_file(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary) << data;
}

inline bool python_has_ezdxf() {
  return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
}

// A script run in a fresh CAD the way a user runs one: SCRIPT with its file name typed.
inline cadline::Cad replay_script(const std::string& script, cadline::Release release) {
  auto content = std::make_shared<std::string>(script);
  cadline::Cad cad(release, {.read = [content](const std::string& path) -> std::optional<std::string> {
                               if (path != "element.scr") return std::nullopt;
                               return *content;
                             },
                             .write = {}});
  cad.type("filedia 0\r_script\r\"element.scr\"\r");
  return cad;
}

inline bool near(double a, double b) { return std::abs(a - b) < 1e-6; }
inline bool near(cadline::Point p, cadline::Point q) { return near(p.x, q.x) && near(p.y, q.y); }
inline bool near_angle(double a, double b) {
  const double d = std::fmod(std::abs(a - b), 360.0);
  return d < 1e-6 || 360.0 - d < 1e-6;
}

inline bool same_entity(const cadline::Entity& a, const cadline::Entity& b) {
  using K = cadline::Entity::Kind;
  if (a.kind != b.kind || a.layer != b.layer) return false;
  switch (a.kind) {
    case K::Line: return near(a.a, b.a) && near(a.b, b.b);
    case K::Circle: return near(a.center, b.center) && near(a.radius, b.radius);
    case K::Arc:
      return near(a.center, b.center) && near(a.radius, b.radius) && near_angle(a.start_deg, b.start_deg) &&
             near_angle(a.end_deg, b.end_deg);
    case K::Text:
      return near(a.insert, b.insert) && near(a.height, b.height) && near_angle(a.rotation_deg, b.rotation_deg) &&
             a.justify == b.justify && a.text == b.text;
    case K::Insert: {
      if (!near(a.insert, b.insert) || !near_angle(a.rotation_deg, b.rotation_deg) || a.text != b.text ||
          a.attributes.size() != b.attributes.size())
        return false;
      for (std::size_t i = 0; i < a.attributes.size(); ++i)
        if (a.attributes[i].tag != b.attributes[i].tag || a.attributes[i].value != b.attributes[i].value ||
            a.attributes[i].invisible != b.attributes[i].invisible || !near(a.attributes[i].insert, b.attributes[i].insert))
          return false;
      return true;
    }
    case K::AttributeDefinition:
      return near(a.insert, b.insert) && a.text == b.text;
  }
  return false;
}

inline std::string describe(const cadline::Entity& e) {
  using K = cadline::Entity::Kind;
  std::ostringstream s;
  s.precision(17);
  s << "[" << cadline::cp932_to_utf8(e.layer) << "] ";
  switch (e.kind) {
    case K::Line: s << "LINE " << e.a.x << "," << e.a.y << " " << e.b.x << "," << e.b.y; break;
    case K::Circle: s << "CIRCLE " << e.center.x << "," << e.center.y << " r" << e.radius; break;
    case K::Arc:
      s << "ARC " << e.center.x << "," << e.center.y << " r" << e.radius << " " << e.start_deg << ".." << e.end_deg;
      break;
    case K::Text:
      s << "TEXT " << e.justify << " " << e.insert.x << "," << e.insert.y << " h" << e.height << " r"
        << e.rotation_deg << " \"" << cadline::cp932_to_utf8(e.text) << "\"";
      break;
    case K::Insert:
      s << "INSERT " << e.text << " " << e.insert.x << "," << e.insert.y << " r" << e.rotation_deg;
      for (const auto& a : e.attributes) s << " " << a.tag << "=" << cadline::cp932_to_utf8(a.value);
      break;
    case K::AttributeDefinition:
      s << "ATTDEF " << e.text << " " << e.insert.x << "," << e.insert.y;
      break;
  }
  return s.str();
}

// Nothing the script typed was refused: no unknown command, invalid value, bad layer name.
// (A refused point is expected: LT 98 refuses the "_TEXT" that restarts TEXT in LT 2000.)
inline void expect_no_complaints(const cadline::Cad& cad) {
  for (const char* complaint : {"は不明です", "無効です", "使用できません", "見つかりません"})
    EXPECT_EQ(cad.history().find(complaint), std::string::npos) << cadline::cp932_to_utf8(cad.history());
}

// Entities with their layers named as a CAD accepts them (what the exports write).
inline std::vector<cadline::Entity> with_cad_layers(std::vector<cadline::Entity> entities) {
  for (auto& e : entities) e.layer = cad_layer_name(e.layer);
  return entities;
}

// The same entities, each matched once, in any order.
inline void expect_same_entities(const std::vector<cadline::Entity>& actual,
                                 const std::vector<cadline::Entity>& expected) {
  std::vector<cadline::Entity> left = actual;
  for (const auto& e : expected) {
    auto it = std::find_if(left.begin(), left.end(), [&](const cadline::Entity& a) { return same_entity(a, e); });
    if (it == left.end()) {
      ADD_FAILURE() << "missing " << describe(e);
      continue;
    }
    left.erase(it);
  }
  for (const auto& e : left) ADD_FAILURE() << "unexpected " << describe(e);
}

// The wall the wall-placement tests replay their scripts over: faces along x 2000 and x 1820
// from y 0 to 3000, then the script (read as door.scr) run in the CAD.
inline cadline::Cad replayed_over_wall(const std::string& script, cadline::Release release) {
  auto text = std::make_shared<std::string>(script);
  cadline::Cad cad(release, {.read = [text](const std::string&) { return std::optional(*text); }, .write = {}});
  cad.type("LINE 2000,0 2000,3000  LINE 1820,0 1820,3000  filedia 0\r_script\r\"door.scr\"\r");
  return cad;
}

// That wall's faces with the opening from y `from` to y `to` cut out of both.
inline std::vector<cadline::Entity> wall_faces_cut(double from, double to) {
  std::vector<cadline::Entity> faces;
  for (const double x : {2000.0, 1820.0})
    for (const auto& [a, b] : {std::pair{0.0, from}, std::pair{to, 3000.0}}) {
      cadline::Entity face;
      face.layer = "0";
      face.a = {x, a};
      face.b = {x, b};
      faces.push_back(face);
    }
  return faces;
}

#ifdef ZUMORA_CLI_PATH
// The program run in the folder; arguments are shell words (UTF-8, as a terminal gives them).
struct CliRun {
  int code = -1;
  std::string out, err;
};

// Its messages are English unless a test names another locale: the environment the tests run in
// (a Japanese LANG) does not choose them.
inline CliRun run_cli(const TempFolder& tmp, const std::string& args, const std::string& input = "",
                      const std::string& locale = "LC_ALL=C.UTF-8") {
  std::string cmd = "cd '" + tmp.path().string() + "' && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + locale +
                    " " + ZUMORA_CLI_PATH + " " + args + " >'" +
                    (tmp.path() / "..stdout").string() + "' 2>'" + (tmp.path() / "..stderr").string() + "'";
  if (!input.empty()) {
    write_file((tmp.path() / "..stdin").string(), input);
    cmd += " <'" + (tmp.path() / "..stdin").string() + "'";
  }
  const int status = std::system(cmd.c_str());
  CliRun r;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = read_file((tmp.path() / "..stdout").string());
  r.err = read_file((tmp.path() / "..stderr").string());
  for (const char* f : {"..stdout", "..stderr", "..stdin"}) fs::remove(tmp.path() / f);
  return r;
}

#endif

}  // namespace zumora::exporter::test
