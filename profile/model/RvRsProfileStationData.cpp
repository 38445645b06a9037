/*
 * Keeps a table of values for a profile: typed columns with captions, formats and defaults, the
 * rows it owns, and optional elevations. The columns live in parallel arrays counted by
 * mColumnCount, and each row has an integer, a real and a string for every column, so adding or
 * removing a column changes both sides. Rows enter through append or insertAt, which tie them to
 * this record and its owner object. Reading fills a staged copy, columns before rows, and assigns
 * it back only on success.
 */
#include "RvRsProfileStationData.h"

#include <memory>

#include "RvPfFiling.h"
#include "RvStValue.h"
#include "dbapserv.h"
#include "rvstDrawingSettings.h"

namespace {
// Record layouts by stored version.
constexpr Adesk::UInt32 kRecordVersionOneColumn = 1;
// From this version on a record carries the general elevation flag and its default.
constexpr Adesk::UInt32 kRecordVersionElevation = 3;
// From this version on the start and end elevations follow, each with a flag and a default.
constexpr Adesk::UInt32 kRecordVersionAllElevations = 4;
// The caption of the single column of the oldest records.
constexpr const ACHAR* kStationDataOldColumnCaption = u"Значение";

// The format the drawing's settings give values of the kind; empty without settings.
CString stationDataSettingsFormat(RvSt::ValueType type) {
  // The settings are those of the host's working database.
  const RvStValue* value = rvstSettingsValue(type, acdbHostApplicationServices()->workingDatabase(), nullptr);
  return value != nullptr ? value->formatString() : CString();
}

// The copy of an array without element i.
template <typename T>
void stationDataRemoveElement(AcArray<T>& list, int index) {
  // An index outside the list changes nothing.
  if (index >= 0 && index < list.length()) list.removeAt(index);
}
}  // namespace

RvRsProfileStationData::RvRsProfileStationData(AcDbObject* owner) : RvRsObject(owner) {}

// The copy starts without an owner object, since the owner is not among the copied fields. The
// assignment then does all the copying, rows included.
RvRsProfileStationData::RvRsProfileStationData(const RvRsProfileStationData& other) : RvRsObject(nullptr) {
  *this = other;
}

RvRsProfileStationData::~RvRsProfileStationData() = default;

// Copies the fields and clones the rows; the owner object of this record stays as it was.
RvRsProfileStationData& RvRsProfileStationData::operator=(const RvRsProfileStationData& other) {
  assertWriteEnabled();
  // Without this test a self-assignment would clear the rows before copying them.
  if (this == &other) return *this;
  mName = other.mName;
  mDescription = other.mDescription;
  mIsValueRange = other.mIsValueRange;
  mUseElevation = other.mUseElevation;
  mElevationDefault = other.mElevationDefault;
  mUseStartElevation = other.mUseStartElevation;
  mStartElevationDefault = other.mStartElevationDefault;
  mUseEndElevation = other.mUseEndElevation;
  mEndElevationDefault = other.mEndElevationDefault;
  mColumnCount = other.mColumnCount;
  mCaptions = other.mCaptions;
  mTypes = other.mTypes;
  mFormats = other.mFormats;
  mDefaultIntegers = other.mDefaultIntegers;
  mDefaultDoubles = other.mDefaultDoubles;
  mDefaultStrings = other.mDefaultStrings;
  mRows.clear();
  // Each row is cloned, as a row has one owner and points back to its record. Going through append
  // gives the clone this record as parent, not the other one.
  for (const auto& row : other.mRows) append(new RvRsProfileStationDataValue(*row));
  return *this;
}

// Passes the new owner on to the rows already held; rows added later get it in adopt.
void RvRsProfileStationData::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (const auto& row : mRows) row->setOwnerDbObject(owner);
}

// The row keeps a pointer back to this record, so a row must be adopted anew whenever it comes to
// belong to another record.
void RvRsProfileStationData::adopt(RvRsProfileStationDataValue& row) {
  row.mParent = this;
  row.setOwnerDbObject(ownerDbObject());
}

// ---- plain fields ----

CString RvRsProfileStationData::name() const {
  assertReadEnabled();
  return mName;
}

void RvRsProfileStationData::setName(const CString& name) {
  assertWriteEnabled();
  if (mName != name) mName = name;
}

CString RvRsProfileStationData::description() const {
  assertReadEnabled();
  return mDescription;
}

