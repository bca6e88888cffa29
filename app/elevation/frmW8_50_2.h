#pragma once
// Elevation: single sliding door.
#include "../shell/dialog.h"

namespace zumora::elevation {
const Dialog& frmW8_50_2();
}
