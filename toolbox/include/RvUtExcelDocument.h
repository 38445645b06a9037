#pragma once
// RvUtExcelDocument: writes tables into a spreadsheet workbook through the spreadsheet automation
// objects: opens or creates a workbook with one named sheet, writes cell texts with number formats
// chosen from the text, merges and formats title, header and data cells, sizes rows and columns, sorts
// data rows and saves the workbook. Row and column indexes count from 0; the start row and column
// (1 and 1 at first) are added to every index, so that row 0, column 0 is cell A1 by default.
//
// Copies share the application, workbook, sheet and range. Destruction releases this object's own
// references only; quit closes the workbook (saving changes to its file first) and the application.
// Every operation catches the automation errors and ends quietly.
#include "acdb.h"
#include "afxcoll.h"
#include "afxstr.h"
#include "excel.h"

class RvUtExcelDocument {
public:
  RvUtExcelDocument();
  RvUtExcelDocument(const RvUtExcelDocument& other);
  RvUtExcelDocument& operator=(const RvUtExcelDocument& other);
  ~RvUtExcelDocument() = default;

  // 1 when a workbook and its sheet are ready, 0 on an automation error. Keep 0 starts afresh with a new
  // workbook; keep 1 reuses the application and opens the file, keeping its other sheets: the sheet of
  // that name is used, or a new one is added under it.
  int init(int keep, const CString& fileName, const CString& sheetName, const CString& templateName);
  void setStartRow(int row) { m_startRow = row; }
  void setStartColumn(int column) { m_startColumn = column; }
  void show();

  void selectCells(int firstRow, int lastRow, int firstColumn, int lastColumn);
  void mergeCells(int firstRow, int lastRow, int firstColumn, int lastColumn);
  void setTextString(int row, int column, const CString& text, int fit);
  // The cell's value as text; empty on error.
  CString getTextString(int row, int column);
  void formatAsTitle(int row, int column, int lastRow, int lastColumn);
  void formatAsHeader(int row, int column, int lastRow, int lastColumn);
  void formatAsData(AcDb::CellAlignment alignment, int row, int column, int lastRow, int lastColumn);
  void setDataType(int row, int rowCount, int lastColumn);
  // Number format of one cell from its text: "0", "0." and one zero per decimal, or "@" (text).
  void fitCellType(int row, int column, const CString& text);
  void setTextRotation(bool upward);
  void autoFitHeight(int firstRow, int count, int rowsPerRecord);
  void autoFitHeight(int firstRow, int count, int rowsPerRecord, double minimum);
  void autoFit();
  void setColumnWidth(int column, double width);
  void setRowHeight(int row, double height);
  void sortEx(int firstRow, int count, int rowsPerRecord, int keyColumn, int secondKeyColumn, int ascending,
              int secondAscending);
  void sort(int firstRow, int count, int rowsPerRecord, int columnCount, int keyColumn, int ascending,
            int secondKeyColumn, int secondAscending);
  // 1 saved, 0 not (no name given or stored, no application, or the file cannot be written).
  int save(const CString& fileName, int quiet);
  void addSheet(const CString& name);
  void quit();
  void unInitialize();

private:
  Excel::RangePtr cell(int row, int column) const;
  // Selects the rectangle when row and column are not negative (a last index of -1 meaning the first);
  // false when there is no range to format.
  bool selectForFormat(int row, int column, int lastRow, int lastColumn);
  void formatRange(int horizontal, double fontSize, bool bold, int wrap);
  void releaseAll();

  Excel::_ApplicationPtr m_application;
  Excel::_WorkbookPtr m_workbook;
  Excel::_WorksheetPtr m_worksheet;
  Excel::RangePtr m_range;
  int m_startRow = 1;
  int m_startColumn = 1;
  CString m_fileName;
  CString m_sheetName;
  CStringArray m_columnFormats;
  int m_comInitialised = 0;
};
