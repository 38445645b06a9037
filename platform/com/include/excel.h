#pragma once
// Spreadsheet automation: the application object created by the class name "Excel.Application", its
// workbooks, worksheets, ranges, fonts and sort object, standing on an in-process spreadsheet model that
// is saved and opened as .xlsx workbooks (written through libxlsxwriter, read by a bounded reader of the
// package's XML). Rows and columns count from 1. Methods raise _com_error on failure, as the wrappers
// of an imported type library do; a property read over cells that differ gives a VT_NULL variant.
//
// What is kept of a cell: its value (a number or a text), number format, font size and weight,
// horizontal and vertical alignment, wrapping and orientation; of a sheet also merged areas, column
// widths and row heights. A text put into a cell becomes a number when the cell's format is not text
// ("@") and the text reads as a number.
#include <memory>
#include <vector>

#include "comdef.h"

namespace rvcom::xl {
struct Book;
struct Sheet;
struct ApplicationState;
}  // namespace rvcom::xl

namespace Excel {

enum Constants {
  xlGeneral = 1,
  xlCenter = -4108,
  xlLeft = -4131,
  xlRight = -4152,
  xlTop = -4160,
  xlBottom = -4107,
  xlUpward = -4171,
  xlDownward = -4170,
  xlHorizontal = -4128
};
enum XlSortOrder { xlAscending = 1, xlDescending = 2 };
enum XlSortOn { xlSortOnValues = 0 };
enum XlYesNoGuess { xlGuess = 0, xlYes = 1, xlNo = 2 };

struct _Application;
struct Workbooks;
struct _Workbook;
struct Sheets;
struct _Worksheet;
struct Range;
struct Font;
struct Sort;
struct SortFields;
typedef _com_ptr_t<_Application> _ApplicationPtr;
typedef _com_ptr_t<Workbooks> WorkbooksPtr;
typedef _com_ptr_t<_Workbook> _WorkbookPtr;
typedef _com_ptr_t<Sheets> SheetsPtr;
typedef _com_ptr_t<_Worksheet> _WorksheetPtr;
typedef _com_ptr_t<Range> RangePtr;
typedef _com_ptr_t<Font> FontPtr;
typedef _com_ptr_t<Sort> SortPtr;
typedef _com_ptr_t<SortFields> SortFieldsPtr;

struct _Application : ComObjectBase<IDispatch> {
  static HRESULT CreateComObject(const OLECHAR* progId, _Application** out);

  WorkbooksPtr GetWorkbooks();
  // The active sheet of the active workbook; raises when no workbook is open.
  _WorksheetPtr GetActiveSheet();
  _WorkbookPtr GetActiveWorkbook();
  void PutDisplayAlerts(VARIANT_BOOL show);
  VARIANT_BOOL GetDisplayAlerts();
  void PutVisible(VARIANT_BOOL visible);
  VARIANT_BOOL GetVisible();
  // Closes every workbook without saving; the application takes no more workbooks afterwards.
  void Quit();

  _Application();

private:
  ~_Application() override;
  std::shared_ptr<rvcom::xl::ApplicationState> state_;
};

struct Workbooks : ComObjectBase<IDispatch> {
  // A new workbook: one empty sheet, or a copy of the template workbook file (a missing or damaged
  // template raises).
  _WorkbookPtr Add(const _variant_t& templateFile = _variant_t());
  // Opens a workbook file; a missing or damaged file raises.
  _WorkbookPtr Open(const _bstr_t& file);
  long GetCount();

  explicit Workbooks(std::shared_ptr<rvcom::xl::ApplicationState> app);

private:
  std::shared_ptr<rvcom::xl::ApplicationState> app_;
};

struct _Workbook : ComObjectBase<IDispatch> {
  SheetsPtr GetWorksheets();
  // Saves as .xlsx; the workbook takes the name and counts as saved.
  void SaveAs(const _bstr_t& file);
  void Save();
  // Closes the workbook, saving it first when asked and it has a file name.
  void Close(VARIANT_BOOL saveChanges);
  // True while nothing has changed since the workbook was opened or saved.
  VARIANT_BOOL GetSaved();
  _bstr_t GetFullName();

  _Workbook(std::shared_ptr<rvcom::xl::ApplicationState> app, std::shared_ptr<rvcom::xl::Book> book);
  const std::shared_ptr<rvcom::xl::Book>& rvBook() const { return book_; }

private:
  std::shared_ptr<rvcom::xl::ApplicationState> app_;
  std::shared_ptr<rvcom::xl::Book> book_;
};

struct Sheets : ComObjectBase<IDispatch> {
  long GetCount();
  // By 1-based number or by name (ignoring case).
  _WorksheetPtr GetItem(const _variant_t& index);
  // A new sheet before the active one, which it becomes, named "ЛистN" with the first free N.
  _WorksheetPtr Add();

