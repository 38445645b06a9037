// System metrics, cursors and icons, bitmap resources, menus, the clipboard, window scroll bars and the
// dialog manager's keyboard handling.
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <cstring>
#include <deque>
#include <map>
#include <memory>

#include "rvimage.h"
#include "window_p.h"

// ---------------------------------------------------------------------------------------------------------
// System metrics.

int GetSystemMetrics(int index) {
  // Fixed figures rather than those of a real desktop, so layout code gets the same answers on
  // each run. An index not listed gives 0.
  switch (index) {
    case SM_CXSCREEN: return 1280;
    case SM_CYSCREEN: return 1024;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 20;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYSMCAPTION: return 15;
    case 52:  // the small caption buttons, across and down
    case 53: return 12;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 13;
    default: return 0;
  }
}

BOOL SystemParametersInfoW(UINT action, UINT, LPVOID data, UINT) {
  // The work area ends at 994 on the 1024-pixel screen, which leaves a strip of 30 at the bottom.
  // Other actions report failure and do not touch data.
  if (action == SPI_GETWORKAREA && data != nullptr) {
    *static_cast<RECT*>(data) = RECT{0, 0, 1280, 994};
    return TRUE;
  }
  return FALSE;
}

// ---------------------------------------------------------------------------------------------------------
// Cursors, icons and bitmaps: resource handles, one per (module, id).

namespace {

struct Resources {
  // The handle is the address of the HICON__ object, so each lives on the heap where changes to
  // the map cannot move it.
  std::map<std::pair<HINSTANCE, UINT>, std::unique_ptr<HICON__>> icons;
  // Width, height and fill colour; LoadBitmapW makes a plain bitmap from them on each call.
  std::map<std::pair<HINSTANCE, UINT>, std::tuple<LONG, LONG, COLORREF>> bitmaps;
  // Icons loaded from files own their pictures until DestroyIcon.
  std::map<HICON, std::pair<std::unique_ptr<HICON__>, RvImage>> fileIcons;
  HCURSOR cursor = nullptr;
  int cursorShown = 0;
};

Resources& resources() {
  static Resources* r = new Resources();  // handles stay valid to the end, as resources of loaded modules do
  return *r;
}

// Names up to 0xFFFF are integer ids, as MAKEINTRESOURCE makes them; string names give null. The
// first request creates the handle and later ones return the same, and icons and cursors with
// equal ids share it.
HICON iconFor(HINSTANCE instance, LPCWSTR name) {
  ULONG_PTR value = reinterpret_cast<ULONG_PTR>(name);
  if (name == nullptr || value > 0xFFFF) return nullptr;
  auto& icon = resources().icons[{instance, UINT(value)}];
  if (!icon) icon = std::make_unique<HICON__>();
  return icon.get();
}

}  // namespace

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) { return iconFor(instance, name); }
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) { return iconFor(instance, name); }
// Frees only icons read from files. Resource icons stay in their table, yet any non-null handle
// reports success.
BOOL DestroyIcon(HICON icon) {
  resources().fileIcons.erase(icon);
  return icon != nullptr ? TRUE : FALSE;
}
// Cursor handles come from the shared icon table, so there is nothing to free.
BOOL DestroyCursor(HCURSOR cursor) { return cursor != nullptr ? TRUE : FALSE; }

// The reverse of iconFor, by a search over the table. Icons from files are not in it; for them the
// result is false and module and id stay untouched.
bool rvIconResource(HICON icon, HINSTANCE& module, UINT& id) {
  if (icon == nullptr) return false;
  for (const auto& [key, handle] : resources().icons) {
    if (handle.get() == icon) {
      module = key.first;
      id = key.second;
      return true;
    }
  }
  return false;
}

HCURSOR SetCursor(HCURSOR cursor) { return std::exchange(resources().cursor, cursor); }
HCURSOR GetCursor() { return resources().cursor; }
// Returns the count after the change, as Windows does; it starts at 0 here.
int ShowCursor(BOOL show) { return show ? ++resources().cursorShown : --resources().cursorShown; }

// Registering the same module and id again replaces the earlier entry.
void rvRegisterBitmap(HINSTANCE module, UINT id, LONG width, LONG height, COLORREF color) {
  resources().bitmaps[{module, id}] = {width, height, color};
}

namespace {

// A resource name "#123" stands for the integer id 123, as resource names do; other names give 0.
UINT numberedResourceName(LPCWSTR name) {
  if (name[0] != u'#' || name[1] == 0) return 0;
  UINT id = 0;
  for (LPCWSTR p = name + 1; *p != 0; ++p) {
    // The limit is checked before each multiplication, so id cannot overflow: the largest value
    // formed is 655359. "#70000" passes the loop as 70000 and is turned to 0 by the final check.
    if (*p < u'0' || *p > u'9' || id > 0xFFFF) return 0;
    id = id * 10 + UINT(*p - u'0');
  }
  return id <= 0xFFFF ? id : 0;
}

}  // namespace

