/*
 * Holds one row of station data: a station, a start and end station, elevations, a visibility flag
 * and three parallel arrays that give each column an integer, a double and a text slot. The parent
 * data object decides which slot a column really uses. Each station is a literal number or a
 * reference into the profile's PVI list, and the real station methods turn either form into a
 * number when asked. When PVIs are inserted or removed, the references are shifted so that they
 * keep pointing at the same PVI. Columns must exist, through setColumnCount, setData or filing,
 * before values are set or read by column.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "RvPfFiling.h"
#include "RvPfStationDataPVIs.h"
#include "RvRsProfileStationData.h"
#include "RvStValue.h"
#include "rvstConversions.h"
#include "rvstValueFactory.h"

namespace {
// Marks a station that is not set or cannot be resolved. It is passed along unchanged and compared
// exactly, so test for it before doing arithmetic on a station.
constexpr double kStationDataNoStation = -1e20;
// Row layouts by stored version.
constexpr Adesk::UInt32 kRowVersionOneValue = 1;
// From this version on, each of the three stations is followed by its PVI reference.
constexpr Adesk::UInt32 kRowVersionReferences = 3;
// This version alone stores the elevation after the end station.
constexpr Adesk::UInt32 kRowVersionElevation = 4;
// From this version on, the elevation moves up behind the first station, and the start and end
// elevations follow the end station.
constexpr Adesk::UInt32 kRowVersionRangeElevations = 5;

bool stationDataIsNoStation(double station) { return station == kStationDataNoStation; }
}  // namespace

// One tolerance shared by all rows; changing it alters how every row snaps literal stations to the
// ends of the PVI list.
double RvRsProfileStationDataValue::realStationTolerance = 0.01;

RvRsProfileStationDataValue::RvRsProfileStationDataValue(AcDbObject* owner) : RvRsObject(owner) {}

// Copies through the assignment operator, so a new field has to be added only there. The base
// starts with no owner, because the owner of the other row is not taken over.
RvRsProfileStationDataValue::RvRsProfileStationDataValue(const RvRsProfileStationDataValue& other)
    : RvRsObject(nullptr) {
  *this = other;
}

RvRsProfileStationDataValue::~RvRsProfileStationDataValue() = default;

RvRsProfileStationDataValue& RvRsProfileStationDataValue::operator=(const RvRsProfileStationDataValue& other) {
  // Write access is checked even for self-assignment. Only this class's fields are copied below;
  // the base class part keeps its own state.
  assertWriteEnabled();
  if (this == &other) return *this;
  mParent = other.mParent;
  mStation = other.mStation;
  mStationPVI = other.mStationPVI;
  mElevation = other.mElevation;
  mStartStation = other.mStartStation;
  mStartStationPVI = other.mStartStationPVI;
  mEndStation = other.mEndStation;
  mEndStationPVI = other.mEndStationPVI;
  mStartElevation = other.mStartElevation;
  mEndElevation = other.mEndElevation;
  mIntegers = other.mIntegers;
  mDoubles = other.mDoubles;
  mStrings = other.mStrings;
  mVisibility = other.mVisibility;
  return *this;
}

RvRsProfileStationData* RvRsProfileStationDataValue::parentData() const {
  assertReadEnabled();
  return mParent;
}

RvSt::ValueType RvRsProfileStationDataValue::valueType(int column) const {
  assertReadEnabled();
  // A row without a parent treats its columns as text, which also makes getValue into a variant
  // read the string slot.
  return mParent != nullptr ? mParent->valueType(column) : RvSt::kValueString;
}

bool RvRsProfileStationDataValue::isValueRange() const {
  assertReadEnabled();
  return mParent != nullptr && mParent->isValueRange();
}

// ---- stations ----

double RvRsProfileStationDataValue::station() const {
  assertReadEnabled();
  return mStation;
}

// Storing a number drops any PVI reference, since a reference would otherwise take precedence over
// it in resolvedStation.
void RvRsProfileStationDataValue::setStation(double station) {
  assertWriteEnabled();
  mStation = station;
  mStationPVI = kLiteralStation;
}

int RvRsProfileStationDataValue::stationPVI() const {
  assertReadEnabled();
  return mStationPVI;
}

// Leaves the stored number alone; it is ignored while the reference is in force and counts again
// if the reference becomes kLiteralStation.
void RvRsProfileStationDataValue::setStationPVI(int reference) {
  assertWriteEnabled();
  mStationPVI = reference;
}

double RvRsProfileStationDataValue::startStation() const {
  assertReadEnabled();
  return mStartStation;
}

void RvRsProfileStationDataValue::setStartStation(double station) {
  assertWriteEnabled();
  // Keeps two literal ends in ascending order. With start 10 and end 50, setting the start to 80
  // gives start 50 and end 80. An unset end is excluded, because any ordinary station exceeds
  // -1e20 and the marker would land in the start. An end held by reference is excluded because its
  // stored number is not in use.
  const bool exchange =
      station > mEndStation && !stationDataIsNoStation(mEndStation) && mEndStationPVI == kLiteralStation;
  if (exchange) {
    mStartStation = mEndStation;
    mEndStation = station;
  } else {
    mStartStation = station;
  }
  mStartStationPVI = kLiteralStation;
}

double RvRsProfileStationDataValue::endStation() const {
  assertReadEnabled();
  return mEndStation;
}

void RvRsProfileStationDataValue::setEndStation(double station) {
  assertWriteEnabled();
  // Mirror of setStartStation: with start 50 and end 80, setting the end to 10 gives start 10 and
  // end 50. After an exchange both ends are literal, since the start was already required to be.
  const bool exchange =
      station < mStartStation && !stationDataIsNoStation(mStartStation) && mStartStationPVI == kLiteralStation;
  if (exchange) {
    mEndStation = mStartStation;
    mStartStation = station;
  } else {
    mEndStation = station;
  }
  mEndStationPVI = kLiteralStation;
}

int RvRsProfileStationDataValue::startStationPVI() const {
  assertReadEnabled();
  return mStartStationPVI;
}

void RvRsProfileStationDataValue::setStartStationPVI(int reference) {
  assertWriteEnabled();
  // Two references are ordered by index: with end reference 2, setting the start to 5 gives start
  // 2 and end 5. A literal end cannot be compared with an index, so a mixed pair stays as set and
  // is ordered only when resolved.
  if (mEndStationPVI != kLiteralStation && mEndStationPVI < reference) {
    mStartStationPVI = mEndStationPVI;
    mEndStationPVI = reference;
    return;
  }
  mStartStationPVI = reference;
}

int RvRsProfileStationDataValue::endStationPVI() const {
  assertReadEnabled();
  return mEndStationPVI;
}

void RvRsProfileStationDataValue::setEndStationPVI(int reference) {
  assertWriteEnabled();
  // The same exchange from the other side: with start reference 5, setting the end to 2 gives
  // start 2 and end 5.
  if (mStartStationPVI != kLiteralStation && reference < mStartStationPVI) {
    mEndStationPVI = mStartStationPVI;
    mStartStationPVI = reference;
    return;
  }
  mEndStationPVI = reference;
}

// ---- plain fields ----

double RvRsProfileStationDataValue::elevation() const {
  assertReadEnabled();
  return mElevation;
}

void RvRsProfileStationDataValue::setElevation(double elevation) {
  assertWriteEnabled();
  mElevation = elevation;
}

double RvRsProfileStationDataValue::startElevation() const {
  assertReadEnabled();
  return mStartElevation;
}

void RvRsProfileStationDataValue::setStartElevation(double elevation) {
  assertWriteEnabled();
  mStartElevation = elevation;
}

double RvRsProfileStationDataValue::endElevation() const {
  assertReadEnabled();
  return mEndElevation;
}

void RvRsProfileStationDataValue::setEndElevation(double elevation) {
  assertWriteEnabled();
  mEndElevation = elevation;
}

bool RvRsProfileStationDataValue::visibility() const {
  assertReadEnabled();
  return mVisibility;
}

void RvRsProfileStationDataValue::setVisibility(bool visible) {
  assertWriteEnabled();
  mVisibility = visible;
}

// ---- values ----

void RvRsProfileStationDataValue::getValue(int column, int& value) const { value = valueInteger(column); }

void RvRsProfileStationDataValue::getValue(int column, double& value) const { value = valueDouble(column); }

void RvRsProfileStationDataValue::getValue(int column, CString& value) const { value = valueString(column); }

void RvRsProfileStationDataValue::getValue(int column, COleVariant& value) const {
  assertReadEnabled();
  // The column type picks the slot to read; any type other than integer or string comes from the
  // double slot.
  const RvSt::ValueType type = valueType(column);
  if (type == RvSt::kValueInteger) {
    value = COleVariant(static_cast<LONG>(mIntegers[column]), VT_I4);
  } else if (type != RvSt::kValueString) {
    value = COleVariant(mDoubles[column], VT_R8);
  } else {
    value = COleVariant(mStrings[column]);
  }
}

// Writes only the integer slot. The setValue overloads neither convert to the column's type nor
// update the other two slots, so the caller must pick the overload that matches the column.
void RvRsProfileStationDataValue::setValue(int column, int value) {
  assertWriteEnabled();
  mIntegers[column] = value;
}

void RvRsProfileStationDataValue::setValue(int column, double value) {
  assertWriteEnabled();
  mDoubles[column] = value;
}

void RvRsProfileStationDataValue::setValue(int column, const CString& value) {
  assertWriteEnabled();
  mStrings[column] = value;
}

int RvRsProfileStationDataValue::valueInteger(int column) const {
  assertReadEnabled();
  return mIntegers[column];
}

double RvRsProfileStationDataValue::valueDouble(int column) const {
  assertReadEnabled();
  return mDoubles[column];
}

CString RvRsProfileStationDataValue::valueString(int column) const {
  assertReadEnabled();
  return mStrings[column];
}

CString RvRsProfileStationDataValue::valueDisplay(int column) const {
  assertReadEnabled();
  // The raw text is the fallback when there is no parent or no value object can be made for the
  // type.
  CString text = mStrings[column];
  if (mParent == nullptr) return text;
  const CString name = mParent->name();
  const std::unique_ptr<RvStValue> value(rvstDefaultValue(mParent->valueType(column), name.GetString()));
  if (!value) return text;
  // The format must be set before valueString is called below, as it governs the text produced.
  value->setFormatString(mParent->valueFormat(column));
  switch (value->valueType()) {
    case RvSt::kValueInteger: return value->valueString(mIntegers[column]);
    case RvSt::kValueString: return value->valueString(mStrings[column]);
    default: return value->valueString(mDoubles[column]);
  }
}

// Gives a column as a number: integers are widened, text is parsed, and text that does not parse
// counts as 0. A row without a parent also gives 0.
double RvRsProfileStationDataValue::valueForExpression(int column) const {
  assertReadEnabled();
  if (mParent == nullptr) return 0.0;
  const RvSt::ValueType type = mParent->valueType(column);
  if (type == RvSt::kValueInteger) return mIntegers[column];
  if (type != RvSt::kValueString) return mDoubles[column];
  double number = 0.0;
  return rvstStringToDouble(mStrings[column], number) ? number : 0.0;
}

void RvRsProfileStationDataValue::setColumnCount(int count) {
  assertWriteEnabled();
  // A negative count is treated as zero, which empties the row.
  const int n = std::max(count, 0);
  mIntegers.setLogicalLength(n);
  mDoubles.setLogicalLength(n);
  mStrings.setLogicalLength(n);
  // Clears every slot, including columns that existed before, so changing the count discards the
  // row's values.
  for (int i = 0; i < n; ++i) {
    mIntegers[i] = 0;
    mDoubles[i] = 0.0;
    mStrings[i] = CString();
  }
}

// Stores everything exactly as given: unlike the single setters, it neither exchanges start and
// end nor resets references. The three arrays should have equal length, because dwgOutFields takes
// the count from the integers and indexes all three with it. The parent is not changed.
void RvRsProfileStationDataValue::setData(double station, int stationPVI, double startStation, int startStationPVI,
                                          double endStation, int endStationPVI, double elevation, double startElevation,
                                          double endElevation, const AcDbIntArray& integers,
                                          const AcGeDoubleArray& doubles, const AcArray<CString>& strings,
                                          bool visibility) {
  assertWriteEnabled();
  mStation = station;
  mStationPVI = stationPVI;
  mStartStation = startStation;
  mStartStationPVI = startStationPVI;
  mEndStation = endStation;
  mEndStationPVI = endStationPVI;
  mElevation = elevation;
  mStartElevation = startElevation;
  mEndElevation = endElevation;
  mIntegers = integers;
  mDoubles = doubles;
  mStrings = strings;
  mVisibility = visibility;
}

void RvRsProfileStationDataValue::getData(double& station, int& stationPVI, double& startStation, int& startStationPVI,
                                          double& endStation, int& endStationPVI, double& elevation,
                                          double& startElevation, double& endElevation, AcDbIntArray& integers,
                                          AcGeDoubleArray& doubles, AcArray<CString>& strings, bool& visibility) const {
  assertReadEnabled();
  station = mStation;
  stationPVI = mStationPVI;
  startStation = mStartStation;
  startStationPVI = mStartStationPVI;
  endStation = mEndStation;
  endStationPVI = mEndStationPVI;
  elevation = mElevation;
  startElevation = mStartElevation;
  endElevation = mEndElevation;
  integers = mIntegers;
  doubles = mDoubles;
  strings = mStrings;
  visibility = mVisibility;
}

// ---- resolution ----

double RvRsProfileStationDataValue::resolvedStation(const std::vector<double>& pviStations, int reference,
                                                    double literal, bool snap) const {
  const int count = static_cast<int>(pviStations.size());
  // Looked up at each call, so this reference follows whichever PVI is last at the time.
  if (reference == kLastPVI) return count > 0 ? pviStations.back() : kStationDataNoStation;
  if (reference != kLiteralStation) {
    // An index outside the list gives the no-station marker instead of reading past the end.
    return reference >= 0 && reference < count ? pviStations[static_cast<size_t>(reference)] : kStationDataNoStation;
  }
  // Snapping pulls a literal onto the first or last PVI when it lies closer than the tolerance.
  // With PVIs at 0, 50 and 100 and a tolerance of 0.01, 99.995 becomes 100, while 99.98 stays.
  // Inner PVIs do not attract, so 50.005 stays too.
  if (!snap) return literal;
  const double tolerance = realStationTolerance;
  const double first = count > 0 ? pviStations.front() : 0.0;
  if (std::abs(literal - first) < tolerance) return first;
  const double last = count > 0 ? pviStations.back() : 0.0;
  if (std::abs(literal - last) < tolerance) return last;
  return literal;
}

double RvRsProfileStationDataValue::realStation(const RvDbProfile* profile) const {
  assertReadEnabled();
  return resolvedStation(rvpfStationDataPVIStations(profile), mStationPVI, mStation, true);
}

double RvRsProfileStationDataValue::realStartStation(const RvDbProfile* profile) const {
  assertReadEnabled();
  const std::vector<double> stations = rvpfStationDataPVIStations(profile);
  const double start = resolvedStation(stations, mStartStationPVI, mStartStation, true);
  const double end = resolvedStation(stations, mEndStationPVI, mEndStation, true);
  // Both ends must resolve; otherwise the minimum would return the marker as if it were a station.
  if (stationDataIsNoStation(start) || stationDataIsNoStation(end)) return kStationDataNoStation;
  // A mixed pair may be stored in reverse. With PVIs at 0, 50 and 100, a literal start of 80 and
  // an end reference of 1 resolve to 80 and 50, so the real start is 50 and the real end 80.
  return std::min(start, end);
}

double RvRsProfileStationDataValue::realEndStation(const RvDbProfile* profile) const {
  assertReadEnabled();
  const std::vector<double> stations = rvpfStationDataPVIStations(profile);
  const double start = resolvedStation(stations, mStartStationPVI, mStartStation, false);
  const double end = resolvedStation(stations, mEndStationPVI, mEndStation, false);
  if (stationDataIsNoStation(start) || stationDataIsNoStation(end)) return kStationDataNoStation;
  return std::max(start, end);
}

double RvRsProfileStationDataValue::realMiddleStation(const RvDbProfile* profile) const {
  const double start = realStartStation(profile);
  const double end = realEndStation(profile);
  // Checked before averaging, since half of a sum with the marker would no longer compare equal to
  // it.
  if (stationDataIsNoStation(start) || stationDataIsNoStation(end)) return kStationDataNoStation;
  return (start + end) / 2.0;
}

// ---- following the PVI chain ----

namespace {
// A reference to a PVI at an index: neither literal nor the last PVI.
bool stationDataIsIndexReference(int reference) {
  // Other negative values are excluded as well, so shifting leaves them untouched.
  return reference != RvRsProfileStationDataValue::kLiteralStation &&
         reference != RvRsProfileStationDataValue::kLastPVI && reference >= 0;
}

// After an insertion at index 2, references 1, 2 and 3 become 1, 3 and 4: the PVI that was at 2
// now sits at 3.
void stationDataShiftUp(int& reference, int index) {
  if (stationDataIsIndexReference(reference) && reference >= index) ++reference;
}

// After removal of index 2 at station 150, reference 1 stays, 3 becomes 2, and 2 turns into the
// literal station 150, so the row keeps its place although its PVI is gone.
void stationDataShiftDown(int& reference, double& literal, int index, double station) {
  if (!stationDataIsIndexReference(reference)) return;
  if (reference > index) {
    --reference;
    return;
  }
  if (reference != index) return;
  reference = RvRsProfileStationDataValue::kLiteralStation;
  literal = station;
}
}  // namespace

// The index is the position the new PVI takes. Call this once per insertion, as each call shifts
// the references again.
void RvRsProfileStationDataValue::pviInserted(int index) {
  assertWriteEnabled();
  stationDataShiftUp(mStationPVI, index);
  stationDataShiftUp(mStartStationPVI, index);
  stationDataShiftUp(mEndStationPVI, index);
}

// The station must be that of the removed PVI, because it becomes the literal for any reference to
// it.
void RvRsProfileStationDataValue::pviRemoved(int index, double station) {
  assertWriteEnabled();
  stationDataShiftDown(mStationPVI, mStation, index, station);
  stationDataShiftDown(mStartStationPVI, mStartStation, index, station);
  stationDataShiftDown(mEndStationPVI, mEndStation, index, station);
}

// ---- filing ----

Acad::ErrorStatus RvRsProfileStationDataValue::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  // The version goes first, since readFields chooses the layout from it. The order below has to
  // match its branch for version 5 and later; a changed layout needs a new version number there.
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeDouble(mStation);
  filer->writeInt32(mStationPVI);
  filer->writeDouble(mElevation);
  filer->writeDouble(mStartStation);
  filer->writeInt32(mStartStationPVI);
  filer->writeDouble(mEndStation);
  filer->writeInt32(mEndStationPVI);
  filer->writeDouble(mStartElevation);
  filer->writeDouble(mEndElevation);
  filer->writeBool(mVisibility);
  // One count serves all three arrays, which must therefore be equally long.
  const int n = mIntegers.length();
  filer->writeInt32(n);
  for (int i = 0; i < n; ++i) {
    filer->writeInt32(mIntegers[i]);
    filer->writeDouble(mDoubles[i]);
    filer->writeString(mStrings[i]);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsProfileStationDataValue::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  // A row from a newer version is refused before any field is read, as its layout is unknown here.
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  // Read into a fresh row (fields a version lacks keep their construction values), so that a row
  // that breaks off leaves this one as it was.
  RvRsProfileStationDataValue staged;
  // The parent is not filed, so it is carried over; otherwise the final assignment would replace
  // it with the parent of the fresh row.
  staged.mParent = mParent;
  const Acad::ErrorStatus es = staged.readFields(filer, version);
  if (es != Acad::eOk) return es;
  *this = staged;
  return Acad::eOk;
}

namespace {
// Reads n column values (integer, double, text each) into the three arrays.
bool stationDataReadValues(rvpffile::FieldReader& read, int n, AcDbIntArray& integers, AcGeDoubleArray& doubles,
                           AcArray<CString>& strings) {
  // Values are appended only after all three parts of a column were read, so the arrays stay
  // equally long even when the data breaks off. Growing one column at a time also means that an
  // overlarge count ends at the first failed read instead of reserving space up front.
  for (int i = 0; read.ok() && i < n; ++i) {
    Adesk::Int32 integer = 0;
    double number = 0.0;
    CString text;
    read.int32(integer);
    read.value(number);
    read.text(text);
    if (!read.ok()) break;
    integers.append(integer);
    doubles.append(number);
    strings.append(text);
  }
  return read.ok();
}
}  // namespace

Acad::ErrorStatus RvRsProfileStationDataValue::readFields(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  // The arrays are emptied first because the values are appended.
  mIntegers.removeAll();
  mDoubles.removeAll();
  mStrings.removeAll();
  // Version 0 has no fields to read, so the row keeps its construction values and has no columns.
  if (version == 0) return filer->filerStatus();
  rvpffile::FieldReader read(filer);
  // Versions before 3 hold plain numbers only, so the references keep their construction values.
  const bool references = version >= kRowVersionReferences;
  read.measure(mStation);
  if (references) read.int32(mStationPVI);
  if (version >= kRowVersionRangeElevations) read.measure(mElevation);
  read.measure(mStartStation);
  if (references) read.int32(mStartStationPVI);
  read.measure(mEndStation);
  if (references) read.int32(mEndStationPVI);
  if (version == kRowVersionElevation) read.measure(mElevation);
  if (version >= kRowVersionRangeElevations) {
    read.measure(mStartElevation);
    read.measure(mEndElevation);
  }
  // Version 1 has exactly one column, stored without a count and ahead of the visibility flag;
  // later versions put the flag first and then a count.
  if (version == kRowVersionOneValue) {
    stationDataReadValues(read, 1, mIntegers, mDoubles, mStrings);
    read.flag(mVisibility);
    return read.ok() ? Acad::eOk : rvpffile::readFailure(filer);
  }
  read.flag(mVisibility);
  Adesk::Int32 n = 0;
  read.int32(n);
  // A negative count from a successful read is bad data rather than a filer failure, so it gets
  // its own error. Zero is valid and gives a row without columns.
  if (read.ok() && n < 0) return Acad::eDwgObjectImproperlyRead;
  if (!stationDataReadValues(read, n, mIntegers, mDoubles, mStrings)) return rvpffile::readFailure(filer);
  return Acad::eOk;
}
