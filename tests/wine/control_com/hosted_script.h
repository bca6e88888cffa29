// A script engine (VBScript, JScript) hosted in the test's own thread, the way an
// application that runs its users' macros hosts one: the control is a named item of the
// script, and the host calls the script's functions when its own events happen.
#pragma once

#include <windows.h>
#include <activscp.h>

#include <string>

#include "com_test_support.h"

namespace orvessa_test {

class HostedScript {
 public:
  // Parses and runs `code` in `language`, the control visible to it as `ctl`.
  HostedScript(const wchar_t* language, IDispatch* control, const std::wstring& code);
  ~HostedScript();
  HostedScript(const HostedScript&) = delete;
  HostedScript& operator=(const HostedScript&) = delete;

  bool ok() const { return failure_.empty(); }
  const std::wstring& failure() const { return failure_; }
  // The last error the engine reported (its description and line), empty when none.
  const std::wstring& script_error() const { return site_.error; }

  // Calls one of the script's functions (or subs) with no arguments.
  CallResult Call(const wchar_t* function) const;

 private:
  // The site the engine talks to; owned by this object, which closes the engine (and so
  // drops the engine's references to it) before it goes.
  struct Site : IActiveScriptSite {
    IDispatch* control = nullptr;
    std::wstring error;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetLCID(LCID* lcid) override;
    HRESULT STDMETHODCALLTYPE GetItemInfo(LPCOLESTR name, DWORD mask, IUnknown** item, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetDocVersionString(BSTR* version) override;
    HRESULT STDMETHODCALLTYPE OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnStateChange(SCRIPTSTATE) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnScriptError(IActiveScriptError* error) override;
    HRESULT STDMETHODCALLTYPE OnEnterScript() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnLeaveScript() override { return S_OK; }
  };

  Site site_;
  ComPtr<IActiveScript> engine_;
  ComPtr<IDispatch> script_;
  std::wstring failure_;
};

}  // namespace orvessa_test
