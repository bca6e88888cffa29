// Owners for the GDI objects the panel and the About box create.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace orvessa_com {

struct FontDeleter {
  void operator()(HFONT font) const noexcept { DeleteObject(font); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// Selects an object into a device context for one scope.
class SelectInScope {
 public:
  SelectInScope(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  SelectInScope(const SelectInScope&) = delete;
  SelectInScope& operator=(const SelectInScope&) = delete;
  ~SelectInScope() { SelectObject(dc_, previous_); }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace orvessa_com
