// Host tables and table styles.
#include "dbtable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "DbGraphicsBlock.h"
#include "DbImpl.h"
#include "acgi.h"
#include "acutads.h"
#include "dbdict.h"
#include "gitextstyle.h"
#include "rvgifont.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbTableStyle, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, TABLESTYLE, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbTable, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ACAD_TABLE, "AcDb")

namespace {

constexpr Adesk::UInt32 kTableStyleVersion = 1;
constexpr Adesk::UInt32 kTableVersion = 1;
// Tables file the block their outside file drew them by from version 2 on, written only while it draws
// the table.
constexpr Adesk::UInt32 kTableVersionWithPicture = 2;
// Limits a drawing file may claim, so that damaged counts cannot ask for unbounded memory.
constexpr Adesk::UInt32 kMaxCellStyles = 1024;
constexpr Adesk::UInt32 kMaxTableCells = 1u << 20;
constexpr double kDefaultRowHeight = 10;
constexpr double kDefaultColumnWidth = 40;
constexpr double kTitleTextHeight = 3.5;
constexpr const char16_t* kTitleStyle = u"_TITLE";
constexpr const char16_t* kHeaderStyle = u"_HEADER";
constexpr const char16_t* kDataStyle = u"_DATA";
// The host's line spacing of a multiline text, in text heights.
constexpr double kTableLinePitch = 5.0 / 3.0;

// The lines of a text in a cell whose room between its margins is `room` wide: broken at spaces where a
// line would run past the room, as the host wraps a cell's text (a word longer than the room keeps a line
// of its own and runs past it); the text whole when it fits.
std::vector<std::u16string> tableTextLines(const std::u16string& text, double height, double room) {
  if (!(room > 0) || rvgiTextWidth(text, height) <= room) return {text};
  std::vector<std::u16string> lines;
  std::u16string line;
  for (size_t from = 0; from <= text.size();) {
    const size_t end = std::min(text.find(u' ', from), text.size());
    const std::u16string word = text.substr(from, end - from);
    from = end + 1;
    if (line.empty()) {
      line = word;
      continue;
    }
    if (rvgiTextWidth(line + u' ' + word, height) > room) {
      lines.push_back(line);
      line = word;
    } else {
      line += u' ' + word;
    }
  }
  lines.push_back(line);
  return lines;
}

// The height of lines of text `height` high, from the top of the first line's capitals to the base of
// the last.
double tableLinesHeight(size_t lines, double height) {
  return height + static_cast<double>(lines - 1) * height * kTableLinePitch;
}
constexpr const char16_t* kTableStyleDictionary = u"ACAD_TABLESTYLE";
constexpr const char16_t* kStandardStyle = u"Standard";

int marginIndex(AcDb::CellMargin margin) {
  switch (margin) {
    case AcDb::kCellMarginTop: return 0;
    case AcDb::kCellMarginLeft: return 1;
    case AcDb::kCellMarginBottom: return 2;
    case AcDb::kCellMarginRight: return 3;
  }
  return -1;
}

const char16_t* cellStyleOfRowType(int rowType) {
  if (rowType == AcDb::kTitleRow) return kTitleStyle;
  if (rowType == AcDb::kHeaderRow) return kHeaderStyle;
  return kDataStyle;
}

bool validAlignment(int a) { return a >= AcDb::kTopLeft && a <= AcDb::kBottomRight; }

}  // namespace

// --- table style -------------------------------------------------------------------------------

AcDbTableStyle::AcDbTableStyle() {
  for (const char16_t* name : {kTitleStyle, kHeaderStyle, kDataStyle}) {
    CellStyle style;
    style.name = name;
    if (name == kTitleStyle) style.textHeight = kTitleTextHeight;
    mCellStyles.push_back(style);
  }
}

ACHAR* AcDbTableStyle::description() const {
  assertReadEnabled();
  return acutNewString(mDescription.c_str());
}
Acad::ErrorStatus AcDbTableStyle::setDescription(const ACHAR* text) {
  assertWriteEnabled();
  mDescription = text != nullptr ? text : u"";
  return Acad::eOk;
}

AcDbTableStyle::CellStyle* AcDbTableStyle::find(const ACHAR* name) {
  if (name == nullptr) return nullptr;
  for (CellStyle& s : mCellStyles)
    if (s.name == name) return &s;
  return nullptr;
}
const AcDbTableStyle::CellStyle* AcDbTableStyle::find(const ACHAR* name) const {
  return const_cast<AcDbTableStyle*>(this)->find(name);
}
const AcDbTableStyle::CellStyle* AcDbTableStyle::byRowType(AcDb::RowType rowType) const {
  return find(cellStyleOfRowType(rowType));
}

