// In-place editing of property cells: the editor windows, typing, lists, spin buttons and commits.
#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <memory>
#include <vector>

#include "RvUiProp.h"
#include "RvUiPropManager.h"
#include "rvbsServices.h"

BEGIN_MESSAGE_MAP(CRvUiPropInplaceEdit, CEdit)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CRvUiPropInplaceComboBoxEdit, CEdit)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CRvUiPropInplaceComboBox, CComboBox)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace rvui_propedit {
constexpr int kComboDropHeight = 400;
constexpr DWORD kNoIntegralHeight = 0x0400;
constexpr int kMaxRangeEntries = 10000;
constexpr double kNothingRead = -1.2123242312312233e18;

CRvUiPropManager* gridOf(CWnd* window) { return dynamic_cast<CRvUiPropManager*>(window); }

bool readLong(const CString& text, long& out) { return std::sscanf(text.ToUtf8().c_str(), "%li", &out) == 1; }

// Closed editors whose objects wait to be freed: an editor may be closed from inside one of its own
// handlers (focus loss), so its object is freed at the next opening or when the grid goes.
std::vector<std::unique_ptr<CWnd>>& retiredEditors() {
  static std::vector<std::unique_ptr<CWnd>> editors;
  return editors;
}
}  // namespace rvui_propedit

void rvuiPropFreeClosedEditors() { rvui_propedit::retiredEditors().clear(); }

void CRvUiPropInplaceEdit::OnKillFocus(CWnd* newFocus) {
  CEdit::OnKillFocus(newFocus);
  CRvUiPropManager* grid = rvui_propedit::gridOf(GetParent());
  if (grid == nullptr || (newFocus != nullptr && newFocus == m_pAssociated)) return;
  grid->EndEditItem(TRUE);
}

void CRvUiPropInplaceComboBoxEdit::OnKillFocus(CWnd* newFocus) {
  CEdit::OnKillFocus(newFocus);
  CWnd* combo = GetParent();
  if (combo == nullptr || combo == newFocus) return;
  combo->SendMessage(WM_KILLFOCUS, WPARAM(newFocus != nullptr ? newFocus->GetSafeHwnd() : nullptr), 0);
}

int CRvUiPropInplaceComboBox::OnCreate(LPCREATESTRUCT create) {
  if (CComboBox::OnCreate(create) == -1) return -1;
  const DWORD kind = GetStyle() & 3;
  if (kind == CBS_DROPDOWNLIST) return 0;
  CWnd* child = GetWindow(GW_CHILD);
  if (child != nullptr && kind == CBS_SIMPLE) child = child->GetWindow(GW_HWNDNEXT);
  if (child != nullptr) m_edit.SubclassWindow(child->GetSafeHwnd());
  return 0;
}

void CRvUiPropInplaceComboBox::OnDestroy() {
  if (m_edit.GetSafeHwnd() != nullptr) m_edit.UnsubclassWindow();
  CComboBox::OnDestroy();
}

void CRvUiPropInplaceComboBox::OnKillFocus(CWnd* newFocus) {
  CComboBox::OnKillFocus(newFocus);
  CRvUiPropManager* grid = rvui_propedit::gridOf(GetParent());
  if (grid == nullptr) return;
  if (newFocus != nullptr && (newFocus == &m_edit || newFocus == m_pAssociated)) return;
  grid->EndEditItem(TRUE);
}

bool CRvUiProp::isSimpleValue() const {
  const VARTYPE vt = m_vValue.vt;
  return vt == VT_I2 || vt == VT_I4 || vt == VT_R4 || vt == VT_R8 || vt == VT_BSTR;
}

CString CRvUiProp::editText() const {
  CString text;
  if (m_pEditWindow != nullptr && m_pEditWindow->GetSafeHwnd() != nullptr) m_pEditWindow->GetWindowText(text);
  return text;
}

CRect CRvUiProp::editRectangle() {
  const CRect list = m_pGrid->GetListRect();
  CRect edit = m_rect;
  edit.right -= 1;
  edit.left = std::max(edit.left + 3, list.left);
  if (HasButton()) {
    const int h = m_rect.Height();
    m_rcButton = m_rect;
    m_rcButton.top += 1;
    m_rcButton.left = m_nSpinMode != 0 ? m_rect.right - 2 * h - 1 : m_rect.right - h;
    edit.right = m_rcButton.left - (m_bIsCoordinate != 0 ? 2 : 0);
  }
  edit.right = std::min(edit.right, list.right);
  return edit;
}

