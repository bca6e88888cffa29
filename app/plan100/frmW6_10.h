#pragma once
// 1/100 plan: single swing door.
#include "../shell/dialog.h"

namespace zumora::plan100 {
const Dialog& frmW6_10();
}
