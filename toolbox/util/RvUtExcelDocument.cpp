#include "RvUtExcelDocument.h"

#include "objbase.h"
#include "rvutNumbers.h"

namespace {

constexpr const OLECHAR* kSpreadsheetClass = u"Excel.Application";
#ifndef RPC_E_CHANGED_MODE
constexpr HRESULT RPC_E_CHANGED_MODE = static_cast<HRESULT>(0x80010106L);
#endif

constexpr double kTitleFontSize = 16.0;
constexpr double kHeaderFontSize = 12.0;
constexpr double kDataFontSize = 10.0;
constexpr int kWrapUnchanged = -1;
const CString kTextFormat = u"@";

_bstr_t excelBstr(const CString& text) { return _bstr_t(text.GetString(), static_cast<UINT>(text.GetLength())); }

CString fromBstr(const _bstr_t& text) {
  const OLECHAR* s = text;
  return s ? CString(s, static_cast<int>(text.length())) : CString();
}

_variant_t index(int value) { return _variant_t(static_cast<int32_t>(value)); }

// Runs an automation call; an automation error ends it quietly.
template <class F>
bool quietly(F&& call) {
  try {
    call();
    return true;
  } catch (const _com_error&) { return false; }
}

// "0" for a whole number, "0." and one zero per character after the first point otherwise.
CString numberFormatOf(const CString& text) {
  const int point = text.Find(u'.');
  if (point < 0) return u"0";
  CString format = u"0.";
  for (int i = point + 1; i < text.GetLength(); ++i) format += u'0';
  return format;
}

}  // namespace

RvUtExcelDocument::RvUtExcelDocument() { m_comInitialised = CoInitialize(nullptr) != RPC_E_CHANGED_MODE; }

RvUtExcelDocument::RvUtExcelDocument(const RvUtExcelDocument& other)
    : m_application(other.m_application),
      m_workbook(other.m_workbook),
      m_worksheet(other.m_worksheet),
      m_range(other.m_range),
      m_startRow(other.m_startRow),
      m_startColumn(other.m_startColumn),
      m_fileName(other.m_fileName),
      m_sheetName(other.m_sheetName),
      m_comInitialised(other.m_comInitialised) {
  m_columnFormats.Copy(other.m_columnFormats);
}

RvUtExcelDocument& RvUtExcelDocument::operator=(const RvUtExcelDocument& other) {
  if (this == &other) return *this;
  m_application = other.m_application;
  m_workbook = other.m_workbook;
  m_worksheet = other.m_worksheet;
  m_range = other.m_range;
  m_startRow = other.m_startRow;
  m_startColumn = other.m_startColumn;
  m_fileName = other.m_fileName;
  m_sheetName = other.m_sheetName;
  m_columnFormats.Copy(other.m_columnFormats);
  m_comInitialised = other.m_comInitialised;
  return *this;
}

void RvUtExcelDocument::releaseAll() {
  m_range = nullptr;
  m_worksheet = nullptr;
  m_workbook = nullptr;
  m_application = nullptr;
}

int RvUtExcelDocument::init(int keep, const CString& fileName, const CString& sheetName, const CString& templateName) {
  if (!keep) {
    releaseAll();
    m_columnFormats.RemoveAll();
  }
  if (!m_application || !keep) {
    if (FAILED(m_application.CreateInstance(kSpreadsheetClass))) m_application = nullptr;
  }
  m_fileName = fileName;
  m_sheetName = sheetName;
  try {
    Excel::WorkbooksPtr books = m_application->GetWorkbooks();
    m_workbook = nullptr;
    bool opened = false;
    if (!templateName.IsEmpty()) {
      m_workbook = books->Add(_variant_t(excelBstr(templateName)));
    } else if (!fileName.IsEmpty() && keep) {
      opened = quietly([&] { m_workbook = books->Open(excelBstr(fileName)); });
    }
    if (!m_workbook) m_workbook = books->Add();
    // The last sheet of the wanted name is used; the workbook's other sheets stay as they are.
    Excel::SheetsPtr sheets = m_workbook->GetWorksheets();
    m_worksheet = nullptr;
    for (long n = sheets->GetCount(); n >= 1 && !m_worksheet; --n) {
      Excel::_WorksheetPtr sheet = sheets->GetItem(_variant_t(static_cast<int32_t>(n)));
      if (fromBstr(sheet->GetName()).CompareNoCase(sheetName) == 0) m_worksheet = sheet;
    }
    if (m_worksheet) return 1;
    // A file of the user's keeps its sheets: the table gets a new sheet of its own there.
    m_worksheet = opened && !sheetName.IsEmpty() ? sheets->Add() : m_application->GetActiveSheet();
    if (!sheetName.IsEmpty()) m_worksheet->PutName(excelBstr(sheetName));
    return 1;
  } catch (const _com_error&) { return 0; }
}

