#include "text_convert.h"

#include <new>

namespace orvessa_com {

std::string ToAnsi(BSTR text) {
  const int length = static_cast<int>(SysStringLen(text));
  if (length == 0) return {};
  int bytes = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, length, out.data(), bytes, nullptr, nullptr);
  return out;
}

BSTR ToBstr(const std::string& text) {
  const int length = static_cast<int>(text.size());
  int chars = length ? MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0) : 0;
  BSTR out = SysAllocStringLen(nullptr, static_cast<UINT>(chars));
  if (!out) throw std::bad_alloc();
  if (chars) MultiByteToWideChar(CP_ACP, 0, text.data(), length, out, chars);
  return out;
}

}  // namespace orvessa_com
