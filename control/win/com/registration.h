// Self-registration: the control class, its program identifier and the type library.
#pragma once

#include <windows.h>

namespace orvessa_com {

HRESULT RegisterServer();
HRESULT UnregisterServer();

}  // namespace orvessa_com
