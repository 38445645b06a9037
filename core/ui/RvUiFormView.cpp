// The form view and property page bases: validation of registered numeric edits, Return, tool tips.
#include "RvUiFormView.h"

#include "RvUiDialog.h"
#include "RvUiNumericEdit.h"
#include "aced.h"
#include "acedads.h"
#include "commctrl.h"
#include "rvbsServices.h"

IMPLEMENT_DYNAMIC(CRvUiFormView, CFormView)
IMPLEMENT_DYNAMIC(CRvUiPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CRvUiFormView, CFormView)
ON_CONTROL_RANGE(EN_KILLFOCUS, 0, 0xFFFF, OnKillFocusEdit)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipNotify)
ON_BN_CLICKED(kRvUiHelpButtonId, OnHelp)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CRvUiFormView::CRvUiFormView(UINT templateId) : CFormView(templateId) {}

CRvUiFormView::~CRvUiFormView() { m_editControls.RemoveAll(); }

void CRvUiFormView::AddEditControl(CWnd* control) { rvUiRegisterEdit(m_editControls, control); }

CRvUiNumericEdit* CRvUiFormView::GetNumericEditCtrl(CWnd* window) {
  return rvUiRegisteredNumericEdit(m_editControls, window);
}

CRvUiNumericEdit* CRvUiFormView::GetNumericEditCtrl(UINT id) {
  return rvUiRegisteredNumericEdit(m_editControls, m_hWnd, id);
}

void CRvUiFormView::OnKillFocusEdit(UINT id) {
  HWND focus = ::GetFocus();
  if (focus != nullptr && focus == ::GetDlgItem(m_hWnd, IDCANCEL)) return;
  CRvUiNumericEdit* edit = GetNumericEditCtrl(id);
  if (edit == nullptr) return;
  RvUiWindowChangeSink<CRvUiFormView> sink(*this);
  rvUiRunChangeValue(edit, sink);
}

BOOL CRvUiFormView::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN || msg->wParam != VK_RETURN) return CFormView::PreTranslateMessage(msg);
  if (GetNumericEditCtrl(CWnd::FromHandle(::GetFocus())) == nullptr) return CFormView::PreTranslateMessage(msg);
  if (HWND ok = ::GetDlgItem(m_hWnd, IDOK)) ::SetFocus(ok);
  return TRUE;
}

BOOL CRvUiFormView::OnToolTipNotify(UINT, NMHDR* header, LRESULT* result) {
  UINT_PTR id = rvUiToolTipControlId(header);
  CString text = rvUiToolTipText(m_editControls, m_hWnd, id);
  OnToolTip(int(id), text);
  rvUiFillToolTip(header, text, result);
  return FALSE;
}

void CRvUiFormView::OnHelp() { rvUiOpenHelp(m_hWnd, m_helpTopic); }

BOOL CRvUiFormView::OnHelpInfo(HELPINFO*) {
  OnHelp();
  return TRUE;
}

BEGIN_MESSAGE_MAP(CRvUiPropertyPage, CPropertyPage)
ON_CONTROL_RANGE(EN_KILLFOCUS, 0, 0xFFFF, OnKillFocusEdit)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipNotify)
END_MESSAGE_MAP()

CRvUiPropertyPage::CRvUiPropertyPage(UINT templateId) : CPropertyPage(templateId) {}

CRvUiPropertyPage::~CRvUiPropertyPage() { m_editControls.RemoveAll(); }

void CRvUiPropertyPage::AddEditControl(CWnd* control) { rvUiRegisterEdit(m_editControls, control); }

CRvUiNumericEdit* CRvUiPropertyPage::GetNumericEditCtrl(CWnd* window) {
  return rvUiRegisteredNumericEdit(m_editControls, window);
}

CRvUiNumericEdit* CRvUiPropertyPage::GetNumericEditCtrl(UINT id) {
  return rvUiRegisteredNumericEdit(m_editControls, m_hWnd, id);
}

HWND CRvUiPropertyPage::sheetButton(int id) const {
  CWnd* sheet = GetParent();
  if (sheet == nullptr || sheet->m_hWnd == nullptr) return nullptr;
  return ::GetDlgItem(sheet->m_hWnd, id);
}

void CRvUiPropertyPage::OnCancel() {
  m_cancelling = 1;
  CPropertyPage::OnCancel();
}

void CRvUiPropertyPage::OnKillFocusEdit(UINT id) {
  if (m_cancelling) return;
  HWND focus = ::GetFocus();
  if (focus != nullptr && focus == sheetButton(IDCANCEL)) return;
  CRvUiNumericEdit* edit = GetNumericEditCtrl(id);
  if (edit == nullptr) return;
  if (edit->ValidateValue()) AfterChangeValue(edit);
}

BOOL CRvUiPropertyPage::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN &&
      GetNumericEditCtrl(CWnd::FromHandle(::GetFocus())) != nullptr)
    SetFocus();
  return CPropertyPage::PreTranslateMessage(msg);
}

BOOL CRvUiPropertyPage::OnKillActive() {
  if (!rvUiLeaveRegisteredEdit(m_editControls, sheetButton(IDOK))) return FALSE;
  return CPropertyPage::OnKillActive();
}

BOOL CRvUiPropertyPage::OnToolTipNotify(UINT, NMHDR* header, LRESULT* result) {
  rvUiFillToolTip(header, rvUiToolTipText(m_editControls, m_hWnd, rvUiToolTipControlId(header)), result);
  return FALSE;
}

void CRvUiPropertyPage::StartAcadCommand() {
  if (CWnd* frame = acedGetAcadFrame()) frame->EnableWindow(TRUE);
  if (CWnd* sheet = GetParent()) sheet->ShowWindow(SW_HIDE);
}

void CRvUiPropertyPage::FinishAcadCommand() {
  if (CWnd* frame = acedGetAcadFrame()) frame->EnableWindow(FALSE);
  acedPostCommandPrompt();
  if (CWnd* sheet = GetParent()) {
    sheet->ShowWindow(SW_SHOW);
    sheet->EnableWindow(TRUE);
  }
}
