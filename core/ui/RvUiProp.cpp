// Property rows: the tree of rows and cells, values and their text, layout and hit testing.
#include "RvUiProp.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "RvUiPropKinds.h"
#include "RvUiPropManager.h"

// A property row holds its values in cells, one for each value column. AddSubItem puts a copy of
// the given row in the tree and makes the given object the copy's first cell, so the caller's
// pointer then refers to a cell; many methods therefore pass a setting between cell and row.
// Values go in through SetValue and come out as text through FormatProperty. Repos assigns the
// rectangles that HitTest and the repaint calls rely on. A row deletes its cells and sub-rows,
// except coordinate rows, which their point frees; m_pGrid and m_pParentRow are plain back
// pointers.
IMPLEMENT_DYNAMIC(CRvUiProp, CObject)

CString CRvUiProp::m_strFormatShort{u"%d"};
CString CRvUiProp::m_strFormatLong{u"%ld"};
CString CRvUiProp::m_strFormatFloat{u"%f"};
CString CRvUiProp::m_strFormatDouble{u"%lf"};

namespace rvui_prop {
constexpr char16_t kErrorText[] = u"*** error ***";
constexpr char16_t kNewCellName[] = u"1";
}  // namespace rvui_prop

CRvUiProp::CRvUiProp(const CString& name, const _variant_t& value, LPCWSTR description, DWORD data)
    : m_strRowName(name), m_vValue(value), m_dwUserData(data), m_strDescription(description ? description : u"") {
  SetFlags();
  // A boolean is chosen and not typed; SetFlags has just given it button kind 1, the one AddOption
  // sets for a list of choices.
  if (m_vValue.vt == VT_BOOL) m_bTypingAllowed = FALSE;
}

CRvUiProp::CRvUiProp(const CString& groupName, CRvUiPropManager* grid, DWORD data)
    : m_strRowName(groupName), m_pGrid(grid), m_dwUserData(data) {
  m_bIsGroupRow = TRUE;
}

CRvUiProp::~CRvUiProp() {
  // Children go first, while this object is still whole for those that reach back to their parent.
  destroyChildren();
  OnDestroyWindow();
}

void CRvUiProp::destroyChildren() {
  // The lists are taken out first: a point row being destroyed takes its coordinate rows out of its
  // parent's list. Coordinate rows standing in the list belong to their point row, which frees them.
  std::vector<CRvUiProp*> rows = std::exchange(m_listChildRows, {});
  rows.erase(std::remove_if(rows.begin(), rows.end(), [](CRvUiProp* row) { return row->m_bOwnedByPoint != FALSE; }),
             rows.end());
  for (CRvUiProp* row : rows) delete row;
  const std::vector<CRvUiProp*> cells = std::exchange(m_listValueCells, {});
  for (CRvUiProp* cell : cells) delete cell;
}

void CRvUiProp::Init() {
  m_pOwningPoint = nullptr;
  m_bIsBitmapCell = m_bIsLayerRow = m_bEditing = m_bButtonPressed = FALSE;
  m_bIsGroupRow = m_bIsExpanded = m_bIsPointRow = FALSE;
  m_bIsEnabled = m_bTypingAllowed = TRUE;
  m_nButtonKind = m_nSpinMode = 0;
  m_bIsCoordinate = 0;
  // -1 stands for not set, here and in both bounds; rvuiDblToStrPrecision then turns to the grid's
  // precision.
  m_nDecimals = -1;
  m_dRangeMax = m_dRangeMin = -1.0;
  m_bIsVisible = 1;
  m_pGrid = nullptr;
  m_pParentRow = nullptr;
}

void CRvUiProp::SetFlags() { m_nButtonKind = m_vValue.vt == VT_BOOL ? 1 : 0; }

// Lets a caller use a cell and a row alike: a cell gives its row, a row gives itself.
CRvUiProp* CRvUiProp::rowOf() { return IsValue() && m_pParentRow != nullptr ? m_pParentRow : this; }

// ---- tree ----

BOOL CRvUiProp::IsSubItem(CRvUiProp* row) const {
  // Covers sub-rows at any depth but not value cells; AddSubItem catches those by their parent
  // pointer.
  for (CRvUiProp* sub : m_listChildRows)
    if (sub == row || sub->IsSubItem(row)) return TRUE;
  return FALSE;
}

// True for whatever sits directly under a point row, and for the cells of its coordinate rows.
bool CRvUiProp::IsSubPoint() const {
  return m_pParentRow != nullptr && (m_pParentRow->m_bIsPointRow || m_pParentRow->m_pOwningPoint != nullptr);
}

