// The progress of a long operation: range, steps, cancel, the caller's window and the progress window.
#include "RvBsProgress.h"

#include "RvCoreDialogTemplates.h"
#include "rvbsServices.h"

RvBsProgress::~RvBsProgress() {
  if (m_nActive == 0) return;
  releaseParent();
  destroyWindowIfVisible();
}

void RvBsProgress::SetStep(int step) { m_nStep = step; }

void RvBsProgress::Show(int showCommand) {
  if (GetWnd() != nullptr) m_dialog.ShowWindow(showCommand);
}

void RvBsProgress::Init(UINT templateId, CWnd* parent, const CString& title, const CString& text) {
  if (m_nActive != 0) return;
  m_pParent = parent;
  if (m_pParent != nullptr) m_pParent->EnableWindow(FALSE);
  m_strTitle = title;
  m_strText = text;
  m_dialog.m_strTitle = title;
  m_dialog.m_strText = text;
  createWindow(templateId);
  if (GetWnd() != nullptr) {
    m_dialog.ShowWindow(SW_SHOWNORMAL);
    m_dialog.SetFocus();
  }
  m_dialog.m_pOwner = this;
  m_nActive = 1;
}

// A template of the caller's resources when given; otherwise the core module's own. A window that cannot
// be made leaves the operation without one.
void RvBsProgress::createWindow(UINT templateId) {
  if (m_dialog.m_hWnd != nullptr) m_dialog.DestroyWindow();
  if (templateId != 0) {
    m_dialog.Create(templateId, m_pParent);
    return;
  }
  HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(rvbsGetInstance());
  m_dialog.Create(kRvbsProgressTemplate, m_pParent);
  AfxSetResourceHandle(previous);
}

void RvBsProgress::StartOperation(int lower, int upper) {
  if (m_nActive == 0) return;
  if (lower != upper) {
    m_nLower = lower;
    m_nUpper = upper;
    if (GetWnd() != nullptr) m_dialog.m_ctlProgress.SetRange32(lower, upper);
    const long long width = static_cast<long long>(upper) - lower;
    m_nStep = width >= kCoarseRange ? kCoarseStep : kFineStep;
  }
  m_nCanceled = 0;
  if (GetWnd() == nullptr) return;
  m_dialog.SendMessage(WM_NULL);
  m_dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void RvBsProgress::CancelOperation() {
  m_nCanceled = 1;
  if (m_nActive != 0) releaseParent();
  m_nActive = 0;
}

void RvBsProgress::CompleteOperation() {
  if (m_nActive == 0) return;
  m_nPosition = m_nUpper;
  if (GetWnd() != nullptr) m_dialog.m_ctlProgress.SetPos(m_nUpper);
  releaseParent();
  destroyWindowIfVisible();
  m_nActive = 0;
}

int RvBsProgress::IsCanceled() {
  pumpMessages();
  return m_nCanceled;
}

void RvBsProgress::SetOperationText(const CString& text) {
  if (m_nActive == 0) return;
  m_strText = text;
  if (GetWnd() == nullptr) return;
  m_dialog.m_ctlText.SetWindowText(text);
  invalidateWindow();
  pumpMessages();
}

void RvBsProgress::SetOperationTitle(const CString& title) {
  if (m_nActive == 0) return;
  m_strTitle = title;
  if (GetWnd() != nullptr) m_dialog.SetWindowText(title);
}

void RvBsProgress::SetOperationProgress(int position) {
  if (m_nActive == 0 || m_nStep <= 0 || position % m_nStep != 0) return;
  m_nPosition = position;
  if (GetWnd() == nullptr) return;
  m_dialog.m_ctlProgress.SetPos(position);
  invalidateWindow();
  pumpMessages();
}

void RvBsProgress::AfterModalDialog() {
  if (m_pParent != nullptr) m_pParent->EnableWindow(FALSE);
  if (GetWnd() != nullptr) m_dialog.EnableWindow(TRUE);
}

void RvBsProgress::releaseParent() {
  if (m_pParent == nullptr) return;
  m_pParent->EnableWindow(TRUE);
  m_pParent->SetFocus();
}

void RvBsProgress::destroyWindowIfVisible() {
  if (GetWnd() != nullptr && m_dialog.IsWindowVisible()) m_dialog.DestroyWindow();
}

void RvBsProgress::invalidateWindow() { m_dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_NOERASE); }

// Keeps the host's user interface alive: every message waiting on this thread is dispatched.
void RvBsProgress::pumpMessages() {
  MSG msg{};
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}
