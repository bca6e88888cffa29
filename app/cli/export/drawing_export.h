#pragma once
// The file formats of a drawing, chosen by the output file's extension.
#include <filesystem>
#include <optional>
#include <string>

#include "standin/cad.h"

namespace zumora::exporter {

enum class Format { scr, dxf, svg, json };

std::optional<Format> format_for(const std::filesystem::path& output);  // by extension, any case

struct Exported {
  std::string bytes;
  std::string error;  // CP932
};
Exported export_drawing(const standin::Cad& cad, Format format);

}  // namespace zumora::exporter
