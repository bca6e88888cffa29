/*
 * Hosts an Active Script engine on the calling thread behind a fixed site that exposes one named
 * item, "ctl", bound to the given control. The constructor resolves the language ProgID, creates
 * the engine, attaches the site, then parses and connects the code and keeps the script's
 * dispatch. The first failing step sets failure_ and stops. The site gathers engine errors into
 * its error string, which is folded into failure_ when the script fails, and the destructor drops
 * the script dispatch before closing the engine.
 */
#include "hosted_script.h"

namespace orvessa_test {

HRESULT HostedScript::Site::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  if (iid == IID_IUnknown || iid == __uuidof(IActiveScriptSite)) {
    *out = static_cast<IActiveScriptSite*>(this);
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

HRESULT HostedScript::Site::GetLCID(LCID* lcid) {
  if (!lcid) return E_POINTER;
  *lcid = LOCALE_USER_DEFAULT;
  return S_OK;
}

HRESULT HostedScript::Site::GetItemInfo(LPCOLESTR name, DWORD mask, IUnknown** item, ITypeInfo** info) {
  if (info) *info = nullptr;
  if (item) *item = nullptr;
  // Any name other than "ctl", or a missing control, is reported as not found; both out pointers
  // were cleared first, so the engine never sees a stale value.
  if (!name || std::wstring(name) != L"ctl" || !control) return TYPE_E_ELEMENTNOTFOUND;
  if (mask & SCRIPTINFO_IUNKNOWN) {
    if (!item) return E_POINTER;
    // The engine gets its own reference, while site_.control itself holds none.
    control->AddRef();
    *item = control;
  }
  return S_OK;
}

HRESULT HostedScript::Site::GetDocVersionString(BSTR* version) {
  if (version) *version = nullptr;
  return E_NOTIMPL;
}

HRESULT HostedScript::Site::OnScriptError(IActiveScriptError* script_error) {
  EXCEPINFO info{};
  DWORD context = 0;
  ULONG line = 0;
  LONG column = 0;
  error = L"script error";
  if (script_error && SUCCEEDED(script_error->GetExceptionInfo(&info))) {
    if (info.bstrDescription) error = info.bstrDescription;
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
  }
  if (script_error && SUCCEEDED(script_error->GetSourcePosition(&context, &line, &column)))
    error += L" (line " + std::to_wstring(line + 1) + L")";
  return S_OK;
}

HostedScript::HostedScript(const wchar_t* language, IDispatch* control, const std::wstring& code) {
  site_.control = control;
  CLSID clsid{};
  if (FAILED(CLSIDFromProgID(language, &clsid))) {
    failure_ = L"no script engine " + std::wstring(language);
    return;
  }
  ComPtr<IActiveScriptParse> parse;
  if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&engine_))) ||
      FAILED(engine_.As(&parse))) {
    failure_ = L"the script engine could not be created";
    return;
  }
  if (FAILED(engine_->SetScriptSite(&site_)) || FAILED(parse->InitNew()) ||
      FAILED(engine_->AddNamedItem(L"ctl", SCRIPTITEM_ISVISIBLE))) {
    failure_ = L"the script engine could not be set up";
    return;
  }
  EXCEPINFO info{};
  if (FAILED(parse->ParseScriptText(code.c_str(), nullptr, nullptr, nullptr, 0, 0, 0, nullptr, &info)) ||
      FAILED(engine_->SetScriptState(SCRIPTSTATE_CONNECTED)) ||
      FAILED(engine_->GetScriptDispatch(nullptr, &script_))) {
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
    failure_ = L"the script did not run: " + site_.error;
  }
}

HostedScript::~HostedScript() {
  script_.Reset();
  if (engine_) engine_->Close();
}

CallResult HostedScript::Call(const wchar_t* function) const {
  // After a failed constructor there is no script dispatch, and an empty CallResult comes back.
  if (!script_) return {};
  return Control(script_).Call(function);
}

}  // namespace orvessa_test
