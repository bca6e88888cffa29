#pragma once
// 1/50 detail plan: fixed window.
#include "../shell/dialog.h"

namespace zumora::plan50 {
const Dialog& frmW2_50();
}
