/*
 * COM class factory for the control. While it exists it counts as one module reference, and
 * LockServer adds or drops another, so DllCanUnloadNow answers S_FALSE in the meantime.
 */
#include "class_factory.h"

#include "module.h"
#include "orvessa_ctl.h"

namespace orvessa_com {

OrvessaCtlFactory::OrvessaCtlFactory() { AddModuleRef(); }
OrvessaCtlFactory::~OrvessaCtlFactory() { ReleaseModuleRef(); }

HRESULT STDMETHODCALLTYPE OrvessaCtlFactory::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IClassFactory) {
    *out = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE OrvessaCtlFactory::AddRef() { return ++refs_; }

ULONG STDMETHODCALLTYPE OrvessaCtlFactory::Release() {
  ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

HRESULT STDMETHODCALLTYPE OrvessaCtlFactory::CreateInstance(IUnknown* outer, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // *out was cleared above, so every failure leaves the caller with null. Aggregation is refused;
  // otherwise TOrvessaCtl::Create builds the control and looks up iid on it.
  if (outer) return CLASS_E_NOAGGREGATION;
  return TOrvessaCtl::Create(iid, out);
}

HRESULT STDMETHODCALLTYPE OrvessaCtlFactory::LockServer(BOOL lock) {
  if (lock)
    AddModuleRef();
  else
    ReleaseModuleRef();
  return S_OK;
}

}  // namespace orvessa_com
