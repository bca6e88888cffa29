#pragma once
// The floor of writing a drawing as DXF: the same text our writer makes, put together with
// std::to_chars into one buffer sized up front, with no writer class, no tag calls and no
// renaming pass. What our writer costs beyond it is what its structure costs.
#include <cstddef>
#include <memory>
#include <string_view>

#include <cadline/cad.h>

namespace zumora::bench {

// The text in a buffer sized for the worst case and never cleared: only the bytes written
// are touched.
struct BareDxf {
  std::unique_ptr<char[]> buffer;
  std::size_t size = 0;
  std::string_view bytes() const { return {buffer.get(), size}; }
};

// The whole R12 DXF of the drawing at 1:scale, as zumora-cli writes it for shipped layer names.
BareDxf bare_dxf(const cadline::Cad& cad, double scale);

}  // namespace zumora::bench