// Accepts an integer id or a "#123" name. Each call builds a new bitmap that the caller must
// delete.
HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name) {
  if (name == nullptr) return nullptr;
  ULONG_PTR value = reinterpret_cast<ULONG_PTR>(name);
  if (value > 0xFFFF) value = numberedResourceName(name);
  if (value == 0) return nullptr;
  auto it = resources().bitmaps.find({instance, UINT(value)});
  if (it == resources().bitmaps.end()) return nullptr;
  auto [width, height, color] = it->second;
  HBITMAP bitmap = CreateBitmap(width, height, 1, 32, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HBRUSH brush = CreateSolidBrush(color);
  RECT r{0, 0, width, height};
  FillRect(dc, &r, brush);
  // The bitmap has to leave the device context before that is deleted, so the caller can select it
  // elsewhere.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(brush);
  return bitmap;
}

namespace {

// The greys of a picture that stand for the 3-D colours of the user's scheme.
void map3dColors(RvImage& image) {
  const std::pair<uint32_t, int> kGreys[] = {
      {0x808080, COLOR_3DSHADOW}, {0xC0C0C0, COLOR_3DFACE}, {0xDFDFDF, COLOR_3DLIGHT}};
  for (uint32_t& pixel : image.pixels) {
    for (const auto& [grey, index] : kGreys) {
      // The whole value must match, so near greys and pixels with a non-zero top byte stay as they
      // are.
      if (pixel != grey) continue;
      const COLORREF c = GetSysColor(index);
      // Pixels are 0xRRGGBB while a COLORREF is 0x00BBGGRR, so the channels are reassembled:
      // COLORREF 0xC8D0D4 becomes pixel 0xD4D0C8.
      pixel = (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
      // Stops after one match, so a grey whose new colour equals a later table entry is not mapped
      // twice.
      break;
    }
  }
}

HANDLE loadImageFile(LPCWSTR path, UINT type, UINT flags) {
  RvImage image;
  // A value up to 0xFFFF is a resource id and not a pointer, so it must not be read as a path.
  if (path == nullptr || reinterpret_cast<ULONG_PTR>(path) <= 0xFFFF || !rvReadImageFile(path, image)) return nullptr;
  if ((flags & LR_LOADMAP3DCOLORS) != 0) map3dColors(image);
  if (type == IMAGE_BITMAP) return CreateBitmap(image.width, image.height, 1, 32, image.pixels.data());
  if (type != IMAGE_ICON) return nullptr;
  auto icon = std::make_unique<HICON__>();
  // Taken before the move; the object stays at its heap address, so the handle remains valid once
  // the table owns it.
  HICON handle = icon.get();
  resources().fileIcons[handle] = {std::move(icon), std::move(image)};
  return handle;
}

}  // namespace

// Answers only for icons loaded from files; a null pixels asks for the size alone.
bool rvIconPicture(HICON icon, LONG& width, LONG& height, std::vector<uint32_t>* pixels) {
  const auto found = resources().fileIcons.find(icon);
  if (found == resources().fileIcons.end()) return false;
  const RvImage& image = found->second.second;
  width = image.width;
  height = image.height;
  if (pixels != nullptr) *pixels = image.pixels;
  return true;
}

// The requested size is ignored, so images come in the size they were registered or stored with.
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int, int, UINT flags) {
  if ((flags & LR_LOADFROMFILE) != 0) return loadImageFile(name, type, flags);
  switch (type) {
    case IMAGE_BITMAP: return LoadBitmapW(instance, name);
    case IMAGE_ICON: return LoadIconW(instance, name);
    case IMAGE_CURSOR: return LoadCursorW(instance, name);
    default: return nullptr;
  }
}

// ---------------------------------------------------------------------------------------------------------
// Menus.

namespace {

// An item has either a command id or a submenu: makeItem leaves id at 0 for popup items.
struct MenuItem {
  UINT flags = 0;  // MF_* type and state bits
  UINT id = 0;
  HMENU submenu = nullptr;
  std::u16string text;
  // Application data; for an owner-drawn item makeItem puts the caller's text argument here.
  ULONG_PTR data = 0;
};

struct Menu {
  bool popup = false;
  std::vector<MenuItem> items;
  UINT defaultItem = UINT(-1);
};

struct Menus {
  std::map<HMENU, Menu> menus;
  uintptr_t next = 0x30000;
  // Command ids waiting to be "picked", one for each TrackPopupMenu call; rvMenus::pushChoice
  // fills the queue.
  std::deque<UINT> choices;
  size_t tracked = 0;
};

Menus& menus() {
  static Menus* m = new Menus();  // menus of static windows may be destroyed after main
  return *m;
}

// The pointer stays good while other menus come and go, until this menu is destroyed.
Menu* menuOf(HMENU h) {
  auto it = menus().menus.find(h);
  return it == menus().menus.end() ? nullptr : &it->second;
}

// Handle values go up by 0x10 and are not used again, so the handle of a destroyed menu stays
// invalid.
HMENU newMenu(bool popup) {
  HMENU h = reinterpret_cast<HMENU>(menus().next);
  menus().next += 0x10;
  menus().menus[h].popup = popup;
  return h;
}

// The item that a position or command id names; a command is looked for in submenus too.
MenuItem* itemOf(HMENU h, UINT item, UINT flags, HMENU* owner = nullptr, size_t* index = nullptr) {
  Menu* m = menuOf(h);
  if (m == nullptr) return nullptr;
  // A position refers to this menu only and is not looked for in submenus.
  if ((flags & MF_BYPOSITION) != 0) {
    if (item >= m->items.size()) return nullptr;
    if (owner != nullptr) *owner = h;
    if (index != nullptr) *index = item;
    return &m->items[item];
  }
  // Searches in order and depth first, so the first of several equal ids wins. Separators and
  // items with a submenu do not match by id, and owner and index are set only on success.
  for (size_t i = 0; i < m->items.size(); ++i) {
    MenuItem& it = m->items[i];
    if (it.submenu == nullptr && it.id == item && (it.flags & MF_SEPARATOR) == 0) {
      if (owner != nullptr) *owner = h;
      if (index != nullptr) *index = i;
      return &it;
    }
    if (it.submenu != nullptr) {
      if (MenuItem* found = itemOf(it.submenu, item, flags, owner, index)) return found;
    }
  }
  return nullptr;
}

MenuItem makeItem(UINT flags, UINT_PTR newItem, LPCWSTR text) {
  MenuItem item;
  // MF_BYPOSITION tells how to find an item and is no property of one, so it is not stored.
  item.flags = flags & ~UINT(MF_BYPOSITION);
  if ((flags & MF_POPUP) != 0) item.submenu = reinterpret_cast<HMENU>(newItem);
  else item.id = UINT(newItem);
  // For owner-drawn items the argument is a plain value, and for bitmap items a handle; neither
  // may be read as a string.
  if ((flags & MF_OWNERDRAW) != 0) item.data = reinterpret_cast<ULONG_PTR>(text);
  else if ((flags & (MF_SEPARATOR | MF_BITMAP)) == 0) item.text = rv::wnd::textOf(text);
  return item;
}

}  // namespace

HMENU CreateMenu() { return newMenu(false); }
HMENU CreatePopupMenu() { return newMenu(true); }

BOOL DestroyMenu(HMENU h) {
  Menu* m = menuOf(h);
  if (m == nullptr) return FALSE;
  // Collected first, because erasing the menu frees its items.
  std::vector<HMENU> subs;
  for (auto& it : m->items) {
    if (it.submenu != nullptr) subs.push_back(it.submenu);
  }
  // Erased before the submenus are visited, so a menu that contains itself is no longer found the
  // second time and the recursion ends.
  menus().menus.erase(h);
  for (HMENU s : subs) DestroyMenu(s);
  return TRUE;
}

BOOL IsMenu(HMENU h) { return menuOf(h) != nullptr ? TRUE : FALSE; }

BOOL AppendMenuW(HMENU h, UINT flags, UINT_PTR newItem, LPCWSTR text) {
  Menu* m = menuOf(h);
  if (m == nullptr) return FALSE;
  m->items.push_back(makeItem(flags, newItem, text));
  return TRUE;
}

// By position, the item goes before that index, and a position past the end appends. By command,
// it goes before the named item, which may sit in a submenu; the insertion then happens in that
// submenu.
BOOL InsertMenuW(HMENU h, UINT position, UINT flags, UINT_PTR newItem, LPCWSTR text) {
  Menu* m = menuOf(h);
  if (m == nullptr) return FALSE;
  size_t index = m->items.size();
  HMENU owner = h;
  if ((flags & MF_BYPOSITION) != 0) {
    index = std::min<size_t>(position, m->items.size());
  } else if (itemOf(h, position, MF_BYCOMMAND, &owner, &index) == nullptr) {
    return FALSE;
  }
  Menu* target = menuOf(owner);
  target->items.insert(target->items.begin() + std::ptrdiff_t(index), makeItem(flags, newItem, text));
  return TRUE;
}

// Builds the item anew, so its old check mark, grey state and data are lost unless flags and the
// arguments give them again.
BOOL ModifyMenuW(HMENU h, UINT position, UINT flags, UINT_PTR newItem, LPCWSTR text) {
  MenuItem* item = itemOf(h, position, flags);
  if (item == nullptr) return FALSE;
  *item = makeItem(flags, newItem, text);
  return TRUE;
}

// A submenu of the removed item is not destroyed and its handle remains usable; DeleteMenu is the
// one that destroys it.
BOOL RemoveMenu(HMENU h, UINT position, UINT flags) {
  HMENU owner = nullptr;
  size_t index = 0;
  if (itemOf(h, position, flags, &owner, &index) == nullptr) return FALSE;
  Menu* m = menuOf(owner);
  m->items.erase(m->items.begin() + std::ptrdiff_t(index));
  return TRUE;
}

BOOL DeleteMenu(HMENU h, UINT position, UINT flags) {
  MenuItem* item = itemOf(h, position, flags);
  if (item == nullptr) return FALSE;
  // Saved before RemoveMenu, which leaves the item pointer dangling.
  HMENU sub = item->submenu;
  RemoveMenu(h, position, flags);
  if (sub != nullptr) DestroyMenu(sub);
  return TRUE;
}

int GetMenuItemCount(HMENU h) {
  Menu* m = menuOf(h);
  return m != nullptr ? int(m->items.size()) : -1;
}

// An item that opens a submenu has no command id and gives -1, the same as a position out of
// range.
UINT GetMenuItemID(HMENU h, int position) {
  Menu* m = menuOf(h);
  if (m == nullptr || position < 0 || size_t(position) >= m->items.size() ||
      m->items[size_t(position)].submenu != nullptr)
    return UINT(-1);
  return m->items[size_t(position)].id;
}

HMENU GetSubMenu(HMENU h, int position) {
  Menu* m = menuOf(h);
  if (m == nullptr || position < 0 || size_t(position) >= m->items.size()) return nullptr;
  return m->items[size_t(position)].submenu;
}

UINT GetMenuState(HMENU h, UINT item, UINT flags) {
  MenuItem* it = itemOf(h, item, flags);
  if (it == nullptr) return UINT(-1);
  UINT state = it->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_OWNERDRAW | MF_DEFAULT);
  // The number of submenu items goes into the second byte: a submenu with three items adds 0x0310,
  // MF_POPUP included.
  if (it->submenu != nullptr) state |= MF_POPUP | (UINT(GetMenuItemCount(it->submenu)) << 8);
  return state;
}

