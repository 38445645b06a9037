// The point row: "x, y, z", coordinate rows shown under it, a pick button and typed coordinates.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "RvUiPropKinds.h"
#include "RvUiPropManager.h"

// Keeps one point in step across its text, its value cells and three coordinate rows that the
// point row creates and deletes itself. SetPoint pushes new coordinates into those rows, and
// FormatProperty pulls them back from their first cells, both only while m_bAutomation is set.
// OnClickPointEx shows the coordinate rows by inserting them as siblings after the point in its
// parent's list, and hides them by taking them out without deleting them. Typed text goes from
// OnEdit's edit window through OnUpdateValue and rvuiReadPointText to SetPoint.
IMPLEMENT_DYNAMIC(CRvUiPropPoint, CRvUiProp)

namespace rvui_point {
CRvUiProp* makeAxis(const CString& name, double value, const CString& description, CRvUiProp* point) {
  auto* axis = new CRvUiProp(name, _variant_t(value), description.GetString(), 0);
  axis->m_bIsCoordinate = 1;
  axis->m_nButtonKind = 2;
  axis->m_pOwningPoint = point;
  // The point is only a provisional parent; OnClickPointEx replaces it with the point's own parent
  // when the row is first shown.
  axis->m_pParentRow = point;
  axis->m_bOwnedByPoint = TRUE;
  return axis;
}
}  // namespace rvui_point

CRvUiPropPoint::CRvUiPropPoint(double x, double y, double z, const CString& name, LPCWSTR description,
                               const CString& nameX, const CString& nameY, const CString& nameZ, DWORD data,
                               const CString& descX, const CString& descY, const CString& descZ)
    : CRvUiProp(name, _variant_t(), description, data), m_x(x), m_y(y), m_z(z) {
  m_bIsPointRow = TRUE;
  m_nButtonKind = 2;
  // OnEdit makes the editor read-only while the row is disabled, so coordinates cannot be typed
  // until the row is enabled.
  m_bIsEnabled = FALSE;
  m_bAutomation = TRUE;
  m_pX = rvui_point::makeAxis(nameX, x, descX, this);
  m_pY = rvui_point::makeAxis(nameY, y, descY, this);
  m_pZ = rvui_point::makeAxis(nameZ, z, descZ, this);
  // The placeholder is a plain CRvUiProp, not a point, so a cast of it to CRvUiPropPoint fails and
  // GetPoint falls back on the row's own coordinates.
  auto* placeholder = new CRvUiProp(u"D_Point", _variant_t(int32_t(250)));
  placeholder->m_pParentRow = this;
  m_listValueCells.push_back(placeholder);
}

CRvUiPropPoint::~CRvUiPropPoint() {
  // The coordinate rows belong to this row alone, shown or not.
  if (m_pParentRow != nullptr) {
    auto& subs = m_pParentRow->m_listChildRows;
    // While shown, the coordinate rows are also in the parent's list. They must leave it before
    // the deletes below, or the parent would keep dangling pointers.
    subs.erase(
        std::remove_if(subs.begin(), subs.end(), [&](CRvUiProp* p) { return p == m_pX || p == m_pY || p == m_pZ; }),
        subs.end());
  }
  delete m_pX;
  delete m_pY;
  delete m_pZ;
}

void CRvUiPropPoint::SetPoint(double x, double y, double z) {
  m_x = x;
  m_y = y;
  m_z = z;
  m_bVariesMark = FALSE;
  if (m_bAutomation) {
    const CRvUiPropPoint* row = this;
    // A value cell has coordinate rows of its own, but those on display belong to the row above
    // it, so that row's are updated.
    if (IsValue())
      if (auto* parent = dynamic_cast<const CRvUiPropPoint*>(m_pParentRow)) row = parent;
    const double values[] = {x, y, z};
    for (int i = 0; i < 3; ++i)
      if (CRvUiProp* axisRow = row->axis(i)) axisRow->SetValue(_variant_t(values[i]), 0);
  }
  rowOf()->Invalidate();
}

void CRvUiPropPoint::GetPoint(double& x, double& y, double& z) const {
  const auto* first = dynamic_cast<const CRvUiPropPoint*>(firstCell());
  // Once the first cell is a point, its coordinates are the answer and the row's own are not
  // consulted.
  const CRvUiPropPoint* from = first != nullptr ? first : this;
  x = from->m_x;
  y = from->m_y;
  z = from->m_z;
}

