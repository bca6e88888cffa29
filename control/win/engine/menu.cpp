// TOrvex::Ac_Menu: walking the linked AutoCAD's menu bar by item texts and issuing the
// chosen item's command the way a mouse click on the menu would.
#include <vector>

#include "orvessa/menu_path.h"
#include "orvex.h"

using namespace orvessa;

namespace {

// Reads every item of one menu level by position, so an item's index in the returned list is the
// position that GetSubMenu and GetMenuItemID take. An item whose state cannot be read
// (GetMenuState returns -1) counts as not usable, as do greyed and disabled items.
std::vector<MenuItem> items_of(HMENU menu) {
  std::vector<MenuItem> items;
  const int count = ::GetMenuItemCount(menu);
  for (int pos = 0; pos < count; ++pos) {
    char text[255] = {};  // at most 254 bytes and the zero
    ::GetMenuStringA(menu, static_cast<UINT>(pos), text, sizeof text, MF_BYPOSITION);
    const UINT state = ::GetMenuState(menu, static_cast<UINT>(pos), MF_BYPOSITION);
    const bool usable = state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
    items.push_back({text, usable});
  }
  return items;
}

// Sends the messages a menu pick produces, so the window sees a menu loop open, idle and close
// before WM_COMMAND. The command is posted, not sent, so this returns without waiting for it to
// run. Afterwards the frame is told it is inactive, and a mouse move to the client centre is
// posted; a 800 by 600 client rect gives (400, 300).
void simulate_menu_use(HWND main, HMENU bar, UINT id) {
  ::SendMessageA(main, WM_ENTERMENULOOP, FALSE, 0);
  ::SendMessageA(main, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
  for (int i = 0; i < 3; ++i) ::SendMessageA(main, WM_ENTERIDLE, MSGF_MENU, reinterpret_cast<LPARAM>(bar));
  ::SendMessageA(main, WM_CAPTURECHANGED, 0, 0);
  ::SendMessageA(main, WM_MENUSELECT, MAKEWPARAM(id, 0xFFFF), 0);
  ::SendMessageA(main, WM_EXITMENULOOP, FALSE, 0);
  ::PostMessageA(main, WM_COMMAND, MAKEWPARAM(id, 0), 0);
  ::SendMessageA(main, WM_NCACTIVATE, FALSE, 0);
  RECT client;
  if (::GetClientRect(main, &client)) {
    const int x = (client.left + client.right) / 2, y = (client.top + client.bottom) / 2;
    ::PostMessageA(main, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    ::SendNotifyMessageA(main, WM_SETCURSOR, reinterpret_cast<WPARAM>(main), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  }
}

}  // namespace

bool TOrvex::Ac_Menu(const std::string& path) {
  if (!IsLinked()) return false;
  HMENU bar = ::GetMenu(main_);
  if (!bar) return false;
  const auto segments = split_menu_path(path);
  if (!segments) return false;

  HMENU menu = bar;
  // Every segment but the last names a submenu to descend into, and the last names the command
  // item. A one-segment path skips this loop and is looked up in the bar itself.
  for (std::size_t i = 0; i + 1 < segments->size(); ++i) {
    const auto pos = find_menu_item(items_of(menu), (*segments)[i]);
    if (!pos) return false;
    menu = ::GetSubMenu(menu, static_cast<int>(*pos));
    if (!menu) return false;
  }
  const auto pos = find_menu_item(items_of(menu), segments->back());
  if (!pos) return false;
  const UINT id = ::GetMenuItemID(menu, static_cast<int>(*pos));
  if (id == static_cast<UINT>(-1)) return false;  // a submenu has no command to issue
  simulate_menu_use(main_, bar, id);
  return true;
}
