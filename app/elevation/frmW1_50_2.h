#pragma once
// Elevation: sliding window with two sashes.
#include "../shell/dialog.h"

namespace zumora::elevation {
const Dialog& frmW1_50_2();
}
