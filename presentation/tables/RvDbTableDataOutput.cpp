// The rows of a table document in a list control and in a spreadsheet.
#include "RvDbTableData.h"
#include "RvTableSources.h"
#include "RvUiListCtrlEx.h"
#include "RvUtExcelDocument.h"
#include "dbtable.h"
#include "rvstContent.h"
#include "rvstConversions.h"

namespace rvtableoutput {
constexpr int kListColumnWidth = 100;
constexpr const ACHAR* kLineJoin = u" --- ";

int listFormatOf(int justification) {
  switch (justification) {
    case 0: return LVCFMT_LEFT;
    case 2: return LVCFMT_RIGHT;
    default: return LVCFMT_CENTER;
  }
}

CString joinLines(CString text) {
  text.Replace(u"\r\n", kLineJoin);
  text.Replace(u"\n", kLineJoin);
  text.Replace(u"\r", kLineJoin);
  return text;
}

// A text the spreadsheet would take for a formula is put into a cell formatted as text, so that it
// stays the text it is.
void writeCell(RvUtExcelDocument& document, int row, int column, const CString& text, int fit) {
  if (rvtables::looksLikeFormula(text)) document.fitCellType(row, column, text);
  document.setTextString(row, column, text, fit);
}
}  // namespace rvtableoutput

using namespace rvtableoutput;

bool RvDbTableData::createTableList(CRvUiListCtrlEx& list, const bool& keepColumns) const {
  assertReadEnabled();
  list.DeleteAllItems();
  RvDbTableStyle* style = nullptr;
  if (acdbOpenObject(style, styleId(), AcDb::kForRead) != Acad::eOk) return false;
  const int n = style->count();
  if (!keepColumns) {
    while (list.GetColumnCount() > 0) list.DeleteColumn(0);
  }
  if (list.GetColumnCount() == 0) {
    for (int c = 0; c < n; ++c) {
      RvRsTableStyleColumn* column = style->at(c);
      const int format = listFormatOf(column->textJustificationMode());
      if (c == 0) list.SetFirstColumnFormat(format);
      const CString upper = column->upperHeaderText();
      const CString caption = upper.IsEmpty() ? column->headerText() : upper + u" " + column->headerText();
      list.InsertColumn(c, caption, format, kListColumnWidth);
      list.SetColumnParams(c, 0, 0);
    }
  }
  const Creation creation(*this, style);
  if (!creation.started()) return false;
  const int count = itemCount();
  if (count == 0) return false;
  RvStFeatureData::coordinateReferenceInit(style->coordinateReference(), style->coordinateUCSName());
  connectToTableStyle(style);
  // A kept list wider than the style is filled in the style's columns only.
  const int m = std::min(list.GetColumnCount(), n);
  for (int i = 0; i < count && m > 0; ++i) {
    mCurrentItem = i;
    list.InsertItem(i, u"", 0);
    for (int j = 0; j < m; ++j) {
      RvRsTableStyleColumn* column = style->at(j);
      const bool emptyShifted = style->canBeShifted() && column->isShifted() && i == count - 1;
      const CString text = emptyShifted ? CString() : column->acadTextContents();
      list.SetItemText(i, j, joinLines(text));
    }
    list.SetItemData(i, static_cast<DWORD_PTR>(currentObjectId().asOldId()));
  }
  return true;
}

