#pragma once
// Layer menu paths of the detail plans.
#include <string_view>

namespace zumora::plan50::layers {

inline constexpr std::string_view section = "LAYER 表示|建　具|建具/断面線";
inline constexpr std::string_view outline = "LAYER 表示|建　具|建具/姿線・開き勝手";
inline constexpr std::string_view arrow = "LAYER 表示|建　具|開き勝手　(矢印他）";
inline constexpr std::string_view wall_finish = "LAYER 表示|壁|壁：ＲＣ/鉄骨（仕上）";
inline constexpr std::string_view wall_substrate = "LAYER 表示|壁|壁：ＲＣ/鉄骨（下地）";

}  // namespace zumora::plan50::layers
