#pragma once
// The progress window: a text line, a progress bar and the button "Прервать". Its owner (a progress
// object) creates it modeless and destroys it; cancelling it (the button, Escape or closing) tells the
// owner first.
#include "RvUiDialog.h"
#include "afxcmn.h"

class RvBsProgress;

class RvBsDlgProgress : public CRvUiDialog {
  DECLARE_DYNAMIC(RvBsDlgProgress)

public:
  static constexpr UINT kTextId = 2033;
  static constexpr UINT kBarId = 2034;

  explicit RvBsDlgProgress(CWnd* parent = nullptr);
  ~RvBsDlgProgress() override = default;

  BOOL OnInitDialog() override;
  void OnCancel() override;
  void DoDataExchange(CDataExchange* dx) override;

  RvBsProgress* m_pOwner = nullptr;
  CString m_strTitle;
  CStatic m_ctlText;
  CProgressCtrl m_ctlProgress;
  CString m_strText;

protected:
  afx_msg LRESULT OnAcadKeepFocus(WPARAM, LPARAM) { return TRUE; }
  afx_msg void OnShowWindow(BOOL show, UINT status);
  DECLARE_MESSAGE_MAP()
};