// On success the group owns row: the copy goes into m_listChildRows and row becomes its cell 0,
// with the copy as parent, so adding the same row again fails. On FALSE nothing has been changed
// and row stays with the caller.
BOOL CRvUiProp::AddSubItem(CRvUiProp* row, BOOL redraw) {
  // A row that already belongs to a row or group (as a cell or sub-item) is not taken twice.
  if (!m_bIsGroupRow || row == nullptr || row->m_pParentRow != nullptr) return FALSE;
  CRvUiPropManager* grid = m_pGrid != nullptr ? m_pGrid : row->m_pGrid;
  // A group that belongs to no grid yet keeps its rows with one value column.
  if (grid != nullptr && grid->m_nScrollMode != 0 && row->m_bIsPointRow && grid->m_nValueColumns > 1) return FALSE;
  if (grid != nullptr)
    for (CRvUiProp* top : grid->m_lstProps)
      if (top == row || top->IsSubItem(row)) return FALSE;
  if (IsSubItem(row) || row == this) return FALSE;
  if (row->m_bIsLayerRow && m_pGrid != nullptr)
    if (auto* layer = dynamic_cast<CRvUiPropLayer*>(row)) layer->m_strByBlockLabel = m_pGrid->m_strByBlock;
  // The grid has to be set before GetCopy, because SetCopy formats the value and FormatProperty
  // gives the error text for a double or boolean without a grid.
  row->m_pGrid = m_pGrid;
  CRvUiProp* copy = row->GetCopy();
  copy->m_pGrid = m_pGrid;
  copy->m_pParentRow = this;
  row->m_pParentRow = copy;
  for (CRvUiProp* cell : copy->m_listValueCells) {
    cell->m_pParentRow = copy;
    cell->m_pGrid = m_pGrid;
  }
  auto* point = dynamic_cast<CRvUiPropPoint*>(copy);
  auto* source = dynamic_cast<CRvUiPropPoint*>(row);
  // The copy's coordinate rows are filled axis by axis from the source, with a new cell for the
  // number. m_pOwningPoint leads back to the copy, so that SetValue on a coordinate can repaint
  // the point.
  if (point != nullptr && source != nullptr) {
    static const char16_t* const kCellNames[] = {u"1", u"2", u"3"};
    for (int i = 0; i < 3; ++i) {
      CRvUiProp* axisRow = point->GetAxisRow(i);
      CRvUiProp* sourceAxis = source->GetAxisRow(i);
      if (axisRow == nullptr || sourceAxis == nullptr) continue;
      axisRow->m_pGrid = m_pGrid;
      axisRow->m_pParentRow = copy;
      axisRow->m_pOwningPoint = copy;
      auto* cell = new CRvUiProp(kCellNames[i], sourceAxis->m_vValue);
      cell->m_bIsCoordinate = 1;
      cell->m_nButtonKind = 2;
      cell->m_pOwningPoint = copy;
      cell->m_pParentRow = axisRow;
      cell->m_pGrid = m_pGrid;
      axisRow->m_listValueCells.push_back(cell);
      axisRow->m_strRowName = sourceAxis->m_strRowName;
      axisRow->m_hNameIcon = sourceAxis->m_hNameIcon;
      axisRow->m_nameIconFile = sourceAxis->m_nameIconFile;
      axisRow->m_strUserKey = sourceAxis->m_strUserKey;
      if (sourceAxis->m_bitmapName) axisRow->m_bitmapName = sourceAxis->m_bitmapName;
    }
  }
  // The front place keeps row in the first value column, ahead of cells it brought along.
  copy->m_listValueCells.insert(copy->m_listValueCells.begin(), row);
  // Matches the cells to the grid's columns: in a grid with three, a row that brought no cells has
  // one by now and gets two more. Surplus cells are deleted from the end.
  copy->SetNumValues(grid != nullptr ? std::max(grid->m_nValueColumns, 1) : 1);
  m_listChildRows.push_back(copy);
  if (m_pGrid != nullptr && redraw) m_pGrid->AdjustLayout();
  return TRUE;
}

// The row takes ownership and deletes the cell in the end, so the same cell must not be held by
// two rows or added twice.
void CRvUiProp::AddSubValue(CRvUiProp* cell, BOOL redraw) {
  if (cell == nullptr) return;
  cell->m_pParentRow = this;
  cell->m_pGrid = m_pGrid;
  m_listValueCells.push_back(cell);
  if (m_pGrid != nullptr && redraw) m_pGrid->AdjustLayout();
}

void CRvUiProp::SetSubValue(int index, CRvUiProp* cell, BOOL redraw) {
  if (cell == nullptr || index < 0 || index >= int(m_listValueCells.size())) return;
  CRvUiProp* replaced = m_listValueCells[size_t(index)];
  // Setting the cell that is already there must stop here, or it would be deleted below while
  // still in the list.
  if (replaced == cell) return;
  cell->m_pParentRow = this;
  cell->m_pGrid = m_pGrid;
  m_listValueCells[size_t(index)] = cell;
  // The row owns its cells: the one it no longer holds is freed here.
  if (m_pGrid != nullptr) {
    // The grid's pointers are cleared before the delete, so that they do not refer to a freed
    // cell.
    if (m_pGrid->m_pSel == replaced) m_pGrid->m_pSel = nullptr;
    if (m_pGrid->m_pCurGroupCell == replaced) m_pGrid->m_pCurGroupCell = nullptr;
  }
  delete replaced;
  if (m_pGrid != nullptr && redraw) m_pGrid->AdjustLayout();
}

// Returns 1 if the count changed, 0 if it was negative or already right. Cells go from the last
// column first, so those in the lower columns stay valid.
int CRvUiProp::SetNumValues(int count) {
  if (count < 0 || count == int(m_listValueCells.size())) return 0;
  while (int(m_listValueCells.size()) > count) {
    CRvUiProp* cell = m_listValueCells.back();
    m_listValueCells.pop_back();
    if (m_pGrid != nullptr && m_pGrid->m_pSel == cell) m_pGrid->m_pSel = nullptr;
    delete cell;
  }
  while (int(m_listValueCells.size()) < count) {
    CRvUiProp* cell = nullptr;
    if (m_bIsPointRow) cell = new CRvUiPropPoint(1.0, 1.0, 1.0, rvui_prop::kNewCellName, nullptr, u"X", u"Y", u"Z", 0);
    else cell = new CRvUiProp(rvui_prop::kNewCellName, _variant_t(0.0));
    cell->m_pGrid = m_pGrid;
    cell->m_pParentRow = this;
    // New cells of a coordinate row need the same marks as those made in AddSubItem, or editing
    // them would not repaint the point.
    if (m_bIsCoordinate != 0) {
      cell->m_bIsCoordinate = 1;
      cell->m_nButtonKind = 2;
      cell->m_pOwningPoint = m_pOwningPoint;
    }
    m_listValueCells.push_back(cell);
  }
  return 1;
}

