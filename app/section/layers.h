#pragma once
// Layer menu paths of the section details.
#include <string_view>

namespace zumora::section::layers {

inline constexpr std::string_view section = "LAYER 表示|建　具|建具/断面線";
inline constexpr std::string_view outline = "LAYER 表示|建　具|建具/姿線・開き勝手";

}  // namespace zumora::section::layers