int GetMenuStringW(HMENU h, UINT item, LPWSTR text, int max, UINT flags) {
  MenuItem* it = itemOf(h, item, flags);
  if (it == nullptr) return 0;
  // Without a buffer the result is the length of the text, which a caller can use to size one.
  if (text == nullptr || max == 0) return int(it->text.size());
  return int(rv::wnd::copyText(it->text, text, max));
}

// check carries both the lookup mode and the new mark. The old mark is returned, or -1 when there
// is no such item.
DWORD CheckMenuItem(HMENU h, UINT item, UINT check) {
  MenuItem* it = itemOf(h, item, check);
  if (it == nullptr) return DWORD(-1);
  DWORD old = it->flags & MF_CHECKED;
  it->flags = (it->flags & ~UINT(MF_CHECKED)) | (check & MF_CHECKED);
  return old;
}

BOOL EnableMenuItem(HMENU h, UINT item, UINT enable) {
  MenuItem* it = itemOf(h, item, enable);
  // A missing item gives -1, since 0 already means that the item was enabled before.
  if (it == nullptr) return -1;
  BOOL old = BOOL(it->flags & (MF_GRAYED | MF_DISABLED));
  it->flags = (it->flags & ~UINT(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return old;
}

// Marks one item and clears the rest of the inclusive range: 10 to 12 with check 11 leaves only 11
// marked. Numbers without an item are passed over.
BOOL CheckMenuRadioItem(HMENU h, UINT first, UINT last, UINT check, UINT flags) {
  bool found = false;
  for (UINT i = first; i <= last; ++i) {
    MenuItem* it = itemOf(h, i, flags);
    if (it == nullptr) continue;
    found = true;
    if (i == check) it->flags |= MF_CHECKED;
    else it->flags &= ~UINT(MF_CHECKED);
  }
  return found ? TRUE : FALSE;
}

BOOL GetMenuItemInfoW(HMENU h, UINT item, BOOL byPosition, LPMENUITEMINFOW info) {
  MenuItem* it = itemOf(h, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
  if (it == nullptr || info == nullptr) return FALSE;
  if ((info->fMask & MIIM_FTYPE) != 0) info->fType = it->flags & (MF_OWNERDRAW | MF_SEPARATOR);
  if ((info->fMask & MIIM_STATE) != 0) info->fState = it->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT);
  if ((info->fMask & MIIM_ID) != 0) info->wID = it->id;
  if ((info->fMask & MIIM_SUBMENU) != 0) info->hSubMenu = it->submenu;
  if ((info->fMask & MIIM_DATA) != 0) info->dwItemData = it->data;
  if ((info->fMask & MIIM_STRING) != 0) {
    if (info->dwTypeData != nullptr && info->cch > 0) rv::wnd::copyText(it->text, info->dwTypeData, int(info->cch));
    // Reports the full length even if the copy was cut short, so a call with a null dwTypeData can
    // ask how much room is needed.
    info->cch = UINT(it->text.size());
  }
  return TRUE;
}

BOOL SetMenuItemInfoW(HMENU h, UINT item, BOOL byPosition, LPCMENUITEMINFOW info) {
  MenuItem* it = itemOf(h, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
  if (it == nullptr || info == nullptr) return FALSE;
  if ((info->fMask & MIIM_FTYPE) != 0)
    it->flags = (it->flags & ~UINT(MF_OWNERDRAW | MF_SEPARATOR)) | (info->fType & (MF_OWNERDRAW | MF_SEPARATOR));
  // Replaces all four state bits, so a bit absent from fState is cleared.
  if ((info->fMask & MIIM_STATE) != 0)
    it->flags = (it->flags & ~UINT(MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT)) |
                (info->fState & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT));
  if ((info->fMask & MIIM_ID) != 0) it->id = info->wID;
  if ((info->fMask & MIIM_SUBMENU) != 0) it->submenu = info->hSubMenu;
  if ((info->fMask & MIIM_DATA) != 0) it->data = info->dwItemData;
  if ((info->fMask & MIIM_STRING) != 0) it->text = rv::wnd::textOf(info->dwTypeData);
  return TRUE;
}

BOOL SetMenuDefaultItem(HMENU h, UINT item, UINT byPosition) {
  Menu* m = menuOf(h);
  if (m == nullptr) return FALSE;
  for (auto& it : m->items) it.flags &= ~UINT(MF_DEFAULT);
  // An item of -1 only removes the default, which the loop above has already done.
  if (item == UINT(-1)) return TRUE;
  MenuItem* it = itemOf(h, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
  if (it == nullptr) return FALSE;
  it->flags |= MF_DEFAULT;
  return TRUE;
}

// A child-style window has no menu bar, so it reports none and SetMenu refuses it.
HMENU GetMenu(HWND window) {
  rv::wnd::Window* w = rv::wnd::find(window);
  return w != nullptr && !rv::wnd::isChildStyle(*w) ? w->menu : nullptr;
}

BOOL SetMenu(HWND window, HMENU menu) {
  rv::wnd::Window* w = rv::wnd::find(window);
  if (w == nullptr || rv::wnd::isChildStyle(*w)) return FALSE;
  w->menu = menu;
  return TRUE;
}

BOOL TrackPopupMenu(HMENU h, UINT flags, int, int, int, HWND owner, const RECT*) {
  if (menuOf(h) == nullptr) return FALSE;
  // No menu is drawn and nothing waits for input: the call is counted and the next queued choice
  // stands for the user's click.
  ++menus().tracked;
  // Sent before the choice is looked up, so the owner can still add, grey or enable items in
  // response.
  if (owner != nullptr) SendMessageW(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(h), 0);
  UINT choice = 0;
  if (!menus().choices.empty()) {
    choice = menus().choices.front();
    // The choice is used up even when this menu has no such item.
    menus().choices.pop_front();
  }
  MenuItem* item = choice != 0 ? itemOf(h, choice, MF_BYCOMMAND) : nullptr;
  // An absent, greyed or disabled command counts as a menu closed without a pick.
  if (item == nullptr || (item->flags & (MF_GRAYED | MF_DISABLED)) != 0) choice = 0;
  if ((flags & TPM_RETURNCMD) != 0) return BOOL(choice);
  // Posted, not sent, so the owner gets the command after this call has returned.
  if (choice != 0 && owner != nullptr && (flags & TPM_NONOTIFY) == 0) PostMessageW(owner, WM_COMMAND, choice, 0);
  return TRUE;
}

BOOL TrackPopupMenuEx(HMENU h, UINT flags, int x, int y, HWND owner, LPVOID) {
  return TrackPopupMenu(h, flags, x, y, 0, owner, nullptr);
}

namespace {
std::map<std::pair<HINSTANCE, UINT>, HMENU (*)()>& menuResources() {
  static std::map<std::pair<HINSTANCE, UINT>, HMENU (*)()> registered;
  return registered;
}
}  // namespace

HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name) {
  if (name == nullptr) return nullptr;
  ULONG_PTR value = reinterpret_cast<ULONG_PTR>(name);
  if (value > 0xFFFF) value = numberedResourceName(name);
  // Runs the registered builder on each call, so the menu handle is whatever the builder returns
  // this time.
  const auto found = menuResources().find({instance, UINT(value)});
  return found != menuResources().end() ? found->second() : nullptr;
}

void rvRegisterMenu(HINSTANCE module, UINT id, HMENU (*build)()) {
  if (build != nullptr) menuResources()[{module, id}] = build;
}

// The table holds bare function pointers, so a module's entries have to go before its code does.
void rvUnregisterMenus(HINSTANCE module) {
  std::erase_if(menuResources(), [module](const auto& entry) { return entry.first.first == module; });
}

namespace rvMenus {
void pushChoice(UINT commandId) { menus().choices.push_back(commandId); }
void clearChoices() {
  menus().choices.clear();
  // The count of tracked menus starts again too, so a fresh run begins from zero.
  menus().tracked = 0;
}
size_t trackedCount() { return menus().tracked; }
}  // namespace rvMenus

// ---------------------------------------------------------------------------------------------------------
// Global memory and the clipboard.

namespace {

struct Clipboard {
  // Each handle is a key into this map and not an address; GlobalLock gives the address of the
  // bytes.
  std::map<HGLOBAL, std::vector<BYTE>> memory;
  // A format names a block in memory, which the clipboard then owns.
  std::map<UINT, HGLOBAL> formats;
  std::map<std::u16string, UINT> names;
  bool open = false;
  uintptr_t next = 0x40000;
};

Clipboard& clipboard() {
  static Clipboard* c = new Clipboard();  // process-wide, as the system clipboard is
  return *c;
}

}  // namespace

// The allocation flags are ignored and the block is zero-filled whichever are passed.
HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
  HGLOBAL h = reinterpret_cast<HGLOBAL>(clipboard().next);
  clipboard().next += 0x10;
  clipboard().memory[h] = std::vector<BYTE>(bytes, 0);
  return h;
}

LPVOID GlobalLock(HGLOBAL h) {
  auto it = clipboard().memory.find(h);
  if (it == clipboard().memory.end()) return nullptr;
  return it->second.empty() ? static_cast<LPVOID>(&it->second) : it->second.data();
}

// Locks are not counted. FALSE is also what Windows returns when the last lock is released.
BOOL GlobalUnlock(HGLOBAL) { return FALSE; }

SIZE_T GlobalSize(HGLOBAL h) {
  auto it = clipboard().memory.find(h);
  return it == clipboard().memory.end() ? 0 : it->second.size();
}

// Follows the Windows convention: null means freed, and the handle itself comes back on failure,
// which includes a block the clipboard holds.
HGLOBAL GlobalFree(HGLOBAL h) {
  for (auto& [format, data] : clipboard().formats) {
    if (data == h) return h;  // the clipboard owns it
  }
  return clipboard().memory.erase(h) > 0 ? nullptr : h;
}

// One opening at a time; a second call fails until CloseClipboard, whichever window asks.
BOOL OpenClipboard(HWND) {
  if (clipboard().open) return FALSE;
  clipboard().open = true;
  return TRUE;
}

BOOL CloseClipboard() {
  if (!clipboard().open) return FALSE;
  clipboard().open = false;
  return TRUE;
}

BOOL EmptyClipboard() {
  Clipboard& c = clipboard();
  if (!c.open) return FALSE;
  // Frees the blocks along with the formats, so handles got earlier from GetClipboardData are no
  // longer valid.
  for (auto& [format, data] : c.formats) c.memory.erase(data);
  c.formats.clear();
  return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format) { return clipboard().formats.count(format) > 0 ? TRUE : FALSE; }

UINT RegisterClipboardFormatW(LPCWSTR name) {
  if (name == nullptr || *name == 0) return 0;
  auto& names = clipboard().names;
  // A new name gets 0xC000 plus the number of names so far: the first is 0xC000, the second
  // 0xC001. For a known name emplace adds nothing and the old id is returned.
  auto [it, added] = names.emplace(name, UINT(0xC000 + names.size()));
  return it->second;
}

// Needs an open clipboard and either null or a handle from GlobalAlloc. On success the clipboard
// owns the block and GlobalFree refuses it.
HANDLE SetClipboardData(UINT format, HANDLE data) {
  Clipboard& c = clipboard();
  if (!c.open || (data != nullptr && c.memory.count(data) == 0)) return nullptr;
  // Replacing a format frees its former block, unless the same handle is being set again.
  if (auto it = c.formats.find(format); it != c.formats.end() && it->second != data) c.memory.erase(it->second);
  c.formats[format] = data;
  return data;
}

// The handle still belongs to the clipboard; the caller may lock and read it but not free it.
HANDLE GetClipboardData(UINT format) {
  Clipboard& c = clipboard();
  if (!c.open) return nullptr;
  auto it = c.formats.find(format);
  return it == c.formats.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------------------------
// Scroll bars of windows and scroll bar controls.

namespace {

SCROLLINFO* scrollOf(HWND window, int bar, bool* shown = nullptr) {
  rv::wnd::Window* w = rv::wnd::find(window);
  if (w == nullptr || bar < SB_HORZ || bar > SB_CTL) return nullptr;
  // Slot 0 is horizontal and slot 1 vertical, equal to SB_HORZ and SB_VERT. A scroll bar control
  // uses the slot its SBS_VERT style calls for.
  int slot = bar == SB_CTL ? ((w->style & SBS_VERT) != 0 ? 1 : 0) : bar;
  if (shown != nullptr) *shown = w->scrollShown[slot];
  return &w->scroll[slot];
}

int clampPos(const SCROLLINFO& s, int pos) {
  // The last position still shows a full page: a range of 0 to 99 with a page of 10 stops at 90.
  // With a page of 0 the position can reach nMax.
  int top = s.nMax - std::max<int>(int(s.nPage) - 1, 0);
  return std::max(s.nMin, std::min(pos, std::max(top, s.nMin)));
}

}  // namespace

// Range, page and position are applied in that order because each is limited by the one before.
int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw) {
  SCROLLINFO* s = scrollOf(window, bar);
  if (s == nullptr || info == nullptr) return 0;
  if ((info->fMask & SIF_RANGE) != 0) {
    s->nMin = info->nMin;
    s->nMax = std::max(info->nMin, info->nMax);
  }
  if ((info->fMask & SIF_PAGE) != 0) s->nPage = std::min<UINT>(info->nPage, UINT(s->nMax - s->nMin + 1));
  if ((info->fMask & SIF_POS) != 0) s->nPos = info->nPos;
  // Done even without SIF_POS, so a smaller range or larger page pulls an old position back into
  // bounds.
  s->nPos = clampPos(*s, s->nPos);
  s->nTrackPos = s->nPos;
  if (rv::wnd::Window* w = rv::wnd::find(window); w != nullptr && bar != SB_CTL) {
    // The bar shows when there are more units than fit a page: 0 to 29 with a page of 10 needs
    // one, 0 to 0 with a page of 1 does not.
    bool need = s->nMax - s->nMin + 1 > int(s->nPage) || (info->fMask & SIF_DISABLENOSCROLL) != 0;
    w->scrollShown[bar] = need;
  }
  if (redraw) InvalidateRect(window, nullptr, TRUE);
  return s->nPos;
}

BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info) {
  SCROLLINFO* s = scrollOf(window, bar);
  if (s == nullptr || info == nullptr) return FALSE;
  if ((info->fMask & SIF_RANGE) != 0) {
    info->nMin = s->nMin;
    info->nMax = s->nMax;
  }
  if ((info->fMask & SIF_PAGE) != 0) info->nPage = s->nPage;
  if ((info->fMask & SIF_POS) != 0) info->nPos = s->nPos;
  if ((info->fMask & SIF_TRACKPOS) != 0) info->nTrackPos = s->nTrackPos;
  return TRUE;
}

