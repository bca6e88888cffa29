// Export throughput: many elements (every dialog's elements in turn, on a grid of base
// points and angles) drawn into one drawing and written as DXF, reported as elements and
// entities per second, drawing and writing apart. Writing alone is then timed against its
// references, each writing the same entities to a file, interleaved round by round: a bare
// std::to_chars writer of the same bytes (the floor) and, where installed, dxflib. Run by hand:
//   zumora_export_bench [COUNT] [lt98|lt2000] [--rounds N] [--json ENTITIES.json]
//                       [--batch ELEMENTS.txt] [--history HISTORY.txt]
// --json writes the drawn entities (zumora-cli's .json export), --batch the same elements as
// a zumora-cli batch: bench/export_vs_ezdxf.sh hands them to the reference and to zumora-cli.
// --history draws the elements once more, one by one, and writes the command line after each
// and the whole history at the end, so that a change to the interpreter can be compared
// byte for byte with the build before it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "bare_dxf_writer.h"
#include "writers/drawing_export.h"
#include "request/element_arguments.h"
#include "export_job.h"
#include "live/live_drawing.h"
#ifdef ZUMORA_BENCH_DXFLIB
#include "dxflib_writer.h"
#endif

namespace ex = zumora::exporter;

namespace {

bool write_bytes(const std::string& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

std::size_t file_size(const std::string& path) {
  std::error_code ec;
  const auto n = std::filesystem::file_size(path, ec);
  return ec ? 0 : static_cast<std::size_t>(n);
}

// Pages the process has touched for the first time (minor faults): memory the kernel hands
// over zeroed, which no count of instructions sees. -1 where the platform does not tell.
long minor_faults() {
#ifndef _WIN32
  rusage u{};
  if (getrusage(RUSAGE_SELF, &u) == 0) return u.ru_minflt;
#endif
  return -1;
}

// A folder of this run's own, so that two runs at once never write each other's files.
std::filesystem::path run_folder() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto dir = std::filesystem::temp_directory_path() / ("zumora_export_bench_" + std::to_string(random()));
    std::error_code ec;
    if (std::filesystem::create_directory(dir, ec)) return dir;
  }
  return {};
}

bool write_streamed(const std::string& path, const cadline::Cad& cad) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::optional<cadline::Extents> extents;
  for (const cadline::Entity& e : cad.entities()) cadline::widen(extents, e);
  bool ok = true;
  const std::string e = ex::write_drawing({cad, cadline::each_of(cad.entities()), extents, {}, {}}, ex::Format::dxf, {},
                                          [&](std::string_view piece) {
                                            ok = ok && std::fwrite(piece.data(), 1, piece.size(), f) == piece.size();
                                          });
  return std::fclose(f) == 0 && ok && e.empty();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One writer of the drawing to a file, timed round by round.
struct Side {
  std::string name;
  std::string path;
  std::function<bool()> write;
  std::vector<double> seconds = {};
  std::vector<double> faults = {};  // minor page faults of each round
};

// The elements drawn one by one into a drawing with an unlimited history: the command line
// after each element, then every history line.
bool write_history(const std::vector<ex::ElementRequest>& elements, ex::Flow flow, const std::string& path) {
  ex::LiveDrawing live(flow);
  cadline::Cad shared = live.cad();  // a copy shares the drawing
  shared.set_history_limit(static_cast<std::size_t>(-1));
  std::string out;
  for (const ex::ElementRequest& request : elements) {
    const ex::Resolution r = ex::resolve(request);
    if (!r.element) return false;
    out += live.draw(*r.element);
    out += "\n[" + live.cad().command_line() + "]\n";
  }
  out += live.cad().history();
  return write_bytes(path, out);
}

}  // namespace

