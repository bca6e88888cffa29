// Where AutoCAD keeps its settings in the registry, per kind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvessa {

// HKEY_LOCAL_MACHINE key whose "CurVer" value names the current release; none for kinds
// without one (R13, LT 95, unrecognised).
std::optional<std::string> product_base_key(int kind);
inline constexpr const char* kCurVerValue = "CurVer";

// Product key: the base key, "\" and the release named by CurVer.
std::string product_key(std::string_view base_key, std::string_view current_release);
// HKEY_CURRENT_USER key of the environment settings under a product key.
std::string environment_key(std::string_view product_key);

// Value naming the installation folder and the executable's file name.
std::optional<std::string> location_value_name(int kind);  // "AcadLocation" / "AcltLocation"
std::optional<std::string> executable_name(int kind);      // "acad.exe" / "aclt.exe"
// Folder + "\" + executable, without doubling a closing backslash.
std::string executable_path(std::string_view folder, std::string_view exe_name);

// App Paths key used to find AutoCAD LT's executable on NT.
inline constexpr const char* kAcltAppPathKey = "SOFTWARE\\Microsoft\\windows\\CurrentVersion\\App Paths\\aclt.exe";

}  // namespace orvessa
