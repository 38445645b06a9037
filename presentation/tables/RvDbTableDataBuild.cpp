// Building the host tables of a table document.
#include <algorithm>
#include <cmath>

#include "RvDbTableData.h"
#include "RvTableSources.h"
#include "acedads.h"
#include "aced.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "dbtable.h"
#include "rvdbEntities.h"
#include "rvobServices.h"
#include "rvstContent.h"
#include "rvstConversions.h"
#include "rvstDraw.h"
#include "rvstTree.h"
#include "rvutNumbers.h"

namespace rvtablebuild {
constexpr const ACHAR* kTitleStyle = u"_TITLE";
constexpr const ACHAR* kHeaderStyle = u"_HEADER";
constexpr const ACHAR* kDataStyle = u"_DATA";
constexpr double kWidthReserve = 1.1;

// The look the host table style gives a row type; defaults without a style.
struct RowLook {
  double textHeight = 2.5;
  AcDbObjectId textStyle;
};

struct HostStyle {
  AcDbTableStyle* style = nullptr;
  RowLook look(AcDb::RowType type) const {
    RowLook look;
    if (style == nullptr) return look;
    look.textHeight = style->textHeight(type);
    look.textStyle = style->textStyle(type);
    return look;
  }
  double leftMargin(const ACHAR* cellStyle) const {
    return style ? style->margin(AcDb::kCellMarginLeft, cellStyle) : 0.0;
  }
};

AcDb::CellAlignment alignmentOf(int justification) {
  switch (justification) {
    case 0: return AcDb::kMiddleLeft;
    case 2: return AcDb::kMiddleRight;
    default: return AcDb::kMiddleCenter;
  }
}

void widen(std::vector<double>& widths, int column, const CString& text, const RowLook& look, bool vertical) {
  const double width = rvstTextWidth(text, look.textHeight, look.textStyle, vertical);
  if (width > widths[column]) widths[column] = width;
}

// The final width of a column: its own when set, else the widest text with a reserve and two margins.
double finalWidth(RvRsTableStyleColumn* column, double widest, double margin) {
  const double own = column->width();
  return own != 0.0 ? own : widest * kWidthReserve + 2.0 * margin;
}

void applyWidths(AcDbTable* table, RvDbTableStyle* style, const std::vector<double>& widths, double margin) {
  for (int c = 0; c < style->count(); ++c) table->setColumnWidth(c, finalWidth(style->at(c), widths[c], margin));
}

// Whether a text reads as a number.
bool parses(const CString& text, double& value) { return rvutStringToDouble(text, value); }

// Every row's text of a column reads as a number.
bool columnParses(const std::vector<std::vector<CString>>& rows, int column) {
  for (const auto& row : rows) {
    double value = 0;
    if (column < 0 || column >= static_cast<int>(row.size()) || !parses(row[column], value)) return false;
  }
  return true;
}

CString cellOf(const std::vector<CString>& row, int column) {
  return column >= 0 && column < static_cast<int>(row.size()) ? row[column] : CString();
}

// The entity name of an object; false when the host has none for it.
bool entityName(const AcDbObjectId& id, ads_name& name) { return acdbGetAdsName(name, id) == Acad::eOk; }

// The parts a host table shows.
struct HeadRows {
  bool title = false;
  bool header = false;
  bool upper = false;
  bool numbers = false;
  int count() const { return (title ? 1 : 0) + (header ? (upper ? 2 : 1) : 0) + (numbers ? 1 : 0); }
};

// The head rows a table shows: each part the style shows, on every table or (without repeating) on the
// first only; the upper header with the header.
HeadRows headRowsOf(RvDbTableStyle* style, bool first) {
  HeadRows head;
  head.title = style->isTitleVisible() && (style->isSplitRepeatTitle() || first);
  head.header = style->isHeaderVisible() && (style->isSplitRepeatHeader() || first);
  head.upper = head.header && style->isContainUpperHeader();
  head.numbers = style->isHeaderNumberVisible() && (style->isSplitRepeatHeaderNumber() || first);
  return head;
}

// A new host table of the size at the position (in the current coordinate system), of the style's host
// table style, on the layer.
AcDbTable* newHostTable(RvDbTableStyle* style, int rows, int columns, const AcGePoint3d& position,
                        const AcDbObjectId& layer) {
  auto* table = new AcDbTable();
  AcGeMatrix3d ucs;
  if (acedGetCurrentUCS(ucs) == Acad::eOk) table->transformBy(ucs);
  table->setPosition(position);
  table->setTableStyle(style->acadTableStyleId());
  table->setLayer(layer, true, false);
  table->setSize(rows, columns);
  return table;
}

// Appends the table to the layout's block, or to model space without a layout; eNotApplicable when the
// layout's block does not open.
Acad::ErrorStatus appendHostTable(AcDbTable* table, const AcDbObjectId& layoutId, AcDbObjectId& tableId) {
  if (layoutId.isNull()) return rvdbAppendEntityWithID(table, tableId, kRvdbModelSpace);
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, layoutId, AcDb::kForWrite) != Acad::eOk) return Acad::eNotApplicable;
  const Acad::ErrorStatus appended = block->appendAcDbEntity(tableId, table);
  block->close();
  return appended;
}