int main(int argc, char** argv) {
  long count = 2000;
  std::optional<ex::Flow> flow = ex::Flow::lt98;
  long rounds = 9;
  std::string json_path, batch_path, history_path;
  bool usage_ok = true;
  for (int i = 1, plain = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if ((arg == "--json" || arg == "--batch" || arg == "--history") && i + 1 < argc) {
      (arg == "--json" ? json_path : arg == "--batch" ? batch_path : history_path) = argv[++i];
    } else if (arg == "--rounds" && i + 1 < argc) {
      rounds = std::strtol(argv[++i], nullptr, 10);
    } else if (plain == 0) {
      count = std::strtol(argv[i], nullptr, 10), ++plain;
    } else if (plain == 1) {
      flow = ex::parse_flow(arg), ++plain;
    } else {
      usage_ok = false;
    }
  }
  if (count <= 0 || rounds <= 0 || !flow || !usage_ok) {
    std::fprintf(stderr,
                 "usage: zumora_export_bench [COUNT] [lt98|lt2000] [--rounds N] [--json FILE] [--batch FILE] "
                 "[--history FILE]\n");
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
  const double draw_s = std::chrono::duration<double>(drawn - start).count();
  const cadline::Cad& cad = drawing.live->cad();
  const auto entities = static_cast<double>(cad.entities().size());

  // Every side writes the drawing at the export's default scale to a file of its own, the
  // same way: made, written and closed inside the timing.
  const double scale = ex::PictureOptions{}.scale;
  const std::filesystem::path folder = run_folder();
  if (folder.empty()) {
    std::fprintf(stderr, "cannot make a folder for the files in %s\n", std::filesystem::temp_directory_path().string().c_str());
    return 1;
  }
  const std::string dir = (folder / "").string();
  std::vector<Side> sides;
  sides.push_back({"ours", dir + "ours.dxf", [&] {
                     return write_bytes(sides[0].path, ex::export_drawing(cad, ex::Format::dxf).bytes);
                   }});
  sides.push_back({"bare to_chars", dir + "bare.dxf", [&] {
                     return write_bytes(sides[1].path, zumora::bench::bare_dxf(cad, scale).bytes());
                   }});
  // The same text handed to the file a piece at a time as it is made, as zumora-cli writes.
  sides.push_back({"ours streamed", dir + "streamed.dxf", [&] { return write_streamed(sides[2].path, cad); }});
#ifdef ZUMORA_BENCH_DXFLIB
  sides.push_back({"dxflib", dir + "dxflib.dxf", [&] { return zumora::bench::dxflib_write(cad, scale, sides[3].path); }});
#endif
  for (long round = 0; round < rounds; ++round)
    for (Side& side : sides) {
      const long faults = minor_faults();
      const auto t0 = std::chrono::steady_clock::now();
      if (!side.write()) {
        std::fprintf(stderr, "%s: cannot write %s\n", side.name.c_str(), side.path.c_str());
        std::filesystem::remove_all(folder);
        return 1;
      }
      side.seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
      side.faults.push_back(static_cast<double>(minor_faults() - faults));
    }
  const double write_s = median(sides[0].seconds);
  const double total_s = draw_s + write_s;
  std::printf("%ld elements (%zu kinds), %.0f entities, DXF %zu bytes\n", count, kinds.size(), entities,
              file_size(sides[0].path));
  std::printf("draw %.3f s, DXF %.3f s: %.0f elements/s, %.0f entities/s\n", draw_s, write_s, count / total_s,
              entities / total_s);
  std::printf("writing alone: %.0f entities/s\n", entities / write_s);
  std::printf("writing alone to a file, median of %ld interleaved rounds:\n", rounds);
  for (const Side& side : sides) {
    const double s_med = median(side.seconds);
    std::printf("  %-14s %8.2f ms (%.2f-%.2f) %9zu bytes  ours / it %.2f  page faults %.0f\n", side.name.c_str(),
                s_med * 1000, *std::min_element(side.seconds.begin(), side.seconds.end()) * 1000,
                *std::max_element(side.seconds.begin(), side.seconds.end()) * 1000, file_size(side.path),
                write_s / s_med, median(side.faults));
  }
  const auto bytes_of = [](const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(file), {}};
  };
  const std::string ours_bytes = bytes_of(sides[0].path);
  std::printf("  the bare writer's file %s ours\n", ours_bytes == bytes_of(sides[1].path) ? "equals" : "DIFFERS FROM");
  std::printf("  the streamed file %s ours\n", ours_bytes == bytes_of(sides[2].path) ? "equals" : "DIFFERS FROM");
  std::filesystem::remove_all(folder);

  if (!json_path.empty()) {
    const ex::Exported json = ex::export_drawing(cad, ex::Format::json);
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
  if (!history_path.empty() && !write_history(elements, *flow, history_path)) {
    std::fprintf(stderr, "cannot write the history\n");
    return 1;
  }
  return 0;
}
