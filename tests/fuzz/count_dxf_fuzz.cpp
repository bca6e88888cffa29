// Plan drawings as count reads them: any bytes read as a DXF and counted; what is counted
// must come back from the written list as one row a mark.
#include <string>

#include "count/dxf_read.h"
#include "count/fitting_count.h"
#include "platform/text_codec.h"
#include "schedule/fitting_list.h"
#include "fuzz_input.h"

namespace ct = zumora::count;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const ct::DxfDrawing dxf = ct::read_dxf(bytes);
  if (!dxf.error.empty()) FUZZ_CHECK(dxf.model.empty() && dxf.blocks.empty());

  const ct::CountResult r = ct::count_fittings({{"plan.dxf", bytes}});
  FUZZ_CHECK(r.error.empty() == dxf.error.empty());
  if (!r.error.empty() || r.marks.empty()) return 0;
  for (const auto& m : r.marks) FUZZ_CHECK(m.count >= 1 && !m.code.empty() && !m.number.empty());
  for (const std::string& list_text : {ct::count_csv(r), ct::count_json(r)}) {
    const zumora::schedule::FittingList list = zumora::schedule::read_fitting_list(list_text);
    FUZZ_CHECK(list.error.empty());
    FUZZ_CHECK(list.rows.size() + list.bad.size() == r.marks.size());
  }
  return 0;
}