void RvRsProfileStationData::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}

bool RvRsProfileStationData::isValueRange() const {
  assertReadEnabled();
  return mIsValueRange;
}

void RvRsProfileStationData::setIsValueRange(bool range) {
  assertWriteEnabled();
  mIsValueRange = range;
}

bool RvRsProfileStationData::useElevation() const {
  assertReadEnabled();
  return mUseElevation;
}

// The flag and the default are independent: switching the flag off and on again leaves the default
// elevation as it was. The start and end elevations behave alike.
void RvRsProfileStationData::setUseElevation(bool use) {
  assertWriteEnabled();
  mUseElevation = use;
}

double RvRsProfileStationData::elevationDefault() const {
  assertReadEnabled();
  return mElevationDefault;
}

void RvRsProfileStationData::setElevationDefault(double elevation) {
  assertWriteEnabled();
  mElevationDefault = elevation;
}

bool RvRsProfileStationData::useStartElevation() const {
  assertReadEnabled();
  return mUseStartElevation;
}

void RvRsProfileStationData::setUseStartElevation(bool use) {
  assertWriteEnabled();
  mUseStartElevation = use;
}

double RvRsProfileStationData::startElevationDefault() const {
  assertReadEnabled();
  return mStartElevationDefault;
}

void RvRsProfileStationData::setStartElevationDefault(double elevation) {
  assertWriteEnabled();
  mStartElevationDefault = elevation;
}

bool RvRsProfileStationData::useEndElevation() const {
  assertReadEnabled();
  return mUseEndElevation;
}

void RvRsProfileStationData::setUseEndElevation(bool use) {
  assertWriteEnabled();
  mUseEndElevation = use;
}

double RvRsProfileStationData::endElevationDefault() const {
  assertReadEnabled();
  return mEndElevationDefault;
}

void RvRsProfileStationData::setEndElevationDefault(double elevation) {
  assertWriteEnabled();
  mEndElevationDefault = elevation;
}

// ---- rows ----

int RvRsProfileStationData::count() const {
  assertReadEnabled();
  return static_cast<int>(mRows.size());
}

// An index outside the rows gives null. The record still owns the row, so the pointer is good only
// until the row is removed or the record is assigned or read again.
RvRsProfileStationDataValue* RvRsProfileStationData::at(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(mRows.size())) return nullptr;
  return mRows[static_cast<size_t>(index)].get();
}

// Creates a row filled with the column defaults, appends it and returns it for the caller to fill.
// The record owns it; the caller must not delete it.
RvRsProfileStationDataValue* RvRsProfileStationData::newValue() {
  assertWriteEnabled();
  auto row = std::make_unique<RvRsProfileStationDataValue>();
  // Has to come before the loop, which writes into the row's arrays by column index.
  row->setColumnCount(mColumnCount);
  for (int i = 0; i < mColumnCount; ++i) {
    row->mIntegers[i] = mDefaultIntegers[i];
    row->mDoubles[i] = mDefaultDoubles[i];
    row->mStrings[i] = mDefaultStrings[i];
  }
  // Taken before release(), which leaves the unique pointer empty.
  RvRsProfileStationDataValue* added = row.get();
  append(row.release());
  return added;
}

// On true the record owns the row. On false, for null or a row already held, nothing has changed
// hands. The number of values in the row is not compared with the columns here.
bool RvRsProfileStationData::append(RvRsProfileStationDataValue* row) {
  assertWriteEnabled();
  if (row == nullptr || holds(row)) return false;
  adopt(*row);
  mRows.emplace_back(row);
  return true;
}

// An index equal to the number of rows is allowed and appends: with 3 rows, 0 to 3 are accepted
// and 4 is refused. As with append, a refused row stays with the caller.
bool RvRsProfileStationData::insertAt(int index, RvRsProfileStationDataValue* row) {
  assertWriteEnabled();
  if (row == nullptr || holds(row) || index < 0 || index > static_cast<int>(mRows.size())) return false;
  adopt(*row);
  mRows.emplace(mRows.begin() + index, row);
  return true;
}

// A row held twice would be destroyed twice: a row the record already owns is not taken again.
bool RvRsProfileStationData::holds(const RvRsProfileStationDataValue* row) const {
  // Rows are compared by address, so two separate rows with equal values can both be held.
  for (const auto& held : mRows)
    if (held.get() == row) return true;
  return false;
}

