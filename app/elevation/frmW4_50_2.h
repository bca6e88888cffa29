#pragma once
// Elevation: pivot window.
#include "../shell/dialog.h"

namespace zumora::elevation {
const Dialog& frmW4_50_2();
}
