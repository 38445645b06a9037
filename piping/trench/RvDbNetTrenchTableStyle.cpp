// The trench table style: its settings, its columns, the default columns of the segment and ditch
// tables, the host table style it names, and its filed form.
#include "RvDbNetTrenchTableStyle.h"

#include <algorithm>
#include <utility>

#include "RvNtRegistration.h"
#include "RvNtTrenchFiling.h"
#include "RvStValueTypes.h"
#include "dbdict.h"
#include "dbtable.h"
#include "rvutSymbolTables.h"

namespace {

constexpr int kTrenchStyleProxyFlags = 3071;
// The most columns a filed style may hold.
constexpr Adesk::Int32 kTrenchStyleMostColumns = 1 << 16;
// The host's dictionary of table styles among the named objects.
constexpr const ACHAR* kHostTableStyles = u"ACAD_TABLESTYLE";

using TrenchDefaultColumn = RvDbNetTrenchTableStyle::DefaultColumn;

// The segment table's columns, by property index 0 to 28.
constexpr TrenchDefaultColumn kSegmentDefaultColumns[] = {
    {true, false, RvSt::kValueInteger},   {true, false, RvSt::kValueString},    {true, false, RvSt::kValueString},
    {true, false, RvSt::kValueStation},   {true, false, RvSt::kValueStation},   {true, false, RvSt::kValueDistance},
    {true, false, RvSt::kValueDistance},  {true, false, RvSt::kValueElevation}, {true, false, RvSt::kValueDistance},
    {true, false, RvSt::kValueElevation}, {false, false, RvSt::kValueDistance}, {true, false, RvSt::kValueArea},
    {true, false, RvSt::kValueArea},      {true, false, RvSt::kValueArea},      {true, false, RvSt::kValueGrade},
    {true, false, RvSt::kValueDistance},  {true, true, RvSt::kValueDistance},   {true, false, RvSt::kValueVolume},
    {true, false, RvSt::kValueVolume},    {true, false, RvSt::kValueDistance},  {true, false, RvSt::kValueDistance},
    {false, false, RvSt::kValueVolume},   {false, false, RvSt::kValueVolume},   {true, false, RvSt::kValueVolume},
    {true, false, RvSt::kValueVolume},    {true, false, RvSt::kValueVolume},    {true, false, RvSt::kValueDouble},
    {true, true, RvSt::kValueDouble},     {true, true, RvSt::kValueString},
};

// The ditch table's columns, by property index 0 to 25.
constexpr TrenchDefaultColumn kDitchDefaultColumns[] = {
    {true, false, RvSt::kValueInteger},  {false, false, RvSt::kValueInteger}, {true, false, RvSt::kValueString},
    {true, true, RvSt::kValueString},    {true, false, RvSt::kValueDistance}, {true, false, RvSt::kValueDistance},
    {true, false, RvSt::kValueDistance}, {true, true, RvSt::kValueGrade},     {true, true, RvSt::kValueDistance},
    {true, false, RvSt::kValueDistance}, {true, true, RvSt::kValueDouble},    {true, true, RvSt::kValueDistance},
    {true, false, RvSt::kValueDistance}, {true, false, RvSt::kValueArea},     {true, false, RvSt::kValueArea},
    {true, false, RvSt::kValueVolume},   {true, false, RvSt::kValueVolume},   {true, false, RvSt::kValueVolume},
    {true, false, RvSt::kValueVolume},   {true, false, RvSt::kValueVolume},   {true, false, RvSt::kValueVolume},
    {true, false, RvSt::kValueVolume},   {true, false, RvSt::kValueVolume},   {true, false, RvSt::kValueDouble},
    {true, false, RvSt::kValueDistance}, {true, true, RvSt::kValueString},
};

}  // namespace

RVST_DEFINE_MEMBERS(RvDbNetTrenchTableStyle,
                    rvntClass(u"RvDbTableStyle", u"RVDBNETTRENCHTABLESTYLE", u"Object of RvDbNetTrenchTableStyle",
                              RvNt::kSeparatorTabs, kTrenchStyleProxyFlags))

RvDbNetTrenchTableStyle::RvDbNetTrenchTableStyle() = default;

RvDbNetTrenchTableStyle::RvDbNetTrenchTableStyle(TableType tableType) : mTableType(tableType) {}

RvDbNetTrenchTableStyle::~RvDbNetTrenchTableStyle() = default;

// ---- settings ----

