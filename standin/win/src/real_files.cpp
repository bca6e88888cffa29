/*
 * Supplies whole-file binary reads and truncating writes for any file access member left empty,
 * and keeps the members the caller set.
 */
#include "real_files.h"

#include <fstream>
#include <sstream>

namespace standin::win {
namespace {

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as nothing, which differs from an empty file.
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool write_file(const std::string& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  out.close();
  // Checked after close, so a failed flush also counts as a failure.
  return static_cast<bool>(out);
}

}  // namespace

FileAccess with_real_files(FileAccess files) {
  if (!files.read) files.read = read_file;
  if (!files.write) files.write = write_file;
  return files;
}

}  // namespace standin::win
