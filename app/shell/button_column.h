#pragma once
// The column of frame buttons on the right of a drawing dialog, top to bottom, in four
// groups each framed by a white rectangle.
#include <array>
#include <string_view>

#include "form.h"

namespace zumora::forms {

inline constexpr int button_width = 1095;
inline constexpr int button_height = 315;

namespace detail {
inline constexpr int button_tops[8] = {120, 600, 945, 1290, 1770, 2115, 2595, 2940};
inline constexpr int frame_margin = 45;
constexpr Rect button_at(int left, int row) {
  return {left, button_tops[row], button_width, button_height};
}
constexpr Rect frame_around(int left, int first_row, int last_row) {
  return {left - frame_margin, button_tops[first_row] - frame_margin,
          button_width + 2 * frame_margin,
          button_tops[last_row] + button_height + frame_margin - (button_tops[first_row] - frame_margin)};
}
}  // namespace detail

// Numbering of the 1/100 plan dialogs and the elevation dialogs.
constexpr std::array<Button, 8> plan_button_column(int left) {
  using detail::button_at;
  return {{
      {"Command6", "LAYER読込", "", button_at(left, 0), ButtonRole::load_layers},
      {"Command7", "２０００基点", "LT2000の場合のみ使用", button_at(left, 1), ButtonRole::base_point_2000},
      {"Command3", "２０００作図", "LT2000専用", button_at(left, 2), ButtonRole::draw_2000},
      {"Command8", "９８作図", "LT98専用", button_at(left, 3), ButtonRole::draw_98},
      {"Command1", "サーチ", "起動しているLTを検索して、認識させる。", button_at(left, 4), ButtonRole::search},
      {"Command2", "アクティブ", "LTをアクティブにする", button_at(left, 5), ButtonRole::activate},
      {"Command4", "戻る", "メイン画面に戻る。", button_at(left, 6), ButtonRole::back},
      {"Command5", "終了", "Zumoraを終了する。", button_at(left, 7), ButtonRole::quit},
  }};
}

constexpr std::array<Rect, 4> button_column_frames(int left) {
  using detail::frame_around;
  return {{frame_around(left, 0, 0), frame_around(left, 1, 3), frame_around(left, 4, 5),
           frame_around(left, 6, 7)}};
}

// The same column with the numbering of the 1/50 plans and the section detail ("LAYER読込"
// is Command4, "戻る" Command5, "終了" Command6), at the standard rows or at `tops`.
struct ColumnTops {
  int rows[8];
};
inline constexpr ColumnTops standard_tops{{120, 600, 945, 1290, 1770, 2115, 2595, 2940}};

constexpr std::array<Button, 8> detail_button_column(int left, std::string_view draw_98_tooltip = "LT98専用",
                                                     const ColumnTops& tops = standard_tops) {
  const auto at = [&](int row) { return Rect{left, tops.rows[row], button_width, button_height}; };
  return {{
      {"Command4", "LAYER読込", "", at(0), ButtonRole::load_layers},
      {"Command7", "２０００基点", "LT2000の場合のみ使用", at(1), ButtonRole::base_point_2000},
      {"Command3", "２０００作図", "LT2000専用", at(2), ButtonRole::draw_2000},
      {"Command8", "９８作図", draw_98_tooltip, at(3), ButtonRole::draw_98},
      {"Command1", "サーチ", "起動しているLTを検索して、認識させる。", at(4), ButtonRole::search},
      {"Command2", "アクティブ", "LTをアクティブにする", at(5), ButtonRole::activate},
      {"Command5", "戻る", "メイン画面に戻る。", at(6), ButtonRole::back},
      {"Command6", "終了", "Zumoraを終了する。", at(7), ButtonRole::quit},
  }};
}

constexpr std::array<Rect, 4> detail_column_frames(int left, const ColumnTops& tops = standard_tops) {
  const int m = detail::frame_margin;
  const auto around = [&](int first, int last) {
    return Rect{left - m, tops.rows[first] - m, button_width + 2 * m,
                tops.rows[last] + button_height - tops.rows[first] + 2 * m};
  };
  return {{around(0, 0), around(1, 3), around(4, 5), around(6, 7)}};
}

// The LAYER option group's two buttons, inside its frame.
inline constexpr OptionButton layer_mode_buttons[] = {
    {"現在画層", "0", {120, 180, 1035, 195}},
    {"指定画層", "1", {1200, 180, 1035, 195}},
};

}  // namespace zumora::forms
