#pragma once
// The control's calls played into a cadline interpreter, with the command texts the control
// itself types: key names replaced and long texts split as it delivers them, script files
// written as it writes them and run with SCRIPT, Id and LASTPOINT for a picked point, layer
// menu items by their macros. Zumora-cli draws through it, and the tests run dialogs'
// step lists through it, so both see what AutoCAD LT would be sent.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <cadline/cad.h>

#include "shell/executor.h"

namespace zumora::exporter {

class CadControl : public ControlCalls {
 public:
  // The user's part when a call waits for a picked point: answers the CAD's point prompt.
  // Returns "" or why no point could be given.
  using UserPick = std::function<std::string(cadline::Cad&)>;

  CadControl(cadline::Release release, UserPick user_pick);
  CadControl(const CadControl&) = delete;
  CadControl& operator=(const CadControl&) = delete;

  cadline::Cad& cad() { return cad_; }
  const cadline::Cad& cad() const { return cad_; }

  // Where the control's own script file is taken to be (its TEMP folder is C:\TEMP here).
  static constexpr const char* temp_folder = "C:\\TEMP\\";

  // Types a text as one delivery of the control would; false (nothing typed) when it cannot
  // be delivered.
  bool deliver(std::string_view text);

  // Menu paths asked for that are no enabled item of the CAD's menu (the control's call
  // succeeds and nothing happens, as in AutoCAD LT).
  const std::vector<std::string>& missed_menu_paths() const { return missed_menu_paths_; }

  bool AcSerch() override { return true; }
  bool AcActive() override { return true; }
  bool AcCommand(const std::string& value) override;
  bool Ac_SendCommand(const std::string& value) override;
  bool AcCmd_Id(const std::string& keyword) override;
  bool Ac_Menu(const std::string& path) override;
  bool Ac_MakeScript(const std::string& file_name, const std::string& value) override;
  bool Ac_RunScript(const std::string& file_name) override;
  std::string failure_description() const override { return failure_; }
  std::optional<std::string> Ac_SendCommand_reply(const std::string& value) override;
  std::optional<std::string> AcCmd_Id_point(const std::string& keyword) override;
  std::optional<std::string> Ac_SetVar(const std::string& name, const std::string& value) override;

 private:
  bool fail(std::string why);

  std::map<std::string, std::string> files_;  // script files written, by path
  cadline::Cad cad_;
  UserPick user_pick_;
  std::vector<std::string> missed_menu_paths_;
  std::string failure_;
};

}  // namespace zumora::exporter
