#pragma once
// Dialogs of the MFC stand-in: templates as data, modal runs driven by a scripted user, dialog data
// exchange, and the common dialogs answered by the scripted answer source.
#include <functional>
#include <string>
#include <vector>

#include "afxctrl_rv.h"

// A dialog template: what a resource script describes, as data. Rectangles are in dialog units (a unit is
// a quarter of the average character width across and an eighth of the character height down).
struct RvDialogItem {
  std::u16string className;  // "Button", "Edit", "SysListView32" ...
  std::u16string text;
  UINT id;
  RECT rect;
  DWORD style;
  DWORD exStyle = 0;
};

struct RvDialogTemplate {
  UINT id;
  std::u16string caption;
  RECT rect;
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  std::vector<RvDialogItem> items;
};

// Registers a module's dialog template under its id, as its resources are; the template is copied.
void rvRegisterDialogTemplate(HINSTANCE module, const RvDialogTemplate& dialogTemplate);
void rvUnregisterDialogTemplates(HINSTANCE module);
// The template of an id: from the given module, else along the resource chain; null when none.
const RvDialogTemplate* rvFindDialogTemplate(UINT id, HINSTANCE module = nullptr);
// Dialog units to pixels with the fixed font (4 units across are one 7-pixel cell, 8 down one 13-pixel
// line).
RECT rvDialogUnitsToPixels(const RECT& units);

// The scripted user of modal loops. While a modal dialog has nothing left to do, the loop performs the next
// step: a step is an action on the dialog that runs (typing into the focus control, pressing a key,
// clicking a control or a row ...). The loop posts the input as messages, so the dialog, its controls and
// their handlers see what they would see from a user. A dialog still open when the script has run out is
// cancelled (IDCANCEL), so that no test can hang.
namespace rvUi {
struct Step {
  std::string what;  // for the record
  std::function<void(CWnd* dialog)> act;
};
void push(Step step);
void clear();
size_t pending();
// The steps performed since the last clear, by their descriptions, and the dialogs that ran out of steps.
std::vector<std::string> performed();
int dialogsCancelledForLackOfSteps();

Step typeText(std::u16string text);   // WM_CHAR to the focus window for each character
Step pressKey(int virtualKey);        // WM_KEYDOWN (and WM_CHAR for Tab, Return, Escape, Space) to the focus
Step focusControl(UINT id);           // gives a control the focus
Step clickControl(UINT id);           // a left click in the middle of a control
Step clickAt(UINT id, int x, int y);  // a left click at a point of a control's client area
Step doubleClickAt(UINT id, int x, int y);
Step clickListRow(UINT id, int row, int column = 0);                // a click on a row of a report list view
Step clickTreeButton(UINT id, std::u16string itemText);             // a click on the expand button of a tree item
Step clickTreeItem(UINT id, std::u16string itemText);               // a click on a tree item's label
Step chooseComboItem(UINT id, int index);                           // drops the list down and clicks the row
Step command(UINT id);                                              // a click on a button
Step run(std::string what, std::function<void(CWnd* dialog)> act);  // anything else
// Steps written as text, separated by ';': "command:<id>", "click:<id>", "focus:<id>", "row:<id>:<row>",
// "key:<space|return|escape|tab|down|up|home|end|code>", "text:<UTF-8 text>"; other items are skipped. A
// process reads its first steps so from the environment variable RV_UI_STEPS, for a program that a test
// starts.
void pushScript(const std::string& text);
}  // namespace rvUi

class CDataExchange {
public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  HWND m_idLastControl = nullptr;
  BOOL m_bEditLastControl = FALSE;
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  // Gives the last control the focus (selecting an edit's text) and throws CUserException, which
  // UpdateData catches.
  [[noreturn]] void Fail();
};

class CUserException;

// Exchanges between controls and members. Text that is not a number shows the message box of MFC (scripted)
// and fails the exchange.
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBString(CDataExchange* dx, int id, CString& value);
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int max);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum);
void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minimum, double maximum);

#define AFX_IDP_PARSE_INT 0xF110
#define AFX_IDP_PARSE_REAL 0xF113
#define AFX_IDP_PARSE_INT_RANGE 0xF114
#define AFX_IDP_PARSE_REAL_RANGE 0xF115
#define AFX_IDP_PARSE_STRING_SIZE 0xF116

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

