#pragma once
// Elevation: fixed window.
#include "../shell/dialog.h"

namespace zumora::elevation {
const Dialog& frmW2_50_2();
}
