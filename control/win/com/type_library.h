// The type library embedded in this DLL as TYPELIB 1, and the type information of the
// control that IDispatch and IProvideClassInfo hand out.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "com_ptr.h"

namespace orvessa_com {

HRESULT LoadOwnTypeLibrary(ComPtr<ITypeLib>& library);

struct ControlTypeInfo {
  ComPtr<ITypeInfo> dispatch;  // IOrvessaCtl as a dispatch interface (what hosts browse)
  ComPtr<ITypeInfo> vtable;    // IOrvessaCtl's vtable half (what DispInvoke calls through)
  ComPtr<ITypeInfo> coclass;   // OrvessaCtl
};

HRESULT LoadControlTypeInfo(ControlTypeInfo& info);

}  // namespace orvessa_com
