#pragma once
// Owners for the few handle kinds the GUI keeps.
#include <windows.h>
#include <objbase.h>

#include <memory>
#include <type_traits>

namespace zumora::win {

struct GdiDeleter {
  void operator()(HGDIOBJ object) const {
    if (object) DeleteObject(object);
  }
};
using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiDeleter>;
using Brush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiDeleter>;
using Pen = std::unique_ptr<std::remove_pointer_t<HPEN>, GdiDeleter>;

struct ComReleaser {
  void operator()(IUnknown* object) const {
    if (object) object->Release();
  }
};
template <class T>
using ComPtr = std::unique_ptr<T, ComReleaser>;

}  // namespace zumora::win
