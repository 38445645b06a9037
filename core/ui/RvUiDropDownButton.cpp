// The split button: a bitmap button whose right part opens a pop-up menu from a menu resource and draws a
// small arrow; the main part keeps the bitmap button's behaviour.
#include "RvUiDropDownButton.h"

#include "afxres.h"

IMPLEMENT_DYNCREATE(CRvUiDropDownButton, CRvUiBitmapButton)

namespace rvui_dropdown {

// The split line drawn between the parts of a themed button under the cursor.
constexpr COLORREF kSplitLine = RGB(157, 157, 161);
// The arrow: lines of 7, 5, 3 and 1 pixels, each one pixel lower.
constexpr int kArrowLines = 4;
constexpr int kArrowHalfWidth = 3;
constexpr int kArrowHeight = 4;
// The pop-up follows the left mouse button (the value of TPM_LEFTBUTTON, which is no flag).
constexpr UINT kTrackLeftButton = 0x0000;
// The arrow part's themed background starts this far left of its rectangle, so that it joins the main part.
constexpr LONG kArrowThemeMargin = 4;

}  // namespace rvui_dropdown

BEGIN_MESSAGE_MAP(CRvUiDropDownButton, CRvUiBitmapButton)
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CRvUiDropDownButton::CRvUiDropDownButton()
    : m_arrow(std::make_unique<CRvUiBitmapButton>()), m_popup(std::make_unique<CRvUiBitmapMenu>()) {
  m_arrow->m_flat = m_flat;
  m_arrow->m_wholeButton = 0;
}

CRvUiDropDownButton::~CRvUiDropDownButton() {
  m_arrow.reset();
  releaseMenus();
  m_popup.reset();
}

void CRvUiDropDownButton::releaseMenus() {
  // The pop-up shows a sub-menu of the loaded menu (or the loaded menu itself): it goes first, then the rest.
  m_popup->DestroyMenu();
  m_menu.DestroyMenu();
}

BOOL CRvUiDropDownButton::ReloadMenu(UINT menuId, int position) {
  HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(menuId), RT_MENU);
  HMENU loaded = ::LoadMenuW(module, MAKEINTRESOURCEW(menuId));
  if (loaded == nullptr) return FALSE;
  HMENU shown = position < 0 ? loaded : ::GetSubMenu(loaded, position);
  if (shown == nullptr) {
    ::DestroyMenu(loaded);
    return FALSE;
  }
  releaseMenus();
  m_menuId = menuId;
  m_menuPosition = position;
  m_menu.Attach(loaded);
  m_popup->Attach(shown);
  m_popup->ChangeToOwnerDraw(0);
  return TRUE;
}

void CRvUiDropDownButton::SetCopy(CRvUiBitmapButton* target) const {
  if (target == nullptr) return;
  target->m_flat = m_flat;
  target->m_checked = m_checked;
  target->m_pushed = m_pushed;
  target->m_highlighted = m_highlighted;
  target->m_checkBox = m_checkBox;
  target->m_radio = m_radio;
  target->m_highlightChecked = m_highlightChecked;
}

// ---------------------------------------------------------------------------------------------------------
// Mouse.

bool CRvUiDropDownButton::inArrowPart(CPoint point) {
  CRect client;
  GetClientRect(&client);
  return point.x > client.Width() - kArrowWidth;
}

bool CRvUiDropDownButton::cursorInside() {
  CPoint cursor;
  CRect window;
  if (!::GetCursorPos(&cursor)) return false;
  GetWindowRect(&window);
  return window.PtInRect(cursor) != FALSE;
}

void CRvUiDropDownButton::OnLButtonDown(UINT flags, CPoint point) {
  CRvUiBitmapButton::OnLButtonDown(flags, point);
  if (inArrowPart(point)) showMenu();
}

void CRvUiDropDownButton::showMenu() {
  m_menuShowing = TRUE;
  CRect window;
  GetWindowRect(&window);
  m_menuPoint = CPoint(window.left - 1, window.bottom + 1);
  redraw();
  if (m_popup->GetSafeHmenu() != nullptr)
    m_popup->TrackPopupMenu(rvui_dropdown::kTrackLeftButton, m_menuPoint.x, m_menuPoint.y, GetParent());
  // The pop-up took the mouse: the press that opened it ends here, so the release that follows is no click.
  SendMessage(BM_SETSTATE, FALSE);
  releaseMouse();
  m_pushed = m_clickedInside = m_highlighted = FALSE;
  m_menuShowing = FALSE;
  Invalidate(FALSE);
  if (CWnd* parent = GetParent()) parent->SetFocus();
  m_toolTipSuppressed = 1;
}

