// The installed Zumora as its user meets it: the stand-in CAD (LT 98) runs, the installed
// Zumora.exe starts, its "レイヤ読込" makes the CAD run the installed Plus.scr, and the drawing
// is written as DXF for the caller to check its layers; "終了" ends the program.
//   installed_program.exe --zumora=<installed Zumora.exe> --out=<folder>
// Prints "installed-program: ok" and exits 0, or names what failed and exits 1.
#include <cstdio>
#include <string>

#include "driver.h"

using namespace zumora_drive;

namespace {

int failed(const std::string& why) {
  std::printf("installed-program: FAILED: %s\n", why.c_str());
  std::fflush(stdout);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (!parse_arguments(argc, argv)) {
    std::fprintf(stderr, "usage: installed_program --zumora=<Zumora.exe> --out=<folder>\n");
    return 2;
  }
  Cad cad(Release::lt98, "Layers.dwg");
  if (!cad.ready()) return failed(cad.failure());

  Zumora zumora;
  if (!zumora.process().started()) return failed("cannot start " + zumora.process().command());
  const HWND main = zumora.wait_main();
  if (!main) return failed("MAIN did not come up");
  if (!click(main, "レイヤ読込")) return failed("MAIN has no button レイヤ読込");

  // The script ends by turning the file dialogs back on; then the CAD is idle again.
  const bool ran = wait_until(
      [&] {
        const std::string h = cad.history();
        return h.find("EXPERT") != std::string::npos && h.rfind("FILEDIA") > h.rfind("EXPERT") && cad.idle();
      },
      60);
  if (!ran) return failed("Plus.scr did not run to its end; the stand-in's history:\n" + cad.history_tail());
  if (HWND box = zumora.message_box()) return failed("Zumora says: " + message_text(box));

  if (!cad.export_dxf(settings().out + "\\layers.dxf")) return failed("no DXF from the stand-in");
  if (!click(main, "終了")) return failed("MAIN has no button 終了");
  if (!zumora.process().wait_exit(20)) return failed("Zumora did not end on 終了");
  std::printf("installed-program: ok\n");
  return 0;
}