  explicit Sheets(std::shared_ptr<rvcom::xl::Book> book);

private:
  std::shared_ptr<rvcom::xl::Book> book_;
};

struct _Worksheet : ComObjectBase<IDispatch> {
  _bstr_t GetName();
  // Refuses a name the spreadsheet does not take (empty, over 31 characters, []:*?/\) or that another
  // sheet of the workbook has.
  void PutName(const _bstr_t& name);
  // Removes the sheet; the last sheet of a workbook cannot go.
  void Delete();
  void Activate();
  RangePtr GetCells();
  // The rectangle between two cells (ranges, as Cells.Item gives them).
  RangePtr GetRange(const _variant_t& cell1, const _variant_t& cell2);
  // The rectangle from the first to the last cell that has a value or a format (A1 for an empty sheet).
  RangePtr GetUsedRange();
  SortPtr GetSort();
  // Saves the sheet's workbook.
  void SaveAs(const _bstr_t& file);

  _Worksheet(std::shared_ptr<rvcom::xl::Book> book, std::shared_ptr<rvcom::xl::Sheet> sheet);
  const std::shared_ptr<rvcom::xl::Sheet>& rvSheet() const { return sheet_; }

private:
  std::shared_ptr<rvcom::xl::Book> book_;
  std::shared_ptr<rvcom::xl::Sheet> sheet_;
};

struct Range : ComObjectBase<IDispatch> {
  // The cell at (row, column) counted from the range's first cell, 1 being the first.
  RangePtr GetItem(const _variant_t& row, const _variant_t& column);
  long GetRow();
  long GetColumn();
  long GetCount();
  RangePtr GetColumns();
  RangePtr GetEntireColumn();

  // The first cell's value: VT_EMPTY, VT_R8 or VT_BSTR.
  _variant_t GetValue();
  void PutValue(const _variant_t& value);
  _variant_t GetNumberFormat();
  void PutNumberFormat(const _variant_t& format);
  FontPtr GetFont();
  void PutHorizontalAlignment(const _variant_t& value);
  _variant_t GetHorizontalAlignment();
  void PutVerticalAlignment(const _variant_t& value);
  _variant_t GetVerticalAlignment();
  void PutWrapText(const _variant_t& value);
  _variant_t GetWrapText();
  // xlHorizontal, xlUpward or xlDownward.
  void PutOrientation(const _variant_t& value);
  _variant_t GetOrientation();
  // Widths in characters (0 to 255, kept to whole pixels), heights in points (0 to 409).
  void PutColumnWidth(const _variant_t& width);
  _variant_t GetColumnWidth();
  void PutRowHeight(const _variant_t& height);
  _variant_t GetRowHeight();
  // Merges the rectangle (with any merged area it touches); the first cell keeps its value.
  void Merge();
  // Fits the widths of the range's columns to their longest display text.
  void AutoFit();

  Range(std::shared_ptr<rvcom::xl::Sheet> sheet, long row1, long column1, long row2, long column2);
  const std::shared_ptr<rvcom::xl::Sheet>& rvSheet() const { return sheet_; }
  long rvRow2() const { return row2_; }
  long rvColumn2() const { return column2_; }

private:
  // Calls f on every cell of the range, creating it.
  template <class F>
  void eachCell(F&& f);
  // The common value of get over the range's cells, or VT_NULL.
  template <class G>
  _variant_t common(G&& get);

  std::shared_ptr<rvcom::xl::Sheet> sheet_;
  long row1_, column1_, row2_, column2_;
  bool columnsView_ = false;  // the range's Columns: Count counts columns
  friend struct Font;
};

struct Font : ComObjectBase<IDispatch> {
  void PutSize(const _variant_t& size);
  _variant_t GetSize();
  void PutBold(const _variant_t& bold);
  _variant_t GetBold();

  explicit Font(RangePtr range);

private:
  RangePtr range_;
};

struct SortFields : ComObjectBase<IDispatch> {
  void Clear();
  // A key column (any range in it) with its order; sort-on must be values.
  void Add(Range* key, long sortOn = xlSortOnValues, long order = xlAscending);

  struct Field {
    long column;
    bool ascending;
  };
  std::vector<Field> fields;
};

struct Sort : ComObjectBase<IDispatch> {
  SortFieldsPtr GetSortFields();
  void SetRange(Range* range);
  void PutHeader(long header);
  // Sorts the rows of the range by the fields, keeping equal rows in their order: numbers first, then
  // texts ignoring case, empty cells last in either order. A merged area in the range raises.
  void Apply();

  Sort();

private:
  SortFieldsPtr fields_;
  RangePtr range_;
  long header_ = xlNo;
};

}  // namespace Excel
