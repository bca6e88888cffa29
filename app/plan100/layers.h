#pragma once
// Layer menu paths of the fittings drawn in plan.
#include <string_view>

namespace zumora::plan100::layers {

inline constexpr std::string_view section = "LAYER 表示|建　具|建具/断面線";
inline constexpr std::string_view outline = "LAYER 表示|建　具|建具/姿線・開き勝手";
inline constexpr std::string_view arrow = "LAYER 表示|建　具|開き勝手　(矢印他）";

}  // namespace zumora::plan100::layers
