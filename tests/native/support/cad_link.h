#pragma once
// The control's calls played into the stand-in CAD's interpreter: direct and waited text is
// typed; a script is written as the control writes it ("_filedia 1" first, each line end
// CR LF) and run with the keys the control types; a layer step runs the shipped layer menu's
// item; AcCmd_Id runs Id and the "user" picks the base point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "layer_set/layer_set.h"
#include "shell/dialog.h"
#include "shell/executor.h"
#include <cadline/cad.h>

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
  CadLink(cadline::Release release, cadline::Point base)
      : cad_(release, cadline::FileAccess{.read = [this](const std::string& path) -> std::optional<std::string> {
                                            if (path != script_path) return std::nullopt;
                                            return script_;
                                          },
                                          .write = {}}),
        base_(base) {}

  cadline::Cad& cad() { return cad_; }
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
  bool Ac_Menu(const std::string& path) override { return cad_.menu_item(path); }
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
  cadline::Cad cad_;
  cadline::Point base_;
  std::string script_;
};

inline void run(const StepList& steps, CadLink& link) {
  ASSERT_FALSE(steps.stopped()) << steps.error;
  const Outcome out = execute(steps, link, [] { return true; });
  ASSERT_TRUE(out.error.empty()) << out.error;
  ASSERT_EQ(out.steps_done, steps.steps.size());
}

// The layer the shipped menu item of that name makes current.
inline std::string shipped_layer(const std::string& item) {
  const layer_set::Layer* l = layer_set::by_item(item);
  return l ? l->name : "(no menu item " + item + ")";
}

}  // namespace zumora::test
