#include "live/cad_control.h"

#include <layer_set/layer_set.h>

#include "orvessa/command_helpers.h"
#include "orvessa/key_names.h"
#include "orvessa/script_file.h"

namespace zumora::exporter {
namespace {

// Every folder is there, as on a machine where the program is installed.
std::string script_path(std::string_view file_name) {
  return orvessa::resolve_script_path(file_name, CadControl::temp_folder, [](const std::string&) { return true; });
}

}  // namespace

CadControl::CadControl(cadline::Release release, UserPick user_pick)
    : cad_(release, cadline::FileAccess{.read = [this](const std::string& path) -> std::optional<std::string> {
                                          if (const auto f = files_.find(path); f != files_.end()) return f->second;
                                          // The installed layer-definition script.
                                          if (path == layer_script_path) return std::string(layer_set::plus_script());
                                          return std::nullopt;
                                        },
                                        .write = {}}),
      user_pick_(std::move(user_pick)) {}

bool CadControl::fail(std::string why) {
  failure_ = std::move(why);
  return false;
}

bool CadControl::deliver(std::string_view text) {
  // A text with no key name that fits one message is that message, as it stands: typed
  // without the copies replacing and splitting would make (nearly every command is one).
  if (text.size() <= orvessa::kMaxDeliveryBytes && text.find('{') == std::string_view::npos) {
    cad_.type(text);
    return true;
  }
  const auto messages = orvessa::split_for_delivery(orvessa::replace_key_names(text));
  if (!messages) return fail("a command longer than 255 bytes cannot be delivered");
  for (const auto& m : *messages) cad_.type(m);
  return true;
}

bool CadControl::AcCommand(const std::string& value) { return deliver(value); }

// The interpreter answers at once, so the wait for its prompt is over when the text is typed.
bool CadControl::Ac_SendCommand(const std::string& value) { return deliver(value); }

// Id, the user's pick, the command prompt again, then LASTPOINT read back.
bool CadControl::AcCmd_Id(const std::string& keyword) {
  if (!deliver(orvessa::pick_point_command(keyword))) return false;
  if (!cad_.wants_point()) return fail("the point prompt did not come up (" + cad_.command_line() + ")");
  if (std::string why = user_pick_ ? user_pick_(cad_) : "nobody picks a point"; !why.empty()) return fail(why);
  if (!cad_.idle()) return fail("the CAD did not come back to its prompt after the point (" + cad_.command_line() + ")");
  return deliver(orvessa::set_variable_command("LASTPOINT")) && deliver("\r");  // Enter keeps the value
}

std::optional<std::string> CadControl::Ac_SendCommand_reply(const std::string& value) {
  if (!deliver(value)) return std::nullopt;
  return cad_.command_line() == "ｺﾏﾝﾄﾞ:" ? std::string() : cad_.command_line();
}

std::optional<std::string> CadControl::AcCmd_Id_point(const std::string& keyword) {
  if (!AcCmd_Id(keyword)) return std::nullopt;
  return cad_.variable("LASTPOINT").value_or("");
}

// As the control sets it: SETVAR, the value shown in its prompt kept, the new value typed.
std::optional<std::string> CadControl::Ac_SetVar(const std::string& name, const std::string& value) {
  if (!deliver(orvessa::set_variable_command(name))) return std::nullopt;
  const std::string before = orvessa::current_value_in_prompt(cad_.command_line());
  if (before.empty()) return std::string();  // unknown or read-only: the command has ended
  if (!deliver(value + "\r")) return std::nullopt;
  return before;
}

bool CadControl::Ac_Menu(const std::string& path) {
  if (!cad_.menu_item(path)) missed_menu_paths_.push_back(path);
  return true;
}

bool CadControl::Ac_MakeScript(const std::string& file_name, const std::string& value) {
  files_[script_path(file_name)] = orvessa::script_file_bytes(value);
  return true;
}

bool CadControl::Ac_RunScript(const std::string& file_name) {
  const std::string path = script_path(file_name);
  if (!files_.contains(path) && path != layer_script_path) return fail("no script file " + path);
  return deliver(orvessa::kRunScriptPrelude) && deliver(orvessa::run_script_command(path));
}

}  // namespace zumora::exporter
