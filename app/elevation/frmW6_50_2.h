#pragma once
// Elevation: single swing door.
#include "../shell/dialog.h"

namespace zumora::elevation {
const Dialog& frmW6_50_2();
}
