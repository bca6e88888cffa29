#pragma once
// Elevation: double casement window.
#include "../shell/dialog.h"

namespace zumora::elevation {
const Dialog& frmW5_50_2();
}
