#include "RvUiCellEditors.h"

IMPLEMENT_DYNAMIC(CRvUiCellEdit, CEdit)

BEGIN_MESSAGE_MAP(CRvUiCellEdit, CEdit)
ON_WM_SETCURSOR()
ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
ON_WM_CREATE()
END_MESSAGE_MAP()

void CRvUiCellEdit::SetText(const CString& text) {
  SetWindowText(text);
  SetSel(0, -1);
  SendMessage(EM_SCROLLCARET);
  m_changed = 0;
}

BOOL CRvUiCellEdit::OnSetCursor(CWnd*, UINT, UINT message) {
  if (message != 0) ::SetCursor(::LoadCursorW(nullptr, IDC_IBEAM));
  return TRUE;
}

int CRvUiCellEdit::OnCreate(LPCREATESTRUCT cs) {
  if (CEdit::OnCreate(cs) == -1) return -1;
  if (CWnd* parent = GetParent()) SetFont(parent->GetFont(), TRUE);
  return 0;
}

IMPLEMENT_DYNAMIC(CRvUiCellCombo, CComboBox)

BEGIN_MESSAGE_MAP(CRvUiCellCombo, CComboBox)
ON_WM_CREATE()
ON_WM_SETCURSOR()
ON_CONTROL_REFLECT(CBN_SELENDOK, OnSelendok)
END_MESSAGE_MAP()

void CRvUiCellCombo::SetText(const CString& text) {
  SetWindowText(text);
  m_changed = 0;
}

int CRvUiCellCombo::OnCreate(LPCREATESTRUCT cs) {
  if (CComboBox::OnCreate(cs) == -1) return -1;
  if (CWnd* parent = GetParent()) SetFont(parent->GetFont(), TRUE);
  return 0;
}

BOOL CRvUiCellCombo::OnSetCursor(CWnd*, UINT, UINT message) {
  if (message != 0) ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  return TRUE;
}