// Returns the position before the change, unlike SetScrollInfo, which returns the new one.
int SetScrollPos(HWND window, int bar, int pos, BOOL redraw) {
  SCROLLINFO* s = scrollOf(window, bar);
  if (s == nullptr) return 0;
  int old = s->nPos;
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
  SetScrollInfo(window, bar, &info, redraw);
  return old;
}

int GetScrollPos(HWND window, int bar) {
  SCROLLINFO* s = scrollOf(window, bar);
  return s != nullptr ? s->nPos : 0;
}

BOOL SetScrollRange(HWND window, int bar, int minPos, int maxPos, BOOL redraw) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
  // The setting is made first; the result then only tells whether the window has such a bar.
  return SetScrollInfo(window, bar, &info, redraw), scrollOf(window, bar) != nullptr ? TRUE : FALSE;
}

BOOL GetScrollRange(HWND window, int bar, LPINT minPos, LPINT maxPos) {
  SCROLLINFO* s = scrollOf(window, bar);
  if (s == nullptr) return FALSE;
  if (minPos != nullptr) *minPos = s->nMin;
  if (maxPos != nullptr) *maxPos = s->nMax;
  return TRUE;
}

// Sets the flags alone. For a window's own bar the next SetScrollInfo call works them out again
// from range and page.
BOOL ShowScrollBar(HWND window, int bar, BOOL show) {
  rv::wnd::Window* w = rv::wnd::find(window);
  if (w == nullptr) return FALSE;
  if (bar == SB_HORZ || bar == SB_BOTH) w->scrollShown[0] = show != 0;
  if (bar == SB_VERT || bar == SB_BOTH) w->scrollShown[1] = show != 0;
  return TRUE;
}

