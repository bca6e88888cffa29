#pragma once
// Numbers as they are typed into the CAD command line.
#include <string>

namespace zumora {

// Integral values as plain digits ("1800", "-90", "0", never "-0"); anything else rounded to
// 15 significant digits in fixed notation without trailing zeros ("902.5", "0.3").
// Only finite values have a text; a non-finite value gives "".
std::string number_text(double value);

}  // namespace zumora
