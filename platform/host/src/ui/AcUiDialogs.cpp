// The host's dialog bases, tab dialogs and edit control.
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "acui.h"
#include "rvtext.h"

IMPLEMENT_DYNAMIC(CAdUiBaseDialog, CDialog)
IMPLEMENT_DYNAMIC(CAdUiDialog, CAdUiBaseDialog)
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiDialog)
IMPLEMENT_DYNAMIC(CAcUiTabChildDialog, CAcUiDialog)
IMPLEMENT_DYNAMIC(CAcUiTabMainDialog, CAcUiDialog)
IMPLEMENT_DYNAMIC(CAdUiTab, CTabCtrl)
IMPLEMENT_DYNAMIC(CAdUiEdit, CEdit)
IMPLEMENT_DYNAMIC(CAcUiEdit, CAdUiEdit)

// ---------------------------------------------------------------------------------------------------------
// Dialog bases.

CAdUiBaseDialog::CAdUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE resources) : CDialog(templateId, parent) {
  m_rvResourceInstance = resources;
}

INT_PTR CAdUiBaseDialog::DoModal() { return CDialog::DoModal(); }

BOOL CAdUiBaseDialog::PreTranslateMessage(MSG* msg) { return CDialog::PreTranslateMessage(msg); }

void CAdUiBaseDialog::BeginEditorCommand() {
  if (m_editorCommand) return;
  m_editorCommand = TRUE;
  ShowWindow(SW_HIDE);
  if (CWnd* owner = GetOwner()) owner->EnableWindow(TRUE);
}

void CAdUiBaseDialog::CompleteEditorCommand(BOOL restoreDialogs) {
  if (!m_editorCommand) return;
  m_editorCommand = FALSE;
  if (CWnd* owner = GetOwner(); owner != nullptr && rvIsModal()) owner->EnableWindow(FALSE);
  if (restoreDialogs) {
    ShowWindow(SW_SHOW);
    SetActiveWindow();
  }
}

void CAdUiBaseDialog::CancelEditorCommand() { CompleteEditorCommand(TRUE); }

BOOL CAdUiDialog::GetDialogKey(CString& key) {
  if (m_dialogName.IsEmpty()) return FALSE;
  key = CString(RV_ADUI_DIALOGS_KEY) + u"\\" + m_dialogName;
  return TRUE;
}

namespace {

// Opens (or creates, for writing) the dialog's key; null when the dialog has no name or the registry
// refuses.
HKEY openDialogKey(CAdUiDialog& dialog, bool create) {
  CString key;
  if (!dialog.GetDialogKey(key)) return nullptr;
  HKEY handle = nullptr;
  LSTATUS status =
      create ? RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr)
             : RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &handle);
  return status == ERROR_SUCCESS ? handle : nullptr;
}

}  // namespace

BOOL CAdUiDialog::SetDialogData(LPCTSTR valueName, LPCTSTR text) {
  HKEY key = openDialogKey(*this, true);
  if (key == nullptr || valueName == nullptr) return FALSE;
  std::u16string value = text != nullptr ? text : u"";
  LSTATUS status = RegSetValueExW(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                  DWORD((value.size() + 1) * sizeof(char16_t)));
  RegCloseKey(key);
  return status == ERROR_SUCCESS ? TRUE : FALSE;
}

BOOL CAdUiDialog::GetDialogData(LPCTSTR valueName, CString& text) {
  HKEY key = openDialogKey(*this, false);
  if (key == nullptr || valueName == nullptr) return FALSE;
  DWORD type = 0, size = 0;
  LSTATUS status = RegQueryValueExW(key, valueName, nullptr, &type, nullptr, &size);
  if (status != ERROR_SUCCESS || type != REG_SZ) {
    RegCloseKey(key);
    return FALSE;
  }
  std::u16string buffer(size / sizeof(char16_t) + 1, u'\0');
  status = RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) return FALSE;
  text = CString(buffer.c_str());
  return TRUE;
}

BOOL CAdUiDialog::SetDialogData(LPCTSTR valueName, DWORD value) {
  HKEY key = openDialogKey(*this, true);
  if (key == nullptr || valueName == nullptr) return FALSE;
  LSTATUS status = RegSetValueExW(key, valueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
  RegCloseKey(key);
  return status == ERROR_SUCCESS ? TRUE : FALSE;
}

BOOL CAdUiDialog::GetDialogData(LPCTSTR valueName, DWORD& value) {
  HKEY key = openDialogKey(*this, false);
  if (key == nullptr || valueName == nullptr) return FALSE;
  DWORD type = 0, read = 0, size = sizeof(read);
  LSTATUS status = RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(&read), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_DWORD) return FALSE;
  value = read;
  return TRUE;
}

// ---------------------------------------------------------------------------------------------------------
// Tab dialogs.