RvDbNetTrenchTableStyle::TableType RvDbNetTrenchTableStyle::tableType() const {
  assertReadEnabled();
  return static_cast<TableType>(mTableType);
}
void RvDbNetTrenchTableStyle::setTableType(TableType tableType) {
  assertWriteEnabled();
  mTableType = tableType;
}
CString RvDbNetTrenchTableStyle::emptyItemText() const {
  assertReadEnabled();
  return mEmptyItemText;
}
void RvDbNetTrenchTableStyle::setEmptyItemText(const CString& text) {
  assertWriteEnabled();
  mEmptyItemText = text;
}
double RvDbNetTrenchTableStyle::rowHeight() const {
  assertReadEnabled();
  return mRowHeight;
}
void RvDbNetTrenchTableStyle::setRowHeight(double height) {
  assertWriteEnabled();
  mRowHeight = height;
}
CString RvDbNetTrenchTableStyle::cadTableStyle() const {
  assertReadEnabled();
  return mCadTableStyle;
}
void RvDbNetTrenchTableStyle::setCadTableStyle(const CString& name) {
  assertWriteEnabled();
  mCadTableStyle = name;
}
CString RvDbNetTrenchTableStyle::separator() const {
  assertReadEnabled();
  return mSeparator;
}
void RvDbNetTrenchTableStyle::setSeparator(const CString& separator) {
  assertWriteEnabled();
  mSeparator = separator;
}
bool RvDbNetTrenchTableStyle::totalValuesEnabled() const {
  assertReadEnabled();
  return mTotalValuesEnabled;
}
void RvDbNetTrenchTableStyle::setTotalValuesEnabled(bool enabled) {
  assertWriteEnabled();
  mTotalValuesEnabled = enabled;
}
bool RvDbNetTrenchTableStyle::singleRow() const {
  assertReadEnabled();
  return mSingleRow;
}
void RvDbNetTrenchTableStyle::setSingleRow(bool singleRow) {
  assertWriteEnabled();
  mSingleRow = singleRow;
}
bool RvDbNetTrenchTableStyle::groupByTypeNet() const {
  assertReadEnabled();
  return mGroupByTypeNet;
}
void RvDbNetTrenchTableStyle::setGroupByTypeNet(bool group) {
  assertWriteEnabled();
  mGroupByTypeNet = group;
}

// The dictionary is only looked into, never made: a drawing without table styles has a current one of
// none (null).
AcDbObjectId RvDbNetTrenchTableStyle::cadTableStyleId() const {
  AcDbDatabase* db = rvdbGetDb();
  if (db == nullptr) return AcDbObjectId::kNull;
  AcDbObjectId found;
  AcDbDictionary* named = nullptr;
  if (!mCadTableStyle.IsEmpty() && db->getNamedObjectsDictionary(named, AcDb::kForRead) == Acad::eOk) {
    AcDbObjectId stylesId;
    const bool hasStyles = named->getAt(kHostTableStyles, stylesId) == Acad::eOk;
    named->close();
    AcDbDictionary* styles = nullptr;
    if (hasStyles && acdbOpenObject(styles, stylesId, AcDb::kForRead) == Acad::eOk) {
      styles->getAt(mCadTableStyle, found);
      styles->close();
    }
  }
  return found.isNull() ? db->tablestyle() : found;
}

// ---- columns ----

int RvDbNetTrenchTableStyle::count() const {
  assertReadEnabled();
  return static_cast<int>(mColumns.size());
}

RvRsNetTrenchTableColumn* RvDbNetTrenchTableStyle::at(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(mColumns.size())) return nullptr;
  return mColumns[static_cast<size_t>(index)].get();
}

void RvDbNetTrenchTableStyle::append(RvRsNetTrenchTableColumn* column) {
  assertWriteEnabled();
  if (column == nullptr) return;
  column->setOwnerDbObject(this);
  mColumns.emplace_back(column);
}

void RvDbNetTrenchTableStyle::insertAt(int index, RvRsNetTrenchTableColumn* column) {
  assertWriteEnabled();
  if (column == nullptr) return;
  column->setOwnerDbObject(this);
  const int at = std::clamp(index, 0, static_cast<int>(mColumns.size()));
  mColumns.emplace(mColumns.begin() + at, column);
}

void RvDbNetTrenchTableStyle::removeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mColumns.size())) return;
  mColumns.erase(mColumns.begin() + index);
}

void RvDbNetTrenchTableStyle::removeAll() {
  assertWriteEnabled();
  mColumns.clear();
}

bool RvDbNetTrenchTableStyle::moveColumnUp(int index) {
  assertWriteEnabled();
  if (index < 1 || index >= static_cast<int>(mColumns.size())) return false;
  std::swap(mColumns[static_cast<size_t>(index)], mColumns[static_cast<size_t>(index - 1)]);
  return true;
}

bool RvDbNetTrenchTableStyle::moveColumnDown(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mColumns.size()) - 1) return false;
  std::swap(mColumns[static_cast<size_t>(index)], mColumns[static_cast<size_t>(index + 1)]);
  return true;
}

RvRsNetTrenchTableColumn* RvDbNetTrenchTableStyle::columnByType(int property) const {
  for (const auto& column : mColumns)
    if (column->typeAsInt() == property) return column.get();
  return nullptr;
}

bool RvDbNetTrenchTableStyle::isInited() const {
  assertReadEnabled();
  return !mColumns.empty();
}

RvRsNetTrenchTableColumn* RvDbNetTrenchTableStyle::createNewSegmentColumn(RvRsNetTrenchSegment::PropertyType property) {
  auto* column = new RvRsNetTrenchTableColumn(kTableTrenchSegment, property);
  column->setOwnerDbObject(this);
  return column;
}

