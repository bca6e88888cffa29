// Window classes and procedures of the stand-in (one file each).
#pragma once

#include <windows.h>

#include <cadline/cad.h>

namespace standin::win {

// Class names. The main window and the text window both have "Afx:" classes and captions
// beginning with "AutoCAD", as the control's search collects them; the text window is told
// apart because its first child is not an "MDIClient".
inline constexpr const char* kMainClass = "Afx:400000:8:10011:0:0";
inline constexpr const char* kDrawingClass = "StandinDrawingWindow";
inline constexpr const char* kStaticViewClass = "AcStaticViewClass";  // LT 95 and R13
inline constexpr const char* kViewClass = "StandinDrawingView";
inline constexpr const char* kTextClass = "Afx:400000:8:10011:0:1";
inline constexpr const char* kCommandLineClass = "StandinCommandLine";
inline constexpr const char* kHistoryClass = "StandinHistory";
inline constexpr const char* kDialogClass = "StandinModalDialog";

LRESULT CALLBACK main_window_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK drawing_window_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK view_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK text_window_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK command_text_proc(HWND, UINT, WPARAM, LPARAM);  // Headlands and MountTam
LRESULT CALLBACK dialog_proc(HWND, UINT, WPARAM, LPARAM);

// Shows the modal dialog over the main window (disabling it); returns the dialog.
HWND show_modal_dialog();
void close_modal_dialog();
// Shows or closes the dialog as the interpreter's file dialog opens or closes.
void sync_file_dialog();
// True when the message is an Escape key press meant for the modal dialog (then closes it).
bool modal_dialog_escape(const MSG& msg);

// Typed characters arriving as WM_CHAR: one byte, or a double-byte character in one message.
void type_char(WPARAM ch);

}  // namespace standin::win
