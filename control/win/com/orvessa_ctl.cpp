// TOrvessaCtl: creation, interface lookup, IDispatch through the type library, error and
// class info, the event connection point.
#include "orvessa_ctl.h"

#include <new>

#include "module.h"

namespace orvessa_com {

// events_ gets this control as its container, so references taken on the point count here; the
// control also holds a module reference for its lifetime.
TOrvessaCtl::TOrvessaCtl() : events_(*this, DIID_IOrvessaCtlEvents) { AddModuleRef(); }

TOrvessaCtl::~TOrvessaCtl() {
  // In-place state is torn down before the module reference is dropped, so the module still counts
  // as in use while this runs.
  DeactivateInPlace();
  ReleaseModuleRef();
}

// out must be non-null; CreateInstance checks it before calling.
HRESULT TOrvessaCtl::Create(REFIID iid, void** out) noexcept {
  *out = nullptr;
  TOrvessaCtl* control = nullptr;
  try {
    control = new TOrvessaCtl();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
  HRESULT hr = LoadControlTypeInfo(control->type_info_);
  if (SUCCEEDED(hr)) hr = control->QueryInterface(iid, out);
  // Releases the creation reference, which leaves only what QueryInterface handed out.
  control->Release();
  return hr;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  void* found = nullptr;
  // IDispatch maps to the dual IOrvessaCtl. Base interfaces such as IOleWindow or IPersist are
  // served by the derived interface that contains them, cast so the returned pointer has that
  // vtable.
  if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IOrvessaCtl)
    found = static_cast<IOrvessaCtl*>(this);
  else if (iid == IID_ISupportErrorInfo)
    found = static_cast<ISupportErrorInfo*>(this);
  else if (iid == IID_IProvideClassInfo || iid == IID_IProvideClassInfo2)
    found = static_cast<IProvideClassInfo2*>(this);
  else if (iid == IID_IConnectionPointContainer)
    found = static_cast<IConnectionPointContainer*>(this);
  else if (iid == IID_IOleObject)
    found = static_cast<IOleObject*>(this);
  else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceObject)
    found = static_cast<IOleInPlaceObject*>(this);
  else if (iid == IID_IOleInPlaceActiveObject)
    found = static_cast<IOleInPlaceActiveObject*>(this);
  else if (iid == IID_IOleControl)
    found = static_cast<IOleControl*>(this);
  else if (iid == IID_IViewObject || iid == IID_IViewObject2)
    found = static_cast<IViewObject2*>(this);
  else if (iid == IID_IPersist || iid == IID_IPersistStreamInit)
    found = static_cast<IPersistStreamInit*>(this);
  else if (iid == IID_IPersistPropertyBag)
    found = static_cast<IPersistPropertyBag*>(this);
  *out = found;
  // An unknown iid leaves *out null.
  if (!found) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG STDMETHODCALLTYPE TOrvessaCtl::AddRef() { return ++refs_; }

ULONG STDMETHODCALLTYPE TOrvessaCtl::Release() {
  ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

// IDispatch: names and dispatch identifiers come from the vtable half of the dual interface,
// so Invoke reaches the members below and Wine's or Windows' Invoke applies the optional
// Index arguments' default values.
HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  // Only index 0 exists; CopyTo adds a reference for the caller.
  if (index != 0) return DISP_E_BADINDEX;
  return type_info_.dispatch.CopyTo(info);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  // IDispatch requires IID_NULL here.
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  return DispGetIDsOfNames(type_info_.vtable.Get(), names, count, ids);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
                                              VARIANT* result, EXCEPINFO* exception, UINT* arg_error) {
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  // DispInvoke calls through this object's IOrvessaCtl vtable using the vtable type info, so that
  // info must describe exactly this layout.
  return DispInvoke(static_cast<IOrvessaCtl*>(this), type_info_.vtable.Get(), id, flags, params, result, exception,
                    arg_error);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::InterfaceSupportsErrorInfo(REFIID iid) {
  // Only IOrvessaCtl, the interface RunGuarded names in its error info.
  return iid == IID_IOrvessaCtl ? S_OK : S_FALSE;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetClassInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  return type_info_.coclass.CopyTo(info);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::GetGUID(DWORD kind, GUID* guid) {
  if (!guid) return E_POINTER;
  // Only the default source IID is answered, and it is the same interface that FindConnectionPoint
  // accepts.
  if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
  *guid = DIID_IOrvessaCtlEvents;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::EnumConnectionPoints(IEnumConnectionPoints** out) {
  // The enumerator holds events_, and through the point's forwarded count it also holds the
  // control.
  return EnumerateOnePoint(&events_, out);
}

HRESULT STDMETHODCALLTYPE TOrvessaCtl::FindConnectionPoint(REFIID iid, IConnectionPoint** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid != DIID_IOrvessaCtlEvents) return CONNECT_E_NOCONNECTION;
  *out = &events_;
  // Counts on the control, since events_ forwards AddRef to it.
  events_.AddRef();
  return S_OK;
}

}  // namespace orvessa_com