BEGIN_MESSAGE_MAP(CAdUiTab, CTabCtrl)
ON_NOTIFY_REFLECT_EX(TCN_SELCHANGING, OnSelChanging)
ON_NOTIFY_REFLECT_EX(TCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

BOOL CAdUiTab::AddTab(int index, LPCTSTR label, UINT templateId, CAcUiTabChildDialog* page) {
  CWnd* main = GetParent();
  if (page == nullptr || main == nullptr) return FALSE;
  page->m_rvResourceInstance = nullptr;
  if (!page->Create(templateId, main)) return FALSE;
  page->rvSetMainDialog(dynamic_cast<CAcUiTabMainDialog*>(main));
  // The page fills the tab's display area, in the main dialog's coordinates.
  CRect area;
  GetWindowRect(&area);
  main->ScreenToClient(&area);
  AdjustRect(FALSE, &area);
  page->MoveWindow(&area);
  int at = int(InsertItem(index, label));
  if (at < 0) return FALSE;
  m_pages.insert(m_pages.begin() + std::min<size_t>(size_t(at), m_pages.size()), page);
  showPage(GetCurSel());
  return TRUE;
}

void CAdUiTab::showPage(int index) {
  for (size_t i = 0; i < m_pages.size(); ++i) {
    bool shown = int(i) == index;
    m_pages[i]->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    m_pages[i]->OnTabActivation(shown ? TRUE : FALSE);
  }
}

BOOL CAdUiTab::SetActiveTab(int index) {
  if (index < 0 || index >= GetTabCount()) return FALSE;
  SendMessage(TCM_SETCURFOCUS, WPARAM(index));
  return GetCurSel() == index;
}

CAcUiTabChildDialog* CAdUiTab::GetDialogPtr(int index) const {
  if (index < 0 || size_t(index) >= m_pages.size()) return nullptr;
  return m_pages[size_t(index)];
}

BOOL CAdUiTab::OnSelChanging(NMHDR*, LRESULT* result) {
  CAcUiTabChildDialog* leaving = GetDialogPtr(GetCurSel());
  *result = (leaving != nullptr && !leaving->OnTabChanging()) ? TRUE : FALSE;
  return TRUE;
}

BOOL CAdUiTab::OnSelChange(NMHDR*, LRESULT* result) {
  showPage(GetCurSel());
  *result = 0;
  return FALSE;  // the main dialog may want to hear of it too
}

void CAcUiTabMainDialog::OnOK() {
  if (m_tab != nullptr) {
    // A page that refuses to be left keeps the dialog open, showing that page.
    for (int i = 0; i < m_tab->GetTabCount(); ++i) {
      CAcUiTabChildDialog* page = m_tab->GetDialogPtr(i);
      if (page != nullptr && !page->OnTabChanging()) {
        m_tab->SetCurSel(i);
        return;
      }
    }
    for (int i = 0; i < m_tab->GetTabCount(); ++i) m_tab->GetDialogPtr(i)->OnMainDialogOK();
  }
  CAcUiDialog::OnOK();
}

void CAcUiTabMainDialog::OnCancel() {
  if (m_tab != nullptr) {
    for (int i = 0; i < m_tab->GetTabCount(); ++i) m_tab->GetDialogPtr(i)->OnMainDialogCancel();
  }
  CAcUiDialog::OnCancel();
}

// ---------------------------------------------------------------------------------------------------------
// The edit control.

void CAcUiEdit::SetRange(double minimum, double maximum) {
  m_minimum = minimum;
  m_maximum = maximum;
  if (minimum != maximum) m_styleMask |= AC_ES_RANGE;
  else m_styleMask &= ~DWORD(AC_ES_RANGE);
}

namespace {

// A number at the start of a text: the value, and where it ends; false when there is none.
bool leadingNumber(const std::string& s, double& value, size_t& end) {
  const char* start = s.c_str();
  char* stop = nullptr;
  errno = 0;
  value = std::strtod(start, &stop);
  if (stop == start || errno == ERANGE || !std::isfinite(value)) return false;
  end = size_t(stop - start);
  return true;
}

std::string trimmedUtf8(const CString& text) {
  std::string s = rv::toUtf8(text.GetString());
  size_t a = s.find_first_not_of(" \t");
  size_t b = s.find_last_not_of(" \t");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

void CAcUiEdit::ConvertData(CString& text) {
  if ((m_styleMask & AC_ES_ANGLE) == 0) return;
  std::string s = trimmedUtf8(text);
  size_t mark = s.find('d');
  size_t markLength = 1;
  if (mark == std::string::npos) {
    mark = s.find("\xC2\xB0");  // the degree sign in UTF-8
    markLength = 2;
  }
  if (mark == std::string::npos) return;
  double degrees = 0, minutes = 0, seconds = 0;
  size_t end = 0;
  if (!leadingNumber(s.substr(0, mark), degrees, end) || end != mark) return;
  std::string rest = s.substr(mark + markLength);
  if (!rest.empty()) {
    size_t quote = rest.find('\'');
    if (quote == std::string::npos || !leadingNumber(rest.substr(0, quote), minutes, end) || end != quote) return;
    rest = rest.substr(quote + 1);
    if (!rest.empty()) {
      size_t second = rest.find('"');
      if (second == std::string::npos || second + 1 != rest.size() ||
          !leadingNumber(rest.substr(0, second), seconds, end) || end != second)
        return;
    }
  }
  double sign = degrees < 0 || s[0] == '-' ? -1.0 : 1.0;
  text = CString(rv::format(u"%.15g", degrees + sign * (minutes / 60.0 + seconds / 3600.0)).c_str());
}

int CAcUiEdit::ValidateData(CString& text) {
  if ((m_styleMask & (AC_ES_NUMERIC | AC_ES_ANGLE)) == 0) return kAdUiEditValid;
  bool angle = (m_styleMask & AC_ES_ANGLE) != 0;
  CString converted = text;
  if (angle) ConvertData(converted);
  std::string s = trimmedUtf8(converted);
  double value = 0;
  size_t end = 0;
  if (s.empty() || !leadingNumber(s, value, end)) return angle ? kAdUiEditBadAngle : kAdUiEditNotANumber;
  if (end != s.size()) return angle ? kAdUiEditBadAngle : kAdUiEditTrailingText;
  if ((m_styleMask & AC_ES_RANGE) != 0 && (value < m_minimum || value > m_maximum)) return kAdUiEditOutOfRange;
  return kAdUiEditValid;
}
