// Reference-counted COM pointers for the whole layer.
#pragma once

#include <wrl/client.h>

namespace orvessa_com {
using Microsoft::WRL::ComPtr;
}  // namespace orvessa_com
