#pragma once
// Section detail: sliding window.
#include "../shell/dialog.h"

namespace zumora::section {
const Dialog& frmW1_50_3();
}
