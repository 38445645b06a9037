#pragma once
// RvBsProgress: the progress of a long operation on the host's main thread. While an operation is up
// (from Init to CompleteOperation or CancelOperation) the caller's window is disabled; the position
// moves in steps, so that a loop over many elements stays cheap; the user or the caller may cancel.
// Derived progress classes may replace any of the virtual operations.
//
// The progress window is created modeless over the caller's window. When it cannot be created the
// operation still runs without a window: GetWnd gives null and the calls that would touch the window keep
// only the state below.
#include "RvBsDlgProgress.h"
#include "afxstr.h"
#include "afxwin.h"

class RvBsProgress {
public:
  // The position steps chosen by StartOperation: a coarser one from this range width on.
  static constexpr int kFineStep = 1000;
  static constexpr int kCoarseStep = 10000;
  static constexpr int kCoarseRange = 500000;

  RvBsProgress() = default;
  RvBsProgress(const RvBsProgress&) = delete;
  RvBsProgress& operator=(const RvBsProgress&) = delete;
  virtual ~RvBsProgress();

  // The caller gives a positive step.
  virtual void SetStep(int step);
  virtual void Show(int showCommand);
  // Starts the progress over `parent` (disabled until the end); ignored while an operation is up.
  virtual void Init(UINT templateId, CWnd* parent, const CString& title, const CString& text);
  // A new range from `lower` to `upper` (equal ends keep the range and the step); clears the cancel.
  virtual void StartOperation(int lower, int upper);
  virtual void CancelOperation();
  virtual void CompleteOperation();
  // 1 when the user or the caller cancelled.
  virtual int IsCanceled();
  virtual void SetOperationText(const CString& text);
  virtual void SetOperationTitle(const CString& title);
  // Moves to the position when it is a multiple of the step; other positions are ignored.
  virtual void SetOperationProgress(int position);

  // The progress window while it exists, otherwise null.
  CWnd* GetWnd() { return m_dialog.m_hWnd != nullptr ? &m_dialog : nullptr; }
  CWnd* GetParent() { return m_pParent; }
  // Disables the caller's window again after a modal dialog shown during the operation enabled it.
  void AfterModalDialog();

  bool rvIsActive() const { return m_nActive != 0; }
  int rvStep() const { return m_nStep; }
  int rvLower() const { return m_nLower; }
  int rvUpper() const { return m_nUpper; }
  int rvPosition() const { return m_nPosition; }
  const CString& rvTitle() const { return m_strTitle; }
  const CString& rvText() const { return m_strText; }

private:
  void releaseParent();
  void createWindow(UINT templateId);
  void destroyWindowIfVisible();
  void invalidateWindow();
  static void pumpMessages();

  CWnd* m_pParent = nullptr;
  int m_nCanceled = 0;
  int m_nActive = 0;
  int m_nStep = 1;
  int m_nLower = 0;
  int m_nUpper = 0;
  int m_nPosition = 0;
  CString m_strTitle;
  CString m_strText;
  RvBsDlgProgress m_dialog;
};
