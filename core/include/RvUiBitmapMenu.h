#pragma once
// A menu whose items the program draws: an item text "bitmap name|text" shows that bitmap in the image
// column and only the text; a check mark is drawn as an icon; an item without text is a thin separator.
#include <memory>
#include <vector>

#include "afxwin.h"
#include "commctrl.h"

class CRvUiBitmapMenu : public CMenu {
public:
  CRvUiBitmapMenu();
  ~CRvUiBitmapMenu() override;
  CRvUiBitmapMenu(const CRvUiBitmapMenu&) = delete;
  CRvUiBitmapMenu& operator=(const CRvUiBitmapMenu&) = delete;

  // Turns every item of the attached menu, and of its sub-menus, into an owner-drawn item. With
  // `keepSubmenuEntries` the entries that open sub-menus stay as they are (their sub-menus are converted).
  // A second conversion replaces the records of the first.
  void ChangeToOwnerDraw(int keepSubmenuEntries);
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;

  void SetTextColor(COLORREF color) { m_textColor = color; }
  void SetBackColor(COLORREF color) { m_backColor = color; }
  void SetHighlightColor(COLORREF color) { m_highlightColor = color; }
  void SetHighlightTextColor(COLORREF color) { m_highlightTextColor = color; }
  // The mask colour of images added afterwards.
  void SetImageMask(COLORREF color) { m_imageMask = color; }

  // Removes the check mark of every item of this menu that has a command id.
  void ClearCheck();
  // Clears the check marks, then checks the item with that command id.
  void CheckItem(int commandId);
  // The shown text, or the image name, of the item with that command id: this menu's items first, then
  // each sub-menu in order; empty when none has it.
  CString GetMenuItemString(int commandId);
  CString GetMenuItemImage(int commandId);

  // One record per item position, passed to the menu as the owner-drawn item's data.
  struct Item {
    CString text;       // the shown text, without the image part
    int image = -1;     // index in the image list; -1 without an image
    CString imageName;  // the bitmap resource name; empty without an image
    CString source;     // the item text the record was made from
  };
  size_t rvItemCount() const { return m_items.size(); }
  const Item* rvItem(size_t position) const { return position < m_items.size() ? m_items[position].get() : nullptr; }
  size_t rvSubMenuCount() const { return m_subMenus.size(); }
  CRvUiBitmapMenu* rvSubMenu(size_t index) const {
    return index < m_subMenus.size() ? m_subMenus[index].get() : nullptr;
  }
  CImageList& rvImages() { return m_images; }

private:
  // The record of an item at a position (null when the item is not one of this menu's records).
  const Item* recordOf(ULONG_PTR data) const;
  CString itemText(UINT position) const;
  std::unique_ptr<Item> makeItem(const CString& text);
  void releaseSubMenus();
  // A field of the record of the item with that command id, searched as GetMenuItemString says.
  CString findField(int commandId, CString Item::*field);

  COLORREF m_backColor;
  COLORREF m_textColor;
  COLORREF m_highlightColor;
  COLORREF m_highlightTextColor;
  COLORREF m_imageColumnColor;
  COLORREF m_disabledTextColor;
  COLORREF m_separatorColor;
  COLORREF m_imageMask;
  CImageList m_images;
  std::vector<std::unique_ptr<Item>> m_items;
  std::vector<std::unique_ptr<CRvUiBitmapMenu>> m_subMenus;
};
