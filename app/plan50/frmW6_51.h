#pragma once
// 1/50 detail plan: single swing wooden door.
#include "../shell/dialog.h"

namespace zumora::plan50 {
const Dialog& frmW6_51();
}
