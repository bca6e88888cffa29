#pragma once
// 1/100 plan: casement window.
#include "../shell/dialog.h"

namespace zumora::plan100 {
const Dialog& frmW3_10();
}
