// The slope description record: its properties, the point codes of its Min and Max lines, the intervals
// it covers and its filing.
#include "RvRsCorridorSlopeDescription.h"

#include "RvCrDescriptionFiling.h"
#include "RvDbCorridorData.h"
#include "RvScFiling.h"
#include "dbfiler.h"

namespace {

void slopeWriteCodes(AcDbDwgFiler* filer, const AcArray<CString>& codes) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(codes.length()));
  for (const CString& code : codes) filer->writeString(code);
}

void slopeReadCodes(rvscfile::Reader& in, AcArray<CString>& codes) {
  Adesk::Int32 count = 0;
  in.count(count, rvscfile::NegativeCount::kRefused);
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    CString code;
    in.read(code);
    if (in.ok()) codes.append(code);
  }
}

}  // namespace

RvRsCorridorSlopeDescription::RvRsCorridorSlopeDescription(RvDbCorridorData* corridorData)
    : RvRsObject(corridorData), mCorridorData(corridorData), mIntervalNumbers(0, 8), mImplicitStationFlags(0, 8),
      mCodesMin(0, 8), mCodesMax(0, 8) {}

RvRsCorridorSlopeDescription::RvRsCorridorSlopeDescription(const RvRsCorridorSlopeDescription& other) : RvRsObject(other) { *this = other; }

RvRsCorridorSlopeDescription& RvRsCorridorSlopeDescription::operator=(const RvRsCorridorSlopeDescription& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mName = other.mName;
  mDescription = other.mDescription;
  mCorridorData = other.mCorridorData;
  mIntervalNumbers = other.mIntervalNumbers;
  mImplicitStationFlags = other.mImplicitStationFlags;
  mDirectionType = other.mDirectionType;
  mPriorityLink = other.mPriorityLink;
  mStyleId = other.mStyleId;
  mAutoUpdate = other.mAutoUpdate;
  mCodesMin = other.mCodesMin;
  mDirectionTypeMin = other.mDirectionTypeMin;
  mCalculateDirectionMin = other.mCalculateDirectionMin;
  mLineNumberMin = other.mLineNumberMin;
  mCodesMax = other.mCodesMax;
  mDirectionTypeMax = other.mDirectionTypeMax;
  mCalculateDirectionMax = other.mCalculateDirectionMax;
  mLineNumberMax = other.mLineNumberMax;
  return *this;
}

RvRsCorridorSlopeDescription::~RvRsCorridorSlopeDescription() = default;

void RvRsCorridorSlopeDescription::setOwnerDbObject(AcDbObject* owner) {
  if (RvDbCorridorData* data = RvDbCorridorData::cast(owner)) mCorridorData = data;
  RvRsObject::setOwnerDbObject(owner);
}

