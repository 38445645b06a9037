// The tabbed dialog bases: help and cancel of the main window, numeric-edit validation on the pages.
#include "RvUiTabDialog.h"

#include "RvUiDialog.h"
#include "RvUiNumericEdit.h"
#include "acedads.h"
#include "commctrl.h"
#include "rvbsServices.h"

IMPLEMENT_DYNAMIC(CRvUiTabMainDialog, CAcUiTabMainDialog)
IMPLEMENT_DYNAMIC(CRvUiTabChildDialog, CAcUiTabChildDialog)

BEGIN_MESSAGE_MAP(CRvUiTabMainDialog, CAcUiTabMainDialog)
ON_BN_CLICKED(kRvUiHelpButtonId, OnHelp)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CRvUiTabMainDialog::CRvUiTabMainDialog(UINT templateId, CWnd* parent, HINSTANCE resourceInstance)
    : CAcUiTabMainDialog(templateId, parent, resourceInstance) {
  m_pParentWnd = parent;
  m_rvResourceInstance = resourceInstance;
}

void CRvUiTabMainDialog::OnCancel() {
  if (CAdUiTab* tab = GetTab()) {
    CAcUiTabChildDialog* shown = tab->GetDialogPtr(tab->GetActiveTab());
    if (shown != nullptr && shown->IsKindOf(RUNTIME_CLASS(CRvUiTabChildDialog)))
      static_cast<CRvUiTabChildDialog*>(shown)->SetExitCancel();
  }
  CAcUiTabMainDialog::OnCancel();
}

void CRvUiTabMainDialog::OnHelp() { rvUiOpenHelp(m_hWnd, m_helpTopic); }

BOOL CRvUiTabMainDialog::OnHelpInfo(HELPINFO*) {
  OnHelp();
  return TRUE;
}

BEGIN_MESSAGE_MAP(CRvUiTabChildDialog, CAcUiTabChildDialog)
ON_CONTROL_RANGE(EN_KILLFOCUS, 0, 0xFFFF, OnKillFocusEdit)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipNotify)
END_MESSAGE_MAP()

CRvUiTabChildDialog::CRvUiTabChildDialog(CWnd* parent, HINSTANCE resourceInstance)
    : CAcUiTabChildDialog(parent, resourceInstance) {}

CRvUiTabChildDialog::~CRvUiTabChildDialog() { m_editControls.RemoveAll(); }

void CRvUiTabChildDialog::AddEditControl(CWnd* control) { rvUiRegisterEdit(m_editControls, control); }

CRvUiNumericEdit* CRvUiTabChildDialog::GetNumericEditCtrl(CWnd* window) {
  return rvUiRegisteredNumericEdit(m_editControls, window);
}

CRvUiNumericEdit* CRvUiTabChildDialog::GetNumericEditCtrl(UINT id) {
  return rvUiRegisteredNumericEdit(m_editControls, m_hWnd, id);
}

HWND CRvUiTabChildDialog::mainDialogButton(int id) const {
  CWnd* main = GetMainDialog();
  if (main == nullptr) main = GetParent();
  if (main == nullptr || main->m_hWnd == nullptr) return nullptr;
  return ::GetDlgItem(main->m_hWnd, id);
}

void CRvUiTabChildDialog::OnCancel() {
  m_exitCancel = TRUE;
  CAcUiTabChildDialog::OnCancel();
}

void CRvUiTabChildDialog::OnKillFocusEdit(UINT id) {
  if (m_exitCancel) return;
  HWND focus = ::GetFocus();
  if (focus != nullptr && focus == mainDialogButton(IDCANCEL)) return;
  CRvUiNumericEdit* edit = GetNumericEditCtrl(id);
  if (edit == nullptr) return;
  if (edit->ValidateValue()) AfterChangeValue(edit);
}

BOOL CRvUiTabChildDialog::OnTabChanging() {
  if (!rvUiLeaveRegisteredEdit(m_editControls, mainDialogButton(IDOK))) return FALSE;
  return CAcUiTabChildDialog::OnTabChanging();
}

BOOL CRvUiTabChildDialog::OnToolTipNotify(UINT, NMHDR* header, LRESULT* result) {
  rvUiFillToolTip(header, rvUiToolTipText(m_editControls, m_hWnd, rvUiToolTipControlId(header)), result);
  return FALSE;
}

void CRvUiTabChildDialog::StartAcadCommand() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
}

void CRvUiTabChildDialog::FinishAcadCommand() {
  CompleteEditorCommand(TRUE);
  acedPostCommandPrompt();
  ShowWindow(SW_SHOWNORMAL);
}

CRect CRvUiTabChildDialog::itemWindowRect(int id) {
  CRect r(0, 0, 0, 0);
  if (CWnd* item = GetDlgItem(id)) item->GetWindowRect(&r);
  return r;
}

int CRvUiTabChildDialog::GetControlSizeX(int id) { return itemWindowRect(id).Width(); }

int CRvUiTabChildDialog::GetControlSizeY(int id) { return itemWindowRect(id).Height(); }