// Destroys the row and moves the later ones down by one, so pointers to it and indexes past it no
// longer apply.
void RvRsProfileStationData::removeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mRows.size())) return;
  mRows.erase(mRows.begin() + index);
}

// Only the rows go; the columns and their defaults stay.
void RvRsProfileStationData::removeAll() {
  assertWriteEnabled();
  mRows.clear();
}

// ---- columns ----

bool RvRsProfileStationData::validColumn(int index) const { return index >= 0 && index < mColumnCount; }

int RvRsProfileStationData::columnCount() const {
  assertReadEnabled();
  return mColumnCount;
}

// Adds a column at the end. Captions serve as keys for columnIndex, so an empty or already used
// one is refused and nothing changes.
bool RvRsProfileStationData::columnAppend(const CString& caption, RvSt::ValueType type, const CString& format) {
  assertWriteEnabled();
  if (caption.IsEmpty() || columnIndex(caption) >= 0) return false;
  // An empty format is replaced by the one the drawing settings give this type. The defaults of a
  // new column are zero and the empty string.
  appendColumn(caption, type, format.IsEmpty() ? stationDataSettingsFormat(type) : format, 0, 0.0, CString());
  // Rows already present grow as well, in all three arrays whatever the column's type, so that one
  // index means the same column everywhere.
  for (const auto& row : mRows) {
    row->mIntegers.append(0);
    row->mDoubles.append(0.0);
    row->mStrings.append(CString());
  }
  return true;
}

// Takes the column out of every column array and every row. Later columns move down: removing
// column 1 of 3 turns column 2 into column 1, so indexes held elsewhere must be looked up again.
void RvRsProfileStationData::columnRemoveAt(int index) {
  assertWriteEnabled();
  if (!validColumn(index)) return;
  stationDataRemoveElement(mCaptions, index);
  stationDataRemoveElement(mTypes, index);
  stationDataRemoveElement(mFormats, index);
  stationDataRemoveElement(mDefaultIntegers, index);
  stationDataRemoveElement(mDefaultDoubles, index);
  stationDataRemoveElement(mDefaultStrings, index);
  for (const auto& row : mRows) {
    stationDataRemoveElement(row->mIntegers, index);
    stationDataRemoveElement(row->mDoubles, index);
    stationDataRemoveElement(row->mStrings, index);
  }
  --mColumnCount;
}

// The first column with exactly this caption, or -1 when there is none.
int RvRsProfileStationData::columnIndex(const CString& caption) const {
  assertReadEnabled();
  for (int i = 0; i < mColumnCount; ++i) {
    if (mCaptions[i] == caption) return i;
  }
  return -1;
}

// The index must be that of an existing column, from 0 to columnCount() - 1. The same holds for
// the type, format and default accessors that take an index.
CString RvRsProfileStationData::valueCaption(int index) const {
  assertReadEnabled();
  return mCaptions[index];
}

// False means that nothing changed, which includes being given the caption the column already has.
bool RvRsProfileStationData::setValueCaption(int index, const CString& caption) {
  assertWriteEnabled();
  if (!validColumn(index) || caption.IsEmpty() || mCaptions[index] == caption) return false;
  // The column's own caption was ruled out above, so a match here belongs to another column.
  if (columnIndex(caption) >= 0) return false;
  mCaptions[index] = caption;
  return true;
}

RvSt::ValueType RvRsProfileStationData::valueType(int index) const {
  assertReadEnabled();
  return static_cast<RvSt::ValueType>(mTypes[index]);
}

// Returns a plain int, unlike the overload by index, so that -1 can stand for an unknown caption.
int RvRsProfileStationData::valueType(const CString& caption) const {
  const int index = columnIndex(caption);
  return index >= 0 ? mTypes[index] : -1;
}

// The format and defaults belonged to the old type, so a change replaces them with the settings'
// format and zeros. Setting the type the column already has returns early and keeps a format set
// by hand. Values in the rows are left alone.
void RvRsProfileStationData::setValueType(int index, RvSt::ValueType type) {
  assertWriteEnabled();
  if (!validColumn(index) || mTypes[index] == type) return;
  mTypes[index] = type;
  mFormats[index] = stationDataSettingsFormat(type);
  mDefaultIntegers[index] = 0;
  mDefaultDoubles[index] = 0.0;
  mDefaultStrings[index] = CString();
}