// Called on a cell, it takes out the whole row. The row is unlinked but not deleted here, and it
// keeps its grid and parent pointers.
void CRvUiProp::Remove() {
  if (m_pGrid == nullptr) return;
  if (IsValue() && m_pParentRow != nullptr) {
    m_pParentRow->Remove();
    return;
  }
  if (m_bIsGroupRow && m_pParentRow == nullptr) {
    auto& top = m_pGrid->m_lstProps;
    top.erase(std::remove(top.begin(), top.end(), this), top.end());
  } else if (m_pParentRow != nullptr) {
    auto& subs = m_pParentRow->m_listChildRows;
    subs.erase(std::remove(subs.begin(), subs.end(), this), subs.end());
  } else {
    // A plain top-level row leaves the grid's list like a group does.
    auto& top = m_pGrid->m_lstProps;
    top.erase(std::remove(top.begin(), top.end(), this), top.end());
  }
  // The selection may be one of the row's cells and not the row, so both cases are cleared.
  if (m_pGrid->m_pSel == this || (m_pGrid->m_pSel != nullptr && m_pGrid->m_pSel->m_pParentRow == this))
    m_pGrid->m_pSel = nullptr;
  m_pGrid->AdjustLayout();
}

// Hands the grid down to all cells and sub-rows, so a subtree built without one becomes usable.
// Null is ignored, so this cannot detach a tree.
void CRvUiProp::SetOwnerList(CRvUiPropManager* grid) {
  if (grid == nullptr) return;
  m_pGrid = grid;
  for (CRvUiProp* cell : m_listValueCells) cell->SetOwnerList(grid);
  for (CRvUiProp* sub : m_listChildRows) sub->SetOwnerList(grid);
}

CRvUiProp* CRvUiProp::GetSubProp(int index) const {
  return index >= 0 && index < int(m_listChildRows.size()) ? m_listChildRows[size_t(index)] : nullptr;
}

CRvUiProp* CRvUiProp::GetSubValue(int index) const {
  return index >= 0 && index < int(m_listValueCells.size()) ? m_listValueCells[size_t(index)] : nullptr;
}

// For a row added with AddSubItem this is the very object the caller passed in, since that became
// cell 0.
CRvUiProp* CRvUiProp::GetFirstVal(int index) const {
  if (!m_bIsGroupRow) return nullptr;
  CRvUiProp* sub = GetSubProp(index);
  return sub != nullptr ? sub->firstCell() : nullptr;
}

// Counts parents: a top-level group is 0, a row in it 1 and that row's cell 2. Repos turns the
// number into the indent.
int CRvUiProp::GetHierarchyLevel() const {
  int level = 0;
  for (CRvUiProp* p = m_pParentRow; p != nullptr; p = p->m_pParentRow) ++level;
  return level;
}

// One collapsed ancestor at any height gives FALSE; a row without a parent gives TRUE.
BOOL CRvUiProp::IsParentExpanded() const {
  for (CRvUiProp* p = m_pParentRow; p != nullptr; p = p->m_pParentRow)
    if (!p->m_bIsExpanded) return FALSE;
  return TRUE;
}

CRvUiProp* CRvUiProp::FindSubValByData(const CString& key) {
  for (CRvUiProp* cell : m_listValueCells)
    if (cell->m_strUserKey == key) return cell;
  return nullptr;
}

CRvUiProp* CRvUiProp::FindSubValByData(DWORD data) {
  for (CRvUiProp* cell : m_listValueCells)
    if (cell->m_dwUserData == data) return cell;
  return nullptr;
}

namespace rvui_prop {
// For a point row the three coordinate rows are searched before its own cells. Other nested rows
// are not entered. Taking inCells as a function pointer lets the number and the string key share
// this loop.
template <class Key>
CRvUiProp* findInSubItems(const std::vector<CRvUiProp*>& subs, const Key& key,
                          CRvUiProp* (*inCells)(CRvUiProp*, const Key&)) {
  for (CRvUiProp* sub : subs) {
    if (auto* point = dynamic_cast<CRvUiPropPoint*>(sub)) {
      for (int i = 0; i < 3; ++i) {
        CRvUiProp* axisRow = point->GetSubPoint(i);
        if (axisRow == nullptr || axisRow->IsValue()) continue;
        if (inCells(axisRow, key) != nullptr) return axisRow->GetSubValue(0);
      }
    }
    if (CRvUiProp* hit = inCells(sub, key)) return hit;
  }
  return nullptr;
}
}  // namespace rvui_prop

CRvUiProp* CRvUiProp::FindSubItemByData(DWORD data) {
  // The key type is spelled out because it could not be deduced from a lambda, which converts to
  // the function pointer only once the parameter type is fixed.
  return rvui_prop::findInSubItems<DWORD>(m_listChildRows, data,
                                          [](CRvUiProp* p, const DWORD& d) { return p->FindSubValByData(d); });
}

