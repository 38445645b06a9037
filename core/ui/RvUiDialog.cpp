// The dialog base: validation of registered numeric edits, Enter and Cancel rules, tool tips, help,
// modal runs, interactive commands and typed dialog data.
#include "RvUiDialog.h"

#include <algorithm>

#include "acedads.h"
#include "RvUiBitmapButton.h"
#include "RvUiNumericEdit.h"
#include "commctrl.h"
#include "rvbsServices.h"
#include "tchar.h"

IMPLEMENT_DYNAMIC(CRvUiDialog, CAcUiDialog)

namespace rvui_dialog {

constexpr int kDoubleDecimals = 8;
constexpr size_t kToolTipChars = 79;
constexpr int kTileModeModel = 1;

}  // namespace rvui_dialog

BEGIN_MESSAGE_MAP(CRvUiDialog, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, 0, 0xFFFF, OnKillFocusEdit)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipNotify)
ON_BN_CLICKED(kRvUiHelpButtonId, OnHelp)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

void rvUiRunChangeValue(CRvUiNumericEdit* edit, RvUiChangeValueSink& sink) {
  sink.before(edit);
  if (edit->ValidateValue()) sink.after(edit);
  else sink.cancel(edit);
}

CRvUiDialog::CRvUiDialog(UINT templateId, CWnd* parent, HINSTANCE resourceInstance)
    : CAcUiDialog(templateId, parent, resourceInstance) {
  m_pParentWnd = parent;
  m_rvResourceInstance = resourceInstance;
}

CRvUiDialog::~CRvUiDialog() {
  m_editControls.RemoveAll();
  m_helpTopic.Empty();
}

INT_PTR CRvUiDialog::DoModal() {
  rvbsBeginModalState();
  INT_PTR result = CAdUiBaseDialog::DoModal();
  rvbsEndModalState();
  return result;
}

BOOL CRvUiDialog::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  if (HICON icon = rvbsGetProductIcon()) SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  if (CWnd* help = GetDlgItem(int(kRvUiHelpButtonId))) help->EnableWindow(m_helpTopic.IsEmpty() ? FALSE : TRUE);
  return TRUE;
}

void CRvUiDialog::OnCancel() {
  m_cancelling = 1;
  CAcUiDialog::OnCancel();
}

void CRvUiDialog::AddEditControl(CWnd* control) { rvUiRegisterEdit(m_editControls, control); }

CRvUiNumericEdit* CRvUiDialog::GetNumericEditCtrl(CWnd* window) {
  return rvUiRegisteredNumericEdit(m_editControls, window);
}

CRvUiNumericEdit* CRvUiDialog::GetNumericEditCtrl(UINT id) {
  return rvUiRegisteredNumericEdit(m_editControls, m_hWnd, id);
}

void rvUiRegisterEdit(CPtrArray& edits, CWnd* control) {
  if (control == nullptr) return;
  edits.Add(control);
  control->EnableToolTips(FALSE);
}

CRvUiNumericEdit* rvUiRegisteredNumericEdit(const CPtrArray& edits, CWnd* window) {
  if (window == nullptr) return nullptr;
  for (INT_PTR i = 0; i < edits.GetSize(); ++i) {
    if (edits[i] != window) continue;
    if (!window->IsKindOf(RUNTIME_CLASS(CRvUiNumericEdit))) return nullptr;
    return static_cast<CRvUiNumericEdit*>(window);
  }
  return nullptr;
}

CRvUiNumericEdit* rvUiRegisteredNumericEdit(const CPtrArray& edits, HWND parent, UINT id) {
  HWND child = ::GetDlgItem(parent, int(id));
  if (child == nullptr) return nullptr;
  for (INT_PTR i = 0; i < edits.GetSize(); ++i) {
    auto* control = static_cast<CWnd*>(edits[i]);
    if (control->m_hWnd == child) return rvUiRegisteredNumericEdit(edits, control);
  }
  return nullptr;
}

BOOL rvUiLeaveRegisteredEdit(const CPtrArray& edits, HWND target) {
  if (rvUiRegisteredNumericEdit(edits, CWnd::FromHandle(::GetFocus())) == nullptr) return TRUE;
  if (target == nullptr) return FALSE;
  ::SetFocus(target);
  return ::GetFocus() == target ? TRUE : FALSE;
}

UINT_PTR rvUiToolTipControlId(const NMHDR* header) {
  auto* info = reinterpret_cast<const NMTTDISPINFOW*>(header);
  if (header->code == UINT(TTN_NEEDTEXTW) && (info->uFlags & TTF_IDISHWND) != 0)
    return UINT_PTR(::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom)));
  return header->idFrom;
}

