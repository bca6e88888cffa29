// The pictures of the README and the user guide, taken from the running program
// (tools/screenshots.sh): MAIN, every drawing dialog as it opens from MAIN's menu, and the
// whole screen after the sliding window has been drawn on the shipped layers into the
// stand-in CAD (LT 98).
//   zumora_screenshots.exe --zumora=<Zumora.exe> --shots=<folder>
// Writes <folder>\main.png, <folder>\<dialog>.png for each dialog, <folder>\overview.png.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "catalogue_drive.h"
#include "driver.h"
#include "shell/dialog.h"
#include "shell/main_window.h"

using namespace zumora_drive;

namespace {

int failed(const std::string& why) {
  std::printf("screenshots: FAILED: %s\n", why.c_str());
  std::fflush(stdout);
  return 1;
}

void said(const std::string& what) {
  std::printf("screenshots: %s\n", what.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (!parse_arguments(argc, argv) || settings().shots.empty()) {
    std::fprintf(stderr, "usage: zumora_screenshots --zumora=<Zumora.exe> --shots=<folder>\n");
    return 2;
  }
  Cad cad(Release::lt98, "Zumora.dwg");
  if (!cad.ready()) return failed(cad.failure());
  Zumora zumora;
  HWND main = zumora.wait_main();
  if (!main) return failed("MAIN did not come up");
  if (!screenshot("main", main)) return failed("no picture of MAIN");

  std::string failure;
  const bool dialogs = std::getenv("ZUMORA_SHOTS_SKIP_DIALOGS") == nullptr;  // to retake the overview only
  for (const auto& entry : zumora::main_window::dialog_entries()) {
    if (!dialogs) break;
    const std::string name(entry.dialog);
    const zumora::Dialog* dialog = zumora::find_dialog(name);
    if (!dialog) return failed(name + " is not in this build");
    const DialogWindow window = zumora.open_dialog(menu_keys(name), dialog->form->caption, name, &failure);
    if (!window) return failed(name + ": " + failure);
    if (!screenshot(name, window.hwnd())) return failed("no picture of " + name);
    said(name);
    if (!click(window.hwnd(), "戻る")) return failed(name + " has no button 戻る");
    if (!(main = zumora.wait_main())) return failed("戻る did not bring MAIN back from " + name);
  }
  if (dialogs) {
    // The catalogue window at a door with its swing in the preview.
    const HWND catalogue = open_catalogue_at(zumora, "oyako-door", &failure);
    if (!catalogue) return failed("catalogue: " + failure);
    if (!screenshot("catalogue-window", catalogue)) return failed("no picture of the catalogue window");
    said("catalogue-window");
    if (!click(catalogue, "戻る")) return failed("the catalogue window has no button 戻る");
    if (!(main = zumora.wait_main())) return failed("戻る did not bring MAIN back from the catalogue");
  }

  // The sliding window on the shipped layers: the layer set loaded, "指定画層", "９８作図".
  const DialogWindow sliding = zumora.open_dialog(menu_keys("frmW1_10"), zumora::find_dialog("frmW1_10")->form->caption,
                                                  "frmW1_10", &failure);
  if (!sliding) return failed(failure);
  if (!click(sliding.hwnd(), "LAYER読込")) return failed("no button LAYER読込");
  if (!wait_until([&] { return cad.history().find("EXPERT") != std::string::npos && cad.idle(); }, 60))
    return failed(std::string("the layer set did not load") + (cad.running() ? "" : " (the CAD has ended)") +
                  "; command line \"" + cad.command_line() + "\"; history:\n" + cad.history_tail());
  if (HWND designated = sliding.option("指定画層")) {
    PostMessageA(designated, BM_CLICK, 0, 0);
  } else {
    return failed("no option 指定画層");
  }
  Sleep(500);
  const std::size_t threads = zumora.process().threads();
  if (!click(sliding.hwnd(), "９８作図")) return failed("no button ９８作図");
  if (!answer_point_prompt(cad, zumora.process(), threads, "1000,1000", &failure)) return failed(failure);
  if (!wait_until([&] { return cad.history().find("END,MID,INT,CEN,NOD,INS,PER") != std::string::npos; }, 60))
    return failed("the drawing did not finish:\n" + cad.history_tail());
  SetForegroundWindow(sliding.hwnd());
  if (!screenshot("overview")) return failed("no picture of the screen");
  said("overview");
  click(sliding.hwnd(), "終了");
  zumora.process().wait_exit(20);
  return 0;
}
