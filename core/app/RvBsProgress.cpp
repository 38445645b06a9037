// The progress of a long operation: range, steps, cancel and the caller's window.
#include "RvBsProgress.h"

RvBsProgress::~RvBsProgress() {
  if (m_nActive != 0) releaseParent();
}

void RvBsProgress::SetStep(int step) { m_nStep = step; }

void RvBsProgress::Show(int) {}

void RvBsProgress::Init(UINT, CWnd* parent, const CString& title, const CString& text) {
  if (m_nActive != 0) return;
  m_pParent = parent;
  if (m_pParent != nullptr) m_pParent->EnableWindow(FALSE);
  m_strTitle = title;
  m_strText = text;
  m_nActive = 1;
}

void RvBsProgress::StartOperation(int lower, int upper) {
  if (m_nActive == 0) return;
  if (lower != upper) {
    m_nLower = lower;
    m_nUpper = upper;
    const long long width = static_cast<long long>(upper) - lower;
    m_nStep = width >= kCoarseRange ? kCoarseStep : kFineStep;
  }
  m_nCanceled = 0;
}

void RvBsProgress::CancelOperation() {
  m_nCanceled = 1;
  if (m_nActive != 0) releaseParent();
  m_nActive = 0;
}

void RvBsProgress::CompleteOperation() {
  if (m_nActive == 0) return;
  m_nPosition = m_nUpper;
  releaseParent();
  m_nActive = 0;
}

int RvBsProgress::IsCanceled() { return m_nCanceled; }

void RvBsProgress::SetOperationText(const CString& text) {
  if (m_nActive != 0) m_strText = text;
}

void RvBsProgress::SetOperationTitle(const CString& title) {
  if (m_nActive != 0) m_strTitle = title;
}

void RvBsProgress::SetOperationProgress(int position) {
  if (m_nActive == 0 || m_nStep <= 0 || position % m_nStep != 0) return;
  m_nPosition = position;
}

void RvBsProgress::AfterModalDialog() {
  if (m_pParent != nullptr) m_pParent->EnableWindow(FALSE);
}

void RvBsProgress::releaseParent() {
  if (m_pParent == nullptr) return;
  m_pParent->EnableWindow(TRUE);
  m_pParent->SetFocus();
}