BOOL EnableScrollBar(HWND window, int, UINT) { return IsWindow(window); }

// ---------------------------------------------------------------------------------------------------------
// The dialog manager.

namespace {

bool tabbable(HWND h) {
  LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
  // The dialog itself may not be shown yet (while it initialises): the control's own flags count.
  return (style & WS_TABSTOP) != 0 && (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0;
}

}  // namespace

// Looks at direct children only, in the order of the dialog's child list.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  rv::wnd::Window* d = rv::wnd::find(dialog);
  if (d == nullptr) return nullptr;
  std::vector<HWND> stops;
  for (HWND c : d->children) {
    if (tabbable(c)) stops.push_back(c);
  }
  if (stops.empty()) return nullptr;
  auto it = std::find(stops.begin(), stops.end(), control);
  // The focus may be on no tab stop at all; the search then enters at the first stop, or at the
  // last when going backwards.
  if (it == stops.end()) return previous ? stops.back() : stops.front();
  size_t i = size_t(it - stops.begin());
  size_t n = stops.size();
  // Adding n - 1 steps back without going below zero in unsigned arithmetic: of 3 stops, the one
  // before index 0 is (0 + 2) % 3 = 2.
  return stops[previous ? (i + n - 1) % n : (i + 1) % n];
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  rv::wnd::Window* d = rv::wnd::find(dialog);
  if (d == nullptr || d->children.empty()) return nullptr;
  auto& list = d->children;
  auto it = std::find(list.begin(), list.end(), control);
  if (it == list.end()) return nullptr;
  // The group runs from a WS_GROUP control to the control before the next one.
  auto start = it;
  while (start != list.begin() && (GetWindowLongPtrW(*start, GWL_STYLE) & WS_GROUP) == 0) --start;
  // Starts after the control, so a control that itself has WS_GROUP opens its group and does not
  // end it.
  auto end = it + 1;
  while (end != list.end() && (GetWindowLongPtrW(*end, GWL_STYLE) & WS_GROUP) == 0) ++end;
  std::vector<HWND> group(start, end);
  auto pos = std::find(group.begin(), group.end(), control) - group.begin();
  size_t n = group.size();
  // Tries each other member once, wrapping at the ends: from position 3 of 4, going forward, the
  // order is 0, 1, 2. If all are hidden or disabled the control itself is returned.
  for (size_t step = 1; step < n; ++step) {
    HWND h = group[previous ? (size_t(pos) + n - step) % n : (size_t(pos) + step) % n];
    LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
    if ((style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0) return h;
  }
  return control;
}

namespace {

void pressButton(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  // A disabled button swallows the key. A button that does not exist still sends the command with
  // a null handle, so Escape works in a dialog without a Cancel button.
  if (button != nullptr && !IsWindowEnabled(button)) return;
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, 0 /* BN_CLICKED */), reinterpret_cast<LPARAM>(button));
}

}  // namespace

