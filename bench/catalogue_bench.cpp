// The fitting catalogue's costs beside a dialog's: reading the shipped types, reading them
// with 200 users' files more, and drawing one catalogue type against drawing one dialog's
// element, each the median of its rounds, in one run.
//   zumora_catalogue_bench [ROUNDS]   (default 15)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "export_job.h"

namespace fs = std::filesystem;
using namespace zumora;

namespace {

double median_ms(int rounds, const std::function<void()>& work) {
  std::vector<double> ms;
  for (int r = 0; r < rounds; ++r) {
    const auto start = std::chrono::steady_clock::now();
    work();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

// 200 users' files: the shipped ones again under ids of their own, as a maker's set would be.
fs::path user_files(const fs::path& dir) {
  fs::create_directories(dir);
  const auto shipped = catalogue::shipped_files();
  for (int n = 0; n < 200; ++n) {
    const auto& f = shipped[static_cast<std::size_t>(n) % shipped.size()];
    std::string text(f.text);
    const auto at = text.find("id = \"");
    text.insert(at + 6, "user" + std::to_string(n) + "-");
    std::ofstream(dir / ("user" + std::to_string(n) + ".toml"), std::ios::binary) << text;
  }
  return dir;
}

void draw_once(const exporter::ElementRequest& r) {
  const exporter::Drawing d = exporter::draw_elements({r}, exporter::Flow::lt98);
  if (!d.live) {
    std::fprintf(stderr, "%s\n", d.error.c_str());
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const fs::path dir = fs::temp_directory_path() / ("zumora_catalogue_bench_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  user_files(dir);

  const double shipped = median_ms(rounds, [] { (void)catalogue::Catalogue::shipped(); });
  std::size_t types = 0;
  const double with_users = median_ms(rounds, [&] { types = catalogue::Catalogue::load({dir}).types().size(); });

  exporter::ElementRequest door;
  door.dialog = "oyako-door";
  door.options = {{"LAYER", "1"}};
  exporter::ElementRequest dialog;
  dialog.dialog = "frmW6_10";
  dialog.options = {{"LAYER", "1"}};
  draw_once(door);  // the type's dialog made once, as in a batch
  const double type_draw = median_ms(rounds, [&] { draw_once(door); });
  const double dialog_draw = median_ms(rounds, [&] { draw_once(dialog); });
  fs::remove_all(dir);

  std::printf("rounds %d, medians\n", rounds);
  std::printf("read the shipped catalogue (15 types)         %8.2f ms\n", shipped);
  std::printf("read it with 200 users' files (%zu types)     %8.2f ms\n", types, with_users);
  std::printf("draw a catalogue type (oyako-door, plan100)   %8.3f ms\n", type_draw);
  std::printf("draw a dialog's element (frmW6_10)            %8.3f ms\n", dialog_draw);
  return 0;
}
