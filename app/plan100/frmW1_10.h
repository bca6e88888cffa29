#pragma once
// 1/100 plan: sliding window.
#include "../shell/dialog.h"

namespace zumora::plan100 {
const Dialog& frmW1_10();
}