CRvUiProp* CRvUiProp::FindSubItemByData(const CString& key) {
  return rvui_prop::findInSubItems<CString>(m_listChildRows, key,
                                            [](CRvUiProp* p, const CString& k) { return p->FindSubValByData(k); });
}

void CRvUiProp::AddTerminalProp(std::vector<CRvUiProp*>& list) {
  if (m_bIsGroupRow) {
    // Groups are not listed themselves, and an empty rectangle keeps HitTest from finding one at
    // its old place.
    m_rect.SetRectEmpty();
    for (CRvUiProp* sub : m_listChildRows) sub->AddTerminalProp(list);
    return;
  }
  // Rows in name order.
  auto at =
      std::find_if(list.begin(), list.end(), [&](CRvUiProp* p) { return p->m_strRowName.Compare(m_strRowName) > 0; });
  // Going in before the first greater name leaves rows with equal names in the order in which they
  // came.
  list.insert(at, this);
}

// ---- values ----

_variant_t CRvUiProp::GetValue(int index) {
  if (m_pEditWindow != nullptr && m_pEditWindow->GetSafeHwnd() != nullptr) {
    CString text;
    m_pEditWindow->GetWindowText(text);
    // An open editor may hold text that is not in the value yet. It is committed only if it
    // differs from the formatted value, so an untouched editor does not replace a number by its
    // rounded text.
    if (text != FormatProperty()) OnUpdateValue();
  }
  // An index without a cell falls back to the object's own value, which is how a cell answers for
  // itself.
  if (CRvUiProp* cell = GetSubValue(index)) return cell->GetValue(0);
  return m_vValue;
}

void CRvUiProp::SetValue(const _variant_t& value, int index) {
  if (CRvUiProp* cell = GetSubValue(index)) {
    cell->SetValue(value, 0);
    return;
  }
  // Once a value is set its type is fixed: a double ignores an integer variant without notice,
  // while an empty value takes any type.
  if (m_vValue.vt != VT_EMPTY && value.vt != m_vValue.vt) return;
  // The editor is closed before the value changes and opened again at the end, so that it starts
  // from the new value. The flag is saved because it is still needed after OnEndEdit.
  const BOOL wasEditing = m_bEditing;
  if (wasEditing) OnEndEdit();
  m_vValue = value;
  m_bVariesMark = FALSE;
  if (GetOptionsCount() > 0) m_strPendingText = FormatProperty();
  if (m_pGrid == nullptr) return;
  Invalidate();
  if (m_bIsCoordinate != 0 && m_pOwningPoint != nullptr) {
    m_pOwningPoint->Invalidate();
    if (m_pOwningPoint->m_pParentRow != nullptr) m_pOwningPoint->m_pParentRow->Invalidate();
  }
  if (wasEditing) m_pGrid->EditItem(this, nullptr);
}