CString RvRsCorridorSlopeDescription::name() const {
  assertReadEnabled();
  return mName;
}
void RvRsCorridorSlopeDescription::setNameNoCheck(const CString& name) {
  assertWriteEnabled();
  mName = name;
}
CString RvRsCorridorSlopeDescription::description() const {
  assertReadEnabled();
  return mDescription;
}
void RvRsCorridorSlopeDescription::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}
AcDbObjectId RvRsCorridorSlopeDescription::styleId() const {
  assertReadEnabled();
  return mStyleId;
}
void RvRsCorridorSlopeDescription::setStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mStyleId = id;
}
int RvRsCorridorSlopeDescription::directionType() const {
  assertReadEnabled();
  return mDirectionType;
}
void RvRsCorridorSlopeDescription::setDirectionType(int value) {
  assertWriteEnabled();
  mDirectionType = value;
}
int RvRsCorridorSlopeDescription::priorityLink() const {
  assertReadEnabled();
  return mPriorityLink;
}
void RvRsCorridorSlopeDescription::setPriorityLink(int value) {
  assertWriteEnabled();
  mPriorityLink = value;
}
bool RvRsCorridorSlopeDescription::autoUpdate() const {
  assertReadEnabled();
  return mAutoUpdate;
}
void RvRsCorridorSlopeDescription::setAutoUpdate(bool value) {
  assertWriteEnabled();
  mAutoUpdate = value;
}
int RvRsCorridorSlopeDescription::slopeDirectionTypeMin() const {
  assertReadEnabled();
  return mDirectionTypeMin;
}
void RvRsCorridorSlopeDescription::setSlopeDirectionTypeMin(int value) {
  assertWriteEnabled();
  mDirectionTypeMin = value;
}
int RvRsCorridorSlopeDescription::slopeCalculateDirectionMin() const {
  assertReadEnabled();
  return mCalculateDirectionMin;
}
void RvRsCorridorSlopeDescription::setSlopeCalculateDirectionMin(int value) {
  assertWriteEnabled();
  mCalculateDirectionMin = value;
}
int RvRsCorridorSlopeDescription::slopeLineNumberMin() const {
  assertReadEnabled();
  return mLineNumberMin;
}
void RvRsCorridorSlopeDescription::setSlopeLineNumberMin(int value) {
  assertWriteEnabled();
  mLineNumberMin = value;
}
int RvRsCorridorSlopeDescription::slopeDirectionTypeMax() const {
  assertReadEnabled();
  return mDirectionTypeMax;
}
void RvRsCorridorSlopeDescription::setSlopeDirectionTypeMax(int value) {
  assertWriteEnabled();
  mDirectionTypeMax = value;
}
int RvRsCorridorSlopeDescription::slopeCalculateDirectionMax() const {
  assertReadEnabled();
  return mCalculateDirectionMax;
}
void RvRsCorridorSlopeDescription::setSlopeCalculateDirectionMax(int value) {
  assertWriteEnabled();
  mCalculateDirectionMax = value;
}
int RvRsCorridorSlopeDescription::slopeLineNumberMax() const {
  assertReadEnabled();
  return mLineNumberMax;
}
void RvRsCorridorSlopeDescription::setSlopeLineNumberMax(int value) {
  assertWriteEnabled();
  mLineNumberMax = value;
}

// ---- point codes of the Min and Max lines ----

int RvRsCorridorSlopeDescription::numSlopeCodesMin() const {
  assertReadEnabled();
  return mCodesMin.length();
}
CString RvRsCorridorSlopeDescription::slopeCodeMinAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mCodesMin.length() ? mCodesMin[index] : CString();
}
void RvRsCorridorSlopeDescription::setSlopeCodeMinAt(int index, const CString& code) {
  assertWriteEnabled();
  if (index < 0 || index > mCodesMin.length()) return;
  mCodesMin.insertAt(index, code);
}
void RvRsCorridorSlopeDescription::appendSlopeCodeMin(const CString& code) {
  assertWriteEnabled();
  mCodesMin.append(code);
}
void RvRsCorridorSlopeDescription::appendSlopeCodeMin(const AcArray<CString>& codes) {
  assertWriteEnabled();
  mCodesMin.append(codes);
}
void RvRsCorridorSlopeDescription::removeSlopeCodeMinAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mCodesMin.length()) return;
  mCodesMin.removeAt(index);
}
void RvRsCorridorSlopeDescription::removeAllSlopeCodesMin() {
  assertWriteEnabled();
  mCodesMin.removeAll();
}

int RvRsCorridorSlopeDescription::numSlopeCodesMax() const {
  assertReadEnabled();
  return mCodesMax.length();
}
CString RvRsCorridorSlopeDescription::slopeCodeMaxAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mCodesMax.length() ? mCodesMax[index] : CString();
}
void RvRsCorridorSlopeDescription::setSlopeCodeMaxAt(int index, const CString& code) {
  assertWriteEnabled();
  if (index < 0 || index > mCodesMax.length()) return;
  mCodesMax.insertAt(index, code);
}
void RvRsCorridorSlopeDescription::appendSlopeCodeMax(const CString& code) {
  assertWriteEnabled();
  mCodesMax.append(code);
}
void RvRsCorridorSlopeDescription::appendSlopeCodeMax(const AcArray<CString>& codes) {
  assertWriteEnabled();
  mCodesMax.append(codes);
}
void RvRsCorridorSlopeDescription::removeSlopeCodeMaxAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mCodesMax.length()) return;
  mCodesMax.removeAt(index);
}
void RvRsCorridorSlopeDescription::removeAllSlopeCodesMax() {
  assertWriteEnabled();
  mCodesMax.removeAll();
}

