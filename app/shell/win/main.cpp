// Zumora: the menu window, then one drawing dialog at a time.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <string>

#include "app_windows.h"
#include "catalogue/catalogue_dialogs.h"
#include "shell/main_window.h"

namespace {

// Another copy of the program is running when this name is taken already.
bool another_instance_running() {
  CreateMutexA(nullptr, FALSE, "Zumora.SingleInstance");
  return GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  using namespace zumora;
  if (another_instance_running()) {
    MessageBoxA(nullptr, std::string(main_window::second_instance_message).c_str(),
                std::string(main_window::title).c_str(), MB_OK | MB_ICONWARNING);
    return 0;
  }
  if (FAILED(OleInitialize(nullptr))) return 1;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);

  // The user's own catalogue types (%APPDATA%\Zumora\catalogue), read when first asked for.
  if (const auto folder = catalogue::user_folder()) catalogue::use_folders({*folder});

  int code = 0;
  {
    win::App app(instance);
    if (!app.show_main()) return 1;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
      if (!app.pre_translate(msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      app.collect();
    }
    code = static_cast<int>(msg.wParam);
  }
  OleUninitialize();
  return code;
}
