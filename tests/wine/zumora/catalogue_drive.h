// Driving Zumora's catalogue window: opened from MAIN's menu, a type chosen in its list.
#pragma once

#include <string>

#include "catalogue/catalogue_window.h"
#include "driver.h"

namespace zumora_drive {

// "建具カタログ…" ends the 作図 menu, after its six entries.
std::vector<WORD> catalogue_menu_keys();

// The catalogue window opened from MAIN and switched to the plan at 1/100 of type `id` (the
// window comes again with that type's boxes); null with the reason in `failure`.
HWND open_catalogue_at(Zumora& zumora, const std::string& id, std::string* failure);

}  // namespace zumora_drive
