#pragma once
// Layer menu paths of the window and door elevations.
#include <string_view>

namespace zumora::elevation::layers {

inline constexpr std::string_view outline = "LAYER 表示|建　具|建具/姿線・開き勝手";
inline constexpr std::string_view arrow = "LAYER 表示|建　具|開き勝手　(矢印他）";
inline constexpr std::string_view dashed = "LAYER 表示|建　具|建具（点線）";
inline constexpr std::string_view dash_dot = "LAYER 表示|建　具|開き勝手　(一点鎖線）";
inline constexpr std::string_view text = "LAYER 表示|文字/記号|書込み文字";

}  // namespace zumora::elevation::layers