// TRUE means that the message was dealt with here, by navigation or by dispatch, so the caller
// must not dispatch it again.
BOOL IsDialogMessageW(HWND dialog, LPMSG msg) {
  if (msg == nullptr || dialog == nullptr) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  if (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) {
    // The control that gets the message says which keys it wants for itself, and the tests below
    // respect that.
    LRESULT code = SendMessageW(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    int key = int(msg->wParam);
    bool keyDown = msg->message == WM_KEYDOWN;
    if (key == VK_TAB && (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) == 0) {
      if (keyDown) {
        HWND next = GetNextDlgTabItem(dialog, GetFocus(), GetKeyState(VK_SHIFT) < 0);
        if (next != nullptr) {
          SetFocus(next);
          // A control that reports DLGC_HASSETSEL gets all its text selected on entry by Tab, so
          // typing replaces it.
          if ((SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0)
            SendMessageW(next, 0x00B1 /* EM_SETSEL */, 0, -1);
        }
      }
      // Covers WM_CHAR too, so the control does not receive a tab character that was meant for
      // navigation.
      return TRUE;
    }
    if ((key == VK_RETURN || key == VK_ESCAPE) && (code & DLGC_WANTALLKEYS) == 0) {
      if (keyDown) {
        if (key == VK_ESCAPE) {
          pressButton(dialog, IDCANCEL);
        } else {
          LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
          // A dialog without a default button of its own falls back to IDOK.
          int id = HIWORD(def) == DC_HASDEFID ? int(LOWORD(def)) : IDOK;
          // If the focused control is a push button, Enter presses it and not the dialog's
          // default.
          if ((code & DLGC_DEFPUSHBUTTON) != 0 || (code & DLGC_UNDEFPUSHBUTTON) != 0) id = GetDlgCtrlID(msg->hwnd);
          pressButton(dialog, id);
        }
      }
      return TRUE;
    }
    // The key-down test matters: as WM_CHAR, the same four codes are the characters %, &, ' and (,
    // which must reach the control.
    if ((key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) && keyDown &&
        (code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS)) == 0) {
      HWND next = GetNextDlgGroupItem(dialog, msg->hwnd, key == VK_LEFT || key == VK_UP);
      if (next != nullptr) SetFocus(next);
      return TRUE;
    }
  }
  DispatchMessageW(msg);
  return TRUE;
}

// ---------------------------------------------------------------------------------------------------------
// Notify messages, drawing states, visual styles and the desktop window manager.

BOOL SendNotifyMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(window)) return FALSE;
  SendMessageW(window, message, wParam, lParam);
  return TRUE;
}