// ---- intervals covered ----

int RvRsCorridorSlopeDescription::intervalCount() const {
  assertReadEnabled();
  return mIntervalNumbers.length();
}
int RvRsCorridorSlopeDescription::intervalNumberAt(int index) const {
  assertReadEnabled();
  return rvcrdesc::numberAt(mIntervalNumbers, index);
}
void RvRsCorridorSlopeDescription::removeIntervalAt(int index) {
  assertWriteEnabled();
  rvcrdesc::removeAt(mIntervalNumbers, mImplicitStationFlags, index);
}
void RvRsCorridorSlopeDescription::removeIntervalAtNumber(int number) {
  assertWriteEnabled();
  rvcrdesc::removeAt(mIntervalNumbers, mImplicitStationFlags, mIntervalNumbers.find(number));
}
bool RvRsCorridorSlopeDescription::isIntervalExists(int number) const {
  assertReadEnabled();
  return mIntervalNumbers.contains(number);
}
void RvRsCorridorSlopeDescription::setUseImplicitStationsAtNumber(int number, bool use) {
  assertWriteEnabled();
  rvcrdesc::setFlags(mIntervalNumbers, mImplicitStationFlags, number, use);
}
bool RvRsCorridorSlopeDescription::useImplicitStationsAt(int index) const {
  assertReadEnabled();
  return rvcrdesc::flagAt(mImplicitStationFlags, index);
}
bool RvRsCorridorSlopeDescription::useImplicitStationsAtNumber(int number) const {
  assertReadEnabled();
  return rvcrdesc::flagAt(mImplicitStationFlags, mIntervalNumbers.find(number));
}

// ---- filing ----

Acad::ErrorStatus RvRsCorridorSlopeDescription::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeString(mName);
  filer->writeString(mDescription);
  rvcrdesc::writeIntervals(filer, mIntervalNumbers, mImplicitStationFlags);
  filer->writeInt32(mDirectionType);
  filer->writeInt32(mPriorityLink);
  filer->writeHardPointerId(mStyleId);
  filer->writeBool(mAutoUpdate);
  slopeWriteCodes(filer, mCodesMin);
  filer->writeInt32(mDirectionTypeMin);
  filer->writeInt32(mCalculateDirectionMin);
  filer->writeInt32(mLineNumberMin);
  slopeWriteCodes(filer, mCodesMax);
  filer->writeInt32(mDirectionTypeMax);
  filer->writeInt32(mCalculateDirectionMax);
  filer->writeInt32(mLineNumberMax);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsCorridorSlopeDescription::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  CString name, description;
  AcArray<int> numbers(0, 8), flags(0, 8);
  Adesk::Int32 direction = 0, priority = 0;
  AcDbObjectId style;
  bool autoUpdate = false;
  AcArray<CString> codesMin(0, 8), codesMax(0, 8);
  Adesk::Int32 directionMin = 0, calculateMin = 0, lineMin = 0, directionMax = 0, calculateMax = 0, lineMax = 0;
  in.read(name).read(description);
  rvcrdesc::readIntervals(in, numbers, flags);
  in.read(direction).read(priority).read(style).read(autoUpdate);
  slopeReadCodes(in, codesMin);
  in.read(directionMin).read(calculateMin).read(lineMin);
  slopeReadCodes(in, codesMax);
  in.read(directionMax).read(calculateMax).read(lineMax);
  if (!in.ok()) return in.status();
  mName = name;
  mDescription = description;
  mIntervalNumbers = numbers;
  mImplicitStationFlags = flags;
  mDirectionType = direction;
  mPriorityLink = priority;
  mStyleId = style;
  mAutoUpdate = autoUpdate;
  mCodesMin = codesMin;
  mDirectionTypeMin = directionMin;
  mCalculateDirectionMin = calculateMin;
  mLineNumberMin = lineMin;
  mCodesMax = codesMax;
  mDirectionTypeMax = directionMax;
  mCalculateDirectionMax = calculateMax;
  mLineNumberMax = lineMax;
  return Acad::eOk;
}