BOOL CRvUiProp::OnEdit(LPPOINT) {
  if (m_pGrid == nullptr) return FALSE;
  closeEditors();
  rvuiPropFreeClosedEditors();
  const CRect edit = editRectangle();
  const bool typed = isSimpleValue() || m_vValue.vt == VT_BOOL;
  if (typed && m_bTypingAllowed) {
    auto* window = new CRvUiPropInplaceEdit;
    CRect at = edit;
    at.OffsetRect(1, 2);
    DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_NOHIDESEL;
    if (!m_bIsEnabled) style |= ES_READONLY;
    if (window->Create(style, at, m_pGrid, CRvUiPropManager::kEditorId)) m_pEditWindow = window;
    else delete window;
  }
  if ((m_nButtonKind & 1) != 0 && m_nSpinMode == 0) {
    auto* combo = new CRvUiPropInplaceComboBox;
    CRect at = m_rect;
    at.left = edit.left - 4;
    at.bottom = at.top + rvui_propedit::kComboDropHeight;
    if (combo->Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | rvui_propedit::kNoIntegralHeight, at, m_pGrid,
                      CRvUiPropManager::kEditorId)) {
      m_pComboWindow = combo;
      combo->SetAssociatedEditorWnd(m_pEditWindow);
      if (m_pEditWindow != nullptr) m_pEditWindow->SetAssociatedEditorWnd(combo);
      combo->SetWindowPos(nullptr, at.left + 2, m_rect.bottom - m_pGrid->GetRowHeight() - 4, at.Width() - 1,
                          at.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
      if (m_vValue.vt == VT_BOOL) {
        m_listChoices.push_back(m_pGrid->GetTrueLabel());
        m_listChoices.push_back(m_pGrid->GetFalseLabel());
      }
      if (hasRange()) {
        const int last = int(short(m_dRangeMax));
        int added = 0;
        for (int n = int(m_dRangeMin); n <= last && added < rvui_propedit::kMaxRangeEntries; ++n, ++added) {
          CString entry;
          entry.Format(u"%i", n);
          combo->AddString(entry);
        }
      } else {
        for (const CString& option : m_listChoices) combo->AddString(option);
      }
      m_pGrid->SetWndFont(combo, m_fontInPlaceCombo);
    } else {
      delete combo;
    }
  }
  if (m_pEditWindow != nullptr) {
    m_pGrid->SetWndFont(m_pEditWindow, m_fontInPlaceEdit);
    m_pEditWindow->SetWindowText(FormatProperty());
    m_pEditWindow->SetFocus();
  }
  m_bEditing = TRUE;
  return TRUE;
}

BOOL CRvUiProp::OnEndEdit() {
  m_bEditing = FALSE;
  OnDestroyWindow();
  return TRUE;
}

void CRvUiProp::closeEditors() {
  // The editors are destroyed with their objects; the pointers are cleared first, so that the focus
  // loss they cause finds nothing left to end.
  CRvUiPropInplaceEdit* edit = std::exchange(m_pEditWindow, nullptr);
  CRvUiPropInplaceComboBox* combo = std::exchange(m_pComboWindow, nullptr);
  if (edit != nullptr) edit->SetAssociatedEditorWnd(nullptr);
  if (combo != nullptr) combo->SetAssociatedEditorWnd(nullptr);
  if (combo != nullptr && combo->GetSafeHwnd() != nullptr) combo->DestroyWindow();
  if (edit != nullptr && edit->GetSafeHwnd() != nullptr) edit->DestroyWindow();
  if (combo != nullptr) rvui_propedit::retiredEditors().emplace_back(combo);
  if (edit != nullptr) rvui_propedit::retiredEditors().emplace_back(edit);
}

void CRvUiProp::OnDestroyWindow() {
  for (CRvUiProp* cell : m_listValueCells) cell->OnDestroyWindow();
  closeEditors();
  if (m_vValue.vt == VT_BOOL) m_listChoices.clear();
}