CString CRvUiProp::rvuiDblToStrPrecision(double number, int decimals) {
  // -20 asks for the default: the property's own decimals if above zero, else the grid's
  // precision, or 8 without a grid.
  if (decimals == -20) decimals = m_nDecimals > 0 ? m_nDecimals : (m_pGrid != nullptr ? m_pGrid->GetPrecision() : 8);
  decimals = std::clamp(decimals, 0, 30);
  // The longest result fits: sign, 309 digits, point, 30 decimals and the closing zero make 342
  // characters.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, number);
  std::string text(buffer);
  const bool constPrecision = m_pGrid != nullptr && m_pGrid->IsConstPrecision();
  // Zeros go only when there is a point, so 2.500 becomes 2.5 and 3.000 becomes 3, while 100
  // without decimals stays 100.
  if (!constPrecision && text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  // -0.001 at two decimals is "-0.00", which the trimming turns into "-0".
  if (text == "-0") text = "0";
  return CString(text.c_str());
}

CString CRvUiProp::FormatProperty() {
  // A double needs the grid for its precision and a boolean for its label, so without a grid these
  // two types cannot be formatted.
  if ((m_vValue.vt == VT_R8 || m_vValue.vt == VT_BOOL) && m_pGrid == nullptr) return rvui_prop::kErrorText;
  // The mark takes the place of the value whatever its type, until SetValue clears it.
  if (m_bVariesMark) return CRvUiPropManager::GetVariesItemText();
  CString text;
  switch (m_vValue.vt) {
    case VT_I2: text.Format(m_strFormatShort.GetString(), int(m_vValue.iVal)); break;
    case VT_I4: text.Format(m_strFormatLong.GetString(), long(m_vValue.lVal)); break;
    case VT_R4: text.Format(m_strFormatFloat.GetString(), double(m_vValue.fltVal)); break;
    case VT_R8: text = rvuiDblToStrPrecision(m_vValue.dblVal, -20); break;
    case VT_BSTR: text = m_vValue.bstrVal != nullptr ? CString(m_vValue.bstrVal) : CString(); break;
    case VT_BOOL: text = m_vValue.boolVal != VARIANT_FALSE ? m_pGrid->GetTrueLabel() : m_pGrid->GetFalseLabel(); break;
    default: text = rvui_prop::kErrorText; break;
  }
  return text;
}

BOOL CRvUiProp::AddOption(LPCWSTR option) {
  // The first cell gets the option too, because GetOptionsCount and SetCurOption work on the cell
  // where there is one. The result tells only whether the text was new to this object's own list.
  if (CRvUiProp* cell = firstCell()) cell->AddOption(option);
  CString text(option != nullptr ? option : u"");
  if (std::find(m_listChoices.begin(), m_listChoices.end(), text) != m_listChoices.end()) return FALSE;
  m_listChoices.push_back(text);
  m_nButtonKind = 1;
  m_strPendingText = FormatProperty();
  return TRUE;
}

void CRvUiProp::RemoveAllOptions() {
  if (CRvUiProp* cell = firstCell()) cell->RemoveAllOptions();
  m_listChoices.clear();
  m_nButtonKind = 0;
}

int CRvUiProp::GetOptionsCount() const {
  if (CRvUiProp* cell = firstCell()) return int(cell->m_listChoices.size());
  return int(m_listChoices.size());
}

int CRvUiProp::GetCurOption() {
  CRvUiProp* cell = this;
  while (cell->firstCell() != nullptr) cell = cell->firstCell();
  // Fewer than two options count as no choice. A value whose text matches no option gives -1 as
  // well.
  if (cell->m_listChoices.size() < 2) return -1;
  const CString current = cell->FormatProperty();
  for (int i = int(cell->m_listChoices.size()) - 1; i >= 0; --i)
    if (cell->m_listChoices[size_t(i)] == current) return i;
  return -1;
}

void CRvUiProp::SetCurOption(int index) {
  if (CRvUiProp* cell = firstCell()) {
    cell->SetCurOption(index);
    return;
  }
  if (index < 0 || index >= int(m_listChoices.size())) return;
  SetValue(_variant_t(m_listChoices[size_t(index)].GetString()), 0);
  m_strPendingText = FormatProperty();
}

// Only stores the bounds; the present value is not tested against them.
void CRvUiProp::SetRange(double minimum, double maximum, BOOL list) {
  m_dRangeMin = minimum;
  m_dRangeMax = maximum;
  if (list) m_nButtonKind = 1;
}

void CRvUiProp::ResetRange() {
  // Only the bounds go: the value keeps its type and its number.
  m_dRangeMin = m_dRangeMax = -1.0;
}

void CRvUiProp::SetRangeMode(int mode) {
  if (mode == m_nSpinMode) return;
  m_nSpinMode = mode;
  if (m_pGrid == nullptr) return;
  m_pGrid->AdjustLayout();
  Invalidate();
}

// ---- settings ----

void CRvUiProp::SetName(const CString& name) {
  // The row's name is the one GetName returns for a cell, so a cell has to write it there too.
  if (IsValue() && m_pParentRow != nullptr) m_pParentRow->m_strRowName = name;
  m_strRowName = name;
}

CString CRvUiProp::GetName() const {
  if (IsValue() && m_pParentRow != nullptr) return m_pParentRow->m_strRowName;
  return m_strRowName;
}

void CRvUiProp::SetDescription(const CString& text) {
  if (IsValue() && m_pParentRow != nullptr) m_pParentRow->m_strDescription = text;
  m_strDescription = text;
}

CString CRvUiProp::GetDescription() const {
  if (IsValue() && m_pParentRow != nullptr) return m_pParentRow->m_strDescription;
  return m_strDescription;
}

namespace rvui_prop {
// A row sets a setting on its first cell too, a cell on its row; then on the object itself.
template <class Set>
void mirror(CRvUiProp* self, Set set) {
  if (CRvUiProp* cell = self->GetSubValue(0)) set(cell);
  else if (self->GetParent() != nullptr) set(self->GetParent());
  set(self);
}
}  // namespace rvui_prop

void CRvUiProp::SetData(DWORD data) {
  // FindSubItemByData searches cells, so data set on a row is found through its first cell.
  rvui_prop::mirror(this, [&](CRvUiProp* p) { p->m_dwUserData = data; });
}

void CRvUiProp::SetStrKey(const CString& key) {
  rvui_prop::mirror(this, [&](CRvUiProp* p) { p->m_strUserKey = key; });
}

void CRvUiProp::Enable(BOOL enable) {
  rvui_prop::mirror(this, [&](CRvUiProp* p) { p->m_bIsEnabled = enable; });
  if (m_pGrid != nullptr && m_pGrid->hasWindow()) m_pGrid->Invalidate();
}

void CRvUiProp::AllowEdit(BOOL allow) {
  rvui_prop::mirror(this, [&](CRvUiProp* p) { p->m_bTypingAllowed = allow; });
}

void CRvUiProp::EnableButton() {
  if (CRvUiProp* cell = firstCell()) cell->m_nButtonKind = 2;
  m_nButtonKind = 2;
}

void CRvUiProp::SetVisible(bool visible, bool redraw) {
  m_bIsVisible = visible ? 1 : 0;
  if (IsValue() && m_pParentRow != nullptr) m_pParentRow->m_bIsVisible = m_bIsVisible;
  if (redraw && m_pGrid != nullptr) m_pGrid->AdjustLayout();
}

// A cell answers for its row, but the groups above are not asked: a row in a hidden group still
// gives TRUE. Repos skips a hidden sub-row along with everything below it.
BOOL CRvUiProp::IsVisible() const {
  const CRvUiProp* p = this;
  while (p->IsValue() && p->m_pParentRow != nullptr) p = p->m_pParentRow;
  return p->m_bIsVisible != 0;
}

CRvUiProp::RvUiPropType CRvUiProp::GetType() {
  if (m_bIsGroupRow) return PropGroup;
  if (m_pParentRow == nullptr) return PropValue;
  // The parent decides from here on, and points come first: a cell of a point row or of a
  // coordinate row is PropSubPoint.
  if (m_pParentRow->m_bIsPointRow || m_pParentRow->m_pOwningPoint != nullptr) return PropSubPoint;
  if (m_pParentRow->m_bIsGroupRow) return PropGroup;
  return PropValue;
}

// ---- images ----

namespace rvui_prop {
std::shared_ptr<CBitmap> loadBitmap(UINT id, HINSTANCE instance) {
  HANDLE image = ::LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS);
  if (image == nullptr) return nullptr;
  auto bitmap = std::make_shared<CBitmap>();
  // CBitmap deletes the attached handle in its destructor, so the image lasts until the last
  // shared_ptr lets go, and copied rows can share it.
  bitmap->Attach(static_cast<HGDIOBJ>(image));
  return bitmap;
}
// Button images are kept on the innermost first cell and name images on the row found by
// rowForIcon, so the setters work from either object.
CRvUiProp* deepestFirstCell(CRvUiProp* p) {
  while (p->GetSubValue(0) != nullptr) p = p->GetSubValue(0);
  return p;
}
CRvUiProp* rowForIcon(CRvUiProp* p) {
  while (p->IsValue() && p->GetParent() != nullptr) p = p->GetParent();
  return p;
}
// A bare file name (none of "\\", "/", ":") names a file in the folder of the host program.
CString imagePath(const CString& path) {
  if (path.FindOneOf(u"\\/:") >= 0) return path;
  WCHAR program[MAX_PATH] = {};
  const DWORD length = ::GetModuleFileNameW(nullptr, program, MAX_PATH);
  // A length of MAX_PATH means that the program's path was cut off; the name is then used as it
  // stands and not joined to a wrong folder.
  if (length == 0 || length >= MAX_PATH) return path;
  CString folder(program);
  const int slash = std::max(folder.ReverseFind(u'\\'), folder.ReverseFind(u'/'));
  // The + 1 keeps the slash: with the program C:\App\host.exe, mark.bmp becomes C:\App\mark.bmp.
  return folder.Left(slash + 1) + path;
}
HBITMAP bitmapFromFile(const CString& path) {
  return static_cast<HBITMAP>(::LoadImageW(nullptr, imagePath(path).GetString(), IMAGE_BITMAP, 0, 0,
                                           LR_LOADFROMFILE | LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS));
}
std::shared_ptr<CBitmap> loadBitmapFile(const CString& path) {
  HBITMAP image = bitmapFromFile(path);
  if (image == nullptr) return nullptr;
  auto bitmap = std::make_shared<CBitmap>();
  bitmap->Attach(static_cast<HGDIOBJ>(image));
  return bitmap;
}
std::shared_ptr<HICON__> loadIconFile(const CString& path) {
  HANDLE image =
      ::LoadImageW(nullptr, imagePath(path).GetString(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_LOADMAP3DCOLORS);
  if (image == nullptr) return nullptr;
  // An icon loaded from a file has to be destroyed, unlike the shared icons LoadIconW returns, so
  // the last holder calls DestroyIcon.
  return std::shared_ptr<HICON__>(static_cast<HICON>(image), [](HICON icon) { ::DestroyIcon(icon); });
}
}  // namespace rvui_prop

BOOL CRvUiProp::SetIcon(UINT id, HINSTANCE, BOOL redraw) {
  CRvUiProp* row = rvui_prop::rowForIcon(this);
  HICON icon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id));
  // The old image is dropped only once the new one has loaded, so a failure leaves the row as it
  // was.
  if (icon == nullptr) return FALSE;
  row->m_bitmapName.reset();
  row->m_nameIconFile.reset();
  row->m_hNameIcon = icon;
  if (redraw && m_pGrid != nullptr) row->Redraw();
  return TRUE;
}

