// The spreadsheet automation objects over the spreadsheet model.
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "XlModel.h"
#include "excel.h"
#include "rvtext.h"

namespace rvcom::xl {

// The running application: its open workbooks, the last opened or added one active.
struct ApplicationState {
  // Every object handed out shares this state, so a change made through one pointer is seen
  // through all. The order matters: GetActiveWorkbook takes the back of the list.
  std::vector<std::shared_ptr<Book>> books;
  // Stored and reported back; Close and SaveAs act the same whichever value it has.
  bool displayAlerts = true;
  bool visible = false;
  // Set by Quit and not reset here. GetWorkbooks, Add and Open then raise kDisconnected, while
  // GetActiveWorkbook raises kRefused.
  bool quit = false;
};

}  // namespace rvcom::xl

using namespace rvcom::xl;

namespace {

// The spreadsheet's own failure code for a refused call.
constexpr HRESULT kRefused = static_cast<HRESULT>(0x800A03ECL);
// What a call on an application that has quit gets.
constexpr HRESULT kDisconnected = static_cast<HRESULT>(0x80010108L);
// Cell operations that visit every cell stop at this many, so that a whole column is never filled.
constexpr long long kMaxVisitedCells = 1 << 22;

// Raises DISP_E_TYPEMISMATCH when the value has no text form. The length comes from SysStringLen,
// which gives 0 for a null BSTR, so embedded zero characters survive and null reads as empty.
std::u16string textOf(const _variant_t& v) {
  _variant_t s;
  if (FAILED(VariantChangeType(&s, &v, 0, VT_BSTR))) _com_issue_error(DISP_E_TYPEMISMATCH);
  return std::u16string(s.bstrVal ? s.bstrVal : u"", SysStringLen(s.bstrVal));
}

double doubleOf(const _variant_t& v) {
  _variant_t d;
  if (FAILED(VariantChangeType(&d, &v, 0, VT_R8))) _com_issue_error(DISP_E_TYPEMISMATCH);
  return d.dblVal;
}

long longOf(const _variant_t& v) {
  _variant_t d;
  if (FAILED(VariantChangeType(&d, &v, 0, VT_I4))) _com_issue_error(DISP_E_TYPEMISMATCH);
  return d.lVal;
}

// VARIANT_TRUE is -1, so the test is against zero and not for 1. Fractions are rounded by the
// conversion first: 0.4 becomes 0 and counts as false.
bool boolOf(const _variant_t& v) { return longOf(v) != 0; }

// Equal property values (the types the range properties give).
bool sameValue(const VARIANT& a, const VARIANT& b) {
  // Types are compared before values because the union members below may only be read for the type
  // that vt names.
  if (a.vt != b.vt) return false;
  switch (a.vt) {
    case VT_BSTR:
      return SysStringLen(a.bstrVal) == SysStringLen(b.bstrVal) &&
             std::u16string_view(a.bstrVal ? a.bstrVal : u"", SysStringLen(a.bstrVal)) ==
                 std::u16string_view(b.bstrVal ? b.bstrVal : u"", SysStringLen(b.bstrVal));
    case VT_R8: return a.dblVal == b.dblVal;
    case VT_I4: return a.lVal == b.lVal;
    case VT_BOOL: return a.boolVal == b.boolVal;
    // Types without a case here, such as VT_EMPTY, count as equal once their types match.
    default: return true;
  }
}

// An omitted optional argument arrives as VT_ERROR. Any error value is taken that way, since its
// code is not looked at.
bool missing(const _variant_t& v) { return v.vt == VT_EMPTY || v.vt == VT_ERROR; }

_variant_t textVariant(const std::u16string& text) {
  return _variant_t(_bstr_t(text.c_str(), static_cast<UINT>(text.size())));
}

// Path and saved revision change only after the file is written, so a failed save leaves the book
// unsaved under its former path. An empty name is refused before any writing.
void saveBook(Book& book, const std::u16string& file) {
  if (file.empty() || !saveXlsx(book, rv::osPath(file))) _com_issue_error(kRefused);
  book.path = rv::toUtf8(file);
  book.savedRevision = book.revision();
}

// The book starts with one sheet because GetActiveSheet indexes the list without checking it;
// Delete keeps that rule by refusing to remove the last sheet.
std::unique_ptr<Book> newBook() {
  auto book = std::make_unique<Book>();
  book->sheets.push_back(std::make_shared<Sheet>());
  book->sheets[0]->name = u"Лист1";
  return book;
}

// The display text of a value in a format, as a column is fitted to it.
std::u16string displayText(const Cell& cell) {
  if (cell.kind == Cell::Kind::Text) return cell.text;
  if (cell.kind == Cell::Kind::Empty) return std::u16string();
  const std::u16string& f = cell.style.numberFormat;
  // Only "0" and "0." followed by zeros are rendered with fixed decimals. For "0.00" the size is
  // 4, so 4 - 2 = 2 decimals and 2.5 gives "2.50". Every other format falls through to numberText,
  // so its width is an estimate from the plain number.
  if (f == u"0" ||
      (f.size() > 2 && f.compare(0, 2, u"0.") == 0 && f.find_first_not_of(u'0', 2) == std::u16string::npos)) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", f == u"0" ? 0 : static_cast<int>(f.size() - 2), cell.number);
    return rv::fromUtf8(buffer);
  }
  return numberText(cell.number);
}