BOOL CRvUiProp::OnUpdateValue() {
  if (m_pGrid == nullptr) return FALSE;
  const CString text = m_pEditWindow != nullptr ? editText() : m_strPendingText;
  const bool changed = text != FormatProperty();
  const std::string narrow = text.ToUtf8();
  _variant_t next = m_vValue;
  BOOL result = FALSE;
  auto inRange = [&](double n) { return !hasRange() || (n >= m_dRangeMin && n <= m_dRangeMax); };
  switch (m_vValue.vt) {
    case VT_I2: {
      int n = 0;
      if (std::sscanf(narrow.c_str(), "%i", &n) != 1 || !inRange(n)) return FALSE;
      result = short(n) != m_vValue.iVal;
      next.iVal = short(n);
      break;
    }
    case VT_I4: {
      long n = 0;
      if (std::sscanf(narrow.c_str(), "%li", &n) != 1 || !inRange(double(n))) return FALSE;
      result = int32_t(n) != m_vValue.lVal;
      next.lVal = int32_t(n);
      break;
    }
    case VT_R4: {
      float n = 0;
      if (std::sscanf(narrow.c_str(), "%f", &n) != 1 || !inRange(n)) return FALSE;
      result = n != m_vValue.fltVal;
      next.fltVal = n;
      break;
    }
    case VT_R8: {
      double n = rvui_propedit::kNothingRead;
      std::sscanf(narrow.c_str(), "%lf", &n);
      if (n == rvui_propedit::kNothingRead || !inRange(n)) return FALSE;
      result = n != m_vValue.dblVal;
      next.dblVal = n;
      if (m_pOwningPoint != nullptr && m_pOwningPoint->m_bAutomation) m_pOwningPoint->Invalidate();
      break;
    }
    case VT_BSTR:
      next = _variant_t(text.GetString());
      result = TRUE;
      break;
    case VT_BOOL: {
      const bool on = text == m_pGrid->GetTrueLabel();
      result = on != (m_vValue.boolVal != VARIANT_FALSE);
      next.boolVal = on ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    }
    default: return FALSE;
  }
  if (result && changed) {
    m_vValue = next;
    m_bVariesMark = FALSE;
    m_pGrid->OnPropertyChanged(this);
  }
  return result;
}

BOOL CRvUiProp::stepOption(int step, CString& chosen) {
  const CString current = m_pEditWindow != nullptr ? editText() : FormatProperty();
  auto at = std::find(m_listChoices.begin(), m_listChoices.end(), current);
  if (at == m_listChoices.end()) return FALSE;
  const int count = int(m_listChoices.size());
  const int index = ((int(at - m_listChoices.begin()) + step) % count + count) % count;
  chosen = m_listChoices[size_t(index)];
  return TRUE;
}

BOOL CRvUiProp::stepRange(const CString& text, int step) {
  long n = 0;
  rvui_propedit::readLong(text, n);
  const long minimum = long(m_dRangeMin), maximum = long(m_dRangeMax);
  n += step;
  if (n > maximum) n = minimum;
  if (n < minimum) n = maximum;
  _variant_t next = m_vValue;
  switch (next.vt) {
    case VT_I2: next.iVal = short(n); break;
    case VT_R4: next.fltVal = float(n); break;
    case VT_R8: next.dblVal = double(n); break;
    case VT_I4: next.lVal = int32_t(n); break;
    default: next = _variant_t(int32_t(n)); break;
  }
  SetValue(next, 0);
  return TRUE;
}

void CRvUiProp::OnClickButton(CPoint) {
  if (m_pGrid == nullptr) return;
  if (m_nSpinMode != 0) {
    m_bButtonPressed = TRUE;
    const CString text = m_pEditWindow != nullptr ? editText() : FormatProperty();
    const int step = m_bSpinUpperHalf ? 1 : -1;
    if (hasRange()) {
      stepRange(text, step);
      return;
    }
    CString chosen;
    if (!stepOption(step, chosen)) return;
    if (m_pEditWindow != nullptr) m_pEditWindow->SetWindowText(chosen);
    m_vValue = _variant_t(chosen.GetString());
    m_bVariesMark = FALSE;
    return;
  }
  if (m_pComboWindow != nullptr) {
    m_bButtonPressed = TRUE;
    Invalidate();
    const int at = m_pComboWindow->FindStringExact(-1, FormatProperty());
    m_pComboWindow->SetCurSel(at);
    rvbsSetMaxDroppedWidth(m_pComboWindow);
    m_pComboWindow->SetFocus();
    m_pComboWindow->ShowDropDown(TRUE);
    return;
  }
  notifyOwner(kRvUiPropButton, reinterpret_cast<LPARAM>(this));
}

