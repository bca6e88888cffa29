#pragma once
// 1/50 detail plan: single swing steel door.
#include "../shell/dialog.h"

namespace zumora::plan50 {
const Dialog& frmW6_50();
}
