#pragma once
// Annotation symbols: grid-line bubble, level mark and fitting symbol, each with a draw
// button for LT 2000 and one for LT 98.
#include "../shell/dialog.h"

namespace zumora::stairs_symbols {
const Dialog& frmK1();
}
