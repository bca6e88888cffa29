#include "type_library.h"

#include <oleauto.h>

#include <string>

#include "Orvessa_h.h"
#include "module.h"

namespace orvessa_com {

HRESULT LoadOwnTypeLibrary(ComPtr<ITypeLib>& library) {
  // The module path alone names resource TYPELIB 1; REGKIND_NONE leaves the registry to
  // DllRegisterServer.
  std::wstring path = ModulePath();
  return LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.ReleaseAndGetAddressOf());
}

HRESULT LoadControlTypeInfo(ControlTypeInfo& info) {
  ComPtr<ITypeLib> library;
  HRESULT hr = LoadOwnTypeLibrary(library);
  if (FAILED(hr)) return hr;
  hr = library->GetTypeInfoOfGuid(IID_IOrvessaCtl, info.dispatch.ReleaseAndGetAddressOf());
  if (FAILED(hr)) return hr;
  // A dual interface's dispatch type info refers to its vtable half as implemented type -1.
  HREFTYPE vtable_ref = 0;
  hr = info.dispatch->GetRefTypeOfImplType(static_cast<UINT>(-1), &vtable_ref);
  if (FAILED(hr)) return hr;
  hr = info.dispatch->GetRefTypeInfo(vtable_ref, info.vtable.ReleaseAndGetAddressOf());
  if (FAILED(hr)) return hr;
  return library->GetTypeInfoOfGuid(CLSID_OrvessaCtl, info.coclass.ReleaseAndGetAddressOf());
}

}  // namespace orvessa_com
