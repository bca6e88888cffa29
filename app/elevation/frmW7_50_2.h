#pragma once
// Elevation: double swing door.
#include "../shell/dialog.h"

namespace zumora::elevation {
const Dialog& frmW7_50_2();
}
