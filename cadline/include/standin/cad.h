// The interpreter under the name it had while only the stand-in CAD used it.
#pragma once
#include <cadline/cad.h>

namespace standin {
using namespace cadline;
}
