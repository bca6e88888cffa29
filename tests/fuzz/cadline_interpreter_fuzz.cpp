// The CAD command-line interpreter fed arbitrary typed bytes, mouse picks and layer menu
// items in either release, with scripts read from and drawings written to memory; then
// both exports of whatever was drawn.
#include <cmath>
#include <map>
#include <string>

#include <cadline/cad.h>
#include <cadline/picture.h>

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const auto release = static_cast<cadline::Release>(data[0] % 6);
  const auto f = fuzz::fields(data + 1, size - 1, 6);

  auto files = std::make_shared<std::map<std::string, std::string>>();
  (*files)["a.scr"] = std::string(f[5]);  // what SCRIPT a.scr runs
  cadline::FileAccess access;
  access.read = [files](const std::string& path) -> std::optional<std::string> {
    auto it = files->find(path);
    if (it == files->end()) return std::nullopt;
    return it->second;
  };
  access.write = [files](const std::string& path, const std::string& bytes) {
    if (files->size() > 8) return false;
    (*files)[path] = bytes;
    return true;
  };
  cadline::Cad cad(release, access);
  cad.set_history_limit(50);

  for (std::size_t i = 0; i < 4; ++i) {
    cad.type(f[i]);
    if (cad.wants_point()) cad.pick({static_cast<double>(f[i].size()), -3.5});
    if (cad.idle()) FUZZ_CHECK(cad.command_line().starts_with("ｺﾏﾝﾄﾞ:"));
  }
  if (!f[4].empty() && f[4].find('\0') == std::string_view::npos) cad.menu_layer(std::string(f[4]));

  for (const cadline::Entity& e : cad.entities()) {
    FUZZ_CHECK(std::isfinite(e.a.x) && std::isfinite(e.a.y) && std::isfinite(e.b.x) && std::isfinite(e.b.y));
    FUZZ_CHECK(std::isfinite(e.radius) && std::isfinite(e.height));
  }
  const std::string dxf = cadline::to_dxf(cad);
  FUZZ_CHECK(dxf.ends_with("EOF\r\n"));
  (void)cadline::to_svg(cad);
  (void)cad.variable("LASTPOINT");
  return 0;
}