RvRsNetTrenchTableColumn* RvDbNetTrenchTableStyle::createNewDitchColumn(RvRsNetTrenchDitch::PropertyType property) {
  auto* column = new RvRsNetTrenchTableColumn(kTableTrenchDitch, property);
  column->setOwnerDbObject(this);
  return column;
}

// ---- default columns ----

void RvDbNetTrenchTableStyle::createDefault() {
  assertWriteEnabled();
  mColumns.clear();
  switch (mTableType) {
    case kTableTrenchSegment: createDefaultTableTrenchSegment(); break;
    case kTableTrenchDitch: createDefaultTableTrenchDitch(); break;
    default: break;
  }
}

void RvDbNetTrenchTableStyle::createDefaultTableTrenchSegment() {
  setTypeString(u"Стиль таблицы участков траншеи");
  appendDefaultColumns(kTableTrenchSegment, kSegmentDefaultColumns,
                       static_cast<int>(std::size(kSegmentDefaultColumns)));
}

void RvDbNetTrenchTableStyle::createDefaultTableTrenchDitch() {
  setTypeString(u"Стиль таблицы котлованов");
  appendDefaultColumns(kTableTrenchDitch, kDitchDefaultColumns, static_cast<int>(std::size(kDitchDefaultColumns)));
}

// A hidden column for every property of the table with a name, in property order; then each column
// (the first of its property) shown, editable and of the value kind the table gives.
void RvDbNetTrenchTableStyle::appendDefaultColumns(TableType type, const TrenchDefaultColumn* table, int count) {
  for (int index = 0; index < count; ++index) {
    if (RvRsNetTrenchTableColumn::name(type, index).IsEmpty()) continue;
    RvRsNetTrenchTableColumn* column =
        type == kTableTrenchSegment ? createNewSegmentColumn(static_cast<RvRsNetTrenchSegment::PropertyType>(index))
                                    : createNewDitchColumn(static_cast<RvRsNetTrenchDitch::PropertyType>(index));
    column->setVisibility(false);
    append(column);
  }
  for (int index = 0; index < count; ++index) {
    RvRsNetTrenchTableColumn* column = columnByType(index);
    if (column == nullptr) continue;
    column->setEditable(table[index].editable);
    column->setVisibility(table[index].visible);
    column->setValueType(table[index].valueType);
  }
}

void RvDbNetTrenchTableStyle::createDefaultTableTrenchSummary() {}

// ---- filing ----

struct RvDbNetTrenchTableStyle::FiledStyle {
  Adesk::Int32 tableType = -1;
  CString emptyItemText;
  double rowHeight = 0.0;
  CString cadTableStyle;
  CString separator;
  bool totalValuesEnabled = true;
  bool singleRow = false;
  bool groupByTypeNet = true;
  std::vector<std::unique_ptr<RvRsNetTrenchTableColumn>> columns;
};

Acad::ErrorStatus RvDbNetTrenchTableStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbTableStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeInt32(mTableType);
  filer->writeString(mEmptyItemText);
  filer->writeDouble(mRowHeight);
  filer->writeString(mCadTableStyle);
  filer->writeString(mSeparator);
  filer->writeBool(mTotalValuesEnabled);
  filer->writeBool(mSingleRow);
  filer->writeBool(mGroupByTypeNet);
  filer->writeInt32(static_cast<Adesk::Int32>(mColumns.size()));
  for (const auto& column : mColumns)
    if (const Acad::ErrorStatus es = column->dwgOutFields(filer); es != Acad::eOk) return es;
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbNetTrenchTableStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbTableStyle::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvnttrench::readVersion(filer, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  FiledStyle read;
  if (const Acad::ErrorStatus es = readFiledStyle(filer, read); es != Acad::eOk) return es;
  mTableType = read.tableType;
  mEmptyItemText = read.emptyItemText;
  mRowHeight = read.rowHeight;
  mCadTableStyle = read.cadTableStyle;
  mSeparator = read.separator;
  mTotalValuesEnabled = read.totalValuesEnabled;
  mSingleRow = read.singleRow;
  mGroupByTypeNet = read.groupByTypeNet;
  mColumns = std::move(read.columns);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbNetTrenchTableStyle::readFiledStyle(AcDbDwgFiler* filer, FiledStyle& read) {
  filer->readInt32(&read.tableType);
  rvntfile::readText(filer, read.emptyItemText);
  filer->readFinite(&read.rowHeight);
  rvntfile::readText(filer, read.cadTableStyle);
  rvntfile::readText(filer, read.separator);
  filer->readBool(&read.totalValuesEnabled);
  filer->readBool(&read.singleRow);
  filer->readBool(&read.groupByTypeNet);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  const Adesk::Int32 tableType = read.tableType;
  const auto newColumn = [tableType] { return new RvRsNetTrenchTableColumn(tableType); };
  if (const Acad::ErrorStatus es =
          rvnttrench::readOwnedRecords(filer, kTrenchStyleMostColumns, this, newColumn, read.columns);
      es != Acad::eOk)
    return es;
  return filer->filerStatus();
}