CRvUiProp* CRvUiPropPoint::GetSubPoint(int index) const {
  if (index < 0 || index > 2) return nullptr;
  // On a row this gives the coordinate row itself; on a value cell it gives the first cell of the
  // parent's coordinate row, or null if there is none.
  if (!IsValue()) return axis(index);
  auto* row = dynamic_cast<const CRvUiPropPoint*>(m_pParentRow);
  CRvUiProp* axisRow = row != nullptr ? row->axis(index) : nullptr;
  return axisRow != nullptr ? axisRow->GetSubValue(0) : nullptr;
}

CString CRvUiPropPoint::FormatProperty() {
  auto* q = dynamic_cast<CRvUiPropPoint*>(m_pParentRow);
  // The text is built for a value cell, whose parent must be a point; a point row placed under an
  // ordinary group gets "error".
  if (q == nullptr) return u"error";
  const CRvUiPropPoint* axes = q;
  if (q->IsValue()) axes = dynamic_cast<const CRvUiPropPoint*>(q->m_pParentRow);
  if (axes == nullptr || axes->m_pX == nullptr) return u"error";
  // Formatting also changes this cell: m_x, m_y and m_z are refreshed from the coordinate rows,
  // taking only values stored as doubles.
  if (m_bAutomation && !axes->m_pX->IsValue()) {
    double* targets[] = {&m_x, &m_y, &m_z};
    for (int i = 0; i < 3; ++i) {
      CRvUiProp* cell = axes->axis(i)->GetSubValue(0);
      if (cell != nullptr && cell->m_vValue.vt == VT_R8) *targets[i] = cell->m_vValue.dblVal;
    }
  }
  CString text;
  const CString x = rvuiDblToStrPrecision(m_x, -20), y = rvuiDblToStrPrecision(m_y, -20);
  // Whether z is printed is decided by the parent row's flag, not by this cell's.
  if (q->m_bHasZ) text.Format(u"%s, %s, %s", x.GetString(), y.GetString(), rvuiDblToStrPrecision(m_z, -20).GetString());
  else text.Format(u"%s, %s", x.GetString(), y.GetString());
  return text;
}

// Returns the number of coordinates read, 2 or 3, or 0 for text it rejects. "1, 2" gives 2 and
// leaves xyz[2] as it was; "5", "1 2" and "1, 2, 3, 4" give 0 and leave the whole array untouched.
int rvuiReadPointText(const CString& text, double xyz[3]) {
  const std::string narrow = text.ToUtf8();
  const char* at = narrow.c_str();
  double read[3] = {};
  int count = 0;
  while (count < 3) {
    char* end = nullptr;
    const double value = std::strtod(at, &end);
    // No progress means there was no number here; the finite test turns away "nan", "inf" and
    // numbers too large for a double.
    if (end == at || !std::isfinite(value)) return 0;
    read[count++] = value;
    at = end;
    while (*at == ' ') ++at;
    if (*at != ',') break;
    ++at;
  }
  if (*at != 0 || count < 2) return 0;
  std::copy(read, read + count, xyz);
  return count;
}

BOOL CRvUiPropPoint::OnUpdateValue() {
  // The typed text "x, y" or "x, y, z" sets the coordinates (a missing z keeps its value); any other text
  // changes nothing.
  const CString text = editText();
  if (m_pEditWindow != nullptr && text != FormatProperty()) {
    // The FormatProperty call in the condition above has just refreshed the members, so a z left
    // out of the text keeps its current value.
    double xyz[3] = {m_x, m_y, m_z};
    if (rvuiReadPointText(text, xyz) == 0) return FALSE;
    SetPoint(xyz[0], xyz[1], xyz[2]);
  }
  m_bVariesMark = FALSE;
  // Reached for unchanged text as well, so the grid is told even then; only rejected text returns
  // without a notification.
  if (m_pGrid != nullptr) m_pGrid->OnPropertyChanged(this);
  return TRUE;
}

BOOL CRvUiPropPoint::OnEdit(LPPOINT) {
  if (m_pGrid == nullptr) return FALSE;
  closeEditors();
  rvuiPropFreeClosedEditors();
  const CRect list = m_pGrid->GetListRect();
  CRect edit = m_rect;
  edit.DeflateRect(0, 2);
  edit.left = list.left + m_pGrid->GetPropertyColumnWidth(0) + 5;
  m_rcButton = m_rect;
  m_rcButton.top += 1;
  // The button is as wide as the row is high: a cell ending at 200 with a height of 18 has its
  // button start at 182 and its edit end at 180.
  m_rcButton.left = m_rect.right - m_rect.Height();
  edit.right = std::min(m_rcButton.left - 2, int(list.right));
  edit.left = std::max(edit.left, list.left);
  auto* window = new CRvUiPropInplaceEdit;
  DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
  if (!rowOf()->m_bIsEnabled) style |= ES_READONLY;
  if (!window->Create(style, edit, m_pGrid, CRvUiPropManager::kEditorId)) {
    // The window is stored in m_pEditWindow only after Create succeeds, so on failure it has to be
    // deleted here.
    delete window;
    return FALSE;
  }
  m_pEditWindow = window;
  window->SetWindowText(FormatProperty());
  window->SetFocus();
  m_bEditing = TRUE;
  return TRUE;
}

