// The list of dialogs. Each dialog unit exposes one accessor; add new ones here.
#include "../elevation/frmW1_50_2.h"
#include "../elevation/frmW2_50_2.h"
#include "../elevation/frmW3_50_2.h"
#include "../elevation/frmW4_50_2.h"
#include "../elevation/frmW5_50_2.h"
#include "../elevation/frmW6_50_2.h"
#include "../elevation/frmW7_50_2.h"
#include "../elevation/frmW8_50_2.h"
#include "../plan100/frmW1_10.h"
#include "../plan100/frmW2_10.h"
#include "../plan100/frmW3_10.h"
#include "../plan100/frmW4_10.h"
#include "../plan100/frmW5_10.h"
#include "../plan100/frmW6_10.h"
#include "../plan100/frmW7_10.h"
#include "../plan50/frmW1_50.h"
#include "../plan50/frmW2_50.h"
#include "../plan50/frmW6_50.h"
#include "../plan50/frmW6_51.h"
#include "../section/frmW1_50_3.h"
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
      &plan50::frmW1_50(),
      &plan50::frmW2_50(),
      &plan50::frmW6_50(),
      &plan50::frmW6_51(),
      &elevation::frmW1_50_2(),
      &elevation::frmW2_50_2(),
      &elevation::frmW3_50_2(),
      &elevation::frmW4_50_2(),
      &elevation::frmW5_50_2(),
      &elevation::frmW6_50_2(),
      &elevation::frmW7_50_2(),
      &elevation::frmW8_50_2(),
      &section::frmW1_50_3(),
      &stairs_symbols::frmStar(),
      &stairs_symbols::frmK1(),
  };
  return dialogs;
}

}  // namespace zumora