public:
  CDialog();
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  explicit CDialog(LPCTSTR templateName, CWnd* parent = nullptr);
  ~CDialog() override;

  // Runs the dialog modally: creates it from its template (disabled owner, first control focused), then
  // pumps messages and plays the scripted steps until EndDialog; the result of EndDialog, or -1 when the
  // template is missing or the window cannot be made.
  virtual INT_PTR DoModal();
  // Creates the dialog modeless; FALSE when the template is missing.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr);
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  void EndDialog(int result);
  BOOL PreTranslateMessage(MSG* msg) override;
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* control);
  void SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }
  DWORD GetDefID() const { return DWORD(SendMessage(DM_GETDEFID)); }
  void MapDialogRect(LPRECT rect) const { *rect = rvDialogUnitsToPixels(*rect); }
  BOOL rvIsModal() const { return m_modal; }

  UINT m_nIDHelp = 0;
  LPCTSTR m_lpszTemplateName = nullptr;
  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;
  HINSTANCE m_rvResourceInstance = nullptr;  // where the template is looked for first

protected:
  afx_msg void rvOnOK() { OnOK(); }
  afx_msg void rvOnCancel() { OnCancel(); }
  afx_msg LRESULT rvOnInitDialog(WPARAM, LPARAM);
  BOOL CreateIndirect(const RvDialogTemplate& dialogTemplate, CWnd* parent);
  DECLARE_MESSAGE_MAP()

private:
  BOOL createFromTemplate(CWnd* parent);
  bool m_modal = false;
  bool m_ended = false;
  int m_result = IDCANCEL;
};

// Common dialogs: each DoModal takes its answer from the scripted answer source (rvmessagebox.h); with no
// answer queued the user cancels.
class CCommonDialog : public CDialog {
public:
  explicit CCommonDialog(CWnd* parent) : CDialog(UINT(0), parent) {}
};

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_EXPLORER 0x00080000
#define OFN_ENABLESIZING 0x00800000

class CFileDialog : public CCommonDialog {
public:
  CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt = nullptr, LPCTSTR fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr, CWnd* parent = nullptr,
              DWORD size = 0, BOOL vistaStyle = TRUE);
  INT_PTR DoModal() override;
  CString GetPathName() const { return m_path; }
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  CString GetFolderPath() const;
  BOOL rvIsOpen() const { return m_open; }
  CString rvFilter() const { return m_filter; }
  struct {
    DWORD Flags;
    LPCTSTR lpstrInitialDir;
    LPCTSTR lpstrTitle;
    DWORD nFilterIndex;
  } m_ofn{};

private:
  BOOL m_open;
  CString m_defaultExt;
  CString m_path;
  CString m_filter;
};

typedef struct tagCHOOSEFONTW {
  DWORD lStructSize;
  HWND hwndOwner;
  HDC hDC;
  LPLOGFONTW lpLogFont;
  INT iPointSize;
  DWORD Flags;
  COLORREF rgbColors;
} CHOOSEFONTW, CHOOSEFONT;
#define CF_SCREENFONTS 0x00000001
#define CF_EFFECTS 0x00000100
#define CF_INITTOLOGFONTSTRUCT 0x00000040

class CFontDialog : public CCommonDialog {
public:
  explicit CFontDialog(LPLOGFONT initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS, CDC* printer = nullptr,
                       CWnd* parent = nullptr);
  INT_PTR DoModal() override;
  void GetCurrentFont(LPLOGFONT font) const { *font = m_lf; }
  CString GetFaceName() const { return CString(m_lf.lfFaceName); }
  int GetSize() const { return m_cf.iPointSize; }
  COLORREF GetColor() const { return m_cf.rgbColors; }
  BOOL IsBold() const { return m_lf.lfWeight >= FW_BOLD; }
  BOOL IsItalic() const { return m_lf.lfItalic != 0; }
  BOOL IsUnderline() const { return m_lf.lfUnderline != 0; }
  LOGFONT m_lf{};
  CHOOSEFONT m_cf{};
};

#define CC_RGBINIT 0x00000001
#define CC_FULLOPEN 0x00000002
#define CC_ANYCOLOR 0x00000100

class CColorDialog : public CCommonDialog {
public:
  explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
  INT_PTR DoModal() override;
  COLORREF GetColor() const { return m_color; }
  void SetCurrentColor(COLORREF color) { m_color = color; }

private:
  COLORREF m_color;
};

class CFormView : public CView {
  DECLARE_DYNAMIC(CFormView)

public:
  explicit CFormView(UINT templateId) : m_nIDTemplate(templateId) {}
  UINT m_nIDTemplate;
  virtual void OnInitialUpdate() {}
};

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)

public:
  CPropertyPage() = default;
  explicit CPropertyPage(UINT templateId, UINT captionId = 0) : CDialog(templateId) { (void)captionId; }
  virtual BOOL OnSetActive() { return TRUE; }
  virtual BOOL OnKillActive() { return UpdateData(TRUE); }
  virtual BOOL OnApply() { return TRUE; }
  void SetModified(BOOL changed = TRUE) { m_modified = changed; }
  BOOL rvIsModified() const { return m_modified; }

private:
  BOOL m_modified = FALSE;
};
