/*
 * Builds the registry key paths, the location value name and the executable file name for each
 * supported product kind; any other kind yields nullopt. executable_path joins a folder and a file
 * name with exactly one backslash.
 */
#include "orvessa/registry_keys.h"

#include "orvessa/instances.h"
#include "orvessa/sjis_text.h"

namespace orvessa {

std::optional<std::string> product_base_key(int kind) {
  switch (kind) {
    case kAcR14: return "SOFTWARE\\Autodesk\\AutoCAD\\R14.0";
    case kAcLT97: return "SOFTWARE\\Autodesk\\AutoCAD LT\\R4.0";
    case kAcLT98: return "SOFTWARE\\Autodesk\\AutoCAD LT\\R5.0";
    default: return std::nullopt;
  }
}

std::string product_key(std::string_view base_key, std::string_view current_release) {
  return std::string(base_key) + "\\" + std::string(current_release);
}

std::string environment_key(std::string_view key) { return std::string(key) + "\\FixedProfile\\General"; }

std::optional<std::string> location_value_name(int kind) {
  if (kind == kAcR14) return "AcadLocation";
  if (kind == kAcLT97 || kind == kAcLT98) return "AcltLocation";
  return std::nullopt;
}

std::optional<std::string> executable_name(int kind) {
  if (kind == kAcR14) return "acad.exe";
  if (kind == kAcLT97 || kind == kAcLT98) return "aclt.exe";
  return std::nullopt;
}

std::string executable_path(std::string_view folder, std::string_view exe_name) {
  std::string path(folder);
  // The empty check comes first because size() - 1 would wrap. find_last_char skips bytes inside
  // double-byte characters, so C:\ACAD gives C:\ACAD\acad.exe.
  if (path.empty() || find_last_char(path, "\\") != path.size() - 1) path += '\\';
  return path + std::string(exe_name);
}

}  // namespace orvessa
