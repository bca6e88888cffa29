// Export throughput: many elements (every dialog's elements in turn, on a grid of base
// points and angles) drawn into one stand-in drawing and written as DXF, reported as
// elements per second. Run by hand:
//   zumora_export_bench [COUNT] [lt98|lt2000]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "export/drawing_export.h"
#include "export/element_arguments.h"
#include "export/export_job.h"

namespace ex = zumora::exporter;

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 2000;
  const auto flow = argc > 2 ? ex::parse_flow(argv[2]) : std::optional<ex::Flow>(ex::Flow::lt98);
  if (count <= 0 || !flow) {
    std::fprintf(stderr, "usage: zumora_export_bench [COUNT] [lt98|lt2000]\n");
    return 2;
  }

  std::vector<ex::ElementRequest> kinds;
  for (const zumora::Dialog* d : zumora::all_dialogs())
    for (const auto& e : ex::element_routines(*d)) {
      ex::ElementRequest r;
      r.dialog = std::string(d->form->name);
      r.button = e.draw_98_button;
      r.options.push_back({"LAYER", "1"});
      kinds.push_back(r);
    }
  std::vector<ex::ElementRequest> elements;
  for (long i = 0; i < count; ++i) {
    ex::ElementRequest r = kinds[static_cast<std::size_t>(i) % kinds.size()];
    r.at = {static_cast<double>(i % 50) * 5000.0, static_cast<double>(i / 50) * 5000.0};
    r.angle = static_cast<double>(i % 8) * 45.0;
    elements.push_back(std::move(r));
  }

  const auto start = std::chrono::steady_clock::now();
  const ex::Drawing drawing = ex::draw_elements(elements, *flow);
  if (!drawing.live) {
    std::fprintf(stderr, "drawing failed: %s\n", drawing.error.c_str());
    return 1;
  }
  const auto drawn = std::chrono::steady_clock::now();
  const ex::Exported dxf = ex::export_drawing(drawing.live->cad(), ex::Format::dxf);
  const auto end = std::chrono::steady_clock::now();

  const double draw_s = std::chrono::duration<double>(drawn - start).count();
  const double total_s = std::chrono::duration<double>(end - start).count();
  std::printf("%ld elements (%zu kinds), %zu entities, DXF %zu bytes\n", count, kinds.size(),
              drawing.live->cad().entities().size(), dxf.bytes.size());
  std::printf("draw %.3f s, DXF %.3f s: %.0f elements/s\n", draw_s, total_s - draw_s, count / total_s);
  return 0;
}