CString RvRsProfileStationData::valueFormat(int index) const {
  assertReadEnabled();
  return mFormats[index];
}

void RvRsProfileStationData::setValueFormat(int index, const CString& format) {
  assertWriteEnabled();
  mFormats[index] = format;
}

// Every column has an integer, a real and a string default side by side. The overload is chosen by
// the type of the argument, not by the column's type, so the caller has to match the two.
bool RvRsProfileStationData::getDefaultValue(int index, int& value) const {
  value = defaultValueInteger(index);
  return true;
}

bool RvRsProfileStationData::getDefaultValue(int index, double& value) const {
  value = defaultValueDouble(index);
  return true;
}

bool RvRsProfileStationData::getDefaultValue(int index, CString& value) const {
  value = defaultValueString(index);
  return true;
}

bool RvRsProfileStationData::setDefaultValue(int index, int value) {
  assertWriteEnabled();
  mDefaultIntegers[index] = value;
  return true;
}

bool RvRsProfileStationData::setDefaultValue(int index, double value) {
  assertWriteEnabled();
  mDefaultDoubles[index] = value;
  return true;
}

bool RvRsProfileStationData::setDefaultValue(int index, const CString& value) {
  assertWriteEnabled();
  mDefaultStrings[index] = value;
  return true;
}

int RvRsProfileStationData::defaultValueInteger(int index) const {
  assertReadEnabled();
  return mDefaultIntegers[index];
}

double RvRsProfileStationData::defaultValueDouble(int index) const {
  assertReadEnabled();
  return mDefaultDoubles[index];
}

CString RvRsProfileStationData::defaultValueString(int index) const {
  assertReadEnabled();
  return mDefaultStrings[index];
}

// Replaces the name, the flags, the elevations and all columns in one go. The arrays are taken as
// given and must each hold columnCount elements, because other methods index them up to
// mColumnCount. The rows are not touched, so their value counts have to suit the new columns.
void RvRsProfileStationData::setData(const CString& name, const CString& description, bool isValueRange,
                                     bool useElevation, double elevationDefault, bool useStartElevation,
                                     double startElevationDefault, bool useEndElevation, double endElevationDefault,
                                     int columnCount, const AcArray<CString>& captions, const AcDbIntArray& types,
                                     const AcArray<CString>& formats, const AcDbIntArray& defaultIntegers,
                                     const AcGeDoubleArray& defaultDoubles, const AcArray<CString>& defaultStrings) {
  assertWriteEnabled();
  mName = name;
  mDescription = description;
  mIsValueRange = isValueRange;
  mUseElevation = useElevation;
  mElevationDefault = elevationDefault;
  mUseStartElevation = useStartElevation;
  mStartElevationDefault = startElevationDefault;
  mUseEndElevation = useEndElevation;
  mEndElevationDefault = endElevationDefault;
  mColumnCount = columnCount;
  mCaptions = captions;
  mTypes = types;
  mFormats = formats;
  mDefaultIntegers = defaultIntegers;
  mDefaultDoubles = defaultDoubles;
  mDefaultStrings = defaultStrings;
}

// The counterpart of setData; the rows are not part of it.
void RvRsProfileStationData::getData(CString& name, CString& description, int& isValueRange, bool& useElevation,
                                     double& elevationDefault, bool& useStartElevation, double& startElevationDefault,
                                     bool& useEndElevation, double& endElevationDefault, int& columnCount,
                                     AcArray<CString>& captions, AcDbIntArray& types, AcArray<CString>& formats,
                                     AcDbIntArray& defaultIntegers, AcGeDoubleArray& defaultDoubles,
                                     AcArray<CString>& defaultStrings) const {
  assertReadEnabled();
  name = mName;
  description = mDescription;
  // Handed out as 1 or 0, though setData takes a bool.
  isValueRange = mIsValueRange ? 1 : 0;
  useElevation = mUseElevation;
  elevationDefault = mElevationDefault;
  useStartElevation = mUseStartElevation;
  startElevationDefault = mStartElevationDefault;
  useEndElevation = mUseEndElevation;
  endElevationDefault = mEndElevationDefault;
  columnCount = mColumnCount;
  captions = mCaptions;
  types = mTypes;
  formats = mFormats;
  defaultIntegers = mDefaultIntegers;
  defaultDoubles = mDefaultDoubles;
  defaultStrings = mDefaultStrings;
}

