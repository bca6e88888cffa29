#include "text_codec.h"

#include <windows.h>

namespace zumora::win {

constexpr UINT cp932 = 932;

std::wstring wide_from_cp932(std::string_view text) {
  if (text.empty()) return {};
  const int n = MultiByteToWideChar(cp932, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(cp932, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

std::string cp932_from_wide(std::wstring_view text) {
  if (text.empty()) return {};
  const int n = WideCharToMultiByte(cp932, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                    nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(cp932, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

}  // namespace zumora::win
