// State shared by the stand-in's windows. Every window of one stand-in lives on one thread,
// so the session of that thread is reachable without passing pointers through windows.
#pragma once

#include <windows.h>

#include <cadline/cad.h>
#include <standin/win.h>

namespace standin::win {

// Runs a std::function<void(const Cad&)>* (lParam) on the stand-in's thread.
constexpr UINT kWithCad = WM_APP + 3;

// The last length request to a command-line text window (see in_process_caption_reads).
struct LengthRequest {
  bool pending = false;
  LRESULT answered = 0;
};

struct Session {
  explicit Session(const Options& o) : options(o), cad(o.release, o.files) {}
  Options options;
  Cad cad;
  Windows windows;
  HWND modal_dialog = nullptr;
  bool dialog_from_cad = false;
  LengthRequest command_line_length, history_length;  // the dialog stands for the interpreter's file dialog
  // Typed input is refused while a dialog of our own is up; the interpreter's file dialog
  // takes input itself (Escape closes it).
  bool input_blocked() const { return modal_dialog && !dialog_from_cad; }
};

Session& session();                 // the session of the calling thread
void set_session(Session* s);

// After any input: repaint the view and the command-line texts.
void refresh_all();
// Typed input from any of the stand-in's windows.
void type_input(std::string_view bytes);

bool is_lt(Release r);
}  // namespace standin::win
