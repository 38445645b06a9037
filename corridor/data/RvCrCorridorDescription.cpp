// The part a corridor surface description and a corridor slope description share: the common fields,
// the intervals covered and their filing, and the steps that follow the corridor data.
#include "RvCrCorridorDescription.h"

#include "RvCrDescriptionFiling.h"
#include "RvDbCorridorData.h"
#include "RvRsCorridorInterval.h"
#include "RvRsCorridorIntervalSampleData.h"
#include "RvScFiling.h"
#include "dbfiler.h"
#include "rvutNumbers.h"

// The corridor data goes to the base as owner and is also kept here under its own type. Both
// arrays start without storage and grow by eight elements at a time.
RvCrCorridorDescription::RvCrCorridorDescription(RvDbCorridorData* corridorData)
    : RvRsObject(corridorData), mCorridorData(corridorData), mIntervalNumbers(0, 8), mImplicitStationFlags(0, 8) {}

RvCrCorridorDescription::~RvCrCorridorDescription() = default;

void RvCrCorridorDescription::setOwnerDbObject(AcDbObject* owner) {
  // An owner of another class leaves the earlier corridor data in place, while the base class is
  // told of the new owner in either case.
  if (RvDbCorridorData* data = RvDbCorridorData::cast(owner)) mCorridorData = data;
  RvRsObject::setOwnerDbObject(owner);
}

CString RvCrCorridorDescription::name() const {
  assertReadEnabled();
  return mName;
}
void RvCrCorridorDescription::setNameNoCheck(const CString& name) {
  assertWriteEnabled();
  mName = name;
}
CString RvCrCorridorDescription::description() const {
  assertReadEnabled();
  return mDescription;
}
void RvCrCorridorDescription::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}
AcDbObjectId RvCrCorridorDescription::styleId() const {
  assertReadEnabled();
  return mStyleId;
}
void RvCrCorridorDescription::setStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mStyleId = id;
}
int RvCrCorridorDescription::directionType() const {
  assertReadEnabled();
  return mDirectionType;
}
void RvCrCorridorDescription::setDirectionType(int type) {
  assertWriteEnabled();
  mDirectionType = type;
}
int RvCrCorridorDescription::priorityLink() const {
  assertReadEnabled();
  return mPriorityLink;
}
void RvCrCorridorDescription::setPriorityLink(int priority) {
  assertWriteEnabled();
  mPriorityLink = priority;
}
bool RvCrCorridorDescription::autoUpdate() const {
  assertReadEnabled();
  return mAutoUpdate;
}
void RvCrCorridorDescription::setAutoUpdate(bool update) {
  assertWriteEnabled();
  mAutoUpdate = update;
}

// ---- intervals covered ----

int RvCrCorridorDescription::intervalCount() const {
  assertReadEnabled();
  return mIntervalNumbers.length();
}
int RvCrCorridorDescription::intervalNumberAt(int index) const {
  assertReadEnabled();
  return rvcrdesc::numberAt(mIntervalNumbers, index);
}
void RvCrCorridorDescription::removeIntervalAt(int index) {
  assertWriteEnabled();
  eraseInterval(index);
}
void RvCrCorridorDescription::removeIntervalAtNumber(int number) {
  assertWriteEnabled();
  eraseInterval(mIntervalNumbers.find(number));
}
bool RvCrCorridorDescription::isIntervalExists(int number) const {
  assertReadEnabled();
  return mIntervalNumbers.contains(number);
}
void RvCrCorridorDescription::setUseImplicitStationsAtNumber(int number, bool use) {
  assertWriteEnabled();
  rvcrdesc::setFlags(mIntervalNumbers, mImplicitStationFlags, number, use);
}
bool RvCrCorridorDescription::useImplicitStationsAt(int index) const {
  assertReadEnabled();
  return rvcrdesc::flagAt(mImplicitStationFlags, index);
}
bool RvCrCorridorDescription::useImplicitStationsAtNumber(int number) const {
  assertReadEnabled();
  // The position of the number in one array selects the flag in the other, which works only while
  // both arrays have the same order and length.
  return rvcrdesc::flagAt(mImplicitStationFlags, mIntervalNumbers.find(number));
}

void RvCrCorridorDescription::eraseInterval(int index) {
  // Number and flag are removed together, so that the flag at each index still belongs to the
  // interval number at that index.
  rvcrdesc::removeAt(mIntervalNumbers, mImplicitStationFlags, index);
}

// ---- the filed head ----

