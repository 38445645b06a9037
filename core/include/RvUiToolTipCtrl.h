#pragma once
// The cell tool tip: a borderless pop-up that shows the whole text of a cell that is too narrow for it,
// drawn over the cell, and that hands mouse and key input on to the window underneath.
#include "afxwin.h"

class CRvUiToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CRvUiToolTipCtrl)

public:
  // Registers the window class "RvUiToolTipCtrl" once per module; throws a resource exception when that
  // fails. The window is made by Create.
  CRvUiToolTipCtrl();
  ~CRvUiToolTipCtrl() override;
  // A hidden, top-most pop-up tool window covering the cells of `owner`.
  BOOL Create(CWnd* owner);
  // `rect` is the cell in the owner's client coordinates. Shows the tip when the text does not fit in it;
  // TRUE when shown.
  BOOL Show(CRect rect, const CString& text, CFont* font);
  void Hide();
  BOOL PreTranslateMessage(MSG* msg) override;
  // The window was made by Create and is not destroyed yet.
  bool rvExists() const { return m_created; }
  // The text on show (for tests and the owner); empty when hidden.
  const CString& rvShownText() const { return m_text; }

protected:
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  void PostNcDestroy() override { m_created = false; }
  DECLARE_MESSAGE_MAP()

private:
  // The window under a screen point, the owner taking the tip's own place.
  CWnd* windowUnder(POINT screen) const;

  CWnd* m_owner = nullptr;
  CRect m_tipRect{0, 0, 0, 0};
  CString m_text;
  bool m_created = false;
};