void CRvUiDropDownButton::OnLButtonDblClk(UINT, CPoint) { m_doubleClicked = TRUE; }

void CRvUiDropDownButton::OnLButtonUp(UINT flags, CPoint point) {
  m_menuShowing = FALSE;
  if (m_doubleClicked) {
    m_doubleClicked = FALSE;
    return;
  }
  if (!m_checkBox && !m_radio) SendMessage(BM_SETCHECK, BST_UNCHECKED);
  CRvUiBitmapButton::OnLButtonUp(flags, point);
}

// ---------------------------------------------------------------------------------------------------------
// Drawing.

void CRvUiDropDownButton::drawArrow(CDC* dc, const CRect& arrowPart) {
  CRect part = arrowPart;
  part.OffsetRect(-1, 0);
  const int middle = (part.left + part.right) / 2;
  const int top = part.top + (part.Height() - rvui_dropdown::kArrowHeight) / 2 + 1;
  CPen pen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT));
  CPen* old = dc->SelectObject(&pen);
  for (int line = 0; line < rvui_dropdown::kArrowLines; ++line) {
    const int half = rvui_dropdown::kArrowHalfWidth - line;
    dc->MoveTo(middle - half, top + line);
    dc->LineTo(middle + half + 1, top + line);
  }
  dc->SelectObject(old);
}

void CRvUiDropDownButton::drawSplitLine(CDC* dc, const CRect& item) {
  CPen pen(PS_SOLID, 1, rvui_dropdown::kSplitLine);
  CPen* old = dc->SelectObject(&pen);
  dc->MoveTo(item.right - kArrowWidth, 1);
  dc->LineTo(item.right - kArrowWidth, item.bottom - 1);
  dc->SelectObject(old);
}

void CRvUiDropDownButton::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  const CRect whole(item->rcItem);
  CRect mainPart = whole;
  mainPart.right -= kArrowWidth;
  CRect arrowPart = whole;
  arrowPart.left = mainPart.right;
  const bool themed = m_bWinXPTheme != 0;
  const bool hover = cursorInside() && !m_menuShowing;
  m_focused = (item->itemState & ODS_FOCUS) != 0 ? 1 : 0;
  if (themed && m_checked && hover) {
    drawSplitLine(dc, whole);
    return;
  }

  const BOOL savedChecked = m_checked, savedPushed = m_pushed, savedHighlighted = m_highlighted;
  SetCopy(m_arrow.get());
  if (themed) {
    m_arrow->m_pushed = m_arrow->m_highlighted = m_menuShowing;
    m_arrow->m_pushLock = m_menuShowing ? 1 : 0;
  }
  if (m_menuShowing) {
    m_pushed = m_checked = FALSE;
    if (themed) m_highlighted = FALSE;
    else m_arrow->m_checked = TRUE;
  } else {
    if (!m_checkBox && !m_radio) m_checked = FALSE;
    if (!themed) m_arrow->m_pushed = m_arrow->m_checked = FALSE;
  }

  if (themed) {
    OnFillBackground(dc, whole);
  } else {
    OnFillBackground(dc, mainPart);
    m_arrow->OnFillBackground(dc, arrowPart);
  }
  m_arrow->m_themeMargins.left = rvui_dropdown::kArrowThemeMargin;

  // The window's own pressed state belongs to the press that opened the menu: neither part shows it then,
  // and the arrow part's look follows its own flags.
  const UINT released = item->itemState & ~UINT(ODS_SELECTED);
  const UINT state = m_menuShowing ? released : item->itemState;
  CRect border = themed ? whole : mainPart;
  OnDrawBorder(dc, border, state);
  const bool arrowHot = !m_arrow->IsPressed() && !m_arrow->m_checked && m_arrow->m_highlighted;
  if (!themed || (m_menuShowing && !arrowHot)) {
    CRect arrowBorder = arrowPart;
    m_arrow->OnDrawBorder(dc, arrowBorder, released);
  }
  drawArrow(dc, arrowPart);
  OnDraw(dc, mainPart, state);
  if (themed && hover) drawSplitLine(dc, whole);

  m_checked = savedChecked;
  if (m_pushLock) {
    m_pushed = savedPushed;
    m_highlighted = savedHighlighted;
  }
}
