#pragma once
// A combo box whose drop-down is a tree: the closed box shows the chosen item's icon and text; opening it
// shows a popup tree below the box in which the user picks an item with the mouse or the keyboard. Items
// with children can be made unselectable with the mouse, so that only leaves are chosen.
#include "afxwin.h"
#include "commctrl.h"

class CRvUiTreeComboBox;

// The owner window hears of a choice: wParam is the chosen item.
constexpr UINT kRvUiTreeComboChosen = WM_USER + 109;

class CRvUiTreeComboBoxDrop : public CTreeCtrl {
  DECLARE_DYNAMIC(CRvUiTreeComboBoxDrop)

public:
  CRvUiTreeComboBoxDrop() = default;
  ~CRvUiTreeComboBoxDrop() override = default;

  void Init(CRvUiTreeComboBox* combo) { m_combo = combo; }
  // Shows the popup at the rectangle's left and top, its right and bottom taken as width and height.
  void Display(CRect rect);
  // Tells the owner window of the chosen item and shows it in the combo box.
  void Inform();
  void HideAndInform();
  // The item to show selected and to report; always TRUE.
  BOOL SelectItem(HTREEITEM item);
  HTREEITEM rvSelectedItem() const { return m_selectedItem; }
  void ExpandAll(UINT code);
  BOOL PreTranslateMessage(MSG* msg) override;

  BOOL m_selectFolder = FALSE;

protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnKillFocus(CWnd* newFocus);
  DECLARE_MESSAGE_MAP()

private:
  CWnd* ownerWindow() const;

  HTREEITEM m_selectedItem = nullptr;
  CImageList m_images;  // kept for derived popups; nothing here draws with it
  CRvUiTreeComboBox* m_combo = nullptr;
};

class CRvUiTreeComboBox : public CComboBoxEx {
  DECLARE_DYNAMIC(CRvUiTreeComboBox)

public:
  CRvUiTreeComboBox() = default;
  ~CRvUiTreeComboBox() override = default;

  // Makes the popup tree with the given tree style; a width below 1 is the box's width, a height below 1
  // is 300 pixels.
  void Init(int width, int height, UINT style);
  HTREEITEM insertItem(const CString& text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                       unsigned long long data = 0);
  HTREEITEM insertItem(const CString& text, unsigned long long data, HTREEITEM parent = TVI_ROOT);
  HTREEITEM getSelectedItem() const { return m_drop.GetSelectedItem(); }
  DWORD_PTR getSelectedItemData() const;
  // Makes the item the tree's current item and the box's only entry.
  void setSelectedItem(HTREEITEM item);
  // Opens the popup below the box.
  void displayTree();
  CImageList* SetImageList(CImageList* list, int kind);
  CImageList* SetImageList(CImageList* list) { return SetImageList(list, TVSIL_NORMAL); }
  CImageList* GetImageList(UINT kind) const;
  CRvUiTreeComboBoxDrop& GetTreeCtrl() { return m_drop; }
  BOOL enableSelectFolder() const { return m_drop.m_selectFolder; }
  void setEnableSelectFolder(BOOL on) { m_drop.m_selectFolder = on; }
  BOOL isShowDrop() const { return m_showDrop; }
  void setIsShowDrop(BOOL on) { m_showDrop = on; }
  int getDroppedHeight() const { return m_droppedHeight; }
  void setDroppedHeight(int height) { m_droppedHeight = height; }
  int getDroppedWidth() const { return m_droppedWidth; }
  void setDroppedWidth(int width) { m_droppedWidth = width; }

  // Alt+Down, a click and a double click on the box open or close the popup.
  BOOL PreTranslateMessage(MSG* msg) override;

protected:
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point) { CComboBoxEx::OnLButtonDblClk(flags, point); }
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  DECLARE_MESSAGE_MAP()

private:
  CRvUiTreeComboBoxDrop m_drop;
  int m_droppedHeight = 50;
  int m_droppedWidth = 0;
  BOOL m_showDrop = FALSE;
};
