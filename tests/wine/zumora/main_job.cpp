// The main job's user at the screen (tools/main-job.sh): starts the stand-in CAD (LT 98) and
// Zumora, opens "作図" → "1/100 建具" → "1/100 引違窓" from MAIN, presses "９８作図", types
// the base point at the stand-in's prompt, exports the drawing and ends Zumora with "終了".
//   zumora_main_job.exe --zumora=<Zumora.exe> --out=<folder> [--shots=<folder>] [--pace=<ms>]
// Writes <out>\drawing.dxf, and the stand-in <out>\drawing.svg as it closes; asks for main.png,
// dialog.png and standin.png.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "driver.h"

using namespace zumora_drive;

namespace {

constexpr char kSliding[] = "Zumora  一般図用　＜引き違い窓＞　平面図";
constexpr char kBasePoint[] = "1000,1000";

int pace_ms = 700;  // between the user's steps, so that a person watching can follow

void step(const char* what) {
  std::printf("main-job: %s\n", what);
  std::fflush(stdout);
  Sleep(static_cast<DWORD>(pace_ms));
}

int failed(const std::string& why) {
  std::printf("main-job: FAILED: %s\n", why.c_str());
  std::fflush(stdout);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (!parse_arguments(argc, argv)) {
    std::fprintf(stderr, "usage: zumora_main_job --zumora=<Zumora.exe> --out=<folder> [--shots=<folder>] [--pace=<ms>]\n");
    return 2;
  }
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--pace=", 7) == 0) pace_ms = std::atoi(argv[i] + 7);

  step("the stand-in CAD (LT 98) starts");
  // The stand-in draws its picture of the drawing as it closes, at the end of the run.
  Cad cad(Release::lt98, "Zumora-demo.dwg", "--svg \"" + settings().out + "\\drawing.svg\"");
  if (!cad.ready()) return failed(cad.failure());

  step("Zumora starts");
  Zumora zumora;
  if (!zumora.process().started()) return failed("cannot start " + zumora.process().command());
  if (!zumora.wait_main()) return failed("MAIN did not come up");
  if (!screenshot("main")) return failed("no screenshot of MAIN");

  step("MAIN: 作図 -> 1/100 建具 -> 1/100 引違窓");
  std::string failure;
  const DialogWindow dialog = zumora.open_dialog({VK_RIGHT}, kSliding, "frmW1_10", &failure);
  if (!dialog) return failed(failure);
  std::printf("main-job: the dialog is open: W %s, D %s, angle %s\n", dialog.box_text("Text1").c_str(),
              dialog.box_text("Text2").c_str(), dialog.box_text("Text3").c_str());
  if (!screenshot("dialog")) return failed("no screenshot of the dialog");

  step("the dialog: ９８作図");
  const std::size_t threads = zumora.process().threads();
  if (!click(dialog.hwnd(), "９８作図")) return failed("no button ９８作図");
  if (!answer_point_prompt(cad, zumora.process(), threads, kBasePoint, &failure)) return failed(failure);
  std::printf("main-job: the stand-in asked for the base point; typed %s\n", kBasePoint);

  wait_until([&] { return cad.history().find("END,MID,INT,CEN,NOD,INS,PER") != std::string::npos ||
                          zumora.message_box(); },
             60);
  if (HWND box = zumora.message_box()) return failed("Zumora says: " + message_text(box));
  if (cad.history().find("END,MID,INT,CEN,NOD,INS,PER") == std::string::npos)
    return failed("the drawing did not finish; the stand-in's history:\n" + cad.history());
  step("the sliding window is drawn");

  SetForegroundWindow(cad.main());
  if (!screenshot("standin")) return failed("no screenshot of the stand-in");
  const std::string dxf = settings().out + "\\drawing.dxf";
  if (!cad.export_dxf(dxf)) return failed("DXFOUT wrote nothing");
  std::printf("main-job: exported %s\n", dxf.c_str());

  step("the dialog: 終了");
  click(dialog.hwnd(), "終了");
  if (!zumora.process().wait_exit(30)) return failed("Zumora did not end");
  return 0;
}
