// A script host that calls the control again from one of its own events while a wait of the
// same control is in progress: the event arrives as a message sent to the host's thread from
// another thread, which the wait serves. Each wait must end with its own result.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "com_test_support.h"
#include "hosted_script.h"
#include "standin_cad.h"

using namespace orvessa_test;

namespace {

// The macro: the outer wait waits for the end of a LINE; the event sends the line's next
// point and waits for the prompt that follows it.
constexpr wchar_t kMacro[] = LR"vbs(
Dim innerPrompt
innerPrompt = "(event not run)"

Function Outer()
  On Error Resume Next
  ctl.Interval = 50
  If ctl.AcSerch() <> 1 Then
    Outer = "no single CAD found"
    Exit Function
  End If
  ctl.AcCommand "LINE" & vbCr & "0,0" & vbCr
  Outer = ctl.Ac_Wait(0)
  If Err.Number <> 0 Then Outer = "error " & Hex(Err.Number) & " " & Err.Description
End Function

Sub OnEvent()
  On Error Resume Next
  innerPrompt = ctl.Ac_SendCommand("100,0" & vbCr)
  If Err.Number <> 0 Then innerPrompt = "error " & Hex(Err.Number) & " " & Err.Description
End Sub

Function GetInnerPrompt()
  GetInnerPrompt = innerPrompt
End Function
)vbs";

// A window of the host's thread: a message sent to it runs the script's event.
class EventWindow {
 public:
  explicit EventWindow(const HostedScript& script) : script_(script) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClass;
    RegisterClassW(&wc);  // already there from an earlier test: fine
    window_ = CreateWindowW(kClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~EventWindow() { DestroyWindow(window_); }
  EventWindow(const EventWindow&) = delete;
  EventWindow& operator=(const EventWindow&) = delete;
  HWND window() const { return window_; }
  HRESULT event_status() const { return status_; }

 private:
  static constexpr wchar_t kClass[] = L"OrvessaTestScriptEvent";
  static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<EventWindow*>(GetWindowLongPtrW(w, GWLP_USERDATA));
    if (msg == WM_APP && self) {
      self->status_ = self->script_.Call(L"OnEvent").status;
      return 1;
    }
    return DefWindowProcW(w, msg, wp, lp);
  }
  const HostedScript& script_;
  HRESULT status_ = E_PENDING;
  HWND window_ = nullptr;
};

TEST(NestedWait, AnEventOfTheScriptHostWaitsOnItsOwnWhileTheOuterWaitGoesOn) {
  winetest::StandinCad standin{winetest::installed_standin(winetest::Release::lt98), "--drawing nested.dwg"};
  ASSERT_TRUE(standin.ready()) << standin.failure();
  Control control = Control::Create();
  HostedScript script(L"VBScript", control.dispatch(), kMacro);
  ASSERT_TRUE(script.ok()) << std::string(script.failure().begin(), script.failure().end());
  EventWindow events(script);

  // Another thread raises the host's event during the outer wait, then ends the LINE as the
  // user would. The send is bounded: a nested wait that never ends fails the test.
  std::thread raiser([&] {
    Sleep(600);
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(events.window(), WM_APP, 0, 0, SMTO_NORMAL, 10000, &answer);
    Sleep(300);
    standin.type_keys("\r");
  });
  CallResult outer = script.Call(L"Outer");
  raiser.join();

  EXPECT_EQ(events.event_status(), S_OK);
  const std::wstring inner = script.Call(L"GetInnerPrompt").value.AsText();
  ASSERT_FALSE(inner.empty()) << "the event's wait came back with the outer wait's command prompt";
  EXPECT_NE(inner.find(L"点を指定"), std::wstring::npos) << inner.size();
  EXPECT_EQ(inner.back(), L':');
  ASSERT_EQ(outer.status, S_OK);
  EXPECT_EQ(outer.value.type(), VT_BOOL) << std::string(outer.value.AsText().begin(), outer.value.AsText().end());
  EXPECT_TRUE(outer.value.AsBool()) << "the outer wait lost its own end";
  EXPECT_TRUE(standin.wait_history("100,0", 5)) << standin.history_tail();
  EXPECT_TRUE(standin.idle()) << standin.history_tail();
  EXPECT_TRUE(script.script_error().empty());
}

}  // namespace