// Tells each row that a PVI was inserted at this index; how it reacts is up to the row.
void RvRsProfileStationData::pviInserted(int index) {
  for (const auto& row : mRows) row->pviInserted(index);
}

// The rows also get the station of the removed PVI, as its index alone no longer leads to it.
void RvRsProfileStationData::pviRemoved(int index, double station) {
  for (const auto& row : mRows) row->pviRemoved(index, station);
}

// Brings a row to the current number of columns. With 3 columns, a row of 1 value gets zeros at 1
// and 2, and a row of 5 values is cut to 3.
void RvRsProfileStationData::fitRowToColumns(RvRsProfileStationDataValue& row) const {
  // The integers stand for all three arrays, which are kept at equal length.
  const int held = row.mIntegers.length();
  if (held == mColumnCount) return;
  row.mIntegers.setLogicalLength(mColumnCount);
  row.mDoubles.setLogicalLength(mColumnCount);
  row.mStrings.setLogicalLength(mColumnCount);
  // Only the added places are set, so values the row brought along survive. For a row that was
  // cut, the loop does not run.
  for (int i = held; i < mColumnCount; ++i) {
    row.mIntegers[i] = 0;
    row.mDoubles[i] = 0.0;
    row.mStrings[i] = CString();
  }
}

// Extends all column arrays and the count together, which keeps them in step. Captions are not
// checked here, so a filed column is taken with whatever caption it has; columnAppend does its
// checks before calling.
void RvRsProfileStationData::appendColumn(const CString& caption, int type, const CString& format, int defaultInteger,
                                          double defaultDouble, const CString& defaultString) {
  mCaptions.append(caption);
  mTypes.append(type);
  mFormats.append(format);
  mDefaultIntegers.append(defaultInteger);
  mDefaultDoubles.append(defaultDouble);
  mDefaultStrings.append(defaultString);
  ++mColumnCount;
}

// Resets the columns only; readFields clears the rows itself beforehand.
void RvRsProfileStationData::clearColumns() {
  mColumnCount = 0;
  mCaptions.removeAll();
  mTypes.removeAll();
  mFormats.removeAll();
  mDefaultIntegers.removeAll();
  mDefaultDoubles.removeAll();
  mDefaultStrings.removeAll();
}

// ---- filing ----

Acad::ErrorStatus RvRsProfileStationData::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  // The version comes first because the reader chooses the layout by it. The order of everything
  // written after it must match what readFields reads for the current version, so a change in one
  // needs the same change in the other, under a new version number.
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeString(mName);
  filer->writeString(mDescription);
  filer->writeBool(mIsValueRange);
  filer->writeBool(mUseElevation);
  filer->writeDouble(mElevationDefault);
  filer->writeBool(mUseStartElevation);
  filer->writeDouble(mStartElevationDefault);
  filer->writeBool(mUseEndElevation);
  filer->writeDouble(mEndElevationDefault);
  filer->writeInt32(mColumnCount);
  for (int i = 0; i < mColumnCount; ++i) {
    filer->writeString(mCaptions[i]);
    // The type takes one byte, so only values from 0 to 255 come back unchanged.
    filer->writeUInt8(static_cast<Adesk::UInt8>(mTypes[i]));
    filer->writeString(mFormats[i]);
    filer->writeInt32(mDefaultIntegers[i]);
    filer->writeDouble(mDefaultDoubles[i]);
    filer->writeString(mDefaultStrings[i]);
  }
  // The number of rows goes before them, as readRows needs it to know how many to read.
  filer->writeInt32(static_cast<Adesk::Int32>(mRows.size()));
  for (const auto& row : mRows) {
    const Acad::ErrorStatus es = row->dwgOutFields(filer);
    // A failing row ends the filing at once. Errors of the single writes above are not tested one
    // by one but show in the filer's status at the end.
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsProfileStationData::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  // A record of a later version has a layout unknown here, so it is turned down before any of its
  // fields are read.
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  // Read into a copy, so that a record that breaks off leaves this one as it was.
  RvRsProfileStationData staged(*this);
  const Acad::ErrorStatus es = staged.readFields(filer, version);
  // On failure the staged copy is dropped with all it has read. On success the assignment clones
  // its rows, which still name the staged copy as their parent, and ties the clones to this
  // record.
  if (es != Acad::eOk) return es;
  *this = staged;
  return Acad::eOk;
}

