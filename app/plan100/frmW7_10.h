#pragma once
// 1/100 plan: double swing door.
#include "../shell/dialog.h"

namespace zumora::plan100 {
const Dialog& frmW7_10();
}