// The title row across every column, its text the style's title for the document.
void writeTitleRow(AcDbTable& table, RvDbTableStyle* style, RvDbTableData* data, int n) {
  if (n > 1) table.mergeCells(0, 0, 0, n - 1);
  table.setCellStyle(0, -1, kTitleStyle);
  table.setTextString(0, 0, style->titleTextValue(data).GetString());
  table.setRowHeight(0, style->titleRowHeight());
}

// The header at row t: one row of column headers, or with upper headers two, the upper texts merged over
// their groups and a column without one merged over both rows. The widths grow for the header texts of
// columns without a width of their own. The row after the header.
int writeHeaderRows(AcDbTable& table, RvDbTableStyle* style, const HostStyle& host, bool upper, int t,
                    std::vector<double>& widths) {
  const int n = style->count();
  const RowLook look = host.look(AcDb::kHeaderRow);
  const auto headerCell = [&](int row, int c) {
    RvRsTableStyleColumn* column = style->at(c);
    table.setCellStyle(row, c, kHeaderStyle);
    table.setTextString(row, c, column->headerText().GetString());
    table.setTextRotation(row, c, column->isVerticalHeaderText() ? AcDb::kDegrees090 : AcDb::kDegrees000);
  };
  if (!upper) {
    for (int c = 0; c < n; ++c) headerCell(t, c);
  } else {
    std::vector<CString> uppers;
    for (int c = 0; c < n; ++c) uppers.push_back(style->at(c)->upperHeaderText());
    for (int c = 0; c < n; ++c) {
      if (!uppers[c].IsEmpty()) {
        headerCell(t + 1, c);
        continue;
      }
      table.mergeCells(t, t + 1, c, c);
      headerCell(t, c);
    }
    for (const rvtables::UpperHeaderGroup& group : rvtables::upperHeaderGroups(uppers)) {
      if (group.last > group.first) table.mergeCells(t, t, group.first, group.last);
      table.setCellStyle(t, group.first, kHeaderStyle);
      table.setTextString(t, group.first, group.text.GetString());
    }
    table.setRowHeight(t, style->upperHeaderRowHeight());
    table.setRowHeight(t + 1, style->headerRowHeight());
  }
  if (!upper) table.setRowHeight(t, style->headerRowHeight());
  for (int c = 0; c < n; ++c) {
    RvRsTableStyleColumn* column = style->at(c);
    if (column->width() == 0.0) widen(widths, c, column->headerText(), look, column->isVerticalHeaderText());
  }
  return t + (upper ? 2 : 1);
}

// The row of column numbers 1 .. n at row `row`.
void writeNumberRow(AcDbTable& table, RvDbTableStyle* style, const HostStyle& host, int row,
                    std::vector<double>& widths) {
  const RowLook look = host.look(AcDb::kHeaderRow);
  for (int c = 0; c < style->count(); ++c) {
    const CString number = rvstIntegerToString(c + 1);
    table.setTextString(row, c, number.GetString());
    if (style->at(c)->width() == 0.0) widen(widths, c, number, look, false);
  }
  table.setRowHeight(row, style->headerNumberRowHeight());
  table.setCellStyle(row, -1, kHeaderStyle);
}

