#pragma once
// The host's user-interface bases: dialogs that keep their data per dialog name (in the registry, below
// the host's key for dialogs, so that the values survive the session), editor commands run from a dialog,
// tab dialogs, and the host's edit control with its numeric and angle validation.
#include "afxwin.h"

// Prepares the host's user-interface library for a module's dialogs; a module calls it when it attaches.
// This platform's library keeps no resources of its own, so there is nothing to join to MFC's resource
// chain: the calls are counted (rvAcUiInitCount).
void InitAcUiDLL();
int rvAcUiInitCount();

// The host asks a window whether it keeps the focus (non-zero) before taking the focus back.
#define WM_ACAD_KEEPFOCUS 0x7101

// The registry key below HKEY_CURRENT_USER under which each named dialog keeps its values.
#define RV_ADUI_DIALOGS_KEY u"Software\\RvHost\\Dialogs"

class CAdUiBaseDialog : public CDialog {
  DECLARE_DYNAMIC(CAdUiBaseDialog)

public:
  CAdUiBaseDialog() = default;
  explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);
  INT_PTR DoModal() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // Lets the user work in the drawing while the dialog waits: the dialog is hidden and its owner enabled
  // until CompleteEditorCommand, which shows the dialog again when `restoreDialogs`.
  void BeginEditorCommand();
  void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
  void CancelEditorCommand();
  BOOL rvInEditorCommand() const { return m_editorCommand; }

private:
  BOOL m_editorCommand = FALSE;
};

class CAdUiDialog : public CAdUiBaseDialog {
  DECLARE_DYNAMIC(CAdUiDialog)

public:
  CAdUiDialog() = default;
  explicit CAdUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
      : CAdUiBaseDialog(templateId, parent, resources) {}
  void SetDialogName(LPCTSTR name) { m_dialogName = name != nullptr ? name : u""; }
  CString GetDialogName() const { return m_dialogName; }
  // The dialog's key below HKEY_CURRENT_USER; FALSE for a dialog without a name.
  virtual BOOL GetDialogKey(CString& key);
  // Values kept under the dialog's key, by value name; FALSE when the dialog has no name or the value is
  // missing or of the other kind.
  BOOL SetDialogData(LPCTSTR valueName, LPCTSTR text);
  BOOL GetDialogData(LPCTSTR valueName, CString& text);
  BOOL SetDialogData(LPCTSTR valueName, DWORD value);
  BOOL GetDialogData(LPCTSTR valueName, DWORD& value);

private:
  CString m_dialogName;
};

// The host's edit control. The style mask says what the edit takes (AC_ES_*); a range turns on the range
// test of ValidateData.
#define AC_ES_STRING 0x00000001
#define AC_ES_NUMERIC 0x00000004
#define AC_ES_ANGLE 0x00000008
#define AC_ES_RANGE 0x00000800

// Results of CAcUiEdit::ValidateData.
enum AdUiEditResult : int {
  kAdUiEditValid = 0,
  kAdUiEditNotANumber = 1,    // empty text or no number at its start
  kAdUiEditTrailingText = 3,  // a number followed by other characters
  kAdUiEditBadAngle = 4,      // an angle edit's text that is no angle
  kAdUiEditOutOfRange = 7,
};

class CAdUiEdit : public CEdit {
  DECLARE_DYNAMIC(CAdUiEdit)
};

class CAcUiEdit : public CAdUiEdit {
  DECLARE_DYNAMIC(CAcUiEdit)

public:
  void SetRange(double minimum, double maximum);
  double rvMinimum() const { return m_minimum; }
  double rvMaximum() const { return m_maximum; }
  DWORD GetStyleMask() const { return m_styleMask; }
  void SetStyleMask(DWORD mask) { m_styleMask = mask; }
  BOOL IsModified() const { return GetModify(); }
  // Angle edits: degrees written as d°m's" (or with d for the degree sign) become decimal degrees; other
  // text is left as it is.
  virtual void ConvertData(CString& text);
  // Checks a text against the style mask and the range; one of AdUiEditResult.
  virtual int ValidateData(CString& text);

protected:
  DWORD m_styleMask = AC_ES_STRING;
  double m_minimum = 0.0;
  double m_maximum = 0.0;
};