CString rvUiToolTipText(const CPtrArray& edits, HWND parent, UINT_PTR id) {
  CString text;
  if (id == 0) return text;
  if (CRvUiNumericEdit* edit = rvUiRegisteredNumericEdit(edits, parent, UINT(id))) return edit->GetToolTip();
  HWND child = ::GetDlgItem(parent, int(id));
  if (child == nullptr) return text;
  CWnd* window = CWnd::FromHandle(child);
  if (window->IsKindOf(RUNTIME_CLASS(CRvUiBitmapButton))) window->GetWindowText(text);
  return text;
}

void rvUiFillToolTip(NMHDR* header, const CString& text, LRESULT* result) {
  auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
  size_t n = std::min<size_t>(size_t(text.GetLength()), rvui_dialog::kToolTipChars);
  std::copy_n(text.GetString(), n, info->szText);
  info->szText[n] = 0;
  *result = 0;
}

void CRvUiDialog::OnKillFocusEdit(UINT id) {
  if (m_cancelling) return;
  HWND focus = ::GetFocus();
  if (focus != nullptr && focus == ::GetDlgItem(m_hWnd, IDCANCEL)) return;
  CRvUiNumericEdit* edit = GetNumericEditCtrl(id);
  if (edit == nullptr) return;
  RvUiWindowChangeSink<CRvUiDialog> sink(*this);
  rvUiRunChangeValue(edit, sink);
}

BOOL CRvUiDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN || msg->wParam != VK_RETURN) return CAdUiBaseDialog::PreTranslateMessage(msg);
  if ((GetStyle() & WS_CHILD) != 0) return TRUE;
  CRvUiNumericEdit* edit = GetNumericEditCtrl(CWnd::FromHandle(::GetFocus()));
  if (edit == nullptr) return CAdUiBaseDialog::PreTranslateMessage(msg);
  if (HWND ok = ::GetDlgItem(m_hWnd, IDOK)) ::SetFocus(ok);
  return TRUE;
}

BOOL CRvUiDialog::OnToolTipNotify(UINT, NMHDR* header, LRESULT* result) {
  UINT_PTR id = rvUiToolTipControlId(header);
  CString text = rvUiToolTipText(m_editControls, m_hWnd, id);
  OnToolTip(int(id), text);
  rvUiFillToolTip(header, text, result);
  return FALSE;
}

void rvUiOpenHelp(HWND window, const CString& topic) {
  if (!topic.IsEmpty()) rvbsHelp(window, topic.GetString(), 0, 0);
}

void CRvUiDialog::OnHelp() { rvUiOpenHelp(m_hWnd, m_helpTopic); }

BOOL CRvUiDialog::OnHelpInfo(HELPINFO*) {
  OnHelp();
  return TRUE;
}

void CRvUiDialog::StartAcadCommand(int switchToModel) {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  if (switchToModel == 0 || m_tileMode == 0) return;
  resbuf rb{};
  if (acedGetVar(u"TILEMODE", &rb) != RTNORM) return;
  m_tileMode = rb.resval.rint;
  rb.rbnext = nullptr;
  rb.resval.rint = rvui_dialog::kTileModeModel;
  acedSetVar(u"TILEMODE", &rb);
}

void CRvUiDialog::FinishAcadCommand(int restore) {
  if (m_tileMode == 0 && restore != 0) {
    resbuf rb{};
    if (acedGetVar(u"TILEMODE", &rb) == RTNORM) {
      rb.rbnext = nullptr;
      rb.resval.rint = short(m_tileMode);
      acedSetVar(u"TILEMODE", &rb);
    }
  }
  m_tileMode = 1;
  CompleteEditorCommand(TRUE);
  acedPostCommandPrompt();
  ShowWindow(SW_SHOWNORMAL);
}

BOOL CRvUiDialog::GetDialogData(LPCTSTR name, int& value) {
  DWORD v = 0;
  if (!CAdUiDialog::GetDialogData(name, v)) return FALSE;
  value = int(v);
  return TRUE;
}

BOOL CRvUiDialog::SetDialogData(LPCTSTR name, double value) {
  CString format;
  format.Format(u"%%.%df", rvui_dialog::kDoubleDecimals);
  CString text;
  text.Format(format.GetString(), value);
  return CAdUiDialog::SetDialogData(name, text.GetString());
}

BOOL CRvUiDialog::GetDialogData(LPCTSTR name, double& value) {
  CString text;
  if (!CAdUiDialog::GetDialogData(name, text)) return FALSE;
  value = _wtof(text.GetString());
  return TRUE;
}
