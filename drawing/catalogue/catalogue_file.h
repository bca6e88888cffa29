#pragma once
// One catalogue file (TOML, UTF-8) read into a fitting type. Everything is checked as it is
// read, expressions included (each is worked out once with the type's defaults), so a type
// that loads draws; each problem is told with the file, line and column it stands at.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/fitting_type.h"

namespace zumora::catalogue {

// The layer a shape's role stands for ("frame" -> "LAYER 表示|建　具|建具/断面線"), or a layer
// menu path of the shipped layer set as it is; nothing for anything else.
std::optional<std::string> layer_path(std::string_view role_or_path);

struct ReadResult {
  std::optional<FittingType> type;
  std::string error;  // CP932: "FILE:LINE:COLUMN: what is wrong", when type is empty
};

// `shown_name` names the file in messages (CP932).
ReadResult read_type(std::string_view utf8, const std::filesystem::path& file, std::string_view shown_name);

// Limits that keep any file's drawing bounded.
inline constexpr std::size_t max_parameters = 30, max_options = 10, max_choices = 10, max_shapes = 500,
                             max_points = 100, max_text_bytes = 200;
inline constexpr double max_repeat = 100;

}  // namespace zumora::catalogue