// Sort order of two cells for one key: numbers, then texts (ignoring case); empty cells always last.
int compareCells(const Cell* a, const Cell* b, bool ascending) {
  // Ranks are 0 for a number, 1 for a text and 2 for an empty cell; a null pointer, meaning no
  // stored cell, ranks as empty.
  const auto rank = [](const Cell* c) { return !c || c->kind == Cell::Kind::Empty ? 2 : c->kind == Cell::Kind::Text; };
  const int ra = rank(a), rb = rank(b);
  // This returns before the sign is turned for descending order, which is what keeps empty cells
  // last in both directions.
  if (ra == 2 || rb == 2) return ra - rb;
  int result = ra - rb;
  if (result == 0 && ra == 0) result = a->number < b->number ? -1 : (a->number > b->number ? 1 : 0);
  if (result == 0 && ra == 1) result = rv::compareNoCase(a->text, b->text);
  // The negation covers the rank difference too: a number against a text gives 0 - 1 = -1
  // ascending and 1 descending, so descending order puts texts before numbers.
  return ascending ? result : -result;
}

}  // namespace

namespace Excel {

// ---- application and workbooks

HRESULT _Application::CreateComObject(const OLECHAR* progId, _Application** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // A null program id is accepted, and a given one is matched ignoring case. Unlike the other
  // methods, this one reports failure through its result and leaves *out null.
  if (progId && rv::compareNoCase(progId, u"Excel.Application") != 0) return E_NOINTERFACE;
  *out = new _Application();
  return S_OK;
}

_Application::_Application() : state_(std::make_shared<ApplicationState>()) {}
_Application::~_Application() = default;

// Each call makes a new wrapper over the same state, so two results are different objects but list
// the same books. Attach takes the pointer over without adding a reference.
WorkbooksPtr _Application::GetWorkbooks() {
  if (state_->quit) _com_issue_error(kDisconnected);
  WorkbooksPtr p;
  p.Attach(new Workbooks(state_));
  return p;
}

_WorkbookPtr _Application::GetActiveWorkbook() {
  if (state_->quit || state_->books.empty()) _com_issue_error(kRefused);
  _WorkbookPtr p;
  p.Attach(new _Workbook(state_, state_->books.back()));
  return p;
}

_WorksheetPtr _Application::GetActiveSheet() {
  _WorkbookPtr book = GetActiveWorkbook();
  const auto& b = book->rvBook();
  _WorksheetPtr p;
  // Needs active to be a valid index; Delete moves it whenever the list shrinks.
  p.Attach(new _Worksheet(b, b->sheets[b->active]));
  return p;
}

void _Application::PutDisplayAlerts(VARIANT_BOOL show) { state_->displayAlerts = show != VARIANT_FALSE; }
VARIANT_BOOL _Application::GetDisplayAlerts() { return state_->displayAlerts ? VARIANT_TRUE : VARIANT_FALSE; }
void _Application::PutVisible(VARIANT_BOOL visible) { state_->visible = visible != VARIANT_FALSE; }
VARIANT_BOOL _Application::GetVisible() { return state_->visible ? VARIANT_TRUE : VARIANT_FALSE; }

// Drops the books without saving them. A _Workbook pointer still held keeps its Book alive through
// its shared pointer and can still save it.
void _Application::Quit() {
  state_->books.clear();
  state_->quit = true;
}

Workbooks::Workbooks(std::shared_ptr<ApplicationState> app) : app_(std::move(app)) {}

_WorkbookPtr Workbooks::Add(const _variant_t& templateFile) {
  if (app_->quit) _com_issue_error(kDisconnected);
  std::shared_ptr<Book> book;
  if (missing(templateFile)) {
    book = newBook();
  } else {
    // The file is loaded and checked before anything is added to the list, so a failed load leaves
    // the open books and the active one unchanged.
    book = loadXlsx(rv::osPath(textOf(templateFile)));
    if (!book) _com_issue_error(kRefused);
    book->path.clear();  // a copy of the template, not the template itself
  }
  book->structureRevision = 1;  // a new workbook is not saved
  app_->books.push_back(book);
  _WorkbookPtr p;
  p.Attach(new _Workbook(app_, book));
  return p;
}

// Each call loads the file again, so opening the same name twice gives two independent books. The
// new one goes to the back of the list and so becomes the active one.
_WorkbookPtr Workbooks::Open(const _bstr_t& file) {
  if (app_->quit) _com_issue_error(kDisconnected);
  const std::u16string name(static_cast<const OLECHAR*>(file) ? static_cast<const OLECHAR*>(file) : u"", file.length());
  std::shared_ptr<Book> book = loadXlsx(rv::osPath(name));
  if (!book) _com_issue_error(kRefused);
  book->path = rv::toUtf8(name);
  // Taken after loading so that GetSaved answers true until the first change.
  book->savedRevision = book->revision();
  app_->books.push_back(book);
  _WorkbookPtr p;
  p.Attach(new _Workbook(app_, book));
  return p;
}

long Workbooks::GetCount() { return static_cast<long>(app_->books.size()); }

_Workbook::_Workbook(std::shared_ptr<ApplicationState> app, std::shared_ptr<Book> book)
    : app_(std::move(app)), book_(std::move(book)) {}

SheetsPtr _Workbook::GetWorksheets() {
  SheetsPtr p;
  p.Attach(new Sheets(book_));
  return p;
}

void _Workbook::SaveAs(const _bstr_t& file) {
  saveBook(*book_,
           std::u16string(static_cast<const OLECHAR*>(file) ? static_cast<const OLECHAR*>(file) : u"", file.length()));
}

void _Workbook::Save() {
  // A book from Workbooks::Add has no path and must go through SaveAs first.
  if (book_->path.empty()) _com_issue_error(kRefused);
  saveBook(*book_, rv::fromUtf8(book_->path));
}

// Saving comes before removal: when Save raises, as it does for a changed book without a path, the
// book stays open. Without saveChanges the changes are dropped from the list silently. The book is
// matched by pointer, so a second Close finds nothing to remove.
void _Workbook::Close(VARIANT_BOOL saveChanges) {
  if (saveChanges != VARIANT_FALSE && GetSaved() == VARIANT_FALSE) Save();
  auto& books = app_->books;
  books.erase(std::remove(books.begin(), books.end(), book_), books.end());
}

// Compares counters, not contents: writing a cell's present value again still raises the sheet's
// revision and makes the book unsaved.
VARIANT_BOOL _Workbook::GetSaved() { return book_->revision() == book_->savedRevision ? VARIANT_TRUE : VARIANT_FALSE; }

_bstr_t _Workbook::GetFullName() { return _bstr_t(rv::fromUtf8(book_->path).c_str()); }

// ---- sheets

Sheets::Sheets(std::shared_ptr<Book> book) : book_(std::move(book)) {}

long Sheets::GetCount() { return static_cast<long>(book_->sheets.size()); }

_WorksheetPtr Sheets::GetItem(const _variant_t& index) {
  std::shared_ptr<Sheet> found;
  // The variant's type picks the lookup. The text "2" is searched as a sheet name, ignoring case,
  // while the number 2 takes the second sheet, counting from 1.
  if (index.vt == VT_BSTR) {
    const std::u16string name = textOf(index);
    for (const auto& s : book_->sheets)
      if (rv::compareNoCase(s->name, name) == 0) found = s;
  } else {
    const long n = longOf(index);
    if (n >= 1 && static_cast<size_t>(n) <= book_->sheets.size()) found = book_->sheets[n - 1];
  }
  if (!found) _com_issue_error(DISP_E_BADINDEX);
  _WorksheetPtr p;
  p.Attach(new _Worksheet(book_, found));
  return p;
}

// Takes the first free number, comparing names without case: with only Лист1 present the new sheet
// is Лист2, and a gap left by a deleted sheet is filled again.
_WorksheetPtr Sheets::Add() {
  std::u16string name;
  for (int n = 1; name.empty(); ++n) {
    const std::u16string candidate = u"Лист" + rv::fromUtf8(std::to_string(n));
    const bool taken = std::any_of(book_->sheets.begin(), book_->sheets.end(),
                                   [&](const auto& s) { return rv::compareNoCase(s->name, candidate) == 0; });
    if (!taken) name = candidate;
  }
  auto sheet = std::make_shared<Sheet>();
  sheet->name = name;
  // The new sheet goes in at the active index and pushes the old active sheet one place on. As
  // active itself is unchanged, the new sheet becomes the active one.
  book_->sheets.insert(book_->sheets.begin() + static_cast<std::ptrdiff_t>(book_->active), sheet);
  ++book_->structureRevision;
  _WorksheetPtr p;
  p.Attach(new _Worksheet(book_, sheet));
  return p;
}

_Worksheet::_Worksheet(std::shared_ptr<Book> book, std::shared_ptr<Sheet> sheet)
    : book_(std::move(book)), sheet_(std::move(sheet)) {}

_bstr_t _Worksheet::GetName() { return _bstr_t(sheet_->name.c_str(), static_cast<UINT>(sheet_->name.size())); }

void _Worksheet::PutName(const _bstr_t& name) {
  const std::u16string wanted(static_cast<const OLECHAR*>(name) ? static_cast<const OLECHAR*>(name) : u"",
                              name.length());
  if (!validSheetName(wanted)) _com_issue_error(kRefused);
  // The sheet itself is skipped, so a rename that only changes the case of its own name is
  // accepted.
  for (const auto& s : book_->sheets)
    if (s != sheet_ && rv::compareNoCase(s->name, wanted) == 0) _com_issue_error(kRefused);
  sheet_->name = wanted;
  ++sheet_->revision;
}

void _Worksheet::Delete() {
  auto& sheets = book_->sheets;
  auto it = std::find(sheets.begin(), sheets.end(), sheet_);
  // A sheet already deleted is no longer found and is refused, as is the last remaining one, since
  // a book must keep an active sheet.
  if (it == sheets.end() || sheets.size() == 1) _com_issue_error(kRefused);
  const size_t index = static_cast<size_t>(it - sheets.begin());
  sheets.erase(it);
  // Keeps active on the same sheet when an earlier one goes: with active 2, deleting index 0 makes
  // it 1. If the active sheet itself goes, the next one takes its index, or the previous one when
  // it was last.
  if (book_->active > index || book_->active >= sheets.size()) book_->active = book_->active ? book_->active - 1 : 0;
  ++book_->structureRevision;
}

// Leaves the revisions alone, so switching sheets does not make the book unsaved.
void _Worksheet::Activate() {
  auto& sheets = book_->sheets;
  auto it = std::find(sheets.begin(), sheets.end(), sheet_);
  if (it == sheets.end()) _com_issue_error(kRefused);
  book_->active = static_cast<size_t>(it - sheets.begin());
}

// Costs nothing despite its size, because a Range holds only its corners. As it starts at 1, 1,
// GetItem on it takes plain sheet coordinates.
RangePtr _Worksheet::GetCells() {
  RangePtr p;
  p.Attach(new Range(sheet_, 1, 1, kMaxRow, kMaxColumn));
  return p;
}

RangePtr _Worksheet::GetRange(const _variant_t& cell1, const _variant_t& cell2) {
  // With one argument both corners come from cell1. The result is the smallest rectangle around
  // both ranges, so the corners may be given in any order, and each may be a range of several
  // cells.
  RangePtr a(cell1), b(missing(cell2) ? cell1 : cell2);
  if (!a || !b || a->rvSheet() != sheet_ || b->rvSheet() != sheet_) _com_issue_error(E_INVALIDARG);
  RangePtr p;
  p.Attach(new Range(sheet_, std::min(a->GetRow(), b->GetRow()), std::min(a->GetColumn(), b->GetColumn()),
                     std::max(a->rvRow2(), b->rvRow2()), std::max(a->rvColumn2(), b->rvColumn2())));
  return p;
}

RangePtr _Worksheet::GetUsedRange() {
  // Starts inside out, with minimums at the far corner and maximums at 0, so the first cell taken
  // sets all four sides. If nothing is taken, row2 stays 0 and the result is the single cell at 1,
  // 1.
  Area used{kMaxRow, kMaxColumn, 0, 0};
  const auto take = [&](int32_t r1, int32_t c1, int32_t r2, int32_t c2) {
    used = {std::min(used.row1, r1), std::min(used.column1, c1), std::max(used.row2, r2), std::max(used.column2, c2)};
  };
  // Writing through cell() stores an entry even if it ends up equal to a default one, so those are
  // skipped. A cell with only a changed style still counts as used.
  for (const auto& [key, cell] : sheet_->cells)
    if (!(cell == Cell())) take(key.first, key.second, key.first, key.second);
  for (const Area& m : sheet_->merges) take(m.row1, m.column1, m.row2, m.column2);
  if (used.row2 == 0) used = Area{};
  RangePtr p;
  p.Attach(new Range(sheet_, used.row1, used.column1, used.row2, used.column2));
  return p;
}

// Each call gives a fresh Sort without keys or range, so a caller must keep one pointer from
// adding the keys until Apply. The sheet sorted is the one of the range given to SetRange.
SortPtr _Worksheet::GetSort() {
  SortPtr p;
  p.Attach(new Sort());
  return p;
}

// Writes the whole book, not just this sheet, and gives the book the new path.
void _Worksheet::SaveAs(const _bstr_t& file) {
  saveBook(*book_,
           std::u16string(static_cast<const OLECHAR*>(file) ? static_cast<const OLECHAR*>(file) : u"", file.length()));
}

// ---- ranges

Range::Range(std::shared_ptr<Sheet> sheet, long row1, long column1, long row2, long column2)
    : sheet_(std::move(sheet)), row1_(row1), column1_(column1), row2_(row2), column2_(column2) {
  // All ranges pass through here, so the other methods may rely on ordered corners inside the
  // sheet and on at least one cell.
  if (row1 < 1 || column1 < 1 || row2 > kMaxRow || column2 > kMaxColumn || row2 < row1 || column2 < column1)
    _com_issue_error(E_INVALIDARG);
}

template <class F>
void Range::eachCell(F&& f) {
  // Checked before the first visit, so a refused call changes no cell. Widened to 64 bits because
  // a whole sheet has 17,179,869,184 cells. Four full columns are exactly 4,194,304 cells and
  // pass; five are refused.
  const long long count = static_cast<long long>(row2_ - row1_ + 1) * (column2_ - column1_ + 1);
  if (count > kMaxVisitedCells) _com_issue_error(E_OUTOFMEMORY);
  // Visiting creates an entry for each cell not yet stored, so even a format set on blank cells
  // takes memory.
  for (long r = row1_; r <= row2_; ++r)
    for (long c = column1_; c <= column2_; ++c) f(sheet_->cell(r, c));
  // Counted once per call and not per cell; writers that go through eachCell need not touch the
  // revision themselves.
  ++sheet_->revision;
}

// Asks get for every cell's property and returns the shared value, or VT_NULL at the first
// difference. It uses find, so reading creates no entries; a cell without one is read as a default
// Cell.
template <class G>
_variant_t Range::common(G&& get) {
  const long long count = static_cast<long long>(row2_ - row1_ + 1) * (column2_ - column1_ + 1);
  if (count > kMaxVisitedCells) _com_issue_error(E_OUTOFMEMORY);
  const Cell blank;
  _variant_t first;
  for (long r = row1_; r <= row2_; ++r) {
    for (long c = column1_; c <= column2_; ++c) {
      const Cell* cell = sheet_->find(r, c);
      _variant_t v = get(cell ? *cell : blank);
      if (r == row1_ && c == column1_) {
        first = v;
      } else if (!sameValue(v, first)) {
        _variant_t none;
        none.vt = VT_NULL;
        return none;
      }
    }
  }
  return first;
}

// Indexes count from 1 at the range's top left cell: in a range starting at row 5, row 3 is 5 + 3
// - 1 = 7. The result may lie outside the range, but the constructor refuses one outside the
// sheet.
RangePtr Range::GetItem(const _variant_t& row, const _variant_t& column) {
  const long r = row1_ + longOf(row) - 1, c = column1_ + longOf(column) - 1;
  RangePtr p;
  p.Attach(new Range(sheet_, r, c, r, c));
  return p;
}

long Range::GetRow() { return row1_; }
long Range::GetColumn() { return column1_; }

// A range from GetColumns counts its columns, any other its cells. The count is capped because the
// whole sheet's exceeds what a 32-bit long holds.
long Range::GetCount() {
  if (columnsView_) return column2_ - column1_ + 1;
  const long long n = static_cast<long long>(row2_ - row1_ + 1) * (column2_ - column1_ + 1);
  return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<long>(n);
}

RangePtr Range::GetColumns() {
  RangePtr p;
  p.Attach(new Range(sheet_, row1_, column1_, row2_, column2_));
  p->columnsView_ = true;
  return p;
}

RangePtr Range::GetEntireColumn() {
  RangePtr p;
  p.Attach(new Range(sheet_, 1, column1_, kMaxRow, column2_));
  return p;
}

// Reads the first cell only, whatever the size of the range. An empty or unstored cell gives
// VT_EMPTY.
_variant_t Range::GetValue() {
  const Cell* cell = sheet_->find(row1_, column1_);
  if (!cell || cell->kind == Cell::Kind::Empty) return _variant_t();
  if (cell->kind == Cell::Kind::Number) return _variant_t(cell->number);
  return textVariant(cell->text);
}

void Range::PutValue(const _variant_t& value) {
  // Only the first cell of a merged area takes a value, as the spreadsheet refuses the others.
  for (const Area& m : sheet_->merges) {
    if (!m.overlaps(Area{static_cast<int32_t>(row1_), static_cast<int32_t>(column1_), static_cast<int32_t>(row2_),
                         static_cast<int32_t>(column2_)}))
      continue;
    // With rows 1 to 2 of column 1 merged, writing to row 1 alone passes; row 2, or both rows
    // together, is refused. The check runs before any cell is changed.
    if (row1_ != m.row1 || column1_ != m.column1 || row2_ != row1_ || column2_ != column1_) _com_issue_error(kRefused);
  }
  // Clears the content but keeps the style, so a format set earlier applies to the next value.
  if (missing(value) || value.vt == VT_NULL) {
    eachCell([](Cell& c) {
      c.kind = Cell::Kind::Empty;
      c.text.clear();
    });
    return;
  }
  if (value.vt != VT_BSTR) {
    const double number = doubleOf(value);
    eachCell([&](Cell& c) {
      c.kind = Cell::Kind::Number;
      c.number = number;
      c.text.clear();
    });
    return;
  }
  // A typed text is read as the cell's format says: kept as text under "@", else a number when it is one.
  const std::u16string text = textOf(value);
  if (text.size() > kMaxCellText) _com_issue_error(kRefused);
  double number = 0;
  // Parsed once for all cells, while the format is checked for each: "1.5" written over a
  // "General" and an "@" cell becomes a number in the first and stays text in the second.
  const bool isNumber = parseNumber(text, number);
  eachCell([&](Cell& c) {
    if (isNumber && c.style.numberFormat != u"@") {
      c.kind = Cell::Kind::Number;
      c.number = number;
      c.text.clear();
    } else {
      c.kind = text.empty() ? Cell::Kind::Empty : Cell::Kind::Text;
      c.text = text;
    }
  });
}

_variant_t Range::GetNumberFormat() {
  return common([](const Cell& c) { return textVariant(c.style.numberFormat); });
}

void Range::PutNumberFormat(const _variant_t& format) {
  const std::u16string f = textOf(format);
  if (f.empty() || f.size() > kMaxNumberFormat) _com_issue_error(kRefused);
  eachCell([&](Cell& c) { c.style.numberFormat = f; });
}

FontPtr Range::GetFont() {
  FontPtr p;
  // Building a RangePtr from this adds a reference, so the range outlives the caller's own pointer
  // for as long as the Font is held.
  p.Attach(new Font(RangePtr(this)));
  return p;
}

void Range::PutHorizontalAlignment(const _variant_t& value) {
  const long v = longOf(value);
  if (v != xlGeneral && v != xlCenter && v != xlLeft && v != xlRight) _com_issue_error(kRefused);
  eachCell([&](Cell& c) { c.style.horizontal = v; });
}
_variant_t Range::GetHorizontalAlignment() {
  return common([](const Cell& c) { return _variant_t(static_cast<int32_t>(c.style.horizontal)); });
}

void Range::PutVerticalAlignment(const _variant_t& value) {
  const long v = longOf(value);
  if (v != xlCenter && v != xlTop && v != xlBottom) _com_issue_error(kRefused);
  eachCell([&](Cell& c) { c.style.vertical = v; });
}
_variant_t Range::GetVerticalAlignment() {
  return common([](const Cell& c) { return _variant_t(static_cast<int32_t>(c.style.vertical)); });
}

void Range::PutWrapText(const _variant_t& value) {
  const bool wrap = boolOf(value);
  eachCell([&](Cell& c) { c.style.wrap = wrap; });
}
_variant_t Range::GetWrapText() {
  return common([](const Cell& c) { return _variant_t(c.style.wrap); });
}

void Range::PutOrientation(const _variant_t& value) {
  const long v = longOf(value);
  if (v != xlHorizontal && v != xlUpward && v != xlDownward) _com_issue_error(kRefused);
  eachCell([&](Cell& c) { c.style.orientation = v; });
}
_variant_t Range::GetOrientation() {
  return common([](const Cell& c) { return _variant_t(static_cast<int32_t>(c.style.orientation)); });
}

void Range::PutColumnWidth(const _variant_t& width) {
  const double w = doubleOf(width);
  // Written as a negated range test so that NaN, for which every comparison is false, is refused
  // too.
  if (!(w >= 0.0 && w <= 255.0)) _com_issue_error(kRefused);
  // The width kept can differ from the one given: 10.3 makes 72 + 5 = 77 pixels, which reads back
  // as 72 / 7 = 10.29.
  for (long c = column1_; c <= column2_; ++c) sheet_->columnWidths[c] = snapWidth(w);
  ++sheet_->revision;
}

_variant_t Range::GetColumnWidth() {
  // Unset columns answer with the default width, so a range mixing unset columns with ones set to
  // another width gives VT_NULL.
  const double first = sheet_->columnWidth(column1_);
  for (long c = column1_ + 1; c <= column2_; ++c)
    if (sheet_->columnWidth(c) != first) {
      _variant_t none;
      none.vt = VT_NULL;
      return none;
    }
  return _variant_t(first);
}

void Range::PutRowHeight(const _variant_t& height) {
  const double h = doubleOf(height);
  if (!(h >= 0.0 && h <= 409.0)) _com_issue_error(kRefused);
  if (row2_ - row1_ >= kMaxVisitedCells) _com_issue_error(E_OUTOFMEMORY);
  // Heights are kept exactly as given, without the pixel rounding that widths get.
  for (long r = row1_; r <= row2_; ++r) sheet_->rowHeights[r] = h;
  ++sheet_->revision;
}

_variant_t Range::GetRowHeight() {
  const double first = sheet_->rowHeight(row1_);
  if (row2_ - row1_ >= kMaxVisitedCells) _com_issue_error(E_OUTOFMEMORY);
  for (long r = row1_ + 1; r <= row2_; ++r)
    if (sheet_->rowHeight(r) != first) {
      _variant_t none;
      none.vt = VT_NULL;
      return none;
    }
  return _variant_t(first);
}

void Range::Merge() {
  Area area{static_cast<int32_t>(row1_), static_cast<int32_t>(column1_), static_cast<int32_t>(row2_),
            static_cast<int32_t>(column2_)};
  if (area.row1 == area.row2 && area.column1 == area.column2) return;
  // A merged area that the rectangle touches becomes part of the new one.
  auto& merges = sheet_->merges;
  // Starts over after each absorbed area, because erase invalidates the iterator and the larger
  // rectangle may reach areas passed before. Merging A1:B2 over a merged B2:C3 gives A1:C3, which
  // then also takes in a merged C1:D1 and ends as A1:D3.
  for (bool grown = true; grown;) {
    grown = false;
    for (auto it = merges.begin(); it != merges.end(); ++it) {
      if (!it->overlaps(area)) continue;
      area = {std::min(area.row1, it->row1), std::min(area.column1, it->column1), std::max(area.row2, it->row2),
              std::max(area.column2, it->column2)};
      merges.erase(it);
      grown = true;
      break;
    }
  }
  if (sheet_->mergedCells() + area.cellCount() > kMaxMergedCells) _com_issue_error(E_OUTOFMEMORY);
  // The merged cell is one cell: the first cell's value and format stand for the whole area.
  const Style style = sheet_->cell(area.row1, area.column1).style;
  for (int32_t r = area.row1; r <= area.row2; ++r) {
    for (int32_t c = area.column1; c <= area.column2; ++c) {
      if (r == area.row1 && c == area.column1) continue;
      Cell& cell = sheet_->cell(r, c);
      // Resets content as well as style, so values in the covered cells are lost; only the first
      // cell keeps its own.
      cell = Cell();
      cell.style = style;
    }
  }
  merges.push_back(area);
  ++sheet_->revision;
}

void Range::AutoFit() {
  std::map<int32_t, double> widest;
  // Walks the stored cells instead of the range's, so fitting whole columns costs no more than the
  // sheet has entries. A column without any keeps its width.
  for (const auto& entry : sheet_->cells) {
    const auto& key = entry.first;
    const auto& cell = entry.second;
    if (key.second < column1_ || key.second > column2_ || key.first < row1_ || key.first > row2_) continue;
    const bool merged = std::any_of(sheet_->merges.begin(), sheet_->merges.end(),
                                    [&](const Area& m) { return m.contains(key.first, key.second); });
    if (merged) continue;  // merged cells do not size their columns
    // One unit per character, scaled by font size, plus 1 for padding: "12.50" needs 5 + 1 = 6 at
    // size 11 and 10 + 1 = 11 at size 22.
    const double width = displayText(cell).size() * cell.style.fontSize / kDefaultFontSize + 1.0;
    double& w = widest[key.second];
    w = std::max(w, std::min(width, 255.0));
  }
  for (const auto& [column, width] : widest) sheet_->columnWidths[column] = snapWidth(width);
  ++sheet_->revision;
}

// ---- fonts

Font::Font(RangePtr range) : range_(std::move(range)) {}

void Font::PutSize(const _variant_t& size) {
  const double s = doubleOf(size);
  if (!(s >= 1.0 && s <= 409.0)) _com_issue_error(kRefused);
  range_->eachCell([&](Cell& c) { c.style.fontSize = s; });
}
_variant_t Font::GetSize() {
  return range_->common([](const Cell& c) { return _variant_t(c.style.fontSize); });
}

void Font::PutBold(const _variant_t& bold) {
  const bool b = boolOf(bold);
  range_->eachCell([&](Cell& c) { c.style.bold = b; });
}
_variant_t Font::GetBold() {
  return range_->common([](const Cell& c) { return _variant_t(c.style.bold); });
}

// ---- sorting

void SortFields::Clear() { fields.clear(); }

// Only the key's column number and direction are kept, not its sheet or rows. Keys count in the
// order they are added, later ones deciding ties of earlier ones.
void SortFields::Add(Range* key, long sortOn, long order) {
  if (!key || sortOn != xlSortOnValues || (order != xlAscending && order != xlDescending))
    _com_issue_error(E_INVALIDARG);
  fields.push_back({key->GetColumn(), order == xlAscending});
}

Sort::Sort() { fields_.Attach(new SortFields()); }

// Hands out the same list each time, so keys added through the result are the ones Apply uses.
SortFieldsPtr Sort::GetSortFields() { return fields_; }
void Sort::SetRange(Range* range) { range_ = range; }
void Sort::PutHeader(long header) { header_ = header; }

void Sort::Apply() {
  if (!range_ || fields_->fields.empty()) _com_issue_error(kRefused);
  Sheet& sheet = *range_->rvSheet();
  // Only xlYes keeps the first row in place; any other header value sorts it with the rest.
  const long first = range_->GetRow() + (header_ == xlYes ? 1 : 0), last = range_->rvRow2();
  const long c1 = range_->GetColumn(), c2 = range_->rvColumn2();
  if (last < first) return;
  if (static_cast<long long>(last - first + 1) * (c2 - c1 + 1) > kMaxVisitedCells) _com_issue_error(E_OUTOFMEMORY);
  const Area area{static_cast<int32_t>(first), static_cast<int32_t>(c1), static_cast<int32_t>(last),
                  static_cast<int32_t>(c2)};
  // All refusals come before the first cell is taken out, so a refused sort leaves the sheet as it
  // was.
  for (const Area& m : sheet.merges)
    if (m.overlaps(area)) _com_issue_error(kRefused);
  for (const auto& f : fields_->fields)
    if (f.column < c1 || f.column > c2) _com_issue_error(kRefused);
  // Each row's cells, taken out and put back in the sorted order.
  std::vector<std::vector<std::optional<Cell>>> rows;
  for (long r = first; r <= last; ++r) {
    std::vector<std::optional<Cell>> row;
    for (long c = c1; c <= c2; ++c) {
      auto it = sheet.cells.find({r, c});
      if (it == sheet.cells.end()) {
        // An empty optional holds the place of a cell without an entry, so that column c is found
        // at index c - c1 in every row.
        row.emplace_back();
        continue;
      }
      // The whole Cell moves, so formats travel with their row. Row heights are stored apart and
      // stay where they are.
      row.emplace_back(std::move(it->second));
      sheet.cells.erase(it);
    }
    rows.push_back(std::move(row));
  }
  const auto& fields = fields_->fields;
  // Stable, so rows equal in every key keep their former order.
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    for (const auto& f : fields) {
      const auto& ca = a[f.column - c1];
      const auto& cb = b[f.column - c1];
      const int d = compareCells(ca ? &*ca : nullptr, cb ? &*cb : nullptr, f.ascending);
      if (d != 0) return d < 0;
    }
    return false;
  });
  for (size_t i = 0; i < rows.size(); ++i)
    for (long c = c1; c <= c2; ++c)
      if (rows[i][c - c1])
        sheet.cells[{static_cast<int32_t>(first + i), static_cast<int32_t>(c)}] = std::move(*rows[i][c - c1]);
  ++sheet.revision;
}

}  // namespace Excel