// The data rows from row d on, column by column: with shifted rows each text takes two table rows
// (merged), a shifted column starting one row lower; the widths grow for the texts of columns without a
// width of their own, then every column gets its width.
void writeDataRows(AcDbTable& table, RvDbTableStyle* style, const HostStyle& host,
                   const std::vector<std::vector<CString>>& rows, bool shifted, int d, std::vector<double>& widths) {
  const int s = shifted ? 2 : 1;
  const RowLook look = host.look(AcDb::kDataRow);
  const int total = table.numRows();
  for (int c = 0; c < style->count(); ++c) {
    RvRsTableStyleColumn* column = style->at(c);
    const bool columnShifted = style->canBeShifted() && column->isShifted();
    const AcDb::CellAlignment alignment = alignmentOf(column->textJustificationMode());
    int row = columnShifted ? d + 1 : d;
    for (const auto& cells : rows) {
      if (row >= total) break;
      if (s == 2 && row + 1 < total) table.mergeCells(row, row + 1, c, c);
      const CString text = cellOf(cells, c);
      table.setTextString(row, c, text.GetString());
      table.setCellStyle(row, c, kDataStyle);
      table.setAlignment(row, c, alignment);
      if (column->width() == 0.0) widen(widths, c, text, look, false);
      row += s;
    }
  }
  for (int r = d; r < total; ++r) table.setRowHeight(r, style->dataRowHeight() / s);
  applyWidths(&table, style, widths, host.leftMargin(kDataStyle));
}
}  // namespace rvtablebuild

using namespace rvtablebuild;

