// Sorting the table control by a column, with the arrow in that column's header, and keeping its column
// order and widths in the registry under the dialog's key.
//
// A stored layout is used only as a whole: a column count that differs from the control's, or an order
// that is not an arrangement of the columns, leaves the current order; a width that is not a whole
// non-negative number leaves that column's width. Widths are applied at full size.
#include <charconv>
#include <vector>

#include "RvBsSettingsRegistry.h"
#include "RvUiDialog.h"
#include "RvUiListCtrlEx.h"
#include "rvbsServices.h"
#include "uxtheme.h"

namespace rvui_listexlayout {

// Sort picks the column and direction, hands the items to m_compare or to compareProcDsc, and has
// SetSortArrow mark the header. compareProcDsc gets no pointer to the control, so Sort has to set
// kCurrentCtrl before it starts sorting. SaveColumnOrder writes the column count, then an order
// entry and a width for each column, under the path that layoutKey makes. LoadColumnOrder reads
// them back through readLayoutValue and checks them before use.
constexpr UINT kArrowDownBitmap = 1057;  // shown for ascending order
constexpr UINT kArrowUpBitmap = 1058;    // shown for descending order
constexpr LONG kArrowWidth = 9;
constexpr LONG kArrowHeight = 5;
constexpr COLORREF kArrowColor = RGB(128, 128, 128);
constexpr int kBitmapOnRight = HDF_BITMAP | HDF_BITMAP_ON_RIGHT;
constexpr int kSortFlags = HDF_SORTUP | HDF_SORTDOWN;
constexpr int kHeaderTextMax = 256;
constexpr UINT kNamedDialogTemplate = 101;

// The header shows themed sort arrows only with visual styles on.
bool themedHeader() { return IsAppThemed() && IsThemeActive(); }

// The bitmaps are registered once, on the first call. The caller owns the returned handle, and
// SetSortArrow deletes it when it next clears that column's arrow. Null comes back when neither
// the found module nor the core module can load the bitmap.
HBITMAP loadArrow(UINT id) {
  HINSTANCE core = rvbsGetInstance();
  static bool registered = false;
  if (!registered) {
    rvRegisterBitmap(core, kArrowDownBitmap, kArrowWidth, kArrowHeight, kArrowColor);
    rvRegisterBitmap(core, kArrowUpBitmap, kArrowWidth, kArrowHeight, kArrowColor);
    registered = true;
  }
  HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_BITMAP);
  auto bitmap = static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
  if (bitmap == nullptr && module != core) {
    bitmap = static_cast<HBITMAP>(LoadImageW(core, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
  }
  return bitmap;
}

// A whole decimal number and nothing else.
bool parseWhole(const CString& text, int& value) {
  std::string ascii;
  for (int i = 0; i < text.GetLength(); ++i) {
    const char16_t c = text[i];
    // Refusing non-ASCII comes before the narrowing to char, which could turn another character
    // into a digit: U+0131 would become 0x31, the digit 1.
    if (c > 0x7F) return false;
    ascii.push_back(char(c));
  }
  const char* end = ascii.data() + ascii.size();
  auto [at, error] = std::from_chars(ascii.data(), end, value);
  // The number has to use up the whole text, so "120" gives 120, while "120px", " 120" and an
  // empty string are refused. A number too large for an int fails through error.
  return !ascii.empty() && error == std::errc() && at == end;
}

CString valueName(const char16_t* format, int index) {
  CString name;
  name.Format(format, index);
  return name;
}

// Each index from 0 to size - 1 has to appear exactly once: {2, 0, 1} passes, {0, 0, 2} fails on
// the repeat and {0, 1, 3} on the range.
bool isArrangement(const std::vector<int>& order) {
  std::vector<bool> seen(order.size(), false);
  for (int column : order) {
    if (column < 0 || size_t(column) >= order.size() || seen[size_t(column)]) return false;
    seen[size_t(column)] = true;
  }
  return true;
}

}  // namespace rvui_listexlayout

// ---------------------------------------------------------------------------------------------------------
// Sorting.

int CALLBACK CRvUiListCtrlEx::compareProcDsc(LPARAM item1, LPARAM item2, LPARAM sortParameter) {
  // Negating the ascending result means that m_compare needs to know one direction only. Without a
  // control or a comparison a pair counts as equal.
  if (kCurrentCtrl == nullptr || kCurrentCtrl->m_compare == nullptr) return 0;
  return -kCurrentCtrl->m_compare(item1, item2, sortParameter);
}

// Records the order and draws the arrow without moving items; a later Sort(-1) sorts by what is
// stored here.
void CRvUiListCtrlEx::SetSortParam(int column, int ascending) {
  m_sortColumn = column;
  m_sortAscending = ascending;
  SetSortArrow(column, ascending != 0);
}

void CRvUiListCtrlEx::SetSortFuncCompare(CompareFunction compare) {
  m_compare = compare;
  if (compare != nullptr) SetSortArrow(m_sortColumn, m_sortAscending != 0);
}

int CRvUiListCtrlEx::Sort(int column, bool sortEx) {
  if (m_compare == nullptr) return 0;
  kCurrentCtrl = this;
  SaveData(0);
  // A column of -1 repeats the sort as stored. Naming the current column flips the direction and a
  // new column starts ascending, so clicks on 2, 2 and 0 give 2 ascending, 2 descending, 0
  // ascending.
  if (column != -1) {
    if (column == m_sortColumn) {
      m_sortAscending = m_sortAscending ? 0 : 1;
    } else {
      m_sortColumn = column;
      m_sortAscending = 1;
    }
  }
  CHeaderCtrl* header = GetHeaderCtrl();
  char16_t title[rvui_listexlayout::kHeaderTextMax] = {};
  HDITEM text{HDI_TEXT};
  text.pszText = title;
  text.cchTextMax = rvui_listexlayout::kHeaderTextMax;
  // The title is read before the sort and written back after it, so the header text stays the same
  // whatever the calls in between do to it.
  const bool haveTitle = header != nullptr && header->GetItem(m_sortColumn, &text);
  CompareFunction compare = m_sortAscending ? m_compare : &CRvUiListCtrlEx::compareProcDsc;
  if (sortEx) {
    SortItemsEx(compare, DWORD_PTR(m_sortColumn));
  } else {
    SortItems(compare, DWORD_PTR(m_sortColumn));
  }
  ClearSelection(1);
  if (haveTitle) {
    text.pszText = title;
    header->SetItem(m_sortColumn, &text);
  }
  SetSortArrow(m_sortColumn, m_sortAscending != 0);
  return 1;
}

// Visits all header items, so the old arrow goes as the new one is set, and a column that matches
// no item just clears the arrows.
void CRvUiListCtrlEx::SetSortArrow(int column, bool ascending) {
  CHeaderCtrl* header = GetHeaderCtrl();
  if (header == nullptr) return;
  const int count = header->GetItemCount();
  if (rvui_listexlayout::themedHeader()) {
    for (int i = 0; i < count; ++i) {
      HDITEM item{HDI_FORMAT};
      header->GetItem(i, &item);
      item.fmt &= ~rvui_listexlayout::kSortFlags;
      if (i == column) item.fmt |= ascending ? HDF_SORTDOWN : HDF_SORTUP;
      header->SetItem(i, &item);
    }
    return;
  }
  for (int i = 0; i < count; ++i) {
    HDITEM item{HDI_FORMAT | HDI_BITMAP};
    header->GetItem(i, &item);
    // Both flags together are taken as the mark of a sort arrow. The handle is deleted here
    // because a header control does not free its items' bitmaps.
    if ((item.fmt & rvui_listexlayout::kBitmapOnRight) == rvui_listexlayout::kBitmapOnRight) {
      if (item.hbm != nullptr) DeleteObject(item.hbm);
      item.hbm = nullptr;
      item.fmt &= ~rvui_listexlayout::kBitmapOnRight;
      header->SetItem(i, &item);
    }
    if (i != column) continue;
    item.fmt |= rvui_listexlayout::kBitmapOnRight;
    item.hbm = rvui_listexlayout::loadArrow(ascending ? rvui_listexlayout::kArrowDownBitmap
                                                      : rvui_listexlayout::kArrowUpBitmap);
    header->SetItem(i, &item);
  }
}

// ---------------------------------------------------------------------------------------------------------
// Column layout.

namespace rvui_listexlayout {

// An empty path means that the dialog gave no key; saving and loading then do nothing. For control
// 1200 the path ends in ListCtrlEx_1200.
CString layoutKey(CAdUiDialog* dialog, int controlId) {
  CString key;
  if (dialog == nullptr || !dialog->GetDialogKey(key)) return CString();
  CString path;
  path.Format(u"%s\\ListCtrlEx_%d", key.GetString(), controlId);
  return path;
}

}  // namespace rvui_listexlayout

// A negative index means that format is already the full value name, as for ColumnCount.
bool CRvUiListCtrlEx::readLayoutValue(RvBsSettingsRegistry& key, const char16_t* format, int index, int& value) {
  CString text;
  const CString name = index < 0 ? CString(format) : rvui_listexlayout::valueName(format, index);
  return key.ReadSettingsString(name, text) && rvui_listexlayout::parseWhole(text, value);
}

void CRvUiListCtrlEx::SaveColumnOrder(CAdUiDialog* dialog) {
  const CString path = rvui_listexlayout::layoutKey(dialog, GetDlgCtrlID());
  CHeaderCtrl* header = GetHeaderCtrl();
  if (path.IsEmpty() || header == nullptr) return;
  const int count = header->GetItemCount();
  std::vector<int> order(size_t(count > 0 ? count : 0));
  if (count > 0) GetColumnOrderArray(order.data(), count);
  RvBsSettingsRegistry key;
  if (!key.SetSettingsKey(path, 0)) return;
  key.WriteSettingsInteger(u"ColumnCount", count);
  for (int i = 0; i < count; ++i) {
    key.WriteSettingsInteger(rvui_listexlayout::valueName(u"ColumnOrder_%d", i), order[size_t(i)]);
    // Widths go by column index, not by place on screen, so they still fit after columns have been
    // dragged.
    key.WriteSettingsInteger(rvui_listexlayout::valueName(u"ColumnWidth_%d", i), GetColumnWidth(i));
  }
  key.CloseSettingsKey();
}

void CRvUiListCtrlEx::LoadColumnOrder(CAdUiDialog* dialog) {
  const CString path = rvui_listexlayout::layoutKey(dialog, GetDlgCtrlID());
  CHeaderCtrl* header = GetHeaderCtrl();
  if (path.IsEmpty() || header == nullptr) return;
  RvBsSettingsRegistry key;
  if (!key.SetSettingsKey(path, 0)) return;
  const int count = header->GetItemCount();
  int stored = -1;
  if (!readLayoutValue(key, u"ColumnCount", -1, stored) || stored != count) return;
  // Starting at -1 makes a missing order entry fail isArrangement, so the current order stays.
  std::vector<int> order(size_t(count), -1);
  for (int i = 0; i < count; ++i) {
    readLayoutValue(key, u"ColumnOrder_%d", i, order[size_t(i)]);
    int width = -1;
    if (!readLayoutValue(key, u"ColumnWidth_%d", i, width) || width < 0) continue;
    HDITEM item{HDI_WIDTH};
    item.cxy = width;
    header->SetItem(i, &item);
  }
  if (count > 0 && rvui_listexlayout::isArrangement(order)) SetColumnOrderArray(count, order.data());
  key.CloseSettingsKey();
}

void CRvUiListCtrlEx::SaveColumnOrder(const CString& dialogName) {
  // The dialog object only supplies the registry key for the name; its window is not created here.
  CRvUiDialog dialog(rvui_listexlayout::kNamedDialogTemplate, nullptr, nullptr);
  dialog.SetDialogName(dialogName);
  SaveColumnOrder(&dialog);
}

void CRvUiListCtrlEx::LoadColumnOrder(const CString& dialogName) {
  CRvUiDialog dialog(rvui_listexlayout::kNamedDialogTemplate, nullptr, nullptr);
  dialog.SetDialogName(dialogName);
  LoadColumnOrder(&dialog);
}