BOOL CRvUiProp::SetIconBmp(UINT id, HINSTANCE instance, BOOL) {
  CRvUiProp* row = rvui_prop::rowForIcon(this);
  // Here the old icon goes before the load, so a bitmap that cannot be loaded leaves the row with
  // no image.
  row->m_hNameIcon = nullptr;
  row->m_nameIconFile.reset();
  row->m_bitmapName = rvui_prop::loadBitmap(id, instance != nullptr ? instance : AfxGetResourceHandle());
  return row->m_bitmapName != nullptr;
}

BOOL CRvUiProp::SetButtonIcon(UINT id, HINSTANCE) {
  CRvUiProp* cell = rvui_prop::deepestFirstCell(this);
  HICON icon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id));
  if (icon == nullptr) return FALSE;
  cell->m_bitmapButton.reset();
  cell->m_buttonIconFile.reset();
  cell->m_hButtonGlyph = icon;
  return TRUE;
}

BOOL CRvUiProp::SetButtonIconBmp(UINT id, HINSTANCE instance) {
  CRvUiProp* cell = rvui_prop::deepestFirstCell(this);
  cell->m_hButtonGlyph = nullptr;
  cell->m_buttonIconFile.reset();
  cell->m_bitmapButton = rvui_prop::loadBitmap(id, instance != nullptr ? instance : AfxGetResourceHandle());
  return cell->m_bitmapButton != nullptr;
}

