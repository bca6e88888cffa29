#pragma once
// 1/100 plan: double casement window.
#include "../shell/dialog.h"

namespace zumora::plan100 {
const Dialog& frmW5_10();
}
