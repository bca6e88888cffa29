// The DLL's own module: its handle, its path and the count of live objects and locks
// that DllCanUnloadNow consults.
#pragma once

#include <windows.h>

#include <string>

namespace orvessa_com {

HINSTANCE ModuleHandle();
void SetModuleHandle(HINSTANCE module);
std::wstring ModulePath();

void AddModuleRef();
void ReleaseModuleRef();
bool ModuleInUse();

}  // namespace orvessa_com