BOOL DrawStateW(HDC dc, HBRUSH, void*, LPARAM data, WPARAM, int x, int y, int cx, int cy, UINT flags) {
  // The low four bits give the kind of image. Only icons and bitmaps are drawn, and the state bits
  // above them have no influence.
  UINT kind = flags & 0x000F;
  if (kind == DST_ICON) return DrawIconEx(dc, x, y, reinterpret_cast<HICON>(data), cx, cy, 0, nullptr, DI_NORMAL);
  if (kind != DST_BITMAP) return FALSE;
  BITMAP bm{};
  HBITMAP bitmap = reinterpret_cast<HBITMAP>(data);
  if (GetObjectW(bitmap, sizeof(bm), &bm) == 0) return FALSE;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap);
  // A size of 0 stands for the bitmap's own size; the copy is not stretched.
  BOOL ok = BitBlt(dc, x, y, cx > 0 ? cx : bm.bmWidth, cy > 0 ? cy : bm.bmHeight, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
  return ok;
}

#include "dwmapi.h"
#include "shlobj.h"
#include "uxtheme.h"

// Themes report as off and no theme handle is given out, which sends callers down their classic
// drawing path.
BOOL IsAppThemed() { return FALSE; }
BOOL IsThemeActive() { return FALSE; }
HTHEME OpenThemeData(HWND, LPCWSTR) { return nullptr; }
HRESULT CloseThemeData(HTHEME theme) { return theme == nullptr ? E_FAIL : S_OK; }
HRESULT DrawThemeBackground(HTHEME, HDC, int, int, const RECT*, const RECT*) { return E_FAIL; }
HRESULT DrawThemeParentBackground(HWND window, HDC dc, const RECT* rect) {
  HWND parent = GetParent(window);
  if (parent == nullptr || dc == nullptr) return E_FAIL;
  RECT r;
  if (rect != nullptr) r = *rect;
  else GetClientRect(window, &r);
  // No parent is asked to paint; its background is taken to be the plain button face colour.
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  return S_OK;
}

