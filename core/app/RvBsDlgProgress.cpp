// The progress window of the progress objects.
#include "RvBsDlgProgress.h"

#include "RvBsProgress.h"
#include "RvCoreDialogTemplates.h"

IMPLEMENT_DYNAMIC(RvBsDlgProgress, CRvUiDialog)

BEGIN_MESSAGE_MAP(RvBsDlgProgress, CRvUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

RvBsDlgProgress::RvBsDlgProgress(CWnd* parent) : CRvUiDialog(kRvbsProgressTemplate, parent) {}

BOOL RvBsDlgProgress::OnInitDialog() {
  CenterWindow();
  CRvUiDialog::OnInitDialog();
  SetWindowText(m_strTitle);
  UpdateData(FALSE);
  return TRUE;
}

void RvBsDlgProgress::DoDataExchange(CDataExchange* dx) {
  CRvUiDialog::DoDataExchange(dx);
  DDX_Control(dx, int(kTextId), m_ctlText);
  DDX_Control(dx, int(kBarId), m_ctlProgress);
  DDX_Text(dx, int(kTextId), m_strText);
}

void RvBsDlgProgress::OnShowWindow(BOOL show, UINT) {
  Default();
  if (!show) return;
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->SetFocus();
}

void RvBsDlgProgress::OnCancel() {
  if (m_pOwner != nullptr) m_pOwner->CancelOperation();
  CRvUiDialog::OnCancel();
}