BOOL CRvUiProp::SetIcon(const CString& path, BOOL) {
  CRvUiProp* row = rvui_prop::rowForIcon(this);
  std::shared_ptr<HICON__> icon = rvui_prop::loadIconFile(path);
  if (!icon) return FALSE;
  row->m_bitmapName.reset();
  row->m_nameIconFile = std::move(icon);
  // The raw handle belongs to m_nameIconFile, so the two have to change together.
  row->m_hNameIcon = row->m_nameIconFile.get();
  return TRUE;
}

BOOL CRvUiProp::SetIconBmp(const CString& path, BOOL) {
  CRvUiProp* row = rvui_prop::rowForIcon(this);
  row->m_hNameIcon = nullptr;
  row->m_nameIconFile.reset();
  row->m_bitmapName = rvui_prop::loadBitmapFile(path);
  return row->m_bitmapName != nullptr;
}

BOOL CRvUiProp::SetButtonIcon(const CString& path) {
  CRvUiProp* cell = rvui_prop::deepestFirstCell(this);
  std::shared_ptr<HICON__> icon = rvui_prop::loadIconFile(path);
  // A failed load changes nothing, whereas SetButtonIconBmp clears the old glyph first.
  if (!icon) return FALSE;
  cell->m_bitmapButton.reset();
  cell->m_buttonIconFile = std::move(icon);
  cell->m_hButtonGlyph = cell->m_buttonIconFile.get();
  return TRUE;
}

BOOL CRvUiProp::SetButtonIconBmp(const CString& path) {
  CRvUiProp* cell = rvui_prop::deepestFirstCell(this);
  cell->m_hButtonGlyph = nullptr;
  cell->m_buttonIconFile.reset();
  cell->m_bitmapButton = rvui_prop::loadBitmapFile(path);
  return cell->m_bitmapButton != nullptr;
}

// ---- layout ----

void CRvUiProp::Repos(int& y) {
  if (m_pGrid == nullptr) return;
  const int h = m_pGrid->GetRowHeight();
  const bool hidden = !IsParentExpanded() && !m_pGrid->IsAlphabeticMode();
  if (hidden) {
    m_rect.SetRectEmpty();
    m_rcButton.SetRectEmpty();
    for (CRvUiProp* cell : m_listValueCells) cell->m_rect.SetRectEmpty();
  } else {
    const int indent = m_pGrid->IsAlphabeticMode() ? h : h * GetHierarchyLevel();
    const int extra = m_bIsGroupRow && m_pGrid->IsAcadStyle() ? CRvUiPropManager::kGroupExtra : 0;
    const CRect list = m_pGrid->GetListRect();
    m_rect = CRect(list.left - m_pGrid->m_nHorzScrollOffset + indent, y, list.right, y + h + extra);
    // Taking off h undoes the indent of a first-level row. With h 20, a name column of 120 and the
    // list at 0, the row starts at 20 and its first cell at 20 + 120 - 20 = 120.
    int x = m_rect.left + m_pGrid->GetPropertyColumnWidth(0) - (m_bIsGroupRow ? 0 : h);
    int column = 1;
    for (CRvUiProp* cell : m_listValueCells) {
      const int width = std::max(m_pGrid->GetPropertyColumnWidth(column++), 0);
      cell->m_rect = CRect(x, m_rect.top, x + width, m_rect.bottom);
      // An empty rectangle means that no button has been placed; otherwise only its top and bottom
      // follow the row.
      if (!cell->m_rcButton.IsRectEmpty()) {
        cell->m_rcButton.top = m_rect.top + 1;
        cell->m_rcButton.bottom = m_rect.bottom;
      }
      x += width;
    }
    y += h + extra;
    registerTips();
  }
  for (CRvUiProp* sub : m_listChildRows)
    if (sub->IsVisible()) sub->Repos(y);
}

// One callback tool for the name area and one per value cell, numbered on from the grid's counter.
void CRvUiProp::registerTips() {
  CToolTipCtrl& tips = m_pGrid->m_ToolTip;
  if (tips.GetSafeHwnd() == nullptr) return;
  const CRect list = m_pGrid->GetListRect();
  const int nameRight = list.left + m_pGrid->GetPropertyColumnWidth(0) - m_pGrid->m_nHorzScrollOffset;
  const CRect name(m_rect.left, m_rect.top, nameRight, m_rect.top + m_pGrid->GetRowHeight());
  // The tool keeps its own copy of the rectangle, which is why Repos calls this after placing the
  // row and its cells.
  tips.AddTool(m_pGrid, LPSTR_TEXTCALLBACK, &name, UINT_PTR(++m_pGrid->m_nTooltipsCount));
  for (CRvUiProp* cell : m_listValueCells)
    tips.AddTool(m_pGrid, LPSTR_TEXTCALLBACK, &cell->m_rect, UINT_PTR(++m_pGrid->m_nTooltipsCount));
}

