#pragma once
// Elevation: casement window with one sash.
#include "../shell/dialog.h"

namespace zumora::elevation {
const Dialog& frmW3_50_2();
}