bool RvDbTableData::createExcelSheet(RvUtExcelDocument document) const {
  assertReadEnabled();
  RvDbTableStyle* style = nullptr;
  if (acdbOpenObject(style, styleId(), AcDb::kForRead) != Acad::eOk) return false;
  const Creation creation(*this, style);
  if (!creation.started()) return false;
  const bool title = style->isTitleVisible();
  const bool header = style->isHeaderVisible();
  const bool upper = header && style->isContainUpperHeader();
  const bool numbers = style->isHeaderNumberVisible();
  const bool shifted = style->isContainShifted();
  const int count = itemCount();
  const int total = (title ? 1 : 0) + (header ? (upper ? 2 : 1) : 0) + (numbers ? 1 : 0) + (shifted ? 2 : 1) * count;
  const int n = style->count();
  if (total == 0 || n == 0) return false;
  RvStFeatureData::coordinateReferenceInit(style->coordinateReference(), style->coordinateUCSName());
  connectToTableStyle(style);
  document.setStartColumn(style->excelStartColumnShift() + 1);
  document.setStartRow(style->excelStartRowShift() + 1);
  const double k = style->excelRowHeightScale();
  int next = 0;
  if (title) {
    if (n > 1) document.mergeCells(0, 0, 0, n - 1);
    const CString text = style->titleTextValue(const_cast<RvDbTableData*>(this));
    writeCell(document, 0, 0, text, 0);
    document.formatAsTitle(0, 0, 0, n - 1);
    document.setRowHeight(0, k * style->titleRowHeight());
    next = 1;
  }
  if (header) {
    const int t = next;
    std::vector<CString> uppers;
    for (int c = 0; c < n; ++c) uppers.push_back(upper ? style->at(c)->upperHeaderText() : CString());
    for (int c = 0; c < n; ++c) {
      RvRsTableStyleColumn* column = style->at(c);
      const int row = uppers[c].IsEmpty() ? t : t + 1;
      if (upper && uppers[c].IsEmpty()) document.mergeCells(t, t + 1, c, c);
      document.formatAsHeader(row, c, upper && uppers[c].IsEmpty() ? t + 1 : row, c);
      writeCell(document, row, c, column->headerText(), 0);
      if (column->isVerticalHeaderText()) {
        document.selectCells(row, row, c, c);
        document.setTextRotation(true);
      }
    }
    for (const rvtables::UpperHeaderGroup& group : rvtables::upperHeaderGroups(uppers)) {
      if (group.last > group.first) document.mergeCells(t, t, group.first, group.last);
      document.formatAsHeader(t, group.first, t, group.last);
      writeCell(document, t, group.first, group.text, 0);
    }
    if (upper) {
      document.setRowHeight(t, k * style->upperHeaderRowHeight());
      document.setRowHeight(t + 1, k * style->headerRowHeight());
    } else {
      document.setRowHeight(t, k * style->headerRowHeight());
    }
    next = t + (upper ? 2 : 1);
  }
  if (numbers) {
    for (int c = 0; c < n; ++c) document.setTextString(next, c, rvstIntegerToString(c + 1), 0);
    document.formatAsHeader(next, 0, next, n - 1);
    document.setRowHeight(next, k * style->headerNumberRowHeight());
    ++next;
  }
  const int d = next;
  const int s = shifted ? 2 : 1;
  if (count > 0) {
    for (int c = 0; c < n; ++c) {
      RvRsTableStyleColumn* column = style->at(c);
      const bool columnShifted = style->canBeShifted() && column->isShifted();
      const int written = columnShifted ? count - 1 : count;
      const int justification = column->textJustificationMode();
      const AcDb::CellAlignment alignment = justification == 0   ? AcDb::kMiddleLeft
                                            : justification == 2 ? AcDb::kMiddleRight
                                                                 : AcDb::kMiddleCenter;
      int row = columnShifted ? d + 1 : d;
      for (int j = 0; j < written; ++j) {
        if (s == 2) document.mergeCells(row, row + 1, c, c);
        mCurrentItem = j;
        writeCell(document, row, c, column->acadTextContents(), 1);
        document.formatAsData(alignment, row, c, row, c);
        row += s;
      }
    }
    document.autoFit();
    document.autoFitHeight(d, count, s, k * style->dataRowHeight() / s);
    if (style->canBeSorted() && style->sortData()) {
      document.sortEx(d, count, s, style->sortColumnIndex(),
                      style->sortDataExtra() ? style->sortColumnIndexExtra() : -1, style->isSortAscending() ? 1 : 0,
                      style->isSortAscendingExtra() ? 1 : 0);
    }
  }
  return true;
}
