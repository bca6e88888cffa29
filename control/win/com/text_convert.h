// Automation strings (UTF-16 BSTR) to and from the byte strings of the engine, which are in
// the system's ANSI code page (CP932 on Japanese Windows).
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

namespace orvessa_com {

std::string ToAnsi(BSTR text);  // a null BSTR is the empty text
// A new BSTR for the host; throws std::bad_alloc when none can be allocated.
BSTR ToBstr(const std::string& text);

}  // namespace orvessa_com
