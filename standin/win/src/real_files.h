// SCRIPT and DXFOUT on the real file system (paths in the ANSI code page).
#pragma once

#include <standin/win.h>

namespace standin::win {

// Fills the members of `files` that are empty with real-file access.
FileAccess with_real_files(FileAccess files);

}  // namespace standin::win
