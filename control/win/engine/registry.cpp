/*
 * Reads text values from the registry, resolves a product kind to its product key through the
 * CurVer value, and checks whether files and folders exist. The engine's environment read,
 * environment write and executable-path lookups are built on these. The environment calls use the
 * Version of the current table record, so they depend on a search having filled the table.
 */
#include <vector>

#include "orvessa/instances.h"
#include "orvessa/registry_keys.h"
#include "orvex.h"
#include "registry_access.h"
#include "win_handles.h"

namespace orvessa::win {

std::optional<std::string> read_registry_text(HKEY root, const std::string& key, const std::string& value) {
  RegKey k;
  // The key is opened for querying only; any failure, including a missing key, becomes nothing
  // rather than an error.
  if (::RegOpenKeyExA(root, key.c_str(), 0, KEY_QUERY_VALUE, k.put()) != ERROR_SUCCESS) return std::nullopt;
  const char* name = value.empty() ? nullptr : value.c_str();
  DWORD type = 0, size = 0;
  // The first query asks only for the type and size, so the buffer can be sized before the value
  // is read.
  if (::RegQueryValueExA(k.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
  // The buffer is one byte over the reported size, and its last byte is forced to zero after the
  // read, so a stored value without a closing zero still ends. std::string then cuts at the first
  // zero.
  std::vector<char> data(size + 1, '\0');
  if (::RegQueryValueExA(k.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS)
    return std::nullopt;
  data.back() = '\0';
  return std::string(data.data());
}

std::optional<std::string> product_key_of(int kind) {
  const auto base = product_base_key(kind);
  if (!base) return std::nullopt;
  const auto release = read_registry_text(HKEY_LOCAL_MACHINE, *base, kCurVerValue);
  if (!release) return std::nullopt;
  return product_key(*base, *release);
}

bool file_exists(const std::string& path) {
  const DWORD a = ::GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool folder_exists(const std::string& path) {
  const DWORD a = ::GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace orvessa::win

using namespace orvessa;
using namespace orvessa::win;

std::string TOrvex::Ac_GetEnv(const std::string& name) {
  if (count_ < 1) return "";
  // Only reached after a search found at least one record; the current index is clamped before the
  // table is read.
  const auto key = product_key_of(table_[clamp_record_index(index_)].Version);
  if (!key) return "";
  return read_registry_text(HKEY_CURRENT_USER, environment_key(*key), name).value_or("");
}

bool TOrvex::Ac_SetEnv(const std::string& name, const std::string& value) {
  if (!IsLinked() || count_ < 1) return false;
  const auto key = product_key_of(table_[clamp_record_index(index_)].Version);
  if (!key) return false;
  RegKey k;
  // Opened, never created. A key that does not open means nothing was written: false.
  if (::RegOpenKeyExA(HKEY_CURRENT_USER, environment_key(*key).c_str(), 0, KEY_SET_VALUE, k.put()) != ERROR_SUCCESS)
    return false;
  // The size passed counts the closing zero, as REG_SZ data expects; for example, "abc" writes 4
  // bytes.
  return ::RegSetValueExA(k.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

std::string TOrvex::GetAcPath(long kind) {
  const auto key = product_key_of(static_cast<int>(kind));
  const auto value_name = location_value_name(static_cast<int>(kind));
  const auto exe = executable_name(static_cast<int>(kind));
  // If any of the three lookups fails for this kind, the result is "".
  if (!key || !value_name || !exe) return "";
  const auto folder = read_registry_text(HKEY_LOCAL_MACHINE, *key, *value_name);
  if (!folder) return "";
  const std::string path = executable_path(*folder, *exe);
  // The path is returned only when a file, not a folder, is there.
  return file_exists(path) ? path : "";
}