void RvUtExcelDocument::show() {
  quietly([&] { m_application->PutVisible(VARIANT_TRUE); });
}

Excel::RangePtr RvUtExcelDocument::cell(int row, int column) const {
  return m_worksheet->GetCells()->GetItem(index(row + m_startRow), index(column + m_startColumn));
}

void RvUtExcelDocument::selectCells(int firstRow, int lastRow, int firstColumn, int lastColumn) {
  if (!m_worksheet) return;
  quietly([&] {
    Excel::RangePtr first = cell(firstRow, firstColumn);
    Excel::RangePtr last = cell(lastRow, lastColumn);
    m_range =
        m_worksheet->GetRange(_variant_t(static_cast<IDispatch*>(first)), _variant_t(static_cast<IDispatch*>(last)));
  });
}

void RvUtExcelDocument::mergeCells(int firstRow, int lastRow, int firstColumn, int lastColumn) {
  if (firstRow >= 0 && lastRow >= 0 && firstColumn >= 0 && lastColumn >= 0)
    selectCells(firstRow, lastRow, firstColumn, lastColumn);
  if (!m_range) return;
  quietly([&] { m_range->Merge(); });
}

void RvUtExcelDocument::setTextString(int row, int column, const CString& text, int fit) {
  if (!m_worksheet) return;
  if (fit) {
    fitCellType(row, column, text);
  } else if (column >= 0 && column < m_columnFormats.GetSize()) {
    selectCells(row, row, column, column);
    quietly([&] { m_range->PutNumberFormat(_variant_t(excelBstr(m_columnFormats[column]))); });
  }
  quietly([&] { cell(row, column)->PutValue(_variant_t(excelBstr(text))); });
}

CString RvUtExcelDocument::getTextString(int row, int column) {
  CString text;
  if (!m_worksheet) return text;
  quietly([&] {
    const _variant_t value = cell(row, column)->GetValue();
    if (value.vt != VT_EMPTY) text = fromBstr(_bstr_t(value));
  });
  return text;
}

void RvUtExcelDocument::fitCellType(int row, int column, const CString& text) {
  if (!m_worksheet) return;
  selectCells(row, row, column, column);
  double value = 0.0;
  const CString format = rvutStringToDouble(text, value) ? numberFormatOf(text) : kTextFormat;
  quietly([&] {
    m_range->PutNumberFormat(_variant_t(excelBstr(format)));
    const CString applied = fromBstr(_bstr_t(m_range->GetNumberFormat()));
    if (column == m_columnFormats.GetSize()) m_columnFormats.Add(applied);
    if (column >= 0 && column < m_columnFormats.GetSize() && m_columnFormats[column] == kTextFormat)
      m_columnFormats[column] = applied;
  });
}

bool RvUtExcelDocument::selectForFormat(int row, int column, int lastRow, int lastColumn) {
  if (row >= 0 && column >= 0)
    selectCells(row, lastRow == -1 ? row : lastRow, column, lastColumn == -1 ? column : lastColumn);
  return static_cast<bool>(m_range);
}

void RvUtExcelDocument::formatRange(int horizontal, double fontSize, bool bold, int wrap) {
  quietly([&] {
    m_range->PutVerticalAlignment(index(Excel::xlCenter));
    m_range->PutHorizontalAlignment(index(horizontal));
    Excel::FontPtr font = m_range->GetFont();
    font->PutSize(_variant_t(fontSize));
    font->PutBold(index(bold ? 1 : 0));
    if (wrap != kWrapUnchanged) m_range->PutWrapText(index(wrap));
  });
}

