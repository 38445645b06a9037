#pragma once
// A split button: the main part is a bitmap button, a narrow part at the right shows an arrow and opens a
// pop-up menu taken from a menu resource; the chosen command goes to the button's parent.
#include <memory>

#include "RvUiBitmapButton.h"
#include "RvUiBitmapMenu.h"

class CRvUiDropDownButton : public CRvUiBitmapButton {
  DECLARE_DYNCREATE(CRvUiDropDownButton)

public:
  // The width of the arrow part at the right of the button.
  static constexpr int kArrowWidth = 14;

  CRvUiDropDownButton();
  ~CRvUiDropDownButton() override;
  CRvUiDropDownButton(const CRvUiDropDownButton&) = delete;
  CRvUiDropDownButton& operator=(const CRvUiDropDownButton&) = delete;

  // Loads menu resource `menuId` and shows its sub-menu at `position` (the whole menu when negative). FALSE,
  // with the previous menu kept, when the menu does not load or has no sub-menu there.
  BOOL ReloadMenu(UINT menuId, int position);
  // The pop-up, for its colours and check marks.
  CRvUiBitmapMenu* Menu() { return m_popup.get(); }
  void SetFlat(BOOL on) { m_flat = on ? 1 : 0; }
  BOOL IsFlat() const { return m_flat == 1; }
  // A value kept for the owner; the button does not use it.
  void SetMode(int mode) { m_mode = mode; }
  int GetMode() const { return m_mode; }

  UINT rvMenuId() const { return m_menuId; }
  int rvMenuPosition() const { return m_menuPosition; }
  // Where the pop-up was last shown, in screen coordinates.
  CPoint rvMenuPoint() const { return m_menuPoint; }
  BOOL rvMenuShowing() const { return m_menuShowing; }

  void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
  // Copies the flat, checked, pushed, highlighted, check box, radio button and highlight-checked state.
  void SetCopy(CRvUiBitmapButton* target) const;

  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

private:
  bool inArrowPart(CPoint point);
  bool cursorInside();
  void showMenu();
  void drawArrow(CDC* dc, const CRect& arrowPart);
  static void drawSplitLine(CDC* dc, const CRect& item);
  void releaseMenus();

  std::unique_ptr<CRvUiBitmapButton> m_arrow;
  UINT m_menuId = 0;
  int m_menuPosition = 0;
  CMenu m_menu;
  std::unique_ptr<CRvUiBitmapMenu> m_popup;
  int m_mode = 0;
  BOOL m_menuShowing = FALSE;
  BOOL m_doubleClicked = FALSE;
  CPoint m_menuPoint{0, 0};
};
