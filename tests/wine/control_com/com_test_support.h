// Helpers for the Windows test host of Orvessa.dll: COM set-up, owned VARIANTs and BSTRs,
// and late-bound calls by name or dispatch identifier (the way automation hosts call).
#pragma once

#include <windows.h>
#include <oleauto.h>
#include <ocidl.h>
#include <ole2.h>
#include <wrl/client.h>

#include <string>
#include <vector>

namespace orvessa_test {

using Microsoft::WRL::ComPtr;

class Variant {
 public:
  Variant() { VariantInit(&value_); }
  explicit Variant(long v) : Variant() { value_.vt = VT_I4; value_.lVal = v; }
  explicit Variant(short v) : Variant() { value_.vt = VT_I2; value_.iVal = v; }
  explicit Variant(bool v) : Variant() { value_.vt = VT_BOOL; value_.boolVal = v ? VARIANT_TRUE : VARIANT_FALSE; }
  explicit Variant(const wchar_t* text) : Variant() { value_.vt = VT_BSTR; value_.bstrVal = SysAllocString(text); }
  Variant(const Variant& other) : Variant() { VariantCopy(&value_, &other.value_); }
  Variant& operator=(const Variant& other) {
    if (this != &other) VariantCopy(&value_, &other.value_);
    return *this;
  }
  ~Variant() { VariantClear(&value_); }
  VARIANT* get() { return &value_; }
  const VARIANT& operator*() const { return value_; }
  VARTYPE type() const { return value_.vt; }
  long AsLong() const;           // coerced; throws std::runtime_error when it cannot be
  std::wstring AsText() const;   // coerced
  bool AsBool() const;

 private:
  mutable VARIANT value_;  // the API takes non-const pointers even for reading
};

// The outcome of one IDispatch::Invoke.
struct CallResult {
  HRESULT status = E_FAIL;
  Variant value;
  SCODE scode = S_OK;          // from EXCEPINFO when status is DISP_E_EXCEPTION
  std::wstring description;    // likewise
};

class Control {
 public:
  // Creates "Orvessa.OrvessaCtl" by its program identifier, as a script host would.
  static Control Create();
  explicit Control(ComPtr<IDispatch> dispatch) : dispatch_(std::move(dispatch)) {}

  IDispatch* dispatch() const { return dispatch_.Get(); }
  DISPID IdOf(const wchar_t* name) const;  // DISPID_UNKNOWN when unknown

  CallResult Call(DISPID id, std::vector<Variant> args = {}) const;   // method
  CallResult Get(DISPID id, std::vector<Variant> args = {}) const;    // property read
  CallResult Put(DISPID id, Variant value) const;                      // property write
  CallResult Call(const wchar_t* name, std::vector<Variant> args = {}) const { return Call(IdOf(name), std::move(args)); }
  CallResult Get(const wchar_t* name, std::vector<Variant> args = {}) const { return Get(IdOf(name), std::move(args)); }
  CallResult Put(const wchar_t* name, Variant value) const { return Put(IdOf(name), std::move(value)); }

 private:
  CallResult Invoke(DISPID id, WORD flags, std::vector<Variant> args, bool property_put) const;
  ComPtr<IDispatch> dispatch_;
};

}  // namespace orvessa_test