// Reads everything after the version number. It works on the staged copy, so it may return halfway
// and leave its fields partly filled.
Acad::ErrorStatus RvRsProfileStationData::readFields(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  // The staged copy begins with the current rows and columns; without clearing, the filed ones
  // would be added behind them.
  mRows.clear();
  clearColumns();
  // Version 0 has nothing further to read: the table stays empty, while the name, description and
  // elevation fields remain those copied in.
  if (version == 0) return filer->filerStatus();
  rvpffile::FieldReader read(filer);
  read.text(mName);
  read.text(mDescription);
  // The oldest layout has exactly one column, filed without a count or caption and with the range
  // flag in the middle of its fields. The caption comes from the constant above, and the rows
  // follow directly.
  if (version == kRecordVersionOneColumn) {
    Adesk::UInt8 type = 0;
    CString format;
    Adesk::Int32 defaultInteger = 0;
    double defaultDouble = 0.0;
    CString defaultString;
    read.u8(type);
    read.text(format);
    read.flag(mIsValueRange);
    read.int32(defaultInteger);
    read.value(defaultDouble);
    read.text(defaultString);
    if (!read.ok()) return rvpffile::readFailure(filer);
    appendColumn(CString(kStationDataOldColumnCaption), type, format, defaultInteger, defaultDouble, defaultString);
    return readRows(filer);
  }
  read.flag(mIsValueRange);
  // Version 2 reads none of the elevation fields, version 3 the general pair, and version 4 or
  // later all three pairs. Fields that a version lacks keep the values the staged copy started
  // with.
  if (version >= kRecordVersionElevation) {
    read.flag(mUseElevation);
    read.measure(mElevationDefault);
  }
  if (version >= kRecordVersionAllElevations) {
    read.flag(mUseStartElevation);
    read.measure(mStartElevationDefault);
    read.flag(mUseEndElevation);
    read.measure(mEndElevationDefault);
  }
  // Tested before going on, as readColumns starts a reader of its own that knows nothing of a
  // failure in this one.
  if (!read.ok()) return rvpffile::readFailure(filer);
  const Acad::ErrorStatus es = readColumns(filer);
  if (es != Acad::eOk) return es;
  return readRows(filer);
}

// Reads the column count and then each column. The count itself is not stored; mColumnCount grows
// with every column appended and so matches what was really read.
Acad::ErrorStatus RvRsProfileStationData::readColumns(AcDbDwgFiler* filer) {
  Adesk::Int32 n = 0;
  const Acad::ErrorStatus es = rvpffile::readCount(filer, n);
  if (es != Acad::eOk) return es;
  rvpffile::FieldReader read(filer);
  // The variables are declared inside the loop, so no column starts with values left from the one
  // before.
  for (Adesk::Int32 i = 0; i < n; ++i) {
    CString caption;
    Adesk::UInt8 type = 0;
    CString format;
    Adesk::Int32 defaultInteger = 0;
    double defaultDouble = 0.0;
    CString defaultString;
    read.text(caption);
    read.u8(type);
    read.text(format);
    read.int32(defaultInteger);
    read.value(defaultDouble);
    read.text(defaultString);
    if (!read.ok()) return rvpffile::readFailure(filer);
    appendColumn(caption, type, format, defaultInteger, defaultDouble, defaultString);
  }
  return Acad::eOk;
}

// Has to run after the columns are known, since each row is fitted to mColumnCount.
Acad::ErrorStatus RvRsProfileStationData::readRows(AcDbDwgFiler* filer) {
  Adesk::Int32 n = 0;
  const Acad::ErrorStatus es = rvpffile::readCount(filer, n);
  if (es != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    auto row = std::make_unique<RvRsProfileStationDataValue>();
    // The row knows its record while it reads itself; append sets the parent once more, together
    // with the owner object.
    row->mParent = this;
    const Acad::ErrorStatus rowStatus = row->dwgInFields(filer);
    // The unique pointer still owns the row here and frees it on this return.
    if (rowStatus != Acad::eOk) return rowStatus;
    // A filed row may hold more or fewer values than there are columns. Fitting it before it is
    // appended lets the other methods index any row read by column.
    fitRowToColumns(*row);
    append(row.release());
  }
  return Acad::eOk;
}
