#pragma once
// Layer menu paths of the stair section and the annotation symbols.
#include <string_view>

namespace zumora::stairs_symbols::layers {

inline constexpr std::string_view finish_interior = "LAYER 表示|仕　上|仕上/屋内（仕上）";
inline constexpr std::string_view handrail = "LAYER 表示|外部備品/雑金物|雑金物（実線）";
inline constexpr std::string_view grid_bubble = "LAYER 表示|通　芯|通芯符号";
inline constexpr std::string_view level_mark = "LAYER 表示|文字/記号|レベル表示/レベル記号";
inline constexpr std::string_view fitting_symbol = "LAYER 表示|文字/記号|キープラン記号";

}  // namespace zumora::stairs_symbols::layers