BOOL CRvUiProp::OnDblClick(CPoint point) {
  if (m_pGrid == nullptr) return FALSE;
  if (m_nSpinMode != 0 && point.x >= m_rect.right - 2 * m_rect.Height()) return FALSE;
  if (!IsValue()) {
    ClickArea area = AreaName;
    if (HitTest(point, &area) == nullptr) return FALSE;
    if (area == AreaName) {
      firstCell()->OnDblClick(point);
      return TRUE;
    }
    if (area != AreaValue) return FALSE;
    for (CRvUiProp* cell : m_listValueCells)
      if (cell->m_rect.PtInRect(point)) {
        cell->OnDblClick(point);
        break;
      }
    return TRUE;
  }
  if (m_bIsBitmapCell) {
    OnEdit(&point);
    return TRUE;
  }
  if (hasRange()) {
    if (m_rcButton.PtInRect(point)) {
      OnClickButton(point);
      return TRUE;
    }
    stepRange(FormatProperty(), 1);
    m_pGrid->OnPropertyChanged(this);
    return TRUE;
  }
  if (m_listChoices.size() >= 2 && m_vValue.vt != VT_BOOL) {
    CString chosen;
    if (m_bVariesMark) chosen = m_listChoices.front();
    else if (!stepOption(1, chosen)) return FALSE;
    m_vValue = _variant_t(chosen.GetString());
    m_bVariesMark = FALSE;
    Invalidate();
    m_pGrid->OnPropertyChanged(this);
    return TRUE;
  }
  if ((m_nButtonKind & 2) != 0) {
    const CString before = FormatProperty();
    OnEdit(nullptr);
    OnClickButton(CPoint(-1, -1));
    OnEndEdit();
    if (FormatProperty() != before) m_pGrid->OnPropertyChanged(this);
    return TRUE;
  }
  if (m_vValue.vt == VT_BOOL) {
    const bool on = m_bVariesMark || m_vValue.boolVal == VARIANT_FALSE;
    _variant_t next = m_vValue;
    next.boolVal = on ? VARIANT_TRUE : VARIANT_FALSE;
    SetValue(next, 0);
    m_pGrid->OnPropertyChanged(this);
    return TRUE;
  }
  m_pGrid->SetCurSel(this, FALSE, FALSE);
  OnEdit(nullptr);
  if (m_pEditWindow != nullptr) {
    m_pEditWindow->SendMessage(EM_SETSEL, 0, -1);
    m_pEditWindow->SendMessage(EM_SCROLLCARET);
  }
  return FALSE;
}

void CRvUiProp::OnSelectCombo() {
  if (m_pComboWindow == nullptr) return;
  const int at = m_pComboWindow->GetCurSel();
  if (at < 0) return;
  CString text;
  m_pComboWindow->GetLBText(at, text);
  if (m_pEditWindow != nullptr) m_pEditWindow->SetWindowText(text);
  else m_strPendingText = text;
  OnUpdateValue();
  if (m_pGrid != nullptr) rowOf()->Invalidate();
}

void CRvUiProp::OnCloseCombo() {
  m_bButtonPressed = FALSE;
  rowOf()->Invalidate();
  if (m_pEditWindow != nullptr) m_pEditWindow->SetFocus();
}

BOOL CRvUiProp::OnSetCursor() const {
  if (m_pEditWindow == nullptr || !m_bTypingAllowed || !isSimpleValue()) return FALSE;
  ::SetCursor(::LoadCursorW(nullptr, IDC_IBEAM));
  return TRUE;
}

BOOL CRvUiProp::PushChar(UINT character) {
  if (m_pGrid == nullptr || m_pGrid->m_pSel != this) return FALSE;
  if (isSimpleValue() && m_bIsEnabled && m_bTypingAllowed && m_pEditWindow != nullptr) {
    m_pEditWindow->SendMessage(WM_CHAR, WPARAM(character));
    return TRUE;
  }
  auto endEditing = [&] {
    OnEndEdit();
    if (::GetCapture() != nullptr) ::ReleaseCapture();
  };
  if (m_bTypingAllowed) {
    endEditing();
    return FALSE;
  }
  if (character == u' ') {
    OnDblClick(CPoint(-1, -1));
    return FALSE;
  }
  if (m_listChoices.size() >= 2) {
    const CString current = m_pEditWindow != nullptr ? editText() : FormatProperty();
    auto at = std::find(m_listChoices.begin(), m_listChoices.end(), current);
    if (at == m_listChoices.end()) return FALSE;
    const size_t count = m_listChoices.size();
    const size_t from = size_t(at - m_listChoices.begin());
    const wint_t wanted = std::towupper(wint_t(character));
    for (size_t i = 1; i <= count; ++i) {
      const CString& option = m_listChoices[(from + i) % count];
      if (option.IsEmpty() || std::towupper(wint_t(option[0])) != wanted) continue;
      if (m_pEditWindow != nullptr) {
        m_pEditWindow->SetWindowText(option);
        OnUpdateValue();
      }
      break;
    }
  }
  endEditing();
  return FALSE;
}

HBRUSH CRvUiProp::OnCtlColor(CDC* dc, UINT) {
  if (!(isSimpleValue() || m_vValue.vt == VT_BOOL)) return nullptr;
  if (m_bIsEnabled && m_bTypingAllowed) return nullptr;
  dc->SetBkColor(::GetSysColor(COLOR_WINDOW));
  return ::GetSysColorBrush(COLOR_WINDOW);
}
