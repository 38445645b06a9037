#pragma once
// The tabbed dialog bases of the system: the main window adds a help topic and a cancel that tells the
// shown page that the dialog is being cancelled; a page registers numeric edits, validates them when they
// lose the focus, gives their tool tips and refuses a tab change while one holds an invalid value.
#include "acui.h"
#include "afxcoll.h"

class CRvUiNumericEdit;

class CRvUiTabMainDialog : public CAcUiTabMainDialog {
  DECLARE_DYNAMIC(CRvUiTabMainDialog)

public:
  CRvUiTabMainDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resourceInstance = nullptr);
  ~CRvUiTabMainDialog() override = default;

  void DoDataExchange(CDataExchange* dx) override { CAcUiTabMainDialog::DoDataExchange(dx); }
  // The shown page stops validating, then the dialog cancels.
  void OnCancel() override;
  // Derived dialogs set up their control resizing here.
  virtual void InitControlResize() {}

  void StartAcadCommand() { BeginEditorCommand(); }
  void FinishAcadCommand() { CompleteEditorCommand(TRUE); }
  void SetHelpTheme(const CString& topic) { m_helpTopic = topic; }
  CString GetHelpTheme() const { return m_helpTopic; }

protected:
  afx_msg void OnHelp();
  afx_msg BOOL OnHelpInfo(HELPINFO* info);
  DECLARE_MESSAGE_MAP()

private:
  CString m_helpTopic;
};

class CRvUiTabChildDialog : public CAcUiTabChildDialog {
  DECLARE_DYNAMIC(CRvUiTabChildDialog)

public:
  explicit CRvUiTabChildDialog(CWnd* parent = nullptr, HINSTANCE resourceInstance = nullptr);
  ~CRvUiTabChildDialog() override;

  void DoDataExchange(CDataExchange* dx) override { CAcUiTabChildDialog::DoDataExchange(dx); }
  BOOL PreTranslateMessage(MSG* msg) override { return CAcUiTabChildDialog::PreTranslateMessage(msg); }
  void OnCancel() override;
  // Leaving the page moves the focus off a registered numeric edit first; FALSE while it refuses its text.
  BOOL OnTabChanging() override;
  // Called after a registered numeric edit accepted its value.
  virtual void AfterChangeValue(CRvUiNumericEdit*) {}
  virtual void InitControlResize() {}

  // Registers an edit control (the list does not own it).
  void AddEditControl(CWnd* control);
  // From now on the page validates nothing.
  void SetExitCancel() { m_exitCancel = TRUE; }
  BOOL rvIsExitCancel() const { return m_exitCancel; }
  // Steps aside while the user picks in the drawing: the page is hidden until FinishAcadCommand.
  void StartAcadCommand();
  void FinishAcadCommand();
  // Width and height of a page item's window; 0 for a missing item.
  int GetControlSizeX(int id);
  int GetControlSizeY(int id);

protected:
  CRvUiNumericEdit* GetNumericEditCtrl(UINT id);
  CRvUiNumericEdit* GetNumericEditCtrl(CWnd* window);
  // The main dialog's button `id`; null when there is no main dialog or no such button.
  HWND mainDialogButton(int id) const;
  // A page item's window rectangle; empty for a missing item.
  CRect itemWindowRect(int id);

  afx_msg void OnKillFocusEdit(UINT id);
  afx_msg BOOL OnToolTipNotify(UINT id, NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

private:
  BOOL m_exitCancel = FALSE;
  CPtrArray m_editControls;
};