HRESULT DwmSetWindowAttribute(HWND, DWORD, LPCVOID, DWORD) { return E_FAIL; }

// ---------------------------------------------------------------------------------------------------------
// The folder browser.

namespace {

// Derives from the shell's item list type so that its address can be passed around as one, with
// the path carried along.
struct FolderList : ITEMIDLIST__ {
  std::u16string path;
};

// Item lists handed out and not yet freed.
std::vector<std::unique_ptr<FolderList>>& folderLists() {
  static auto* lists = new std::vector<std::unique_ptr<FolderList>>();
  return *lists;
}

}  // namespace

// Shows no dialog: it records the request, runs the caller's callback once and takes the next
// prepared answer. The result stays in folderLists until CoTaskMemFree.
PIDLIST_ABSOLUTE SHBrowseForFolderW(BROWSEINFOW* info) {
  rvMessageBoxes::recordDialog(u"folder");
  if (info != nullptr && info->lpfn != nullptr) {
    // A real window, so a callback that sends messages to the browser has a valid target while it
    // runs.
    HWND browser = CreateWindowExW(0, u"#32770", info->lpszTitle, WS_POPUP, 0, 0, 300, 300, info->hwndOwner, nullptr,
                                   nullptr, nullptr);
    info->lpfn(browser, BFFM_INITIALIZED, 0, info->lParam);
    DestroyWindow(browser);
  }
  RvDialogAnswer answer;
  if (!rvMessageBoxes::popDialogAnswer(answer) || answer.result != IDOK || answer.path.empty()) return nullptr;
  auto list = std::make_unique<FolderList>();
  list->path = answer.path;
  if (info != nullptr && info->pszDisplayName != nullptr) {
    // The display name is the last part of the path: C:\\Data\\Maps gives Maps. A path without a
    // separator is used whole.
    size_t slash = answer.path.find_last_of(u"\\/");
    rv::wnd::copyText(slash == std::u16string::npos ? answer.path : answer.path.substr(slash + 1), info->pszDisplayName,
                      MAX_PATH);
  }
  folderLists().push_back(std::move(list));
  return folderLists().back().get();
}

BOOL SHGetPathFromIDListW(PCIDLIST_ABSOLUTE list, LPWSTR path) {
  if (path == nullptr) return FALSE;
  // Found by address, so a list already freed or made elsewhere is not read; path is then set to
  // an empty string.
  for (const auto& l : folderLists()) {
    if (l.get() == list) {
      rv::wnd::copyText(l->path, path, MAX_PATH);
      return TRUE;
    }
  }
  path[0] = 0;
  return FALSE;
}

void CoTaskMemFree(LPVOID memory) {
  const size_t lists = folderLists().size();
  // Erasing runs the destructor and so frees the path string as well; std::free would be wrong for
  // an object made with new.
  std::erase_if(folderLists(), [&](const auto& l) { return static_cast<ITEMIDLIST__*>(l.get()) == memory; });
  // An unchanged count means that the pointer was not one of the lists.
  if (folderLists().size() == lists) std::free(memory);  // not a folder list: memory from CoTaskMemAlloc
}
