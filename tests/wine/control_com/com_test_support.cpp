#include "com_test_support.h"

#include <stdexcept>

namespace orvessa_test {

long Variant::AsLong() const {
  Variant out;
  if (FAILED(VariantChangeType(out.get(), &value_, 0, VT_I4))) throw std::runtime_error("not a number");
  return out.get()->lVal;
}

std::wstring Variant::AsText() const {
  Variant out;
  if (FAILED(VariantChangeType(out.get(), &value_, 0, VT_BSTR))) throw std::runtime_error("not a text");
  BSTR text = out.get()->bstrVal;
  return std::wstring(text, SysStringLen(text));
}

bool Variant::AsBool() const {
  Variant out;
  if (FAILED(VariantChangeType(out.get(), &value_, 0, VT_BOOL))) throw std::runtime_error("not a boolean");
  return out.get()->boolVal != VARIANT_FALSE;
}

Control Control::Create() {
  CLSID clsid{};
  HRESULT hr = CLSIDFromProgID(L"Orvessa.OrvessaCtl", &clsid);
  if (FAILED(hr)) throw std::runtime_error("Orvessa.OrvessaCtl is not registered");
  ComPtr<IDispatch> dispatch;
  hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                        reinterpret_cast<void**>(dispatch.GetAddressOf()));
  if (FAILED(hr)) throw std::runtime_error("CoCreateInstance failed");
  return Control(dispatch);
}

DISPID Control::IdOf(const wchar_t* name) const {
  DISPID id = DISPID_UNKNOWN;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  if (FAILED(dispatch_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return DISPID_UNKNOWN;
  return id;
}

CallResult Control::Call(DISPID id, std::vector<Variant> args) const {
  return Invoke(id, DISPATCH_METHOD, std::move(args), false);
}

CallResult Control::Get(DISPID id, std::vector<Variant> args) const {
  return Invoke(id, DISPATCH_PROPERTYGET, std::move(args), false);
}

CallResult Control::Put(DISPID id, Variant value) const {
  std::vector<Variant> args;
  args.push_back(std::move(value));
  return Invoke(id, DISPATCH_PROPERTYPUT, std::move(args), true);
}

CallResult Control::Invoke(DISPID id, WORD flags, std::vector<Variant> args, bool property_put) const {
  // Automation passes arguments last to first.
  std::vector<VARIANT> reversed;
  for (auto it = args.rbegin(); it != args.rend(); ++it) reversed.push_back(**it);
  DISPID put_id = DISPID_PROPERTYPUT;
  DISPPARAMS params{};
  params.rgvarg = reversed.empty() ? nullptr : reversed.data();
  params.cArgs = static_cast<UINT>(reversed.size());
  if (property_put) {
    params.rgdispidNamedArgs = &put_id;
    params.cNamedArgs = 1;
  }
  CallResult result;
  EXCEPINFO exception{};
  UINT arg_error = 0;
  result.status = dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                    property_put ? nullptr : result.value.get(), &exception, &arg_error);
  if (result.status == DISP_E_EXCEPTION) {
    result.scode = exception.scode;
    if (exception.bstrDescription)
      result.description.assign(exception.bstrDescription, SysStringLen(exception.bstrDescription));
  }
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return result;
}

}  // namespace orvessa_test
