// The owner-drawn menu: conversion of a menu's items, measuring and drawing, check marks and look-ups.
#include "RvUiBitmapMenu.h"

#include "aced.h"
#include "afxres.h"
#include "rvbsServices.h"

namespace rvui_menu {

constexpr int kImageSize = 16;
constexpr int kImageColumn = 22;  // the image column at the left of every item
constexpr int kImageInset = 2;
constexpr int kCheckLeft = 23;  // the check icon, from the item's top-left
constexpr int kCheckTop = 2;
constexpr int kTextLeft = 45;
constexpr int kWidthExtra = 47;
constexpr int kItemHeight = 22;
constexpr int kSeparatorHeight = 5;
constexpr int kSeparatorLeft = 23;
constexpr UINT kCheckIcon = 3009;
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT;
constexpr int kTextChars = 256;

}  // namespace rvui_menu

CRvUiBitmapMenu::CRvUiBitmapMenu()
    : m_backColor(::GetSysColor(COLOR_MENU)),
      m_textColor(::GetSysColor(COLOR_MENUTEXT)),
      m_highlightColor(::GetSysColor(COLOR_HIGHLIGHT)),
      m_highlightTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT)),
      m_imageColumnColor(RGB(229, 228, 232)),
      m_disabledTextColor(::GetSysColor(COLOR_GRAYTEXT)),
      m_separatorColor(RGB(182, 186, 189)),
      m_imageMask(RGB(255, 255, 255)) {
  m_images.Create(rvui_menu::kImageSize, rvui_menu::kImageSize, ILC_COLOR32 | ILC_MASK, 1, 1);
}

CRvUiBitmapMenu::~CRvUiBitmapMenu() {
  releaseSubMenus();
  m_items.clear();
  m_images.DeleteImageList();
  DestroyMenu();
}

void CRvUiBitmapMenu::releaseSubMenus() {
  // The sub-menu handles belong to this menu's handle, which destroys them with itself.
  for (auto& sub : m_subMenus) {
    sub->releaseSubMenus();
    sub->Detach();
  }
  m_subMenus.clear();
}

const CRvUiBitmapMenu::Item* CRvUiBitmapMenu::recordOf(ULONG_PTR data) const {
  for (const auto& item : m_items)
    if (reinterpret_cast<ULONG_PTR>(item.get()) == data) return item.get();
  return nullptr;
}

CString CRvUiBitmapMenu::itemText(UINT position) const {
  // An item converted before has no text of its own any more: its record keeps the text it came from.
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE | MIIM_DATA;
  if (::GetMenuItemInfoW(m_hMenu, position, TRUE, &info) && (info.fType & MFT_OWNERDRAW) != 0) {
    if (const Item* record = recordOf(info.dwItemData)) return record->source;
  }
  CString text;
  GetMenuString(position, text, MF_BYPOSITION);
  return text;
}

std::unique_ptr<CRvUiBitmapMenu::Item> CRvUiBitmapMenu::makeItem(const CString& text) {
  auto item = std::make_unique<Item>();
  item->source = text;
  int bar = text.Find(u'|');
  if (bar < 0) {
    item->text = text;
    return item;
  }
  CString name = text.Left(bar);
  HBITMAP bitmap = ::LoadBitmapW(AfxFindResourceHandle(name.GetString(), RT_BITMAP), name.GetString());
  CBitmap picture;
  picture.Attach(bitmap);
  // A bitmap that does not load adds nothing: the item shows no image rather than another item's.
  int added = bitmap != nullptr ? m_images.Add(&picture, m_imageMask) : -1;
  item->image = added < 0 ? -1 : m_images.GetImageCount() - 1;
  picture.DeleteObject();
  item->imageName = name;
  item->text = text.Mid(bar + 1);
  return item;
}

void CRvUiBitmapMenu::ChangeToOwnerDraw(int keepSubmenuEntries) {
  if (m_hMenu == nullptr) return;
  // Records made from the current texts first, then the old records and sub-menu objects go.
  std::vector<std::unique_ptr<Item>> items;
  std::vector<CString> texts;
  UINT count = GetMenuItemCount();
  for (UINT position = 0; position < count; ++position) texts.push_back(itemText(position));
  // Sub-menu objects of a first conversion hold the texts of their items: they are converted again.
  std::vector<std::unique_ptr<CRvUiBitmapMenu>> previous = std::move(m_subMenus);
  m_subMenus.clear();
  m_images.SetImageCount(0);
  for (UINT position = 0; position < count; ++position) items.push_back(makeItem(texts[position]));
  m_items = std::move(items);
  for (UINT position = 0; position < count; ++position) {
    auto data = reinterpret_cast<LPCTSTR>(m_items[position].get());
    UINT state = GetMenuState(position, MF_BYPOSITION) & rvui_menu::kStateFlags;
    HMENU sub = ::GetSubMenu(m_hMenu, int(position));
    if (sub == nullptr) {
      ModifyMenu(position, MF_BYPOSITION | MF_OWNERDRAW | state, GetMenuItemID(int(position)), data);
      continue;
    }
    if (keepSubmenuEntries == 0)
      ModifyMenu(position, MF_BYPOSITION | MF_OWNERDRAW | MF_POPUP | state, reinterpret_cast<UINT_PTR>(sub), data);
    std::unique_ptr<CRvUiBitmapMenu> menu;
    for (auto& old : previous)
      if (old != nullptr && old->m_hMenu == sub) menu = std::move(old);
    if (menu == nullptr) {
      menu = std::make_unique<CRvUiBitmapMenu>();
      menu->Attach(sub);
    }
    menu->ChangeToOwnerDraw(0);
    m_subMenus.push_back(std::move(menu));
  }
  // Sub-menus that are gone from the menu: their handles went with the items that opened them.
  for (auto& old : previous)
    if (old != nullptr && !::IsMenu(old->m_hMenu)) old->Detach();
}

