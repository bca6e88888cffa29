// Fixed identifiers of the library (also written in Orvessa.idl).
#pragma once

#include <windows.h>

namespace orvessa_com {

inline constexpr wchar_t kProgId[] = L"Orvessa.OrvessaCtl";
inline constexpr wchar_t kClassName[] = L"OrvessaCtl";
inline constexpr WORD kTypeLibMajor = 1;
inline constexpr WORD kTypeLibMinor = 0;
inline constexpr LCID kTypeLibLcid = 0x0409;

// Registered under MiscStatus and answered by IOleObject::GetMiscStatus: the usual flags of
// an in-place control (RECOMPOSEONRESIZE 0x1, CANTLINKINSIDE 0x10, INSIDEOUT 0x80,
// ACTIVATEWHENVISIBLE 0x100, SETCLIENTSITEFIRST 0x20000) plus ACTSLIKELABEL 0x2000 and
// SIMPLEFRAME 0x10000.
inline constexpr DWORD kMiscStatusFlags = 0x20191 | 0x12000;  // 0x32191 = 205201

}  // namespace orvessa_com
