#pragma once
// The dialog base of the system: registered numeric edits validated when they lose the focus (with a
// three-step change notification), tool tips for them and for bitmap buttons, a help topic, modal runs in
// the counted modal state, interactive drawing commands from the dialog, and typed per-dialog data.
#include "acui.h"

class CRvUiNumericEdit;

// The help button of the system's dialogs.
constexpr UINT kRvUiHelpButtonId = 9;

class CRvUiDialog : public CAcUiDialog {
  DECLARE_DYNAMIC(CRvUiDialog)

public:
  CRvUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resourceInstance = nullptr);
  ~CRvUiDialog() override;

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void DoDataExchange(CDataExchange* dx) override { CAcUiDialog::DoDataExchange(dx); }

  // Registers an edit control (the list does not own it); only numeric edits take part in validation.
  void AddEditControl(CWnd* control);
  void SetHelpTheme(const CString& topic) { m_helpTopic = topic; }
  CString GetHelpTheme() const { return m_helpTopic; }
  // Hides the dialog for an interactive command, switching to model space when asked and not current.
  void StartAcadCommand(int switchToModel);
  // Shows the dialog again, going back to paper space when asked and StartAcadCommand left it.
  void FinishAcadCommand(int restore);

  using CAdUiDialog::GetDialogData;
  using CAdUiDialog::SetDialogData;
  BOOL SetDialogData(LPCTSTR name, int value) { return CAdUiDialog::SetDialogData(name, DWORD(value)); }
  BOOL GetDialogData(LPCTSTR name, int& value);
  BOOL SetDialogData(LPCTSTR name, double value);
  BOOL GetDialogData(LPCTSTR name, double& value);

  virtual void AfterChangeValue(CRvUiNumericEdit*) {}
  virtual void BeforeChangeValue(CRvUiNumericEdit*) {}
  virtual void CancelChangeValue(CRvUiNumericEdit*) {}
  virtual void OnToolTip(int, CString&) {}

  BOOL rvIsCancelling() const { return m_cancelling != 0; }

protected:
  CRvUiNumericEdit* GetNumericEditCtrl(UINT id);
  CRvUiNumericEdit* GetNumericEditCtrl(CWnd* window);

  afx_msg LRESULT OnAcadKeepFocus(WPARAM, LPARAM) { return 0; }
  afx_msg void OnKillFocusEdit(UINT id);
  afx_msg BOOL OnToolTipNotify(UINT id, NMHDR* header, LRESULT* result);
  afx_msg void OnHelp();
  afx_msg BOOL OnHelpInfo(HELPINFO* info);
  DECLARE_MESSAGE_MAP()

private:
  int m_cancelling = 0;
  CPtrArray m_editControls;
  CString m_helpTopic;
  int m_tileMode = 1;
};

// The change-value protocol shared by every window that registers numeric edits: Before, Validate, then
// After or Cancel. Nothing runs while the window cancels or when the focus went to its Cancel button.
struct RvUiChangeValueSink {
  virtual ~RvUiChangeValueSink() = default;
  virtual void before(CRvUiNumericEdit* edit) = 0;
  virtual void after(CRvUiNumericEdit* edit) = 0;
  virtual void cancel(CRvUiNumericEdit* edit) = 0;
};
void rvUiRunChangeValue(CRvUiNumericEdit* edit, RvUiChangeValueSink& sink);
// The protocol's sink for a window with BeforeChangeValue, AfterChangeValue and CancelChangeValue.
template <class Window>
class RvUiWindowChangeSink : public RvUiChangeValueSink {
public:
  explicit RvUiWindowChangeSink(Window& window) : m_window(window) {}
  void before(CRvUiNumericEdit* edit) override { m_window.BeforeChangeValue(edit); }
  void after(CRvUiNumericEdit* edit) override { m_window.AfterChangeValue(edit); }
  void cancel(CRvUiNumericEdit* edit) override { m_window.CancelChangeValue(edit); }

private:
  Window& m_window;
};
// Opens a help topic for a window; nothing for an empty topic.
void rvUiOpenHelp(HWND window, const CString& topic);

// The registered-edit list of a window that validates numeric edits (not owning the controls).
// A registered window that is a numeric edit; null for others and for windows not in the list.
CRvUiNumericEdit* rvUiRegisteredNumericEdit(const CPtrArray& edits, CWnd* window);
// The registered numeric edit that is the child `id` of `parent`; null when there is none.
CRvUiNumericEdit* rvUiRegisteredNumericEdit(const CPtrArray& edits, HWND parent, UINT id);
// Appends a control to the list and switches its own tool tips off (the window supplies them).
void rvUiRegisterEdit(CPtrArray& edits, CWnd* control);
// The control a tool-tip request is about: its id, or the id of the window it names (TTF_IDISHWND).
UINT_PTR rvUiToolTipControlId(const NMHDR* header);
// The tool-tip text of child `id`: a registered numeric edit's tool tip, a bitmap button's window text,
// else empty.
CString rvUiToolTipText(const CPtrArray& edits, HWND parent, UINT_PTR id);
// Before a page is left: when a registered numeric edit has the focus, the focus is sent to `target`,
// which makes the edit validate. FALSE when the edit kept the focus (it refused its text).
BOOL rvUiLeaveRegisteredEdit(const CPtrArray& edits, HWND target);
// Copies the text (cut to 79 characters) into the request's buffer and sets the result to 0.
void rvUiFillToolTip(NMHDR* header, const CString& text, LRESULT* result);