void CRvUiBitmapMenu::MeasureItem(LPMEASUREITEMSTRUCT measure) {
  const Item* item = recordOf(measure->itemData);
  if (item == nullptr) return;
  TEXTMETRICW metrics{};
  CWnd* frame = acedGetAcadFrame();
  if (frame != nullptr) {
    CDC* dc = frame->GetDC();
    if (dc != nullptr) {
      dc->GetTextMetrics(&metrics);
      frame->ReleaseDC(dc);
    }
  }
  measure->itemWidth = UINT(item->text.GetLength() * metrics.tmAveCharWidth + rvui_menu::kWidthExtra);
  measure->itemHeight = item->text.IsEmpty() ? rvui_menu::kSeparatorHeight : rvui_menu::kItemHeight;
}

void CRvUiBitmapMenu::DrawItem(LPDRAWITEMSTRUCT draw) {
  const Item* item = recordOf(draw->itemData);
  if (item == nullptr) return;
  CDC* dc = CDC::FromHandle(draw->hDC);
  const CRect r(draw->rcItem);
  const bool selected = (draw->itemState & ODS_SELECTED) != 0;
  COLORREF back = selected ? m_highlightColor : m_backColor;
  COLORREF text = selected ? m_highlightTextColor : m_textColor;
  if ((draw->itemState & ODS_GRAYED) != 0) text = m_disabledTextColor;
  COLORREF oldText = dc->SetTextColor(text);
  COLORREF oldBack = dc->SetBkColor(back);
  dc->FillSolidRect(&r, back);
  dc->FillSolidRect(CRect(r.left, r.top, r.left + rvui_menu::kImageColumn, r.bottom), m_imageColumnColor);
  if (!item->text.IsEmpty()) {
    if (item->image >= 0)
      m_images.Draw(dc, item->image, CPoint(r.left + rvui_menu::kImageInset, r.top + rvui_menu::kImageInset),
                    ILD_TRANSPARENT);
    if ((draw->itemState & ODS_CHECKED) != 0) {
      int check = m_images.Add(::LoadIconW(rvbsGetInstance(), MAKEINTRESOURCEW(rvui_menu::kCheckIcon)));
      m_images.Draw(dc, check, CPoint(r.left + rvui_menu::kCheckLeft, r.top + rvui_menu::kCheckTop), ILD_TRANSPARENT);
      m_images.Remove(check);
    }
    CRect textRect(r.left + rvui_menu::kTextLeft, r.top, r.right, r.bottom);
    int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->DrawText(item->text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    dc->SetBkMode(oldMode);
  } else {
    int middle = r.top + r.Height() / 2;
    CBrush line(m_separatorColor);
    dc->FrameRect(CRect(r.left + rvui_menu::kSeparatorLeft, middle, r.right, middle + 1), &line);
  }
  dc->SetTextColor(oldText);
  dc->SetBkColor(oldBack);
}

void CRvUiBitmapMenu::ClearCheck() {
  UINT count = GetMenuItemCount();
  for (UINT position = 0; position < count; ++position) {
    UINT id = GetMenuItemID(int(position));
    if (id != 0 && id != UINT(-1)) CheckMenuItem(id, MF_BYCOMMAND | MF_UNCHECKED);
  }
}

void CRvUiBitmapMenu::CheckItem(int commandId) {
  ClearCheck();
  CheckMenuItem(UINT(commandId), MF_BYCOMMAND | MF_CHECKED);
}

CString CRvUiBitmapMenu::findField(int commandId, CString Item::*field) {
  UINT count = GetMenuItemCount();
  for (UINT position = 0; position < count && position < m_items.size(); ++position)
    if (GetMenuItemID(int(position)) == UINT(commandId)) return (*m_items[position]).*field;
  for (auto& sub : m_subMenus) {
    CString found = sub->findField(commandId, field);
    if (!found.IsEmpty()) return found;
  }
  return CString();
}

CString CRvUiBitmapMenu::GetMenuItemString(int commandId) { return findField(commandId, &Item::text); }

CString CRvUiBitmapMenu::GetMenuItemImage(int commandId) { return findField(commandId, &Item::imageName); }
