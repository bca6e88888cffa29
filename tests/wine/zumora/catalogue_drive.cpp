#include "catalogue_drive.h"

namespace zumora_drive {
namespace {

namespace catalogue = zumora::catalogue;

constexpr int type_list_id = 4000;  // the window's list of types

std::string caption_of(const catalogue::CatalogueDialog& d) { return std::string(d.dialog().form->caption); }

}  // namespace

std::vector<WORD> catalogue_menu_keys() { return std::vector<WORD>(6, VK_DOWN); }

HWND open_catalogue_at(Zumora& zumora, const std::string& id, std::string* failure) {
  const auto& types = catalogue::active_catalogue().types();
  const catalogue::FittingType* type = catalogue::active_catalogue().find(id);
  if (types.empty() || !type) return *failure = "no type " + id + " in the catalogue", nullptr;
  const catalogue::CatalogueDialog* first = catalogue::find_dialog(types.front().id, catalogue::ViewKind::plan100);
  const catalogue::CatalogueDialog* chosen = catalogue::find_dialog(id, catalogue::ViewKind::plan100);
  if (!first || !chosen) return *failure = "no plan at 1/100 of " + id, nullptr;
  if (!zumora.choose_from_menu('d', catalogue_menu_keys(), failure)) return nullptr;
  const DWORD pid = zumora.process().id();
  HWND opened = nullptr;
  if (!wait_until([&] { return (opened = find_top(pid, caption_of(*first))) != nullptr; }, 30)) {
    *failure = "no catalogue window after the menu entry";
    if (HWND box = zumora.message_box()) *failure += "; a message box says: " + message_text(box);
    return nullptr;
  }
  if (first == chosen) return opened;
  HWND list = GetDlgItem(opened, type_list_id);
  if (!list) return *failure = "the catalogue window has no list of types", nullptr;
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(type - types.data()), 0);
  PostMessageA(opened, WM_COMMAND, MAKEWPARAM(type_list_id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  HWND found = nullptr;
  if (!wait_until([&] { return (found = find_top(pid, caption_of(*chosen))) != nullptr; }, 30))
    return *failure = "choosing " + id + " in the list opened no window of it", nullptr;
  return found;
}

}  // namespace zumora_drive
