#pragma once
// Window bases that give registered numeric edits the validation protocol of the dialog base in windows
// that are not dialogs: a form view (a form in a frame or a docked pane) and a property page.
#include "acui.h"
#include "afxcoll.h"

class CRvUiNumericEdit;

class CRvUiFormView : public CFormView {
  DECLARE_DYNAMIC(CRvUiFormView)

public:
  explicit CRvUiFormView(UINT templateId);
  ~CRvUiFormView() override;

  // Return in a registered numeric edit moves the focus to the view's OK control (which validates) and is
  // swallowed; without such a control it is only swallowed.
  BOOL PreTranslateMessage(MSG* msg) override;
  void SetHelpTheme(const CString& topic) { m_helpTopic = topic; }
  CString GetHelpTheme() const { return m_helpTopic; }

  virtual void AfterChangeValue(CRvUiNumericEdit*) {}
  virtual void BeforeChangeValue(CRvUiNumericEdit*) {}
  virtual void CancelChangeValue(CRvUiNumericEdit*) {}
  virtual void OnToolTip(int, CString&) {}

protected:
  void AddEditControl(CWnd* control);
  CRvUiNumericEdit* GetNumericEditCtrl(UINT id);
  CRvUiNumericEdit* GetNumericEditCtrl(CWnd* window);

  afx_msg void OnKillFocusEdit(UINT id);
  afx_msg BOOL OnToolTipNotify(UINT id, NMHDR* header, LRESULT* result);
  afx_msg void OnHelp();
  afx_msg BOOL OnHelpInfo(HELPINFO* info);
  DECLARE_MESSAGE_MAP()

private:
  CPtrArray m_editControls;
  CString m_helpTopic;
};

class CRvUiPropertyPage : public CPropertyPage {
  DECLARE_DYNAMIC(CRvUiPropertyPage)

public:
  explicit CRvUiPropertyPage(UINT templateId);
  ~CRvUiPropertyPage() override;

  void DoDataExchange(CDataExchange*) override {}
  // Return in a registered numeric edit gives the focus to the page (which validates); the sheet still
  // handles the key.
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnCancel() override;
  // Leaving the page moves the focus off a registered numeric edit first; FALSE while it refuses its text.
  BOOL OnKillActive() override;
  virtual void AfterChangeValue(CRvUiNumericEdit*) {}

  void AddEditControl(CWnd* control);
  // The sheet steps aside while the user picks in the drawing, and comes back modal.
  void StartAcadCommand();
  void FinishAcadCommand();
  BOOL rvIsCancelling() const { return m_cancelling != 0; }

protected:
  CRvUiNumericEdit* GetNumericEditCtrl(UINT id);
  CRvUiNumericEdit* GetNumericEditCtrl(CWnd* window);
  // The property sheet's button `id`; null without a sheet or button.
  HWND sheetButton(int id) const;

  afx_msg void OnKillFocusEdit(UINT id);
  afx_msg BOOL OnToolTipNotify(UINT id, NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

private:
  CPtrArray m_editControls;
  int m_cancelling = 0;
};
