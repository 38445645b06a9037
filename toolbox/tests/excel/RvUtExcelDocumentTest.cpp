// Spreadsheet document: cell addressing, number formats from texts, cell formats, sizes, both sorts,
// opening and saving workbooks (other sheets kept), quitting, a table that reads back cell for cell from
// the saved .xlsx, the file read by a public spreadsheet reader, and damaged workbooks that never crash.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../fuzz/XlsxExercise.h"
#include "RvUtExcelDocument.h"
#include "rvtext.h"
#include "rvtesttext.h"

namespace {

using namespace Excel;

// Variants and automation calls take a _bstr_t, so the literals are wrapped here once instead of
// at each call.
_bstr_t bstr(const char16_t* s) { return _bstr_t(s); }

// Each test writes through RvUtExcelDocument, saves into its own folder and then checks the file
// through reopen(), at() and text(). The checks therefore see what reached the disk, not what the
// document still holds in memory.
class ExcelFile : public ::testing::Test {
protected:
  void SetUp() override {
    // Memory-backed when the system has it: the damage tests write thousands of small files.
    std::error_code ec;
    // The error_code overload returns false instead of throwing when /dev/shm is absent, and the
    // system's temporary folder is then taken.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    // The process id keeps test programs that run at the same time out of each other's files.
    // Tests in one process share the name, so TearDown has to remove the folder before the next
    // SetUp.
    folder = base / ("rvut_excel_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // The document's calls take a CString, while streams, std::filesystem and shell commands take
  // the std::string that path() returns.
  CString file(const char* name) { return CString::FromUtf8((folder / name).string()); }
  std::string path(const char* name) { return (folder / name).string(); }

  // The saved workbook opened again through the automation objects: sheet by name.
  _WorksheetPtr reopen(const char* name, const char16_t* sheet) {
    // A new application object opens the file, so nothing cached by the writing document can
    // satisfy a check. The returned sheet has to stay usable after app and book, both local here,
    // have let go of their references.
    _ApplicationPtr app;
    EXPECT_EQ(app.CreateInstance(u"Excel.Application"), S_OK);
    _WorkbookPtr book = app->GetWorkbooks()->Open(_bstr_t(rv::fromUtf8(path(name)).c_str()));
    return book->GetWorksheets()->GetItem(_variant_t(bstr(sheet)));
  }
  // Rows and columns count from 1 here but from 0 in RvUtExcelDocument: with the default start,
  // the document's cell (0, 0) is at(ws, 1, 1).
  static RangePtr at(const _WorksheetPtr& ws, int row, int column) {
    return ws->GetCells()->GetItem(_variant_t(int32_t(row)), _variant_t(int32_t(column)));
  }
  // Turns a variant into comparable text, numbers included: a cell holding 12.5 gives "12.5". A
  // _bstr_t may hold a null pointer, from which a u16string must not be built, so an empty literal
  // stands in for it.
  static std::u16string text(const _variant_t& v) {
    _bstr_t b(v);
    return std::u16string(static_cast<const OLECHAR*>(b) ? static_cast<const OLECHAR*>(b) : u"", b.length());
  }

  std::filesystem::path folder;
};

TEST_F(ExcelFile, OffsetsMoveTheFirstCell) {
  RvUtExcelDocument doc;
  ASSERT_EQ(doc.init(0, CString(), u"Лист", CString()), 1);
  doc.setTextString(0, 0, u"a1", 0);
  // The start row and column count from 1 and become the place of index (0, 0). With 3 and 2 the
  // next write to (0, 0) lands in B3, and "a1", written earlier, stays in A1.
  doc.setStartRow(3);
  doc.setStartColumn(2);
  doc.setTextString(0, 0, u"b3", 0);
  ASSERT_EQ(doc.save(file("o.xlsx"), 1), 1);
  _WorksheetPtr ws = reopen("o.xlsx", u"Лист");
  EXPECT_EQ(text(at(ws, 1, 1)->GetValue()), u"a1");
  EXPECT_EQ(text(at(ws, 3, 2)->GetValue()), u"b3");
  // Reading applies the same offsets as writing, so (0, 0) now means B3 and gives "b3", not "a1".
  EXPECT_EQ(doc.getTextString(0, 0), CString(u"b3"));
}

// The number format follows the text; a column records the format of its first numeric cell.
TEST_F(ExcelFile, NumberFormatsComeFromTheText) {
  RvUtExcelDocument doc;
  ASSERT_EQ(doc.init(0, CString(), u"Лист", CString()), 1);
  // The digits after the point decide the number of zeros: "12" gives "0", "3.25" gives "0.00" and
  // "7.125" gives "0.000". A text that is no number gives "@". The order of the cases matters,
  // because the first number written in a column sets that column's recorded format.
  const struct {
    int row, column;
    const char16_t* text;
    const char16_t* format;
  } cases[] = {{0, 0, u"12", u"0"},    {1, 0, u"3.25", u"0.00"},   {2, 0, u"абв", u"@"}, {0, 1, u"текст", u"@"},
               {1, 1, u"1.5", u"0.0"}, {0, 2, u"7.125", u"0.000"}, {1, 2, u"нет", u"@"}};
  // The last argument, 1, asks for fitting, which is what derives the format from the text and
  // records it for the column.
  for (const auto& c : cases) doc.setTextString(c.row, c.column, c.text, 1);
  // Written without fitting, the cells take their column's recorded format.
  doc.setTextString(3, 0, u"4", 0);
  doc.setTextString(3, 1, u"2", 0);
  doc.setTextString(3, 2, u"9", 0);
  doc.setTextString(3, 5, u"5", 0);  // no recorded format: left alone
  ASSERT_EQ(doc.save(file("f.xlsx"), 1), 1);
  _WorksheetPtr ws = reopen("f.xlsx", u"Лист");
  // The expected formats are checked after the later unfitted writes, so those writes must not
  // have disturbed the cells above them.
  for (const auto& c : cases)
    EXPECT_EQ(text(at(ws, c.row + 1, c.column + 1)->GetNumberFormat()), c.format) << c.row << c.column;
  // Column 0 met "12" before "3.25", so its recorded format is "0". Column 1 began with a text,
  // which records nothing, so "1.5" supplied "0.0".
  EXPECT_EQ(text(at(ws, 4, 1)->GetNumberFormat()), u"0");
  EXPECT_EQ(text(at(ws, 4, 2)->GetNumberFormat()), u"0.0");
  EXPECT_EQ(text(at(ws, 4, 3)->GetNumberFormat()), u"0.000");
  EXPECT_EQ(text(at(ws, 4, 6)->GetNumberFormat()), u"General");
  // Values: numbers where the format is numeric, texts under "@".
  EXPECT_EQ(at(ws, 2, 1)->GetValue().vt, VT_R8);
  EXPECT_EQ(static_cast<double>(at(ws, 2, 1)->GetValue()), 3.25);
  EXPECT_EQ(text(at(ws, 3, 1)->GetValue()), u"абв");
}

TEST_F(ExcelFile, FormatsOfTitleHeaderAndData) {
  RvUtExcelDocument doc;
  ASSERT_EQ(doc.init(0, CString(), u"Лист", CString()), 1);
  // The format calls take first row, first column, last row, last column. The -1 names no last
  // row, while the last column 2 is given, which is why the title's font is checked in column 3 of
  // row 1.
  doc.formatAsTitle(0, 0, -1, 2);
  doc.formatAsHeader(1, 0, 1, 2);
  const struct {
    AcDb::CellAlignment alignment;
    int horizontal;
  } data[] = {{AcDb::kTopLeft, xlCenter},
              {AcDb::kMiddleLeft, xlLeft},
              {AcDb::kMiddleRight, xlRight},
              {AcDb::kBottomRight, xlCenter},
              {AcDb::kMiddleCenter, xlCenter}};
  // Each alignment gets a row of its own, from index 2 to 6, so that one case cannot overwrite
  // another.
  for (int i = 0; i < 5; ++i) doc.formatAsData(data[i].alignment, 2 + i, 0, -1, -1);
  // Here the order is first row, last row, first column, last column, unlike in the format calls.
  // setTextRotation works on this selection, so the selection has to come first.
  doc.selectCells(7, 7, 0, 0);
  doc.setTextRotation(true);
  ASSERT_EQ(doc.save(file("t.xlsx"), 1), 1);
  _WorksheetPtr ws = reopen("t.xlsx", u"Лист");
  // Three kinds of cell, counted from 1: title at size 16, header at 12 with wrapping, and data at
  // 10, neither bold nor wrapped.
  const struct {
    int row, column;
    double size;
    bool bold, wrap;
  } expected[] = {{1, 3, 16, true, false}, {2, 3, 12, true, true}, {3, 1, 10, false, false}};
  for (const auto& e : expected) {
    RangePtr r = at(ws, e.row, e.column);
    EXPECT_EQ(static_cast<double>(r->GetFont()->GetSize()), e.size);
    EXPECT_EQ(static_cast<bool>(r->GetFont()->GetBold()), e.bold);
    EXPECT_EQ(static_cast<bool>(r->GetWrapText()), e.wrap);
    EXPECT_EQ(static_cast<int32_t>(r->GetVerticalAlignment()), xlCenter);
  }
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(static_cast<int32_t>(at(ws, 3 + i, 1)->GetHorizontalAlignment()), data[i].horizontal) << i;
  EXPECT_EQ(static_cast<int32_t>(at(ws, 8, 1)->GetOrientation()), xlUpward);
}

TEST_F(ExcelFile, HeightsFollowTheRowsCommonHeight) {
  RvUtExcelDocument doc;
  ASSERT_EQ(doc.init(0, CString(), u"Лист", CString()), 1);
  for (int r = 0; r <= 4; ++r) doc.setRowHeight(r, 30.0);
  // The five rows share the height 30, which is divided by 2, so each of them ends at 15.
  doc.autoFitHeight(0, 2, 2);  // rows 0 to 4: 30 / 2
  doc.setRowHeight(6, 10.0);
  doc.autoFitHeight(5, 1, 1, 20.0);  // rows 5 (15) and 6 (10) differ: nothing
  doc.setRowHeight(8, 12.0);
  doc.setRowHeight(9, 12.0);
  // Both rows have the height 12, and 12 / 1 = 12 lies below the minimum of 20, so both become 20.
  doc.autoFitHeight(8, 1, 1, 20.0);  // raised to the minimum
  doc.autoFitHeight(8, 0, 1);        // no rows: nothing
  doc.setColumnWidth(3, 20.0);
  ASSERT_EQ(doc.save(file("h.xlsx"), 1), 1);
  _WorksheetPtr ws = reopen("h.xlsx", u"Лист");
  // Row numbers count from 1. Row 6 is index 5, whose height was never set, and its 15 is the
  // default. Row 7 keeps its 10 although a minimum of 20 was passed, because unequal heights stop
  // the call before the minimum applies.
  const std::pair<int, double> heights[] = {{1, 15}, {5, 15}, {6, 15}, {7, 10}, {9, 20}, {10, 20}};
  for (const auto& [row, h] : heights) EXPECT_EQ(static_cast<double>(at(ws, row, 1)->GetRowHeight()), h) << row;
  EXPECT_EQ(static_cast<double>(at(ws, 1, 4)->GetColumnWidth()), 20.0);
}

// Both sorts order the data rows by the key columns; each row moves as a whole.
TEST_F(ExcelFile, SortsOrderRowsByKeys) {
  // The letter in the third column is unique to its row, so after a sort it tells which row went
  // where. The values 10 and 3 tell numeric order from text order, in which "10" would come before
  // "3".
  const char16_t* rows[][3] = {{u"b", u"2", u"x"}, {u"a", u"10", u"y"}, {u"b", u"1", u"z"}, {u"a", u"3", u"w"}};
  // A key2 of -1 means no second key. For the second case, keys 0 ascending and 1 descending give
  // a/10, a/3, b/2, b/1, which is y, w, x, z in the third column.
  const struct {
    bool excelSort;
    int key, key2, asc, asc2;
    std::vector<const char16_t*> thirdColumn;
  } cases[] = {
      {true, 1, -1, 1, 1, {u"z", u"x", u"w", u"y"}},   // numbers ascending
      {true, 0, 1, 1, 0, {u"y", u"w", u"x", u"z"}},    // text, then numbers descending
      {false, 1, -1, 0, 1, {u"y", u"w", u"x", u"z"}},  // numbers descending, cell by cell
      {false, 0, 1, 1, 1, {u"w", u"y", u"z", u"x"}},   // text, then numbers ascending
  };
  for (const auto& c : cases) {
    RvUtExcelDocument doc;
    ASSERT_EQ(doc.init(0, CString(), u"Лист", CString()), 1);
    doc.setTextString(0, 0, u"Заголовок", 0);
    // Fitting is on so that the second column is stored as numbers. The rows start at index 1,
    // below the heading.
    for (int r = 0; r < 4; ++r)
      for (int col = 0; col < 3; ++col) doc.setTextString(r + 1, col, rows[r][col], 1);
    // The two sorts take their last four arguments in different orders: sortEx wants both keys and
    // then both directions, sort wants each key followed by its direction. Swapping them would
    // still compile, since they are all integers.
    if (c.excelSort) doc.sortEx(1, 4, 1, c.key, c.key2, c.asc, c.asc2);
    else doc.sort(1, 4, 1, 3, c.key, c.asc, c.key2, c.asc2);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(doc.getTextString(r + 1, 2), CString(c.thirdColumn[r])) << c.key << " " << r;
    // The heading lies above the sorted rows and must stay where it is.
    EXPECT_EQ(doc.getTextString(0, 0), CString(u"Заголовок"));
  }
}

TEST_F(ExcelFile, SaveNeedsAName) {
  RvUtExcelDocument empty;
  // A document that was never initialised has no workbook to write, and save reports this with 0
  // instead of failing harder.
  EXPECT_EQ(empty.save(CString(), 1), 0);
  RvUtExcelDocument doc;
  ASSERT_EQ(doc.init(0, CString(), u"Лист", CString()), 1);
  EXPECT_EQ(doc.save(CString(), 1), 0);
  // A missing folder is not created on the way; the save returns 0 and the document remains usable
  // for the next init.
  EXPECT_EQ(doc.save(file("no/such/folder/x.xlsx"), 1), 0);
  ASSERT_EQ(doc.init(0, file("named.xlsx"), u"Лист", CString()), 1);
  EXPECT_EQ(doc.save(CString(), 1), 1);  // the name given to init
  EXPECT_TRUE(std::filesystem::exists(path("named.xlsx")));
}

// Keep 1 opens the file and keeps the user's other sheets; keep 0 starts a new workbook.
TEST_F(ExcelFile, OpeningKeepsOtherSheets) {
  {
    RvUtExcelDocument doc;
    ASSERT_EQ(doc.init(0, CString(), u"Мой", CString()), 1);
    doc.setTextString(0, 0, u"мои данные", 0);
    // After addSheet the cell calls go to the new sheet, so this second write to (0, 0) leaves the
    // text on the first sheet alone.
    doc.addSheet(u"Ведомость");
    doc.setTextString(0, 0, u"старая", 0);
    ASSERT_EQ(doc.save(file("user.xlsx"), 1), 1);
  }
  RvUtExcelDocument doc;
  // The sheet is found although the case differs: "ведомость" opens the existing "Ведомость"
  // instead of adding a second sheet. The text read next proves it.
  ASSERT_EQ(doc.init(1, file("user.xlsx"), u"ведомость", CString()), 1);
  EXPECT_EQ(doc.getTextString(0, 0), CString(u"старая"));
  doc.setTextString(0, 0, u"новая", 0);
  ASSERT_EQ(doc.save(CString(), 1), 1);
  // No sheet of this name exists in the file, so init adds one, and the save has to carry the
  // other two along.
  ASSERT_EQ(doc.init(1, file("user.xlsx"), u"Новый", CString()), 1);
  doc.setTextString(0, 0, u"третья", 0);
  ASSERT_EQ(doc.save(CString(), 1), 1);
  // Each sheet is read from a separately opened file: the untouched one keeps its text, the edited
  // one has the new text and the added one is there.
  EXPECT_EQ(text(at(reopen("user.xlsx", u"Мой"), 1, 1)->GetValue()), u"мои данные");
  EXPECT_EQ(text(at(reopen("user.xlsx", u"Ведомость"), 1, 1)->GetValue()), u"новая");
  EXPECT_EQ(text(at(reopen("user.xlsx", u"Новый"), 1, 1)->GetValue()), u"третья");

  RvUtExcelDocument fresh;
  // With keep 0 the existing file gives only its name. The sheet has the same name as the one
  // saved above, yet its cell is empty.
  ASSERT_EQ(fresh.init(0, file("user.xlsx"), u"Ведомость", CString()), 1);
  EXPECT_EQ(fresh.getTextString(0, 0), CString());
  // A file that is no workbook is replaced by a new workbook.
  std::ofstream(path("bad.xlsx")) << "no zip";
  ASSERT_EQ(fresh.init(1, file("bad.xlsx"), u"Лист", CString()), 1);
  EXPECT_EQ(fresh.getTextString(0, 0), CString());
  // A template that cannot be read is an error.
  EXPECT_EQ(fresh.init(0, CString(), u"Лист", file("missing.xlsx")), 0);
}

// Quit saves what changed since the last save into the workbook's file and closes it.
TEST_F(ExcelFile, QuitSavesAndCloses) {
  RvUtExcelDocument doc;
  ASSERT_EQ(doc.init(0, file("q.xlsx"), u"Лист", CString()), 1);
  doc.setTextString(0, 0, u"1", 0);
  ASSERT_EQ(doc.save(CString(), 1), 1);
  // Written after the save, so this text can reach the file only through quit().
  doc.setTextString(1, 0, u"после", 0);
  // A second holder of the same workbook is alive while quit() runs. Saving and closing must work
  // all the same, and the copy's destructor runs later on the closed workbook.
  RvUtExcelDocument copy = doc;
  doc.quit();
  // Once quit, the document holds no sheet, and reading gives an empty text instead of failing.
  EXPECT_EQ(doc.getTextString(0, 0), CString());
  EXPECT_EQ(text(at(reopen("q.xlsx", u"Лист"), 2, 1)->GetValue()), u"после");
  doc.quit();  // nothing held: nothing happens
  // unInitialize may be called after quit and more than once, and the destructor still follows.
  doc.unInitialize();
  doc.unInitialize();
}

// The done-when table: written, saved, and read back cell for cell (values, formats, merges, sizes).
TEST_F(ExcelFile, TableReadsBackCellForCell) {
  RvUtExcelDocument doc;
  ASSERT_EQ(doc.init(0, CString(), u"Ведомость", CString()), 1);
  doc.setTextString(0, 0, u"Ведомость углов", 0);
  // Rows come first and then columns: row 0 to 0, columns 0 to 2, which is A1:C1.
  doc.mergeCells(0, 0, 0, 2);
  doc.formatAsTitle(0, 0, -1, -1);
  const char16_t* header[] = {u"№", u"Угол", u"Радиус"};
  // Without fitting the header cells keep the format "General"; fitting would have given them "@".
  for (int c = 0; c < 3; ++c) doc.setTextString(1, c, header[c], 0);
  doc.formatAsHeader(1, 0, 1, 2);
  // "12.50" is stored as the number 12.5 with the format "0.00", so the final zero survives in the
  // format and not in the value. "нет" stays a text among numbers.
  const char16_t* data[][3] = {{u"1", u"12.50", u"250"}, {u"2", u"7.25", u"нет"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) doc.setTextString(2 + r, c, data[r][c], 1);
  doc.formatAsData(AcDb::kMiddleRight, 2, 0, 3, 2);
  // Selects the single header cell in row index 1, column index 2, so just "Радиус" is turned
  // upright.
  doc.selectCells(1, 1, 2, 2);
  doc.setTextRotation(true);
  doc.setColumnWidth(1, 20.0);
  doc.setRowHeight(0, 30.0);
  ASSERT_EQ(doc.save(file("table.xlsx"), 1), 1);

  _WorksheetPtr ws = reopen("table.xlsx", u"Ведомость");
  // A sample of cells from the title, header and data rows, with rows and columns counted from 1.
  // The type is compared as well as the text, because a number stored as text would otherwise
  // pass.
  const struct {
    int row, column;
    VARTYPE vt;
    const char16_t* value;
    const char16_t* format;
    double size;
    bool bold;
    int horizontal;
  } cells[] = {
      {1, 1, VT_BSTR, u"Ведомость углов", u"General", 16, true, xlCenter},
      {2, 1, VT_BSTR, u"№", u"General", 12, true, xlCenter},
      {2, 3, VT_BSTR, u"Радиус", u"General", 12, true, xlCenter},
      {3, 1, VT_R8, u"1", u"0", 10, false, xlRight},
      {3, 2, VT_R8, u"12.5", u"0.00", 10, false, xlRight},
      {4, 2, VT_R8, u"7.25", u"0.00", 10, false, xlRight},
      {4, 3, VT_BSTR, u"нет", u"@", 10, false, xlRight},
  };
  for (const auto& c : cells) {
    RangePtr r = at(ws, c.row, c.column);
    const _variant_t v = r->GetValue();
    EXPECT_EQ(v.vt, c.vt) << c.row << "," << c.column;
    EXPECT_EQ(text(v), c.value);
    EXPECT_EQ(text(r->GetNumberFormat()), c.format);
    EXPECT_EQ(static_cast<double>(r->GetFont()->GetSize()), c.size);
    EXPECT_EQ(static_cast<bool>(r->GetFont()->GetBold()), c.bold);
    EXPECT_EQ(static_cast<int32_t>(r->GetHorizontalAlignment()), c.horizontal);
  }
  EXPECT_EQ(static_cast<int32_t>(at(ws, 2, 3)->GetOrientation()), xlUpward);
  EXPECT_EQ(static_cast<bool>(at(ws, 2, 1)->GetWrapText()), true);
  EXPECT_EQ(static_cast<double>(at(ws, 1, 2)->GetColumnWidth()), 20.0);
  EXPECT_EQ(static_cast<double>(at(ws, 1, 1)->GetRowHeight()), 30.0);
  // The title's merged area: a value put into its second cell is refused.
  EXPECT_THROW(at(ws, 1, 2)->PutValue(_variant_t(bstr(u"x"))), _com_error);
  // The counterpart of the refusal above: B2 lies outside the merge and takes the same value, so
  // the merge is what caused the exception.
  EXPECT_NO_THROW(at(ws, 2, 2)->PutValue(_variant_t(bstr(u"x"))));
  // The used area starts at row 1 and spans columns A to C; widths, heights and formats must not
  // stretch it sideways.
  RangePtr used = ws->GetUsedRange();
  EXPECT_EQ(used->GetRow(), 1);
  EXPECT_EQ(used->GetColumns()->GetCount(), 3);
}

// A public spreadsheet reader opens the workbook and sees the same cells and merge.
TEST_F(ExcelFile, PublicReaderOpensTheWorkbook) {
  // The system's Python with Debian's python3-openpyxl (scripts/deps.sh installs it).
  const std::string python = "/usr/bin/python3";
  // A missing module makes the shell command return a nonzero status, and the test is then
  // skipped, not failed.
  if (std::system((python + " -c 'import openpyxl' >/dev/null 2>&1").c_str()) != 0)
    GTEST_SKIP() << "python3-openpyxl missing";
  RvUtExcelDocument doc;
  ASSERT_EQ(doc.init(0, CString(), u"Лист", CString()), 1);
  doc.setTextString(0, 0, u"Заголовок", 0);
  doc.mergeCells(0, 0, 0, 1);
  doc.setTextString(1, 0, u"2.50", 1);
  doc.setTextString(1, 1, u"текст", 1);
  ASSERT_EQ(doc.save(file("p.xlsx"), 1), 1);
  const std::string script = path("read.py");
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before Python starts. The script prints everything on one line, so one getline and one
  // comparison are enough.
  std::ofstream(script) << "import openpyxl,sys\n"
                           "ws = openpyxl.load_workbook(sys.argv[1])['Лист']\n"
                           "print(ws['A1'].value, ws['A2'].value, ws['A2'].number_format, ws['B2'].value,\n"
                           "      ws['B2'].number_format, [str(m) for m in ws.merged_cells.ranges])\n";
  const std::string out = path("out.txt");
  ASSERT_EQ(std::system((python + " " + script + " " + path("p.xlsx") + " > " + out).c_str()), 0);
  std::ifstream in(out);
  std::string line;
  std::getline(in, line);
  // "2.50" comes back as the number 2.5 with the format 0.00, and the merge of two columns is
  // reported as A1:B1.
  EXPECT_EQ(line, "Заголовок 2.5 0.00 текст @ ['A1:B1']");
}

// A workbook package built by hand: stored (uncompressed) entries with their CRC-32.
uint32_t crc32(const std::string& bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    // 0 - (c & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is mixed
    // in exactly for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// ZIP stores numbers with the low byte first, whatever the machine's own order. Bits above the
// 16th are dropped.
void put16(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}

// The low half goes first, so 0x04034b50 becomes the bytes 50 4B 03 04, which begin with the
// letters PK.
void put32(std::string& s, uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

using Parts = std::vector<std::pair<std::string, std::string>>;

// Writes the three parts of a ZIP file in order: an entry header with its data for each part, then
// the central directory, then the end record. The directory is gathered in a second string,
// because it may follow only after the last entry, while its fields are known during the loop.
std::string storedZip(const Parts& parts) {
  std::string out, central;
  for (const auto& [name, data] : parts) {
    // The offset has to be taken before this entry's header is appended, since the directory
    // points at the start of that header.
    const uint32_t offset = static_cast<uint32_t>(out.size()), crc = crc32(data),
                   size = static_cast<uint32_t>(data.size());
    const uint32_t nameSize = static_cast<uint32_t>(name.size());
    put32(out, 0x04034b50);
    // The date 0x21 is day 1 of month 1 (1 << 5 | 1) in the year 1980, the earliest that the
    // format can express.
    for (uint32_t v : {20u, 0u, 0u, 0u, 0x21u}) put16(out, v);  // version, flags, stored, time, date
    put32(out, crc);
    // Compressed and uncompressed size are equal because the data is stored as it is.
    put32(out, size);
    put32(out, size);
    put16(out, nameSize);
    put16(out, 0);
    out += name + data;
    put32(central, 0x02014b50);
    // The directory entry has one field more at the front than the entry header: the version that
    // made the file, then the version needed to read it.
    for (uint32_t v : {20u, 20u, 0u, 0u, 0u, 0x21u}) put16(central, v);
    put32(central, crc);
    put32(central, size);
    put32(central, size);
    // Name length, extra length, comment length, disk number and internal attributes. The name
    // length must match the name appended below, or a reader loses its place in the directory.
    for (uint32_t v : {nameSize, 0u, 0u, 0u, 0u}) put16(central, v);
    put32(central, 0);
    put32(central, offset);
    central += name;
  }
  // Taken before the directory is appended, so it is the position where the directory begins.
  const uint32_t centralOffset = static_cast<uint32_t>(out.size());
  out += central;
  put32(out, 0x06054b50);
  // This disk, the directory's disk, the entries on this disk and the entries in total; with a
  // single file the last two are equal.
  for (uint32_t v : {0u, 0u, static_cast<uint32_t>(parts.size()), static_cast<uint32_t>(parts.size())}) put16(out, v);
  put32(out, static_cast<uint32_t>(central.size()));
  put32(out, centralOffset);
  put16(out, 0);
  return out;
}

// A small workbook with a case for each reader feature. Style 1 leads to the custom format 164 and
// to the bold font of size 14, while style 2 uses the built-in format 49, which no numFmt entry
// declares. The second shared string is split into two runs and holds the escape _x0041_, so it
// reads "abA". HandBuiltWorkbookReads expects these values, so the two must change together.
const Parts kHandParts = {
    {"xl/workbook.xml",
     "<workbook xmlns:r=\"urn:r\"><bookViews><workbookView activeTab=\"0\"/></bookViews>"
     "<sheets><sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
    {"xl/_rels/workbook.xml.rels",
     "<Relationships><Relationship Id=\"rId1\" Type=\"t/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
     "<Relationship Id=\"rId2\" Type=\"t/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
    {"xl/styles.xml",
     "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"0.000\"/></numFmts>"
     "<fonts><font><sz val=\"11\"/></font><font><b/><sz val=\"14\"/></font></fonts>"
     "<cellXfs><xf numFmtId=\"0\" fontId=\"0\"/><xf numFmtId=\"164\" fontId=\"1\">"
     "<alignment horizontal=\"right\" vertical=\"center\" wrapText=\"1\" textRotation=\"90\"/></xf>"
     "<xf numFmtId=\"49\" fontId=\"0\"/></cellXfs></styleSheet>"},
    {"xl/sharedStrings.xml",
     "<sst><si><t>Title &amp; more</t></si><si><r><t>a</t></r><r><t>b_x0041_</t></r></si></sst>"},
    {"xl/worksheets/sheet1.xml",
     "<worksheet><cols><col min=\"2\" max=\"2\" width=\"20.7109375\" customWidth=\"1\"/></cols><sheetData>"
     "<row r=\"1\" ht=\"30\" customHeight=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"
     "<row r=\"2\"><c r=\"A2\" s=\"1\"><v>2.5</v></c><c r=\"B2\" s=\"2\" t=\"s\"><v>1</v></c>"
     "<c r=\"C2\" t=\"inlineStr\"><is><t>inline</t></is></c></row></sheetData>"
     "<mergeCells><mergeCell ref=\"A1:C1\"/></mergeCells></worksheet>"},
};

// Opens a workbook file and reads every used cell's value and formats; false when it is refused.
bool openAndRead(const std::string& file) {
  _ApplicationPtr app;
  app.CreateInstance(u"Excel.Application");
  // Only _com_error counts as a refusal. Another kind of exception leaves the function and fails
  // the test that called it.
  try {
    _WorkbookPtr book = app->GetWorkbooks()->Open(_bstr_t(rv::fromUtf8(file).c_str()));
    SheetsPtr sheets = book->GetWorksheets();
    for (long n = 1; n <= sheets->GetCount(); ++n) {
      RangePtr used = sheets->GetItem(_variant_t(int32_t(n)))->GetUsedRange();
      // The last row is inclusive, hence the + 1. The cap of 64 keeps a damaged reference that
      // claims a huge area from making the loops run for a very long time.
      const long rows = std::min<long>(used->rvRow2() - used->GetRow() + 1, 64);
      const long columns = std::min<long>(used->rvColumn2() - used->GetColumn() + 1, 64);
      for (long r = 1; r <= rows; ++r)
        for (long c = 1; c <= columns; ++c) {
          // Row and column count from 1 inside the used area, not from A1 of the sheet.
          RangePtr cell = used->GetItem(_variant_t(int32_t(r)), _variant_t(int32_t(c)));
          (void)cell->GetValue();
          (void)cell->GetNumberFormat();
          (void)cell->GetFont()->GetSize();
        }
    }
    return true;
  } catch (const _com_error&) { return false; }
}

// Bytes built by hand read as they were written.
TEST_F(ExcelFile, HandBuiltWorkbookReads) {
  std::ofstream(path("hand.xlsx"), std::ios::binary) << storedZip(kHandParts);
  // The sheet is named "Data" in the file, so this also shows that the lookup ignores case.
  _WorksheetPtr ws = reopen("hand.xlsx", u"data");
  // The &amp; entity is decoded to a plain ampersand.
  EXPECT_EQ(text(at(ws, 1, 1)->GetValue()), u"Title & more");
  EXPECT_EQ(static_cast<double>(at(ws, 2, 1)->GetValue()), 2.5);
  // Cell A2 has s="1", and these checks follow that index through the second xf to its number
  // format, font and alignment.
  EXPECT_EQ(text(at(ws, 2, 1)->GetNumberFormat()), u"0.000");
  EXPECT_EQ(static_cast<double>(at(ws, 2, 1)->GetFont()->GetSize()), 14.0);
  EXPECT_EQ(static_cast<bool>(at(ws, 2, 1)->GetFont()->GetBold()), true);
  EXPECT_EQ(static_cast<int32_t>(at(ws, 2, 1)->GetHorizontalAlignment()), xlRight);
  EXPECT_EQ(static_cast<int32_t>(at(ws, 2, 1)->GetVerticalAlignment()), xlCenter);
  EXPECT_EQ(static_cast<bool>(at(ws, 2, 1)->GetWrapText()), true);
  EXPECT_EQ(static_cast<int32_t>(at(ws, 2, 1)->GetOrientation()), xlUpward);
  EXPECT_EQ(text(at(ws, 2, 2)->GetValue()), u"abA");
  EXPECT_EQ(text(at(ws, 2, 2)->GetNumberFormat()), u"@");
  EXPECT_EQ(text(at(ws, 2, 3)->GetValue()), u"inline");
  // The width stored in the file is 20.7109375, and the automation object reports it as 20.
  EXPECT_EQ(static_cast<double>(at(ws, 1, 2)->GetColumnWidth()), 20.0);
  EXPECT_EQ(static_cast<double>(at(ws, 1, 1)->GetRowHeight()), 30.0);
  EXPECT_THROW(at(ws, 1, 3)->PutValue(_variant_t(bstr(u"x"))), _com_error);  // inside the merge
}

// Every prefix of each XML part and each byte changed, packed with a right CRC so that the XML reader
// sees the damage: refused or read, never a crash.
TEST_F(ExcelFile, DamagedWorkbookPartsNeverCrash) {
  // The result is dropped on purpose: refusing the file and reading it are both accepted. One file
  // name is reused and truncated, so thousands of rounds leave a single file.
  const auto check = [&](const std::string& bytes) {
    std::ofstream(path("d.xlsx"), std::ios::binary | std::ios::trunc) << bytes;
    (void)openAndRead(path("d.xlsx"));
  };
  // A null byte, an opening bracket and a quote upset the XML structure. The digit leaves it
  // intact but breaks references: s="9" points past the three styles, and a string index of 9 past
  // the two strings.
  const char changes[] = {'\0', '<', '"', '9'};
  for (size_t p = 0; p < kHandParts.size(); ++p) {
    const std::string& original = kHandParts[p].second;
    // The range includes 0, an empty part, and the full length, which is the undamaged part.
    for (size_t n = 0; n <= original.size(); ++n) {
      Parts parts = kHandParts;
      parts[p].second = original.substr(0, n);
      check(storedZip(parts));
    }
    for (size_t i = 0; i < original.size(); ++i)
      for (char b : changes) {
        // A new copy is made for each change, so exactly one position differs from the original at
        // a time.
        Parts parts = kHandParts;
        parts[p].second[i] = b;
        check(storedZip(parts));
      }
  }
}

// Here the damage hits the package itself and no CRC is corrected, so the ZIP reader meets broken
// headers, sizes, offsets and compressed data before any XML is parsed.
TEST_F(ExcelFile, DamagedWorkbookFilesNeverCrash) {
  const auto check = [&](const std::string& bytes) {
    std::ofstream(path("d.xlsx"), std::ios::binary | std::ios::trunc) << bytes;
    (void)openAndRead(path("d.xlsx"));
  };
  {
    // The sample is kept to a number, a text and a merge, because the loops below open a file for
    // each of its bytes, twice over. The block closes the document before the file is read.
    RvUtExcelDocument doc;
    ASSERT_EQ(doc.init(0, CString(), u"Ведомость", CString()), 1);
    doc.setTextString(0, 0, u"1.5", 1);
    doc.setTextString(1, 0, u"а", 1);
    doc.mergeCells(2, 2, 0, 1);
    ASSERT_EQ(doc.save(file("sample.xlsx"), 1), 1);
  }
  // Every prefix and changed byte of a whole saved workbook.
  std::ifstream in(path("sample.xlsx"), std::ios::binary);
  const std::string sample((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (size_t n = 0; n <= sample.size(); ++n) check(sample.substr(0, n));
  for (size_t i = 0; i < sample.size(); ++i) {
    std::string damaged = sample;
    // XOR with 0xFF flips all eight bits, so the byte is certain to differ from the original.
    damaged[i] = static_cast<char>(damaged[i] ^ 0xFF);
    check(damaged);
  }
  // The whole round of the document (open, write, save, open again) on a few damaged forms.
  for (size_t i = 0; i < sample.size(); i += sample.size() / 16) {
    std::string damaged = sample;
    damaged[i] = static_cast<char>(damaged[i] ^ 0x55);
    std::ofstream(path("e.xlsx"), std::ios::binary | std::ios::trunc) << damaged;
    // Unlike openAndRead, this result must be true for a damaged file too. The assertion stops at
    // the first failure and names the changed byte.
    ASSERT_TRUE(rvExerciseXlsx(file("e.xlsx"), file("e-saved.xlsx"))) << "byte " << i;
  }
  // The same round on the undamaged hand-built package, which the document has not written itself.
  Parts parts = kHandParts;
  std::ofstream(path("e.xlsx"), std::ios::binary | std::ios::trunc) << storedZip(parts);
  ASSERT_TRUE(rvExerciseXlsx(file("e.xlsx"), file("e-saved.xlsx")));
}

}  // namespace
