#pragma once
// 1/100 plan: fixed window.
#include "../shell/dialog.h"

namespace zumora::plan100 {
const Dialog& frmW2_10();
}