void RvCrCorridorDescription::writeHead(AcDbDwgFiler* filer, Adesk::UInt32 version) const {
  // readHead takes these values in the same order, so a change here needs the same change there,
  // and a new version number if older drawings are still to be read.
  filer->writeUInt32(version);
  filer->writeString(mName);
  filer->writeString(mDescription);
  rvcrdesc::writeIntervals(filer, mIntervalNumbers, mImplicitStationFlags);
}

// Reads into a separate head and leaves the description itself unchanged until takeHead. Only a
// version failure is returned: a failure in the name, the description or the intervals stays in
// the reader, so the caller has to check the reader's status before taking the head.
Acad::ErrorStatus RvCrCorridorDescription::readHead(rvscfile::Reader& in, Adesk::UInt32 current, FiledHead& head) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvscfile::readVersion(in, current, version);
  if (es != Acad::eOk) return es;
  in.read(head.name).read(head.description);
  rvcrdesc::readIntervals(in, head.numbers, head.flags);
  return Acad::eOk;
}

// Replaces the common fields as a whole, numbers and flags together, so nothing of the earlier
// interval list remains. The style, direction, priority and update settings are not part of the
// head and keep their values.
void RvCrCorridorDescription::takeHead(const FiledHead& head) {
  mName = head.name;
  mDescription = head.description;
  mIntervalNumbers = head.numbers;
  mImplicitStationFlags = head.flags;
}

// ---- following the corridor data ----

CString RvCrCorridorDescription::numberedName(const CString& name, int n) {
  // The name "Slope" with 2 gives "Slope (2)".
  return name + u" (" + rvutIntToStr(n, 0) + u")";
}

void RvCrCorridorDescription::insertIntervalInOrder(int number, bool useImplicitStations) {
  const RvRsCorridorInterval* added = readData()->intervalByNumber(number);
  // A number that the corridor data does not know adds nothing.
  if (added == nullptr) return;
  int at = mIntervalNumbers.length();
  for (int i = 0; i < mIntervalNumbers.length(); ++i) {
    const RvRsCorridorInterval* listed = readData()->intervalByNumber(mIntervalNumbers[i]);
    // The new interval goes before the first listed one that starts at or after its end. With 0 to
    // 100 and 200 to 300 listed, adding 100 to 200 passes the first, since 0 is less than 200, and
    // stops at the second, since 200 is not less than 200, so it lands at index 1. Listed numbers
    // without an interval are passed over, and if no place is found the number goes to the end.
    if (listed != nullptr && listed->stationStart() >= added->stationEnd()) {
      at = i;
      break;
    }
  }
  mIntervalNumbers.insertAt(at, number);
  mImplicitStationFlags.insertAt(at, useImplicitStations ? 1 : 0);
}

AcArray<int> RvCrCorridorDescription::missingIntervals() const {
  AcArray<int> missing;
  if (mCorridorData == nullptr) return missing;
  // Gives indexes into this list, not interval numbers, and gives them from the highest down, so a
  // caller can remove them in the returned order without shifting those still to come. If 5, 7 and
  // 9 are listed and 5 and 9 are gone from the corridor data, the result is 2, 0.
  for (int i = mIntervalNumbers.length() - 1; i >= 0; --i) {
    if (readData()->intervalByNumber(mIntervalNumbers[i]) == nullptr) missing.append(i);
  }
  return missing;
}

AcArray<int> RvCrCorridorDescription::intervalPositions() const {
  AcArray<int> positions;
  if (mCorridorData == nullptr) return positions;
  for (int i = 0; i < mIntervalNumbers.length(); ++i) {
    // Turns each listed number into its index in the corridor data, in the order of this list.
    // Numbers that are not found are left out, so the result can be shorter than the list and its
    // indexes need not match it. With 7 and 5 listed and 5, 6, 7 in the data, the result is 2, 0.
    const int index = readData()->intervalIndexByNumber(mIntervalNumbers[i]);
    if (index >= 0) positions.append(index);
  }
  return positions;
}

bool RvCrCorridorDescription::stationInterpolated(double station) const {
  if (mCorridorData == nullptr) return false;
  for (int i = 0; i < mIntervalNumbers.length(); ++i) {
    const RvRsCorridorInterval* interval = readData()->intervalByNumber(mIntervalNumbers[i]);
    if (interval == nullptr || !interval->intervalSampleData().interpolate()) continue;
    // Both ends count as inside. At station 100, where an interpolated interval ends and one
    // without interpolation begins, the answer is therefore true, whichever of the two is listed
    // first.
    if (station >= interval->stationStart() && station <= interval->stationEnd()) return true;
  }
  return false;
}
