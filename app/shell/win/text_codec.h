#pragma once
// Our texts are CP932 bytes whatever the system code page; automation strings are UTF-16.
#include <string>
#include <string_view>

namespace zumora::win {

std::wstring wide_from_cp932(std::string_view text);
std::string cp932_from_wide(std::wstring_view text);

}  // namespace zumora::win
