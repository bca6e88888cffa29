// The members of IOrvessaCtl: each converts its texts, forwards to TXOrvex and runs under
// the member guard, so no failure reaches the host as anything but a status.
#include <stdexcept>

#include "about_box.h"
#include "member_guard.h"
#include "orvessa_ctl.h"
#include "text_convert.h"

namespace orvessa_com {
namespace {

// Throws rather than returning E_POINTER so the null check fits inside a lambda body. RunGuarded
// turns the exception into the member's status.
template <class T>
T& Out(T* result) {
  if (!result) throw std::invalid_argument("Orvessa: no place for the result");
  return *result;
}

void SetText(BSTR* result, const std::string& text) {
  // The result is cleared before conversion, so if ToBstr throws the caller sees a null BSTR
  // rather than whatever was there before.
  Out(result) = nullptr;
  *result = ToBstr(text);
}

// VARIANT_TRUE is -1 rather than 1, and automation clients test for that value.
VARIANT_BOOL Bool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

}  // namespace

HRESULT STDMETHODCALLTYPE TOrvessaCtl::AcSerch(LONG* Result) {
  // Each member builds its work as a lambda capturing the arguments by reference and hands it to
  // RunGuarded, which runs it immediately.
  auto body = [&] { Out(Result) = control_.AcSerch(); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::AcSelect(LONG Value, VARIANT_BOOL* Result) {
  auto body = [&] { Out(Result) = Bool(control_.AcSelect(Value)); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::IsAc(VARIANT_BOOL* Result) {
  auto body = [&] { Out(Result) = Bool(control_.IsAc()); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::AcActive() {
  auto body = [&] { control_.AcActive(); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetCommandLine(BSTR* Result) {
  auto body = [&] { SetText(Result, control_.GetCommandLine()); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetHist(BSTR* Result) {
  auto body = [&] { SetText(Result, control_.GetHist()); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::AcCommand(BSTR Value) {
  auto body = [&] { control_.AcCommand(ToAnsi(Value)); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Ac_Lock(VARIANT_BOOL Value) {
  // The value is compared with VARIANT_FALSE, so any nonzero value, such as 1 from a client that
  // does not use -1, counts as true.
  auto body = [&] { control_.Ac_Lock(Value != VARIANT_FALSE); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Ac_SendCommand(BSTR Value, BSTR* Result) {
  auto body = [&] { SetText(Result, control_.Ac_SendCommand(ToAnsi(Value))); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Ac_Wait(LONG Value, VARIANT_BOOL* Result) {
  auto body = [&] { Out(Result) = Bool(control_.Ac_Wait(Value)); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Ac_SetVar(BSTR AcVar, BSTR ValueStr, BSTR* Result) {
  auto body = [&] { SetText(Result, control_.Ac_SetVar(ToAnsi(AcVar), ToAnsi(ValueStr))); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Ac_SetEnv(BSTR AcEnv, BSTR Value, VARIANT_BOOL* Result) {
  auto body = [&] { Out(Result) = Bool(control_.Ac_SetEnv(ToAnsi(AcEnv), ToAnsi(Value))); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Ac_GetEnv(BSTR Value, BSTR* Result) {
  auto body = [&] { SetText(Result, control_.Ac_GetEnv(ToAnsi(Value))); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::AcCmd_Select(BSTR Value, LONG* Result) {
  auto body = [&] { Out(Result) = control_.AcCmd_Select(ToAnsi(Value)); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::AcCmd_Id(BSTR Value, BSTR* Result) {
  auto body = [&] { SetText(Result, control_.AcCmd_Id(ToAnsi(Value))); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetAcPath(TxAcVer AcVer, BSTR* Result) {
  // The enum crosses to TXOrvex as a plain long, and get_Version casts back the same way; no range
  // check is made in either direction.
  auto body = [&] { SetText(Result, control_.GetAcPath(static_cast<long>(AcVer))); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::get_AcCount(LONG* Value) {
  auto body = [&] { Out(Value) = control_.AcCount(); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::get_Interval(LONG* Value) {
  auto body = [&] { Out(Value) = control_.Interval(); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::put_Interval(LONG Value) {
  auto body = [&] { control_.SetInterval(Value); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::get_AcIndex(LONG* Value) {
  auto body = [&] { Out(Value) = control_.AcIndex(); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::put_AcIndex(LONG Value) {
  auto body = [&] { control_.SetAcIndex(Value); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::get_Visible(VARIANT_BOOL* Value) {
  auto body = [&] { Out(Value) = Bool(control_.Visible()); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::put_Visible(VARIANT_BOOL Value) {
  auto body = [&] { control_.SetVisible(Value != VARIANT_FALSE); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::get_Enabled(VARIANT_BOOL* Value) {
  auto body = [&] { Out(Value) = Bool(control_.Enabled()); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::put_Enabled(VARIANT_BOOL Value) {
  auto body = [&] { control_.SetEnabled(Value != VARIANT_FALSE); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::get_Cursor(SHORT* Value) {
  auto body = [&] { Out(Value) = cursor_; };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::put_Cursor(SHORT) {
  // The body is empty, but it still goes through RunGuarded, so this member returns its status the
  // same way as every other member.
  auto body = [] {};
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::get_ZumenName(LONG Index, BSTR* Value) {
  auto body = [&] { SetText(Value, control_.ZumenName(Index)); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::get_AcWndHnd(LONG Index, LONG* Value) {
  auto body = [&] { Out(Value) = control_.AcWndHnd(Index); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::get_TxWndHnd(LONG Index, LONG* Value) {
  auto body = [&] { Out(Value) = control_.TxWndHnd(Index); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::get_Version(LONG Index, TxAcVer* Value) {
  auto body = [&] { Out(Value) = static_cast<TxAcVer>(control_.Version(Index)); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::AboutBox() {
  auto body = [&] {
    // The owner is the panel's top-level window when the panel exists. Otherwise it is the calling
    // thread's active window, which may be null.
    HWND owner = control_.Handle() ? GetAncestor(control_.Handle(), GA_ROOT) : GetActiveWindow();
    TOrvessaCtlAbout::ShowModal(owner);
  };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Ac_Menu(BSTR Value, VARIANT_BOOL* Result) {
  auto body = [&] { Out(Result) = Bool(control_.Ac_Menu(ToAnsi(Value))); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Ac_MakeScript(BSTR FileName, BSTR Value) {
  auto body = [&] { control_.Ac_MakeScript(ToAnsi(FileName), ToAnsi(Value)); };
  return RunGuarded(body);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Ac_RunScript(BSTR FileName, VARIANT_BOOL* Result) {
  auto body = [&] { Out(Result) = Bool(control_.Ac_RunScript(ToAnsi(FileName))); };
  return RunGuarded(body);
}

}  // namespace orvessa_com