void RvUtExcelDocument::formatAsTitle(int row, int column, int lastRow, int lastColumn) {
  if (selectForFormat(row, column, lastRow, lastColumn))
    formatRange(Excel::xlCenter, kTitleFontSize, true, kWrapUnchanged);
}

void RvUtExcelDocument::formatAsHeader(int row, int column, int lastRow, int lastColumn) {
  if (selectForFormat(row, column, lastRow, lastColumn)) formatRange(Excel::xlCenter, kHeaderFontSize, true, 1);
}

void RvUtExcelDocument::formatAsData(AcDb::CellAlignment alignment, int row, int column, int lastRow, int lastColumn) {
  if (!selectForFormat(row, column, lastRow, lastColumn)) return;
  formatRange(Excel::xlCenter, kDataFontSize, false, kWrapUnchanged);
  if (alignment == AcDb::kMiddleLeft) quietly([&] { m_range->PutHorizontalAlignment(index(Excel::xlLeft)); });
  if (alignment == AcDb::kMiddleRight) quietly([&] { m_range->PutHorizontalAlignment(index(Excel::xlRight)); });
}

void RvUtExcelDocument::setDataType(int row, int rowCount, int lastColumn) {
  selectCells(row, row + rowCount, 0, lastColumn);
  if (!m_range) return;
  quietly([&] { m_range->PutNumberFormat(_variant_t(excelBstr(kTextFormat))); });
}

void RvUtExcelDocument::setTextRotation(bool upward) {
  if (!m_range) return;
  quietly([&] { m_range->PutOrientation(index(upward ? Excel::xlUpward : Excel::xlHorizontal)); });
}

void RvUtExcelDocument::autoFitHeight(int firstRow, int count, int rowsPerRecord) {
  if (count == 0) return;
  selectCells(firstRow, firstRow + count * rowsPerRecord, 1, 1);
  if (!m_range) return;
  // Rows of different heights have no common height: reading it fails and nothing changes.
  quietly([&] {
    const double height = static_cast<double>(_variant_t(m_range->GetRowHeight()));
    m_range->PutRowHeight(_variant_t(height / count));
  });
}

void RvUtExcelDocument::autoFitHeight(int firstRow, int count, int rowsPerRecord, double minimum) {
  if (count == 0) return;
  selectCells(firstRow, firstRow + count * rowsPerRecord, 1, 1);
  if (!m_range) return;
  quietly([&] {
    const double height = static_cast<double>(_variant_t(m_range->GetRowHeight()));
    if (minimum > height) m_range->PutRowHeight(_variant_t(minimum));
  });
}

void RvUtExcelDocument::autoFit() {
  if (!m_worksheet) return;
  quietly([&] {
    m_range = m_worksheet->GetUsedRange();
    m_range->GetEntireColumn()->AutoFit();
  });
}

void RvUtExcelDocument::setColumnWidth(int column, double width) {
  selectCells(0, 0, column, column);
  if (!m_range) return;
  quietly([&] { m_range->PutColumnWidth(_variant_t(width)); });
}

void RvUtExcelDocument::setRowHeight(int row, double height) {
  selectCells(row, row, 0, 0);
  if (!m_range) return;
  quietly([&] { m_range->PutRowHeight(_variant_t(height)); });
}

