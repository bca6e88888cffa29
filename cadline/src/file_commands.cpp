// SCRIPT and DXFOUT: a file name asked on the command line (FILEDIA 0) or a file dialog
// (FILEDIA 1), which the host shows as a modal dialog until Escape closes it.
#include "export.h"
#include "session.h"
#include "text.h"

namespace cadline::detail {

namespace {

// Appends ext when the file name part has none. Trail bytes of double-byte characters can
// equal "\\", so the separators are found character by character.
std::string with_extension(std::string name, const char* ext) {
  std::size_t name_start = 0;
  std::size_t dot = std::string::npos;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (is_lead_byte(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '\\' || c == '/' || c == ':') {
      name_start = i + 1;
      dot = std::string::npos;
    } else if (c == '.') {
      dot = i;
    }
  }
  if (dot == std::string::npos || dot < name_start) name += ext;
  return name;
}

std::string default_name(const Session& s, const char* ext) {
  std::string base = s.drawing_name;
  if (auto dot = base.find_last_of('.'); dot != std::string::npos) base.resize(dot);
  return base + ext;
}

class FileCommand : public Command {
 public:
  bool start(Session& s) override {
    if (s.filedia == 1) s.open_dialog();
    return true;
  }
};

class ScriptCommand : public FileCommand {
 public:
  bool transparent() const override { return true; }
  Prompt prompt(const Session& s) const override {
    return {"スクリプト ファイル名を入力 <" + default_name(s, ".scr") + ">:", InputMode::FileName};
  }
  bool input(Session& s, const Input& in) override {
    std::string name = unquote(in.text);
    if (name.empty()) name = default_name(s, ".scr");
    name = with_extension(name, ".scr");
    std::optional<std::string> content = s.files.read ? s.files.read(name) : std::nullopt;
    if (!content) {
      s.message("スクリプト ファイル \"" + name + "\" が見つかりません.");
      return false;
    }
    s.run_script_after(std::move(*content));  // runs as typed input once this command has ended
    return false;
  }
};

class DxfoutCommand : public FileCommand {
 public:
  Prompt prompt(const Session& s) const override {
    return {"ファイル名を入力 <" + default_name(s, ".dxf") + ">:", InputMode::FileName};
  }
  bool input(Session& s, const Input& in) override {
    std::string name = unquote(in.text);
    if (name.empty()) name = default_name(s, ".dxf");
    name = with_extension(name, ".dxf");
    bool written = s.files.write && s.files.write(name, dxf_text(s.entities(), s.layers(), s.blocks()));
    s.message(written ? "DXF ファイル \"" + name + "\" を書き出しました."
                      : "ファイル \"" + name + "\" に書き込めません.");
    return false;
  }
};

}  // namespace

std::unique_ptr<Command> make_script() { return std::make_unique<ScriptCommand>(); }
std::unique_ptr<Command> make_dxfout() { return std::make_unique<DxfoutCommand>(); }

}  // namespace cadline::detail
