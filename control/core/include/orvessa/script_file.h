// Script files: where they go, what they hold and the commands that run them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvessa {

inline constexpr const char* kDefaultScriptName = "OrvessaCtl.scr";

// The TEMP folder with a closing "\" (TEMP is used only when set, non-empty and at most
// 255 bytes long); "\" (the current drive's root) otherwise.
std::string temp_folder(const std::optional<std::string>& temp_variable);

// The path a script file name stands for. `folder_exists` is asked about the folder part
// (up to the last "\" or ":", inclusive) when there is one.
std::string resolve_script_path(std::string_view file_name, std::string_view temp_dir,
                                const std::function<bool(const std::string&)>& folder_exists);

// Lines of a text split at CR LF, lone CR or lone LF; a break at the very end starts no line.
std::vector<std::string> split_lines(std::string_view text);
// The file's bytes: "_filedia 1" and the lines of `value`, each closed with CR LF.
std::string script_file_bytes(std::string_view value);

// The two deliveries that run a script.
inline constexpr const char* kRunScriptPrelude = "\x1b\x1b" "filedia 0\r";
std::string run_script_command(std::string_view path);  // "_script\r" "\"path\"" "\r"

}  // namespace orvessa
