// Registry reads and writes of the engine; keys are opened, never created.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace orvessa::win {

// A text value (REG_SZ or REG_EXPAND_SZ, not expanded); nothing when the key or value is
// missing or of another type. An empty value name reads the key's default value.
std::optional<std::string> read_registry_text(HKEY root, const std::string& key, const std::string& value);

// The product key of a kind (base key + "\" + CurVer), or nothing.
std::optional<std::string> product_key_of(int kind);

bool file_exists(const std::string& path);
bool folder_exists(const std::string& path);

}  // namespace orvessa::win