void CRvUiPropPoint::OnClickButton(CPoint) {
  if (m_pGrid == nullptr) return;
  if (m_pGrid->hasWindow()) m_pGrid->Invalidate();
  notifyOwner(kRvUiPropButton, reinterpret_cast<LPARAM>(this));
}

void CRvUiPropPoint::OnClickPointEx() {
  if (IsValue() || m_pParentRow == nullptr) return;
  auto& subs = m_pParentRow->m_listChildRows;
  auto at = std::find(subs.begin(), subs.end(), this);
  if (at == subs.end()) return;
  const int count = m_bHasZ ? 3 : 2;
  if (!m_bShown) {
    std::vector<CRvUiProp*> rows;
    for (int i = 0; i < count; ++i) {
      CRvUiProp* axisRow = axis(i);
      axisRow->m_pParentRow = m_pParentRow;
      axisRow->SetOwnerList(m_pGrid);
      rows.push_back(axisRow);
    }
    // They go directly after the point, in x, y, z order; hiding depends on finding them there.
    subs.insert(at + 1, rows.begin(), rows.end());
  } else {
    for (int i = 0; i < count; ++i) {
      auto next = std::find(subs.begin(), subs.end(), this) + 1;
      // Stops at the first row that is not a coordinate, so an unrelated neighbour is never taken
      // out. A list of P, X, Y, Z, Q becomes P, Q.
      if (next == subs.end() || !(*next)->IsCoordinate()) break;
      subs.erase(next);
    }
  }
  m_bShown = !m_bShown;
  if (m_pGrid == nullptr) return;
  m_pGrid->AdjustLayout();
  m_pGrid->SetCurSel(this, TRUE, FALSE);
  Invalidate();
}

void CRvUiPropPoint::SetThird(int hasZ) {
  if (m_bShown) {
    // The rows are hidden under the old flag and shown again under the new one. Changing the flag
    // first would hide two of three rows and leave z in the list.
    OnClickPointEx();
    m_bHasZ = hasZ;
    OnClickPointEx();
    return;
  }
  m_bHasZ = hasZ;
  if (m_pGrid != nullptr) m_pGrid->AdjustLayout();
}

void CRvUiPropPoint::OnDrawName(CDC* dc, CRect rect) {
  if (m_pGrid == nullptr) return;
  CRect name = rect;
  name.right -= 10;
  CRvUiProp::OnDrawName(dc, name);
  const auto& colours = rvuiPropColours();
  const bool selected = IsSelected() != FALSE;
  CRect strip(rect.right - 10, rect.top + 1, rect.right, rect.bottom);
  dc->FillSolidRect(&strip, selected ? colours.highlight : colours.gridBackground);
  if ((m_pGrid->GetSelTopLineFlag() != 0 || selected) && m_pGrid->IsAcadStyle() && m_pGrid->GetScrollMode() == 0)
    dc->FillSolidRect(strip.left, strip.top, strip.Width(), 1, colours.highlight);
  const COLORREF ink = selected ? colours.highlightText : colours.buttonText;
  CRect box(strip.left, strip.top + 3, strip.right - 1, strip.top + 12);
  dc->Draw3dRect(&box, ink, ink);
  dc->FillSolidRect(strip.left + 2, box.top + 4, 5, 1, ink);
  // The upright stroke turns the minus into a plus, drawn while the coordinate rows are hidden.
  if (!m_bShown) dc->FillSolidRect(strip.left + 4, box.top + 2, 1, 5, ink);
}

CRvUiProp* CRvUiPropPoint::GetCopy() {
  auto* copy = new CRvUiPropPoint(0, 0, 0, m_strRowName, m_strDescription.GetString(), m_pX->m_strRowName,
                                  m_pY->m_strRowName, m_pZ->m_strRowName, m_dwUserData, m_pX->m_strDescription,
                                  m_pY->m_strDescription, m_pZ->m_strDescription);
  // The constructor has no argument for this flag, so it is carried over separately.
  copy->m_bHasZ = m_bHasZ;
  // The copy's placeholder cell gives way to the cells moved from this row.
  for (CRvUiProp* cell : copy->m_listValueCells) delete cell;
  // The deleted placeholder's pointer must be gone before SetCopy fills the list.
  copy->m_listValueCells.clear();
  SetCopy(copy);
  return copy;
}
