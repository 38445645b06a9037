// The core module's menu resources: the graphics viewer's and the property grid's context menus,
// registered with the module's resources when it is loaded.
#include "RvGsViewer.h"
#include "RvUiPropManager.h"
#include "afxwin.h"

namespace rvbs_menus {

// The commands sit in a popup under a bar because TrackPopupMenu shows popups, not bars; the menu
// to show is submenu 0 of the returned handle.
HMENU viewerMenu() {
  struct Item {
    UINT id;
    const char16_t* text;
  };
  constexpr Item kItems[] = {{RvGsViewer::kCmdPan, u"Переместить"},     {RvGsViewer::kCmdOrbit, u"3D Вид"},
                             {RvGsViewer::kCmdZoom, u"Масштабировать"}, {RvGsViewer::kCmdRefresh, u"Обновить"},
                             {RvGsViewer::kCmdSelect, u"Выбор"},        {RvGsViewer::kCmdEscape, u"Отмена"}};
  HMENU bar = ::CreateMenu();
  HMENU popup = ::CreatePopupMenu();
  for (const Item& item : kItems) ::AppendMenuW(popup, MF_STRING, item.id, item.text);
  ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), u"GsViewerMenu");
  // The popup belongs to the bar once attached, so destroying the bar destroys both.
  return bar;
}

HMENU propertyGridMenu() {
  HMENU bar = ::CreateMenu();
  HMENU popup = ::CreatePopupMenu();
  ::AppendMenuW(popup, MF_STRING, CRvUiPropManager::kCmdCopy, u"Copy");
  ::AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), u"PropertyGridMenu");
  return bar;
}

struct MenuRegistration {
  MenuRegistration() : module(rvModuleFromAddress(this)) {
    // The builders are passed as functions, not as finished menus, so their signature has to stay
    // HMENU with no arguments.
    rvRegisterMenu(module, RvGsViewer::kMenuId, &viewerMenu);
    rvRegisterMenu(module, CRvUiPropManager::kContextMenuId, &propertyGridMenu);
  }
  ~MenuRegistration() { rvUnregisterMenus(module); }
  HINSTANCE module;
};

// It has to be a global: its address tells the constructor which module to register under.
MenuRegistration gMenuRegistration;

}  // namespace rvbs_menus