void RvUtExcelDocument::sortEx(int firstRow, int count, int rowsPerRecord, int keyColumn, int secondKeyColumn,
                               int ascending, int secondAscending) {
  if (keyColumn == -1 || count == 0 || rowsPerRecord == 0 || !m_worksheet) return;
  const int lastRow = firstRow + count * rowsPerRecord - 1;
  quietly([&] {
    const int columns = static_cast<int>(m_worksheet->GetUsedRange()->GetColumns()->GetCount());
    Excel::SortPtr sorter = m_worksheet->GetSort();
    Excel::SortFieldsPtr fields = sorter->GetSortFields();
    fields->Clear();
    const auto range = [&](int r1, int c1, int r2, int c2) {
      return m_worksheet->GetRange(_variant_t(static_cast<IDispatch*>(cell(r1, c1))),
                                   _variant_t(static_cast<IDispatch*>(cell(r2, c2))));
    };
    Excel::RangePtr key = range(firstRow, keyColumn, lastRow, keyColumn);
    sorter->SetRange(range(firstRow, 0, lastRow, columns - 1));
    const auto order = [](int asc) { return asc ? Excel::xlAscending : Excel::xlDescending; };
    fields->Add(key->GetEntireColumn(), Excel::xlSortOnValues, order(ascending));
    if (secondKeyColumn > 0) {
      Excel::RangePtr key2 = range(firstRow, secondKeyColumn, lastRow, secondKeyColumn);
      fields->Add(key2->GetEntireColumn(), Excel::xlSortOnValues, order(secondAscending));
    }
    sorter->PutHeader(Excel::xlNo);
    sorter->Apply();
  });
}

void RvUtExcelDocument::sort(int firstRow, int count, int rowsPerRecord, int columnCount, int keyColumn, int ascending,
                             int secondKeyColumn, int secondAscending) {
  if (count == 0 || rowsPerRecord == 0 || keyColumn == -1 || !m_worksheet) return;
  const int end = firstRow + count * rowsPerRecord;
  const bool secondKey = secondKeyColumn >= 0;
  // A key column is compared as numbers while every key text reads as one.
  bool numeric = true, numeric2 = secondKey;
  for (int row = firstRow; row < end && (numeric || numeric2); ++row) {
    double value = 0.0;
    if (numeric) numeric = rvutStringToDouble(getTextString(row, keyColumn), value);
    if (numeric2) numeric2 = rvutStringToDouble(getTextString(row, secondKeyColumn), value);
  }
  for (int a = firstRow; a < end - 1; ++a) {
    for (int j = a + 1; j < end; ++j) {
      int order = ascending;
      int d = rvutCompareValues(getTextString(a, keyColumn), getTextString(j, keyColumn), !numeric);
      if (d == 0 && secondKey) {
        d = rvutCompareValues(getTextString(a, secondKeyColumn), getTextString(j, secondKeyColumn), !numeric2);
        order = secondAscending;
      }
      if (d == 0) continue;
      if (!((d > 0 && order) || (d < 0 && !order))) continue;
      for (int c = 0; c < columnCount; ++c) {
        const CString first = getTextString(a, c);
        const CString second = getTextString(j, c);
        setTextString(a, c, second, 0);
        setTextString(j, c, first, 0);
      }
    }
  }
}

int RvUtExcelDocument::save(const CString& fileName, int quiet) {
  if (!fileName.IsEmpty()) m_fileName = fileName;
  if (m_fileName.IsEmpty() || !m_application) return 0;
  if (quiet) quietly([&] { m_application->PutDisplayAlerts(VARIANT_FALSE); });
  const bool saved = m_worksheet && quietly([&] { m_worksheet->SaveAs(excelBstr(m_fileName)); });
  if (quiet) quietly([&] { m_application->PutDisplayAlerts(VARIANT_TRUE); });
  return saved ? 1 : 0;
}

void RvUtExcelDocument::addSheet(const CString& name) {
  if (!m_workbook) return;
  quietly([&] {
    m_worksheet = m_workbook->GetWorksheets()->Add();
    m_worksheet->PutName(excelBstr(name));
  });
}

void RvUtExcelDocument::quit() {
  if (!m_worksheet) return;
  // Changes since the last save go to the workbook's file before the workbook closes; a workbook that
  // has no file is closed as it is.
  quietly([&] {
    if (m_workbook && m_workbook->GetSaved() == VARIANT_FALSE && !m_fileName.IsEmpty())
      m_workbook->SaveAs(excelBstr(m_fileName));
  });
  quietly([&] {
    if (m_workbook) m_workbook->Close(VARIANT_FALSE);
  });
  quietly([&] { m_application->Quit(); });
  releaseAll();
}

void RvUtExcelDocument::unInitialize() {
  if (!m_comInitialised) return;
  m_comInitialised = 0;
  CoUninitialize();
}
