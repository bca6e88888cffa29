#pragma once
// 1/100 plan: pivot window.
#include "../shell/dialog.h"

namespace zumora::plan100 {
const Dialog& frmW4_10();
}
