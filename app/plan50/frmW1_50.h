#pragma once
// 1/50 detail plan: sliding window.
#include "../shell/dialog.h"

namespace zumora::plan50 {
const Dialog& frmW1_50();
}