template <class F>
Acad::ErrorStatus AcDbTableStyle::forRowTypes(int rowTypes, F apply) {
  if ((rowTypes & (AcDb::kDataRow | AcDb::kTitleRow | AcDb::kHeaderRow)) == 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  for (int bit : {AcDb::kDataRow, AcDb::kTitleRow, AcDb::kHeaderRow})
    if ((rowTypes & bit) != 0)
      if (CellStyle* s = find(cellStyleOfRowType(bit))) apply(*s);
  return Acad::eOk;
}

double AcDbTableStyle::textHeight(AcDb::RowType rowType) const {
  assertReadEnabled();
  const CellStyle* s = byRowType(rowType);
  return s != nullptr ? s->textHeight : 0;
}
Acad::ErrorStatus AcDbTableStyle::setTextHeight(double height, int rowTypes) {
  if (!(height > 0)) return Acad::eInvalidInput;
  return forRowTypes(rowTypes, [&](CellStyle& s) { s.textHeight = height; });
}
AcDbObjectId AcDbTableStyle::textStyle(AcDb::RowType rowType) const {
  assertReadEnabled();
  const CellStyle* s = byRowType(rowType);
  return s != nullptr ? s->textStyle : AcDbObjectId::kNull;
}
Acad::ErrorStatus AcDbTableStyle::setTextStyle(const AcDbObjectId& style, int rowTypes) {
  return forRowTypes(rowTypes, [&](CellStyle& s) { s.textStyle = style; });
}
AcDb::CellAlignment AcDbTableStyle::alignment(AcDb::RowType rowType) const {
  assertReadEnabled();
  const CellStyle* s = byRowType(rowType);
  return s != nullptr ? AcDb::CellAlignment(s->alignment) : AcDb::kMiddleCenter;
}
Acad::ErrorStatus AcDbTableStyle::setAlignment(AcDb::CellAlignment alignment, int rowTypes) {
  if (!validAlignment(alignment)) return Acad::eInvalidInput;
  return forRowTypes(rowTypes, [&](CellStyle& s) { s.alignment = Adesk::Int16(alignment); });
}

Acad::ErrorStatus AcDbTableStyle::createCellStyle(const ACHAR* name) {
  if (name == nullptr || *name == 0) return Acad::eInvalidInput;
  if (find(name) != nullptr) return Acad::eDuplicateKey;
  assertWriteEnabled();
  CellStyle style;
  style.name = name;
  mCellStyles.push_back(style);
  return Acad::eOk;
}
bool AcDbTableStyle::isCellStyle(const ACHAR* name) const {
  assertReadEnabled();
  return find(name) != nullptr;
}
std::vector<std::u16string> AcDbTableStyle::cellStyles() const {
  assertReadEnabled();
  std::vector<std::u16string> names;
  for (const CellStyle& s : mCellStyles) names.push_back(s.name);
  return names;
}
double AcDbTableStyle::textHeight(const ACHAR* cellStyle) const {
  assertReadEnabled();
  const CellStyle* s = find(cellStyle);
  return s != nullptr ? s->textHeight : 0;
}
Acad::ErrorStatus AcDbTableStyle::setTextHeight(double height, const ACHAR* cellStyle) {
  CellStyle* s = find(cellStyle);
  if (s == nullptr) return Acad::eKeyNotFound;
  if (!(height > 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  s->textHeight = height;
  return Acad::eOk;
}
AcDbObjectId AcDbTableStyle::textStyle(const ACHAR* cellStyle) const {
  assertReadEnabled();
  const CellStyle* s = find(cellStyle);
  return s != nullptr ? s->textStyle : AcDbObjectId::kNull;
}
Acad::ErrorStatus AcDbTableStyle::setTextStyle(const AcDbObjectId& style, const ACHAR* cellStyle) {
  CellStyle* s = find(cellStyle);
  if (s == nullptr) return Acad::eKeyNotFound;
  assertWriteEnabled();
  s->textStyle = style;
  return Acad::eOk;
}
AcDb::CellAlignment AcDbTableStyle::alignment(const ACHAR* cellStyle) const {
  assertReadEnabled();
  const CellStyle* s = find(cellStyle);
  return s != nullptr ? AcDb::CellAlignment(s->alignment) : AcDb::kMiddleCenter;
}
Acad::ErrorStatus AcDbTableStyle::setAlignment(AcDb::CellAlignment alignment, const ACHAR* cellStyle) {
  CellStyle* s = find(cellStyle);
  if (s == nullptr) return Acad::eKeyNotFound;
  if (!validAlignment(alignment)) return Acad::eInvalidInput;
  assertWriteEnabled();
  s->alignment = Adesk::Int16(alignment);
  return Acad::eOk;
}
double AcDbTableStyle::margin(AcDb::CellMargin margin, const ACHAR* cellStyle) const {
  assertReadEnabled();
  const CellStyle* s = find(cellStyle);
  const int i = marginIndex(margin);
  return s != nullptr && i >= 0 ? s->margins[i] : 0;
}
Acad::ErrorStatus AcDbTableStyle::setMargin(AcDb::CellMargin margin, double value, const ACHAR* cellStyle) {
  CellStyle* s = find(cellStyle);
  if (s == nullptr) return Acad::eKeyNotFound;
  const int i = marginIndex(margin);
  if (i < 0 || !(value >= 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  s->margins[i] = value;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTableStyle::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kTableStyleVersion);
  f->writeString(mDescription.c_str());
  f->writeUInt32(Adesk::UInt32(mCellStyles.size()));
  for (const CellStyle& s : mCellStyles) {
    f->writeString(s.name.c_str());
    f->writeDouble(s.textHeight);
    f->writeHardPointerId(s.textStyle);
    f->writeInt16(s.alignment);
    for (double m : s.margins) f->writeDouble(m);
  }
  return f->filerStatus();
}

Acad::ErrorStatus AcDbTableStyle::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0, count = 0;
  if (f->readUInt32(&version) != Acad::eOk) return f->filerStatus();
  if (version > kTableStyleVersion) return Acad::eMakeMeProxy;
  mDescription = rvdbReadText(f);
  if (f->readUInt32(&count) != Acad::eOk) return f->filerStatus();
  if (count > kMaxCellStyles) return Acad::eInvalidInput;
  std::vector<CellStyle> styles(count);
  for (CellStyle& s : styles) {
    AcDbHardPointerId textStyle;
    s.name = rvdbReadText(f);
    f->readDouble(&s.textHeight);
    f->readHardPointerIdOfKind(&textStyle, AcDbTextStyleTableRecord::desc());
    f->readInt16(&s.alignment);
    for (double& m : s.margins) f->readDouble(&m);
    s.textStyle = textStyle;
    if (f->filerStatus() != Acad::eOk) return f->filerStatus();
    if (!validAlignment(s.alignment)) return Acad::eInvalidInput;
  }
  mCellStyles = std::move(styles);
  return f->filerStatus();
}

Acad::ErrorStatus rvdbTableStyleDictionary(AcDbDatabase* db, AcDbObjectId& dictionaryId) {
  if (db == nullptr) return Acad::eNullObjectPointer;
  AcDbDictionary* named = nullptr;
  Acad::ErrorStatus es = db->getNamedObjectsDictionary(named, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  es = named->getAt(kTableStyleDictionary, dictionaryId);
  if (es != Acad::eOk) {
    auto* made = new AcDbDictionary();
    es = named->setAt(kTableStyleDictionary, made, dictionaryId);
    if (es != Acad::eOk) delete made;
    else made->close();
  }
  named->close();
  if (es != Acad::eOk) return es;
  AcDbDictionary* styles = nullptr;
  es = acdbOpenObject(styles, dictionaryId, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  if (!styles->has(kStandardStyle)) {
    auto* standard = new AcDbTableStyle();
    AcDbObjectId standardId;
    es = styles->setAt(kStandardStyle, standard, standardId);
    if (es != Acad::eOk) delete standard;
    else standard->close();
  }
  styles->close();
  return es;
}

Acad::ErrorStatus rvdbStandardTableStyle(AcDbDatabase* db, AcDbObjectId& styleId) {
  AcDbObjectId dictionaryId;
  Acad::ErrorStatus es = rvdbTableStyleDictionary(db, dictionaryId);
  if (es != Acad::eOk) return es;
  AcDbDictionary* styles = nullptr;
  es = acdbOpenObject(styles, dictionaryId, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  es = styles->getAt(kStandardStyle, styleId);
  styles->close();
  return es;
}

// --- table -------------------------------------------------------------------------------------

AcDbTable::AcDbTable() = default;
AcDbTable::~AcDbTable() = default;

AcDbObjectId AcDbTable::tableStyle() const {
  assertReadEnabled();
  return mStyle;
}
Acad::ErrorStatus AcDbTable::setTableStyle(const AcDbObjectId& style) {
  assertWriteEnabled();
  mStyle = style;
  return Acad::eOk;
}
AcGePoint3d AcDbTable::position() const {
  assertReadEnabled();
  return mPosition;
}
Acad::ErrorStatus AcDbTable::setPosition(const AcGePoint3d& point) {
  assertWriteEnabled();
  mPosition = point;
  return Acad::eOk;
}
AcGeVector3d AcDbTable::direction() const {
  assertReadEnabled();
  return mDirection;
}
Acad::ErrorStatus AcDbTable::setDirection(const AcGeVector3d& horizontal) {
  const AcGeVector3d inPlane = horizontal - mNormal * horizontal.dotProduct(mNormal);
  if (inPlane.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDirection = inPlane.normal();
  return Acad::eOk;
}
AcGeVector3d AcDbTable::normal() const {
  assertReadEnabled();
  return mNormal;
}

int AcDbTable::numRows() const {
  assertReadEnabled();
  return static_cast<int>(mRowHeights.size());
}
int AcDbTable::numColumns() const {
  assertReadEnabled();
  return static_cast<int>(mColumnWidths.size());
}

Acad::ErrorStatus AcDbTable::setSize(int rows, int columns) {
  if (rows < 1 || columns < 1 || Adesk::UInt64(rows) * Adesk::UInt64(columns) > kMaxTableCells)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mRowHeights.assign(rows, kDefaultRowHeight);
  mColumnWidths.assign(columns, kDefaultColumnWidth);
  mCells.assign(size_t(rows) * columns, Cell{});
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) cell(r, c)->cellStyle = r == 0 ? kTitleStyle : r == 1 ? kHeaderStyle : kDataStyle;
  mMerged.clear();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::setNumRows(int rows) {
  const int now = numRows();
  if (rows < 1) return Acad::eInvalidInput;
  if (rows > now) return insertRows(now, now > 0 ? mRowHeights.back() : kDefaultRowHeight, rows - now);
  return rows < now ? deleteRows(rows, now - rows) : Acad::eOk;
}

Acad::ErrorStatus AcDbTable::setNumColumns(int columns) {
  const int now = numColumns();
  if (columns < 1) return Acad::eInvalidInput;
  if (columns > now) return insertColumns(now, now > 0 ? mColumnWidths.back() : kDefaultColumnWidth, columns - now);
  return columns < now ? deleteColumns(columns, now - columns) : Acad::eOk;
}

void AcDbTable::dropMergesOutside() {
  const int rows = static_cast<int>(mRowHeights.size()), columns = static_cast<int>(mColumnWidths.size());
  mMerged.erase(std::remove_if(mMerged.begin(), mMerged.end(),
                               [&](const MergedRange& m) { return m.maxRow >= rows || m.maxColumn >= columns; }),
                mMerged.end());
}

Acad::ErrorStatus AcDbTable::insertRows(int row, double height, int count) {
  const int rows = numRows(), columns = numColumns();
  if (row < 0 || row > rows || count < 1 || !(height > 0) || columns == 0 ||
      Adesk::UInt64(rows + count) * columns > kMaxTableCells)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  // New rows take the cell styles of the row above them (the row below when inserting at the top).
  const int model = row > 0 ? row - 1 : 0;
  std::vector<Cell> fresh;
  for (int k = 0; k < count; ++k)
    for (int c = 0; c < columns; ++c) {
      Cell made;
      made.cellStyle = rows > 0 ? cell(model, c)->cellStyle : kDataStyle;
      fresh.push_back(made);
    }
  mCells.insert(mCells.begin() + size_t(row) * columns, fresh.begin(), fresh.end());
  mRowHeights.insert(mRowHeights.begin() + row, count, height);
  for (MergedRange& m : mMerged) {
    if (m.minRow >= row) m.minRow += count;
    if (m.maxRow >= row) m.maxRow += count;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::deleteRows(int row, int count) {
  const int rows = numRows(), columns = numColumns();
  if (row < 0 || count < 1 || row + count > rows || count == rows) return Acad::eInvalidInput;
  assertWriteEnabled();
  mCells.erase(mCells.begin() + size_t(row) * columns, mCells.begin() + size_t(row + count) * columns);
  mRowHeights.erase(mRowHeights.begin() + row, mRowHeights.begin() + row + count);
  std::vector<MergedRange> kept;
  for (MergedRange m : mMerged) {
    if (m.maxRow >= row && m.minRow < row + count) continue;  // a merge that loses rows comes apart
    if (m.minRow >= row + count) {
      m.minRow -= count;
      m.maxRow -= count;
    }
    kept.push_back(m);
  }
  mMerged = kept;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::insertColumns(int column, double width, int count) {
  const int rows = numRows(), columns = numColumns();
  if (column < 0 || column > columns || count < 1 || !(width > 0) || rows == 0 ||
      Adesk::UInt64(columns + count) * rows > kMaxTableCells)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  std::vector<Cell> cells;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c <= columns; ++c) {
      if (c == column)
        for (int k = 0; k < count; ++k) {
          Cell made;
          made.cellStyle = cell(r, std::max(0, std::min(column, columns - 1)))->cellStyle;
          cells.push_back(made);
        }
      if (c < columns) cells.push_back(*cell(r, c));
    }
  mCells = std::move(cells);
  mColumnWidths.insert(mColumnWidths.begin() + column, count, width);
  for (MergedRange& m : mMerged) {
    if (m.minColumn >= column) m.minColumn += count;
    if (m.maxColumn >= column) m.maxColumn += count;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::deleteColumns(int column, int count) {
  const int rows = numRows(), columns = numColumns();
  if (column < 0 || count < 1 || column + count > columns || count == columns) return Acad::eInvalidInput;
  assertWriteEnabled();
  std::vector<Cell> cells;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      if (c < column || c >= column + count) cells.push_back(*cell(r, c));
  mCells = std::move(cells);
  mColumnWidths.erase(mColumnWidths.begin() + column, mColumnWidths.begin() + column + count);
  std::vector<MergedRange> kept;
  for (MergedRange m : mMerged) {
    if (m.maxColumn >= column && m.minColumn < column + count) continue;
    if (m.minColumn >= column + count) {
      m.minColumn -= count;
      m.maxColumn -= count;
    }
    kept.push_back(m);
  }
  mMerged = kept;
  return Acad::eOk;
}

double AcDbTable::rowHeight(int row) const {
  assertReadEnabled();
  return row >= 0 && row < numRows() ? drawnRowHeight(row) : 0;
}
Acad::ErrorStatus AcDbTable::setRowHeight(int row, double height) {
  if (row < 0 || row >= numRows() || !(height > 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mRowHeights[row] = height;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbTable::setRowHeight(double height) {
  if (!(height > 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  std::fill(mRowHeights.begin(), mRowHeights.end(), height);
  return Acad::eOk;
}
double AcDbTable::columnWidth(int column) const {
  assertReadEnabled();
  return column >= 0 && column < numColumns() ? mColumnWidths[column] : 0;
}
Acad::ErrorStatus AcDbTable::setColumnWidth(int column, double width) {
  if (column < 0 || column >= numColumns() || !(width > 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mColumnWidths[column] = width;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbTable::setColumnWidth(double width) {
  if (!(width > 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  std::fill(mColumnWidths.begin(), mColumnWidths.end(), width);
  return Acad::eOk;
}
double AcDbTable::width() const {
  assertReadEnabled();
  double w = 0;
  for (double c : mColumnWidths) w += c;
  return w;
}
double AcDbTable::height() const {
  assertReadEnabled();
  double h = 0;
  for (double r : drawnRowHeights()) h += r;
  return h;
}

bool AcDbTable::inTable(int row, int column) const {
  return row >= 0 && column >= 0 && row < static_cast<int>(mRowHeights.size()) &&
         column < static_cast<int>(mColumnWidths.size());
}
AcDbTable::Cell* AcDbTable::cell(int row, int column) {
  return inTable(row, column) ? &mCells[size_t(row) * mColumnWidths.size() + column] : nullptr;
}
const AcDbTable::Cell* AcDbTable::cell(int row, int column) const {
  return const_cast<AcDbTable*>(this)->cell(row, column);
}

template <class F>
Acad::ErrorStatus AcDbTable::editCell(int row, int column, F apply) {
  Cell* c = cell(row, column);
  if (c == nullptr) return Acad::eInvalidIndex;
  assertWriteEnabled();
  apply(*c);
  return Acad::eOk;
}

ACHAR* AcDbTable::textString(int row, int column) const {
  assertReadEnabled();
  const Cell* c = cell(row, column);
  return c != nullptr ? acutNewString(c->text.c_str()) : nullptr;
}
Acad::ErrorStatus AcDbTable::setTextString(int row, int column, const ACHAR* text) {
  return editCell(row, column, [&](Cell& c) { c.text = text != nullptr ? text : u""; });
}

double AcDbTable::textHeight(int row, int column) const {
  assertReadEnabled();
  const Cell* c = cell(row, column);
  if (c == nullptr) return 0;
  return lookOf(*c).textHeight;
}
Acad::ErrorStatus AcDbTable::setTextHeight(int row, int column, double height) {
  if (!(height > 0)) return Acad::eInvalidInput;
  return editCell(row, column, [&](Cell& c) { c.textHeight = height; });
}
AcDbObjectId AcDbTable::textStyle(int row, int column) const {
  assertReadEnabled();
  const Cell* c = cell(row, column);
  if (c == nullptr) return AcDbObjectId::kNull;
  return lookOf(*c).textStyle;
}
Acad::ErrorStatus AcDbTable::setTextStyle(int row, int column, const AcDbObjectId& textStyle) {
  return editCell(row, column, [&](Cell& c) { c.textStyle = textStyle; });
}
AcDb::CellAlignment AcDbTable::alignment(int row, int column) const {
  assertReadEnabled();
  const Cell* c = cell(row, column);
  if (c == nullptr) return AcDb::kMiddleCenter;
  return AcDb::CellAlignment(lookOf(*c).alignment);
}
Acad::ErrorStatus AcDbTable::setAlignment(int row, int column, AcDb::CellAlignment alignment) {
  if (!validAlignment(alignment)) return Acad::eInvalidInput;
  return editCell(row, column, [&](Cell& c) { c.alignment = Adesk::Int16(alignment); });
}
AcDb::RotationAngle AcDbTable::textRotation(int row, int column) const {
  assertReadEnabled();
  const Cell* c = cell(row, column);
  return AcDb::RotationAngle(c != nullptr ? c->rotation : 0);
}
Acad::ErrorStatus AcDbTable::setTextRotation(int row, int column, AcDb::RotationAngle rotation) {
  if (rotation < AcDb::kDegrees000 || rotation > AcDb::kDegrees270) return Acad::eInvalidInput;
  return editCell(row, column, [&](Cell& c) { c.rotation = Adesk::Int16(rotation); });
}
std::u16string AcDbTable::cellStyle(int row, int column) const {
  assertReadEnabled();
  const Cell* c = cell(row, column);
  return c != nullptr ? c->cellStyle : std::u16string();
}
Acad::ErrorStatus AcDbTable::setCellStyle(int row, int column, const ACHAR* cellStyle) {
  const std::u16string name = cellStyle != nullptr ? cellStyle : u"";
  if (column != -1) return editCell(row, column, [&](Cell& c) { c.cellStyle = name; });
  if (row < 0 || row >= numRows()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  for (int c = 0; c < numColumns(); ++c) cell(row, c)->cellStyle = name;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::mergeCells(int minRow, int maxRow, int minColumn, int maxColumn) {
  if (!inTable(minRow, minColumn) || !inTable(maxRow, maxColumn) || minRow > maxRow || minColumn > maxColumn ||
      (minRow == maxRow && minColumn == maxColumn))
    return Acad::eInvalidInput;
  for (const MergedRange& m : mMerged)
    if (m.minRow <= maxRow && minRow <= m.maxRow && m.minColumn <= maxColumn && minColumn <= m.maxColumn)
      return Acad::eInvalidInput;
  assertWriteEnabled();
  mMerged.push_back({minRow, maxRow, minColumn, maxColumn});
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::unmergeCells(int minRow, int maxRow, int minColumn, int maxColumn) {
  for (size_t i = 0; i < mMerged.size(); ++i) {
    const MergedRange& m = mMerged[i];
    if (m.minRow == minRow && m.maxRow == maxRow && m.minColumn == minColumn && m.maxColumn == maxColumn) {
      assertWriteEnabled();
      mMerged.erase(mMerged.begin() + i);
      return Acad::eOk;
    }
  }
  return Acad::eInvalidInput;
}

bool AcDbTable::isMergedCell(int row, int column, int* minRow, int* maxRow, int* minColumn, int* maxColumn) const {
  assertReadEnabled();
  for (const MergedRange& m : mMerged) {
    if (!m.contains(row, column)) continue;
    if (minRow != nullptr) *minRow = m.minRow;
    if (maxRow != nullptr) *maxRow = m.maxRow;
    if (minColumn != nullptr) *minColumn = m.minColumn;
    if (maxColumn != nullptr) *maxColumn = m.maxColumn;
    return true;
  }
  return false;
}

bool AcDbTable::isBreakEnabled() const {
  assertReadEnabled();
  return mBreak;
}
Acad::ErrorStatus AcDbTable::enableBreak(bool enable) {
  assertWriteEnabled();
  mBreak = enable;
  return Acad::eOk;
}
double AcDbTable::breakHeight() const {
  assertReadEnabled();
  return mBreakHeight;
}
Acad::ErrorStatus AcDbTable::setBreakHeight(double height) {
  if (!(height >= 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mBreakHeight = height;
  return Acad::eOk;
}
double AcDbTable::breakSpacing() const {
  assertReadEnabled();
  return mBreakSpacing;
}
Acad::ErrorStatus AcDbTable::setBreakSpacing(double spacing) {
  if (!(spacing >= 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mBreakSpacing = spacing;
  return Acad::eOk;
}

std::vector<int> AcDbTable::partFirstRows() const {
  assertReadEnabled();
  std::vector<int> firsts{0};
  if (!mBreak || !(mBreakHeight > 0)) return firsts;
  const std::vector<double> heights = drawnRowHeights();
  double used = 0;
  for (int r = 0; r < static_cast<int>(heights.size()); ++r) {
    if (used > 0 && used + heights[r] > mBreakHeight) {
      firsts.push_back(r);
      used = 0;
    }
    used += heights[r];
  }
  return firsts;
}

std::vector<std::u16string> AcDbTable::cellLines(const Cell& c, const AcDbTableStyle::CellStyle& look,
                                                 double width) const {
  if (c.rotation != AcDb::kDegrees000) return {c.text};
  return tableTextLines(c.text, look.textHeight, width - look.margins[1] - look.margins[3]);
}

double AcDbTable::drawnRowHeight(int row) const {
  double h = mRowHeights[row];
  for (int column = 0; column < numColumns(); ++column) {
    int firstRow = row, lastRow = row, firstColumn = column, lastColumn = column;
    isMergedCell(row, column, &firstRow, &lastRow, &firstColumn, &lastColumn);
    // A merged range over several rows keeps their heights; one along the row counts at its first cell.
    if (firstRow != lastRow || firstColumn != column || cell(row, column)->text.empty()) continue;
    double w = 0;
    for (int c = firstColumn; c <= lastColumn; ++c) w += mColumnWidths[c];
    const Cell& c = *cell(row, column);
    const AcDbTableStyle::CellStyle look = lookOf(c);
    const size_t lines = cellLines(c, look, w).size();
    if (lines > 1) h = std::max(h, tableLinesHeight(lines, look.textHeight) + look.margins[0] + look.margins[2]);
  }
  return h;
}

std::vector<double> AcDbTable::drawnRowHeights() const {
  std::vector<double> heights;
  for (int r = 0; r < numRows(); ++r) heights.push_back(drawnRowHeight(r));
  return heights;
}

bool AcDbTable::styleOf(const Cell& c, AcDbTableStyle::CellStyle& found) const {
  AcDbTableStyle* style = nullptr;
  if (mStyle.isNull() || acdbOpenObject(style, mStyle, AcDb::kForRead) != Acad::eOk) return false;
  const bool known = style->isCellStyle(c.cellStyle.c_str());
  if (known) {
    const ACHAR* name = c.cellStyle.c_str();
    found.name = c.cellStyle;
    found.textHeight = style->textHeight(name);
    found.textStyle = style->textStyle(name);
    found.alignment = Adesk::Int16(style->alignment(name));
    for (AcDb::CellMargin m :
         {AcDb::kCellMarginTop, AcDb::kCellMarginLeft, AcDb::kCellMarginBottom, AcDb::kCellMarginRight})
      found.margins[marginIndex(m)] = style->margin(m, name);
  }
  style->close();
  return known;
}

AcDbTableStyle::CellStyle AcDbTable::lookOf(const Cell& c) const {
  AcDbTableStyle::CellStyle look;
  if (!styleOf(c, look) && c.cellStyle == kTitleStyle) look.textHeight = kTitleTextHeight;
  if (c.textHeight > 0) look.textHeight = c.textHeight;
  if (!c.textStyle.isNull()) look.textStyle = c.textStyle;
  if (c.alignment != 0) look.alignment = c.alignment;
  return look;
}

void AcDbTable::drawCell(AcGiWorldDraw* mode, int row, int column, int partEnd, const AcGePoint3d& corner,
                         const std::vector<double>& heights) const {
  int lastRow = row, lastColumn = column;
  isMergedCell(row, column, nullptr, &lastRow, nullptr, &lastColumn);
  lastRow = std::min(lastRow, partEnd - 1);  // a merged range broken across parts shows its piece in each
  double w = 0, h = 0;
  for (int c = column; c <= lastColumn; ++c) w += mColumnWidths[c];
  for (int r = row; r <= lastRow; ++r) h += heights[r];
  const AcGeVector3d right = mDirection, down = -mNormal.crossProduct(mDirection);
  const AcGePoint3d box[5] = {corner, corner + right * w, corner + right * w + down * h, corner + down * h, corner};
  mode->geometry().polyline(5, box);

  const Cell& c = *cell(row, column);
  if (c.text.empty()) return;
  const AcDbTableStyle::CellStyle look = lookOf(c);
  const std::vector<std::u16string> lines = cellLines(c, look, w);
  const int horizontal = (look.alignment - 1) % 3, vertical = (look.alignment - 1) / 3;  // 0 left/top .. 2
  const auto across = [&](double boxW) {
    return horizontal == 0 ? look.margins[1] : horizontal == 1 ? (w - boxW) / 2 : w - look.margins[3] - boxW;
  };
  const auto downTo = [&](double boxH) {
    return vertical == 0 ? look.margins[0] : vertical == 1 ? (h - boxH) / 2 : h - look.margins[2] - boxH;
  };
  if (lines.size() > 1) {
    // A wrapped text: its lines one under another, each placed across the cell by the alignment.
    const double top = downTo(tableLinesHeight(lines.size(), look.textHeight));
    for (size_t i = 0; i < lines.size(); ++i) {
      const double base = top + tableLinesHeight(i + 1, look.textHeight);
      const AcGePoint3d start = corner + right * across(rvgiTextWidth(lines[i], look.textHeight)) + down * base;
      mode->geometry().text(start, mNormal, right, look.textHeight, 1.0, 0.0, lines[i].c_str());
    }
    return;
  }

  // Text box along its own direction; a quarter-turned text swaps the box's sides.
  const double textWidth = rvgiTextWidth(c.text, look.textHeight);
  const bool upright = c.rotation == AcDb::kDegrees090 || c.rotation == AcDb::kDegrees270;
  const double boxW = upright ? look.textHeight : textWidth, boxH = upright ? textWidth : look.textHeight;
  const double x = across(boxW);
  const double y = downTo(boxH);
  // (x, y) is the box's top-left corner below and right of the cell's; the text starts at the
  // box's lower-left for an unturned text and turns about it.
  const double angle = c.rotation * M_PI / 2;
  AcGeVector3d along = right;
  along.rotateBy(angle, mNormal);
  AcGePoint3d start = corner + right * x + down * (y + boxH);
  if (c.rotation == AcDb::kDegrees090) start = corner + right * (x + boxW) + down * (y + boxH);
  if (c.rotation == AcDb::kDegrees180) start = corner + right * (x + boxW) + down * y;
  if (c.rotation == AcDb::kDegrees270) start = corner + right * x + down * y;
  mode->geometry().text(start, mNormal, along, look.textHeight, 1.0, 0.0, c.text.c_str());
}

Adesk::Boolean AcDbTable::subWorldDraw(AcGiWorldDraw* mode) {
  // A table of an outside file is drawn by the block its file drew it by while it is as read.
  if (rvdb::drawPicture(this, mode, mPosition)) return Adesk::kTrue;
  const std::vector<int> firsts = partFirstRows();
  const std::vector<double> heights = drawnRowHeights();
  const AcGeVector3d right = mDirection, down = -mNormal.crossProduct(mDirection);
  const double tableWidth = width();
  for (size_t part = 0; part < firsts.size(); ++part) {
    const int from = firsts[part];
    const int to = part + 1 < firsts.size() ? firsts[part + 1] : numRows();
    const AcGePoint3d partCorner = mPosition + right * (double(part) * (tableWidth + mBreakSpacing));
    double y = 0;
    for (int r = from; r < to; ++r) {
      double x = 0;
      for (int c = 0; c < numColumns(); ++c) {
        int firstRow = r, firstColumn = c;
        const bool merged = isMergedCell(r, c, &firstRow, nullptr, &firstColumn, nullptr);
        // A merged range is drawn from its first cell, or from its first row within this part.
        if (!merged || (firstColumn == c && (firstRow == r || r == from)))
          drawCell(mode, r, c, to, partCorner + right * x + down * y, heights);
        x += mColumnWidths[c];
      }
      y += heights[r];
    }
  }
  return Adesk::kTrue;
}

Acad::ErrorStatus AcDbTable::subTransformBy(const AcGeMatrix3d& xform) {
  AcGeVector3d right = mDirection, n = mNormal;
  right.transformBy(xform);
  n.transformBy(xform);
  if (right.isZeroLength() || n.isZeroLength()) return Acad::eInvalidInput;
  const double scale = right.length();
  assertWriteEnabled();
  mPosition.transformBy(xform);
  mDirection = right.normal();
  mNormal = n.normal();
  for (double& h : mRowHeights) h *= scale;
  for (double& w : mColumnWidths) w *= scale;
  // Texts scale with the grid: a cell that takes its height from its cell style gets its own.
  const bool scaled = std::fabs(scale - 1.0) > 1e-12;
  for (Cell& c : mCells) {
    if (c.textHeight > 0) {
      c.textHeight *= scale;
    } else if (scaled) {
      c.textHeight = lookOf(c).textHeight * scale;
    }
  }
  mBreakHeight *= scale;
  mBreakSpacing *= scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  if (mRowHeights.empty()) return Acad::eInvalidExtents;
  const AcGeVector3d right = mDirection, down = -mNormal.crossProduct(mDirection);
  extents = AcDbExtents();
  extents.addPoint(mPosition);
  extents.addPoint(mPosition + right * width() + down * height());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  // The picture is none of the fields it is compared by.
  const AcDbObjectId picture = rvdb::comparingPictureFields() ? AcDbObjectId::kNull : rvdb::pictureOf(this);
  f->writeUInt32(picture.isNull() ? kTableVersion : kTableVersionWithPicture);
  f->writeHardPointerId(mStyle);
  f->writePoint3d(mPosition);
  f->writeVector3d(mDirection);
  f->writeVector3d(mNormal);
  f->writeUInt32(Adesk::UInt32(mRowHeights.size()));
  f->writeUInt32(Adesk::UInt32(mColumnWidths.size()));
  for (double h : mRowHeights) f->writeDouble(h);
  for (double w : mColumnWidths) f->writeDouble(w);
  for (const Cell& c : mCells) {
    f->writeString(c.text.c_str());
    f->writeString(c.cellStyle.c_str());
    f->writeDouble(c.textHeight);
    f->writeHardPointerId(c.textStyle);
    f->writeInt16(c.alignment);
    f->writeInt16(c.rotation);
  }
  f->writeUInt32(Adesk::UInt32(mMerged.size()));
  for (const MergedRange& m : mMerged) {
    f->writeInt32(m.minRow);
    f->writeInt32(m.maxRow);
    f->writeInt32(m.minColumn);
    f->writeInt32(m.maxColumn);
  }
  f->writeBool(mBreak);
  f->writeDouble(mBreakHeight);
  f->writeDouble(mBreakSpacing);
  if (!picture.isNull()) f->writeHardPointerId(picture);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbTable::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0, rows = 0, columns = 0, merges = 0;
  if (f->readUInt32(&version) != Acad::eOk) return f->filerStatus();
  if (version > kTableVersionWithPicture) return Acad::eMakeMeProxy;
  AcDbHardPointerId style;
  AcGePoint3d position;
  AcGeVector3d direction, normal;
  f->readHardPointerIdOfKind(&style, AcDbTableStyle::desc());
  f->readPoint3d(&position);
  f->readVector3d(&direction);
  f->readVector3d(&normal);
  f->readUInt32(&rows);
  f->readUInt32(&columns);
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  if (Adesk::UInt64(rows) * columns > kMaxTableCells) return Acad::eInvalidInput;
  std::vector<double> heights(rows), widths(columns);
  for (double& h : heights) f->readDouble(&h);
  for (double& w : widths) f->readDouble(&w);
  std::vector<Cell> cells(size_t(rows) * columns);
  for (Cell& c : cells) {
    AcDbHardPointerId textStyle;
    c.text = rvdbReadText(f);
    c.cellStyle = rvdbReadText(f);
    f->readDouble(&c.textHeight);
    f->readHardPointerIdOfKind(&textStyle, AcDbTextStyleTableRecord::desc());
    f->readInt16(&c.alignment);
    f->readInt16(&c.rotation);
    c.textStyle = textStyle;
    if (f->filerStatus() != Acad::eOk) return f->filerStatus();
    if ((c.alignment != 0 && !validAlignment(c.alignment)) || c.rotation < 0 || c.rotation > 3)
      return Acad::eInvalidInput;
  }
  if (f->readUInt32(&merges) != Acad::eOk) return f->filerStatus();
  if (merges > rows * Adesk::UInt64(columns)) return Acad::eInvalidInput;
  std::vector<MergedRange> merged(merges);
  for (MergedRange& m : merged) {
    f->readInt32(&m.minRow);
    f->readInt32(&m.maxRow);
    f->readInt32(&m.minColumn);
    f->readInt32(&m.maxColumn);
    if (f->filerStatus() != Acad::eOk) return f->filerStatus();
    if (m.minRow < 0 || m.minColumn < 0 || m.minRow > m.maxRow || m.minColumn > m.maxColumn ||
        m.maxRow >= Adesk::Int32(rows) || m.maxColumn >= Adesk::Int32(columns))
      return Acad::eInvalidInput;
  }
  bool breakOn = false;
  double breakHeight = 0, breakSpacing = 0;
  f->readBool(&breakOn);
  f->readDouble(&breakHeight);
  f->readDouble(&breakSpacing);
  AcDbHardPointerId picture;
  if (version >= kTableVersionWithPicture) f->readHardPointerIdOfKind(&picture, AcDbBlockTableRecord::desc());
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  for (double v : heights)
    if (!(v > 0)) return Acad::eInvalidInput;
  for (double v : widths)
    if (!(v > 0)) return Acad::eInvalidInput;
  if (direction.isZeroLength() || normal.isZeroLength()) return Acad::eInvalidInput;
  mStyle = style;
  mPosition = position;
  mDirection = direction;
  mNormal = normal;
  mRowHeights = std::move(heights);
  mColumnWidths = std::move(widths);
  mCells = std::move(cells);
  mMerged = std::move(merged);
  mBreak = breakOn;
  mBreakHeight = breakHeight;
  mBreakSpacing = breakSpacing;
  mFiledPicture = picture;
  return Acad::eOk;
}