CRvUiProp* CRvUiProp::HitTest(CPoint point, ClickArea* area) {
  if (m_pGrid == nullptr) return nullptr;
  const int h = m_pGrid->GetRowHeight();
  CRect test = m_rect;
  // The strip one row height wide to the left of the rectangle, which gives AreaIcon on a plain
  // row, counts as part of the row.
  test.left -= h;
  if (m_rect.IsRectEmpty() || !test.PtInRect(point)) {
    for (CRvUiProp* sub : m_listChildRows) {
      if (!sub->IsVisible()) continue;
      if (CRvUiProp* hit = sub->HitTest(point, area)) return hit;
    }
    return nullptr;
  }
  if (area == nullptr) return this;
  const CRect list = m_pGrid->GetListRect();
  const bool onBox =
      m_pGrid->IsAcadStyle() ? point.x > list.right - CRvUiPropManager::kGroupBevel - h : point.x < m_rect.left + h;
  // With h 20, a name column of 120 and the row at 20, nameEnd is 120: on a plain row, x 130 is
  // the value, 60 the name and 10 the icon. A group's expand box is tested ahead of these.
  const int nameEnd = m_rect.left + m_pGrid->GetPropertyColumnWidth(0) - h;
  if (m_bIsGroupRow && onBox) *area = AreaExpandBox;
  else if (point.x > nameEnd) *area = AreaValue;
  else if (point.x < m_rect.left) *area = AreaIcon;
  else if (m_bIsPointRow && point.x > m_pGrid->GetPropertyColumnWidth(0) - 12) *area = AreaPointPick;
  else *area = AreaName;
  return this;
}

void CRvUiProp::Expand(BOOL expand) {
  // Any nonzero argument becomes TRUE, so that the comparison with m_bIsExpanded works.
  expand = expand ? TRUE : FALSE;
  if (expand == m_bIsExpanded || m_listChildRows.empty()) return;
  m_bIsExpanded = expand;
  if (m_pGrid == nullptr || !m_pGrid->hasWindow()) return;
  m_pGrid->AdjustLayout();
  CRect below = m_pGrid->GetListRect();
  // The rows underneath move when this one opens or closes, so the list is repainted from this
  // row's top to its end.
  below.top = std::max(below.top, m_rect.top);
  m_pGrid->InvalidateRect(below);
}

int CRvUiProp::GetExpandedSubItems() const {
  if (!m_bIsExpanded) return 0;
  int count = 0;
  // An expanded group with three rows, one of them an expanded point with three coordinate rows,
  // gives 3 + 3 = 6.
  for (CRvUiProp* sub : m_listChildRows) count += 1 + sub->GetExpandedSubItems();
  return count;
}

// RDW_UPDATENOW paints before this returns, while Invalidate leaves the painting to the next
// WM_PAINT.
void CRvUiProp::Redraw() {
  if (m_pGrid == nullptr || !m_pGrid->hasWindow()) return;
  m_pGrid->RedrawWindow(m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CRvUiProp::Invalidate() {
  if (m_pGrid == nullptr || !m_pGrid->hasWindow()) return;
  m_pGrid->InvalidateRect(m_rect);
}

BOOL CRvUiProp::IsSelected() const {
  if (m_pGrid == nullptr || m_pGrid->m_pSel == nullptr) return FALSE;
  if (m_pGrid->m_pSel == this) return TRUE;
  // A row counts as selected when the selection is on one of its cells.
  return std::find(m_listValueCells.begin(), m_listValueCells.end(), m_pGrid->m_pSel) != m_listValueCells.end();
}

// ---- copies and tooltips ----

CRvUiProp* CRvUiProp::GetCopy() {
  auto* copy = new CRvUiProp(m_strRowName, m_vValue, m_strDescription.GetString(), m_dwUserData);
  SetCopy(copy);
  return copy;
}

// The value cells are handed over, not duplicated, and this object is left with none. Options and
// the button glyph are not passed on; after AddSubItem they are still there, as the original has
// become the copy's first cell.
void CRvUiProp::SetCopy(CRvUiProp* copy) {
  if (copy == nullptr) return;
  copy->m_bTypingAllowed = m_bTypingAllowed;
  copy->m_bIsEnabled = m_bIsEnabled;
  copy->m_nButtonKind = m_nButtonKind;
  copy->m_nSpinMode = m_nSpinMode;
  copy->m_strUserKey = m_strUserKey;
  copy->m_nDecimals = m_nDecimals;
  // The raw handle travels with its shared owner on the next line, so a file icon stays valid
  // while either row holds it.
  copy->m_hNameIcon = m_hNameIcon;
  copy->m_nameIconFile = m_nameIconFile;
  copy->m_dRangeMin = m_dRangeMin;
  copy->m_dRangeMax = m_dRangeMax;
  copy->m_bitmapName = m_bitmapName;  // shared: freed once, by the last holder
  copy->m_strPendingText = m_strPendingText = FormatProperty();
  for (CRvUiProp* cell : m_listValueCells) {
    cell->m_pParentRow = copy;
    copy->m_listValueCells.push_back(cell);
  }
  // Emptying the list leaves each cell with one owner, so that it is deleted once.
  m_listValueCells.clear();
}

CString CRvUiProp::GetNameTooltip() { return m_bNameCut ? m_strRowName : CString(); }

CString CRvUiProp::GetValueTooltip() { return m_bValueCut ? FormatProperty() : CString(); }

// SendMessage returns only after the owner has handled the message, so the owner may have changed
// the grid or its rows by then. Without a grid window the message is dropped.
void CRvUiProp::notifyOwner(UINT message, LPARAM lParam) const {
  if (m_pGrid == nullptr || !m_pGrid->hasWindow()) return;
  CWnd* owner = m_pGrid->GetOwner();
  if (owner == nullptr) owner = m_pGrid->GetParent();
  if (owner != nullptr) owner->SendMessage(message, WPARAM(m_pGrid->GetDlgCtrlID()), lParam);
}
