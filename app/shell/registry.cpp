// The list of dialogs. Each dialog unit exposes one accessor; add new ones here.
#include "../plan100/frmW1_10.h"
#include "../plan100/frmW2_10.h"
#include "../plan100/frmW3_10.h"
#include "../plan100/frmW4_10.h"
#include "../plan100/frmW5_10.h"
#include "../plan100/frmW6_10.h"
#include "../plan100/frmW7_10.h"
#include "../stairs_symbols/frmK1.h"
#include "../stairs_symbols/frmStar.h"
#include "dialog.h"

namespace zumora {

std::span<const Dialog* const> all_dialogs() {
  static const Dialog* const dialogs[] = {
      &plan100::frmW1_10(),
      &plan100::frmW2_10(),
      &plan100::frmW3_10(),
      &plan100::frmW4_10(),
      &plan100::frmW5_10(),
      &plan100::frmW6_10(),
      &plan100::frmW7_10(),
      &stairs_symbols::frmStar(),
      &stairs_symbols::frmK1(),
  };
  return dialogs;
}

}  // namespace zumora