RvDbTableData::Rows RvDbTableData::composeRows(RvDbTableStyle* style, int count) const {
  Rows rows;
  const int n = style->count();
  for (int i = 0; i < count; ++i) {
    mCurrentItem = i;
    std::vector<CString> row;
    for (int c = 0; c < n; ++c) {
      RvRsTableStyleColumn* column = style->at(c);
      const bool emptyShifted = style->canBeShifted() && column->isShifted() && i == count - 1;
      row.push_back(emptyShifted ? CString() : column->acadTextContents());
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void RvDbTableData::sortRows(Rows& rows, RvDbTableStyle* style) const {
  const int key = style->sortColumnIndex();
  const bool extra = style->sortDataExtra();
  const int extraKey = style->sortColumnIndexExtra();
  const bool numeric = columnParses(rows, key);
  const bool extraNumeric = extra && columnParses(rows, extraKey);
  const bool ascending = style->isSortAscending();
  const bool extraAscending = style->isSortAscendingExtra();
  auto swapsOn = [](int result, bool up) { return (result > 0 && up) || (result < 0 && !up); };
  const int count = static_cast<int>(rows.size());
  for (int i = 0; i + 1 < count; ++i) {
    for (int u = i + 1; u < count; ++u) {
      const int result = rvutCompareValues(cellOf(rows[i], key), cellOf(rows[u], key), !numeric);
      bool swap = swapsOn(result, ascending);
      if (result == 0 && extra) {
        const int second = rvutCompareValues(cellOf(rows[i], extraKey), cellOf(rows[u], extraKey), !extraNumeric);
        swap = swapsOn(second, extraAscending);
      }
      if (swap) std::swap(rows[i], rows[u]);
    }
  }
}

bool RvDbTableData::compareValues(double x, double v, RvSt::TableDataFilterType type) {
  switch (type) {
    case RvSt::kFilterEqual: return x == v;
    case RvSt::kFilterNotEqual: return x != v;
    case RvSt::kFilterGreater: return x > v;
    case RvSt::kFilterLess: return x < v;
    case RvSt::kFilterLessOrEqual: return x <= v;
    case RvSt::kFilterGreaterOrEqual: return x >= v;
    default: return false;
  }
}

bool RvDbTableData::compareValues(const CString& cell, const CString& value, RvSt::TableDataFilterType type) {
  const int order = cell.Compare(value);
  switch (type) {
    case RvSt::kFilterEqual: return order == 0;
    case RvSt::kFilterNotEqual: return order != 0;
    case RvSt::kFilterGreater: return order > 0;
    case RvSt::kFilterLess: return order < 0;
    case RvSt::kFilterLessOrEqual: return order <= 0;
    case RvSt::kFilterGreaterOrEqual: return order >= 0;
    case RvSt::kFilterContains: return cell.Find(value) >= 0;
    default: return false;
  }
}

namespace rvtablebuild {
// One filter test of a cell: numbers compare as numbers wherever both the cell and the value read as
// numbers (so one word in the column does not turn "greater than 5" into a text comparison for the
// others); anything else, and "contains" always, compares as text.
template <class Compare>
bool passes(const CString& cell, const CString& value, RvSt::TableDataFilterType type, Compare compareNumbers,
            bool (*compareTexts)(const CString&, const CString&, RvSt::TableDataFilterType)) {
  double x = 0;
  double v = 0;
  if (type != RvSt::kFilterContains && parses(cell, x) && parses(value, v)) return compareNumbers(x, v, type);
  return compareTexts(cell, value, type);
}
}  // namespace rvtablebuild

void RvDbTableData::filterRows(Rows& rows) const {
  bool (*numbers)(double, double, RvSt::TableDataFilterType) = &RvDbTableData::compareValues;
  bool (*texts)(const CString&, const CString&, RvSt::TableDataFilterType) = &RvDbTableData::compareValues;
  const auto mainType = static_cast<RvSt::TableDataFilterType>(mFilterType);
  const auto extraType = static_cast<RvSt::TableDataFilterType>(mFilterTypeExtra);
  Rows kept;
  for (auto& row : rows) {
    bool stays = passes(cellOf(row, mFilterColumnIndex), mFilterValue, mainType, numbers, texts);
    if (mFilterDataExtra) {
      const bool extra = passes(cellOf(row, mFilterColumnIndexExtra), mFilterValueExtra, extraType, numbers, texts);
      stays = mApplyExtraFilterWithAnd ? (stays && extra) : (stays || extra);
    }
    if (stays) kept.push_back(std::move(row));
  }
  rows = std::move(kept);
}

void RvDbTableData::eraseHostTables(const AcDbObjectIdArray& tables) const {
  for (int i = 0; i < tables.length(); ++i) rvdbEraseObject(tables[i]);
}

bool RvDbTableData::createAcadTables(RvDbTableStyle* style, const bool& rebuild) {
  const Creation creation(*this, style);
  const int n = style->count();
  if (!creation.started() || n == 0) return false;
  RvStFeatureData::coordinateReferenceInit(style->coordinateReference(), style->coordinateUCSName());
  connectToTableStyle(style);
  const int count = itemCount();
  Rows rows;
  if (count > 0) rows = composeRows(style, count);
  if (count > 0 && style->canBeSorted() && style->sortData()) sortRows(rows, style);
  if (count > 0 && mFilterData) filterRows(rows);

  // The old host tables stay until every block is written: the first readable one gives the position.
  const AcDbObjectIdArray oldTables = mAcadTableIds;
  for (int i = 0; i < oldTables.length(); ++i) {
    AcDbTable* old = nullptr;
    if (acdbOpenObject(old, oldTables[i], AcDb::kForRead) != Acad::eOk) continue;
    mPosition = old->position();
    old->close();
    break;
  }
  mAcadTableIds.setLogicalLength(0);

  std::vector<double> widths(n, 0.0);
  const int perTable = mMaxRowsInTable;
  const bool split = !style->isContainShifted() && mUseSplit && perTable > 0;
  bool written = true;
  if (!split) {
    written = createAcadTable(&rows, style, widths, 0, rebuild);
  } else {
    Rows block;
    const int total = static_cast<int>(rows.size());
    for (int i = 0; i < total && written; ++i) {
      block.push_back(rows[i]);
      if (static_cast<int>(block.size()) < perTable && i != total - 1) continue;
      written = createAcadTable(&block, style, widths, i / perTable, rebuild);
      block.clear();
    }
    if (total == 0) written = createAcadTable(&block, style, widths, 0, rebuild);
  }
  if (!written) {
    // The new tables go; the old ones stay as they were.
    eraseHostTables(mAcadTableIds);
    mAcadTableIds = oldTables;
    return false;
  }
  eraseHostTables(oldTables);
  finishHostTables(mAcadTableIds, style, widths);
  return true;
}

bool RvDbTableData::createAcadTable(const bool& rebuild) {
  assertWriteEnabled();
  InitFilterDataFromStyle(false);
  RvDbTableStyle* style = nullptr;
  if (acdbOpenObject(style, styleId(), AcDb::kForRead) != Acad::eOk) return false;
  if (!createAcadTables(style, rebuild)) return false;
  for (int i = 0; i < mAcadTableIds.length(); ++i) {
    AcDbEntity* table = nullptr;
    if (acdbOpenObject(table, mAcadTableIds[i], AcDb::kForWrite) == Acad::eOk) {
      table->recordGraphicsModified(true);
      table->close();
    }
    ads_name name = {0, 0};
    if (entityName(mAcadTableIds[i], name)) acdbEntUpd(name);
  }
  mNeedUpdate = false;
  return true;
}

void RvDbTableData::finishHostTables(const AcDbObjectIdArray& tables, RvDbTableStyle* style,
                                     const std::vector<double>& widths) {
  HostStyle host;
  const bool hostOpen = acdbOpenObject(host.style, style->acadTableStyleId(), AcDb::kForRead) == Acad::eOk;
  if (!hostOpen) host.style = nullptr;
  const double dataMargin = host.leftMargin(kDataStyle);
  const double divisor = style->isContainShifted() ? 2.0 : 1.0;
  double scale = 1.0;
  if (style->useDrawingScale()) {
    // The host keeps no layout objects of its own: a layout is named by the block record of its space.
    const bool modelSpace = mLayoutId.isNull() || (database() != nullptr && mLayoutId == database()->modelSpaceId());
    if (modelSpace) scale = rvobGetOutputScale(acdbHostApplicationServices()->workingDatabase());
  }
  double w0 = 0, h0 = 0, h1 = 0;
  const int perLine = mMaxTablesInBlock;
  const double gap = scale * mSplitShiftDistance;
  for (int i = 0; i < tables.length(); ++i) {
    AcDbTable* table = nullptr;
    if (acdbOpenObject(table, tables[i], AcDb::kForWrite) != Acad::eOk) continue;
    applyWidths(table, style, widths, dataMargin);
    for (int r = 0; r < table->numRows(); ++r) {
      if (table->cellStyle(r, 0) == kDataStyle) table->setRowHeight(r, style->dataRowHeight() / divisor);
    }
    const AcGePoint3d at = table->position();
    table->transformBy(AcGeMatrix3d::scaling(scale, at));
    if (tables.length() > 1 && perLine != 0) {
      if (i == 0) {
        w0 = table->width();
        h0 = table->height();
      }
      if (i == 1) h1 = table->height();
      const int column = mSplitDirection == RvSt::kSplitTopToBottom ? i / perLine : i % perLine;
      const int row = mSplitDirection == RvSt::kSplitTopToBottom ? i % perLine : i / perLine;
      AcGePoint3d place = mPosition;
      place.x += column * (gap + w0);
      place.y -= row <= 1 ? row * (gap + h0) : (gap + h0) + (row - 1) * (gap + h1);
      table->setPosition(place);
    }
    table->close();
    rvstLabelAppendConnection(kConnectionAppName, tables[i], objectId());
  }
  if (host.style) host.style->close();
}

bool RvDbTableData::createAcadTable(const Rows* rows, RvDbTableStyle* style, std::vector<double>& widths,
                                    int chunkIndex, const bool&) {
  assertWriteEnabled();
  if (chunkIndex == 0 && !mAcadTableIds.isEmpty()) {
    // Called on its own for a first block: the old tables are replaced here.
    for (int i = 0; i < mAcadTableIds.length(); ++i) {
      AcDbTable* old = nullptr;
      if (acdbOpenObject(old, mAcadTableIds[i], AcDb::kForRead) != Acad::eOk) continue;
      mPosition = old->position();
      old->close();
      break;
    }
    eraseHostTables(mAcadTableIds);
    mAcadTableIds.setLogicalLength(0);
  }
  const int n = style->count();
  const bool shifted = style->isContainShifted();
  const HeadRows head = headRowsOf(style, mAcadTableIds.isEmpty());
  const int given = rows ? static_cast<int>(rows->size()) : 0;
  const int dataRows = shifted ? 2 * given : given;
  const int rowCount = head.count() + dataRows;
  if (rowCount == 0 || n == 0) return false;

  AcDbTable* table = newHostTable(style, rowCount, n, mPosition, layerId());
  AcDbObjectId tableId;
  if (appendHostTable(table, mLayoutId, tableId) != Acad::eOk) {
    delete table;
    return false;
  }
  mAcadTableIds.append(tableId);

  if (!head.title) {
    table->deleteRows(0);
    table->insertRows(0, style->headerRowHeight());
    if (rowCount == 1) table->deleteRows(table->numRows() - 1);
  }
  HostStyle host;
  if (acdbOpenObject(host.style, style->acadTableStyleId(), AcDb::kForRead) != Acad::eOk) host.style = nullptr;
  int next = 0;
  if (head.title) {
    writeTitleRow(*table, style, this, n);
    next = 1;
  }
  if (head.header) next = writeHeaderRows(*table, style, host, head.upper, next, widths);
  if (head.numbers) writeNumberRow(*table, style, host, next++, widths);
  if (given == 0) applyWidths(table, style, widths, host.leftMargin(kHeaderStyle));
  else writeDataRows(*table, style, host, *rows, shifted, next, widths);
  if (host.style) host.style->close();
  table->close();
  return true;
}
