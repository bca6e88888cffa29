// The stand-in CAD's windows. run() creates them and serves their messages on the calling
// thread until the main window closes; Background does the same on a thread of its own, so
// that a test host can drive the stand-in's menu from its own process (Wine serves a menu
// only to the process that owns it).
//
// Executables built from this library (see README.md beside this folder):
//   standin.exe       ProductVersion "R5.0"  -> taken for LT 98 (default release LT98)
//   standin_r4.exe    ProductVersion "R4.0"  -> taken for LT 97 (default release LT97)
//   standin_2000.exe  ProductVersion "R15.0" -> taken for LT 2000 (default release LT2000)
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <cadline/cad.h>

namespace standin::win {

// The windows show and drive the command-line interpreter's drawing.
using cadline::Cad;
using cadline::Entity;
using cadline::FileAccess;
using cadline::Point;
using cadline::Release;

// Messages a test may send to the main window.
// Shows the modal dialog (main window disabled until Escape closes it); returns its handle.
constexpr UINT kShowModalDialog = WM_APP + 1;
// Returns the modal dialog's handle, or 0 when none is up.
constexpr UINT kModalDialogWindow = WM_APP + 2;
// Destroys the text window (and with it the command line and the history) while the main
// window stays, as a closing CAD does between the two; returns 1 when it was there.
constexpr UINT kCloseTextWindow = WM_APP + 4;

// Menu ids of the file menu (the layer items start at kFirstLayerCommand).
constexpr UINT kFileOpenCommand = 0x2001;    // shows the modal dialog
constexpr UINT kFileSaveCommand = 0x2002;    // greyed
constexpr UINT kFileExitCommand = 0x2003;
constexpr UINT kFirstLayerCommand = 0x1000;

struct MenuMessage {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};

// The menu-related messages the main window received, in order. Thread-safe.
class MenuLog {
 public:
  void add(const MenuMessage& m);
  std::vector<MenuMessage> messages() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<MenuMessage> messages_;
};

struct Options {
  Release release = Release::LT98;
  std::string drawing = "Drawing1.dwg";
  bool modal_dialog = false;   // start with the modal dialog up
  bool text_children = true;   // false: the text window has no command line and no history
  FileAccess files;            // SCRIPT and DXFOUT; empty members fall back to real files
  std::string script;          // a script file typed in once the windows are up
  std::string svg_out;         // a picture for people: written after that script and on closing
  MenuLog* menu_log = nullptr; // receives the main window's menu messages when set
  // In the stand-in's own process GetWindowTextA asks the window itself (WM_GETTEXT with its
  // buffer size) instead of reading the stored name. When set, the "Headlands"/"MountTam"
  // windows answer a WM_GETTEXT with a 256-byte buffer that does not follow a length request
  // with their names, so that a caption read in this process sees what another process
  // sees. Reads that ask the length first, or use another buffer size, get the live text.
  // Background sets it.
  bool in_process_caption_reads = false;
  // For benches only: typed input leaves the view and the text windows unpainted, so that
  // the next message is not held up behind a repaint. Reads still give the live texts.
  bool repaint_after_input = true;
};

struct Windows {
  HWND main = nullptr;
  HWND mdi_client = nullptr;
  HWND drawing = nullptr;
  HWND view = nullptr;
  HWND text = nullptr;
  HWND command_line = nullptr;  // "Headlands"
  HWND history = nullptr;       // "MountTam"
  DWORD thread_id = 0;
};

// Creates the windows and runs their message loop until the main window is closed.
// on_ready is called on this thread once every window exists. Returns 0, or 1 when the
// windows could not be created.
int run(const Options& options, const std::function<void(const Windows&)>& on_ready = {});

// Asks the stand-in owning `main` to close (from any thread or process).
void request_close(HWND main);
// Asks every running stand-in on the desktop to close; returns how many were asked.
int close_running_standins();

// The layer that the layer menu item with this label makes current (the shipped layer set),
// or "" when no item has that label.
std::string layer_name_for_item(const std::string& label);

// Every item of the "LAYER 表示" menu as "submenu|item" (CP932), from the shipped menu.
std::vector<std::string> layer_menu_paths();

// The stand-in on a thread of its own, for tests in the same process
// (with Options::in_process_caption_reads set).
class Background {
 public:
  explicit Background(Options options);
  ~Background();  // closes the windows and joins the thread
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;

  bool started() const;           // false when the windows could not be created
  const Windows& windows() const;
  void close();

  // Runs fn on the stand-in's thread with its interpreter (for checks; do not keep the ref).
  void with_cad(const std::function<void(const Cad&)>& fn) const;
  // Returns once the stand-in's thread has handled every message posted to it before.
  void handle_posted() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace standin::win
