// Export throughput: many elements (every dialog's elements in turn, on a grid of base
// points and angles) drawn into one drawing and written as DXF, reported as elements and
// entities per second, drawing and writing apart. Run by hand:
//   zumora_export_bench [COUNT] [lt98|lt2000] [--json ENTITIES.json] [--batch ELEMENTS.txt]
// --json writes the drawn entities (zumora-cli's .json export), --batch the same elements as
// a zumora-cli batch: bench/export_vs_ezdxf.sh hands them to the reference and to zumora-cli.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "export/drawing_export.h"
#include "export/element_arguments.h"
#include "export/export_job.h"

namespace ex = zumora::exporter;

int main(int argc, char** argv) {
  long count = 2000;
  std::optional<ex::Flow> flow = ex::Flow::lt98;
  std::string json_path, batch_path;
  bool usage_ok = true;
  for (int i = 1, plain = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if ((arg == "--json" || arg == "--batch") && i + 1 < argc) {
      (arg == "--json" ? json_path : batch_path) = argv[++i];
    } else if (plain == 0) {
      count = std::strtol(argv[i], nullptr, 10), ++plain;
    } else if (plain == 1) {
      flow = ex::parse_flow(arg), ++plain;
    } else {
      usage_ok = false;
    }
  }
  if (count <= 0 || !flow || !usage_ok) {
    std::fprintf(stderr, "usage: zumora_export_bench [COUNT] [lt98|lt2000] [--json FILE] [--batch FILE]\n");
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
  const double write_s = total_s - draw_s;
  const auto entities = static_cast<double>(drawing.live->cad().entities().size());
  std::printf("%ld elements (%zu kinds), %.0f entities, DXF %zu bytes\n", count, kinds.size(), entities,
              dxf.bytes.size());
  std::printf("draw %.3f s, DXF %.3f s: %.0f elements/s, %.0f entities/s\n", draw_s, write_s, count / total_s,
              entities / total_s);
  std::printf("writing alone: %.0f entities/s\n", entities / write_s);

  if (!json_path.empty()) {
    const ex::Exported json = ex::export_drawing(drawing.live->cad(), ex::Format::json);
    std::ofstream(json_path, std::ios::binary) << json.bytes;
  }
  if (!batch_path.empty()) {
    std::ofstream batch(batch_path, std::ios::binary);
    for (const ex::ElementRequest& r : elements) {
      batch << r.dialog;
      if (r.button) batch << " --button " << *r.button;
      for (const auto& o : r.options) batch << " --option " << o.group << '=' << o.choice;
      batch << " --at " << r.at.x << ',' << r.at.y << " --angle " << *r.angle << '\n';
    }
  }
  return 0;
}
