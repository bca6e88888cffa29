#pragma once
// Files written whole or not at all: the bytes go to a temporary file beside the target,
// which replaces the target only once it is complete.
#include <filesystem>
#include <optional>
#include <string>

namespace zumora::exporter {

// "" on success, else why not (ASCII; the path is not part of it). Nothing is left behind
// on failure and an existing target is untouched.
std::string write_file_atomically(const std::filesystem::path& target, std::string_view bytes);

std::optional<std::string> read_whole_file(const std::filesystem::path& path);

}  // namespace zumora::exporter
