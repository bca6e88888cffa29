/*
 * Prepares a script file for the host: it chooses the folder and the .scr name, builds the
 * CRLF-terminated contents and builds the command text that runs the file.
 */
#include "orvessa/script_file.h"

#include "orvessa/sjis_text.h"

namespace orvessa {

std::string temp_folder(const std::optional<std::string>& temp_variable) {
  // A missing, empty or over-255-byte variable falls back to a lone backslash.
  if (!temp_variable || temp_variable->empty() || temp_variable->size() > 255) return "\\";
  std::string folder = *temp_variable;
  if (find_last_char(folder, "\\") != folder.size() - 1) folder += '\\';
  return folder;
}

std::string resolve_script_path(std::string_view file_name, std::string_view temp_dir,
                                const std::function<bool(const std::string&)>& folder_exists) {
  if (file_name.empty()) return std::string(temp_dir) + kDefaultScriptName;
  const std::size_t sep = find_last_char(file_name, "\\:");
  const std::string folder(sep == npos ? std::string_view() : file_name.substr(0, sep + 1));
  std::string path(file_name);
  // A name without a folder, or whose folder the callback reports missing, is moved into temp_dir,
  // which temp_folder already ends with a separator.
  if (folder.empty() || !folder_exists(folder)) path = std::string(temp_dir) + std::string(file_name.substr(folder.size()));

  const std::size_t name_start = [&] {
    const std::size_t s = find_last_char(path, "\\:");
    return s == npos ? 0 : s + 1;
  }();
  // Only a dot after the last separator starts an extension: D:\x.y\a.b.txt becomes
  // D:\x.y\a.b.scr, and run becomes run.scr.
  const std::size_t dot = find_last_char(std::string_view(path).substr(name_start), ".");
  if (dot != npos) path.erase(name_start + dot);
  return path + ".scr";
}

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t brk = text.find_first_of("\r\n", start);
    if (brk == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, brk - start));
    // A CRLF pair counts as one break, so a CR LF LF b gives "a", "" and "b"; a final break adds
    // no empty line, and empty text gives no lines.
    start = brk + (text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

std::string script_file_bytes(std::string_view value) {
  std::string out;
  for (const auto& line : split_lines("_filedia 1\r\n" + std::string(value))) out += line + "\r\n";
  return out;
}

std::string run_script_command(std::string_view path) {
  std::string quoted = "\"";
  for (char c : path) {
    quoted += c;
    // Quotes are doubled, so a"b is written as "a""b".
    if (c == '"') quoted += '"';
  }
  return "_script\r" + quoted + "\"\r";
}

}  // namespace orvessa
