// The surface description record: its properties, codes, the intervals it covers and its filing.
#include "RvRsCorridorSurfaceDescription.h"

#include "RvCrDescriptionFiling.h"
#include "RvDbCorridorData.h"
#include "RvScFiling.h"
#include "dbfiler.h"

RvRsCorridorSurfaceDescription::RvRsCorridorSurfaceDescription(RvDbCorridorData* corridorData)
    : RvRsObject(corridorData), mCorridorData(corridorData), mIntervalNumbers(0, 8), mImplicitStationFlags(0, 8) {}

RvRsCorridorSurfaceDescription::RvRsCorridorSurfaceDescription(const RvRsCorridorSurfaceDescription& other)
    : RvRsObject(other) {
  *this = other;
}

RvRsCorridorSurfaceDescription& RvRsCorridorSurfaceDescription::operator=(const RvRsCorridorSurfaceDescription& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mName = other.mName;
  mDescription = other.mDescription;
  mCorridorData = other.mCorridorData;
  mIntervalNumbers = other.mIntervalNumbers;
  mImplicitStationFlags = other.mImplicitStationFlags;
  mCodes = other.mCodes;
  mDrawBreaklines = other.mDrawBreaklines;
  mStyleId = other.mStyleId;
  mBoundaryType = other.mBoundaryType;
  mDirectionType = other.mDirectionType;
  mPriorityLink = other.mPriorityLink;
  mAutoUpdate = other.mAutoUpdate;
  mUseDifferentTypeLinks = other.mUseDifferentTypeLinks;
  return *this;
}

RvRsCorridorSurfaceDescription::~RvRsCorridorSurfaceDescription() = default;

void RvRsCorridorSurfaceDescription::setOwnerDbObject(AcDbObject* owner) {
  if (RvDbCorridorData* data = RvDbCorridorData::cast(owner)) mCorridorData = data;
  RvRsObject::setOwnerDbObject(owner);
}

CString RvRsCorridorSurfaceDescription::name() const {
  assertReadEnabled();
  return mName;
}
void RvRsCorridorSurfaceDescription::setNameNoCheck(const CString& name) {
  assertWriteEnabled();
  mName = name;
}
CString RvRsCorridorSurfaceDescription::description() const {
  assertReadEnabled();
  return mDescription;
}
void RvRsCorridorSurfaceDescription::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}
AcDbObjectId RvRsCorridorSurfaceDescription::styleId() const {
  assertReadEnabled();
  return mStyleId;
}
void RvRsCorridorSurfaceDescription::setStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mStyleId = id;
}
bool RvRsCorridorSurfaceDescription::drawBreaklines() const {
  assertReadEnabled();
  return mDrawBreaklines;
}
void RvRsCorridorSurfaceDescription::setDrawBreaklines(bool draw) {
  assertWriteEnabled();
  mDrawBreaklines = draw;
}
int RvRsCorridorSurfaceDescription::boundaryType() const {
  assertReadEnabled();
  return mBoundaryType;
}
void RvRsCorridorSurfaceDescription::setBoundaryType(int type) {
  assertWriteEnabled();
  mBoundaryType = type;
}
int RvRsCorridorSurfaceDescription::directionType() const {
  assertReadEnabled();
  return mDirectionType;
}
void RvRsCorridorSurfaceDescription::setDirectionType(int type) {
  assertWriteEnabled();
  mDirectionType = type;
}
int RvRsCorridorSurfaceDescription::priorityLink() const {
  assertReadEnabled();
  return mPriorityLink;
}
void RvRsCorridorSurfaceDescription::setPriorityLink(int priority) {
  assertWriteEnabled();
  mPriorityLink = priority;
}
bool RvRsCorridorSurfaceDescription::autoUpdate() const {
  assertReadEnabled();
  return mAutoUpdate;
}
void RvRsCorridorSurfaceDescription::setAutoUpdate(bool update) {
  assertWriteEnabled();
  mAutoUpdate = update;
}
int RvRsCorridorSurfaceDescription::useDifferentTypeLinks() const {
  assertReadEnabled();
  return mUseDifferentTypeLinks ? 1 : 0;
}
void RvRsCorridorSurfaceDescription::setUseDifferentTypeLinks(int use) {
  assertWriteEnabled();
  mUseDifferentTypeLinks = use != 0;
}

// ---- codes ----

int RvRsCorridorSurfaceDescription::numCodes() const {
  assertReadEnabled();
  return mCodes.length();
}
RvCrSelectedCode* RvRsCorridorSurfaceDescription::getCodeAt(int index) {
  assertWriteEnabled();
  return index >= 0 && index < mCodes.length() ? &mCodes[index] : nullptr;
}
const RvCrSelectedCode* RvRsCorridorSurfaceDescription::getCodeAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mCodes.length() ? &mCodes[index] : nullptr;
}
void RvRsCorridorSurfaceDescription::getCodes(AcArray<RvCrSelectedCode>& codes) const {
  assertReadEnabled();
  codes = mCodes;
}
void RvRsCorridorSurfaceDescription::setCodeAt(int index, const RvCrSelectedCode& code) {
  assertWriteEnabled();
  if (index < 0 || index >= mCodes.length()) return;
  mCodes[index] = code;
}
void RvRsCorridorSurfaceDescription::appendCode(const RvCrSelectedCode& code) {
  assertWriteEnabled();
  mCodes.append(code);
}
void RvRsCorridorSurfaceDescription::appendCode(const AcArray<RvCrSelectedCode>& codes) {
  assertWriteEnabled();
  mCodes.append(codes);
}
void RvRsCorridorSurfaceDescription::removeCodeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mCodes.length()) return;
  mCodes.removeAt(index);
}
void RvRsCorridorSurfaceDescription::removeAllCodes() {
  assertWriteEnabled();
  mCodes.removeAll();
}

// ---- intervals covered ----

int RvRsCorridorSurfaceDescription::intervalCount() const {
  assertReadEnabled();
  return mIntervalNumbers.length();
}
int RvRsCorridorSurfaceDescription::intervalNumberAt(int index) const {
  assertReadEnabled();
  return rvcrdesc::numberAt(mIntervalNumbers, index);
}
void RvRsCorridorSurfaceDescription::removeIntervalAt(int index) {
  assertWriteEnabled();
  rvcrdesc::removeAt(mIntervalNumbers, mImplicitStationFlags, index);
}
void RvRsCorridorSurfaceDescription::removeIntervalAtNumber(int number) {
  assertWriteEnabled();
  rvcrdesc::removeAt(mIntervalNumbers, mImplicitStationFlags, mIntervalNumbers.find(number));
}
bool RvRsCorridorSurfaceDescription::isIntervalExists(int number) const {
  assertReadEnabled();
  return mIntervalNumbers.contains(number);
}
void RvRsCorridorSurfaceDescription::setUseImplicitStationsAtNumber(int number, bool use) {
  assertWriteEnabled();
  rvcrdesc::setFlags(mIntervalNumbers, mImplicitStationFlags, number, use);
}
bool RvRsCorridorSurfaceDescription::useImplicitStationsAt(int index) const {
  assertReadEnabled();
  return rvcrdesc::flagAt(mImplicitStationFlags, index);
}
bool RvRsCorridorSurfaceDescription::useImplicitStationsAtNumber(int number) const {
  assertReadEnabled();
  return rvcrdesc::flagAt(mImplicitStationFlags, mIntervalNumbers.find(number));
}

// ---- filing ----

Acad::ErrorStatus RvRsCorridorSurfaceDescription::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeString(mName);
  filer->writeString(mDescription);
  rvcrdesc::writeIntervals(filer, mIntervalNumbers, mImplicitStationFlags);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mCodes.length()));
  for (const RvCrSelectedCode& code : mCodes) {
    const Acad::ErrorStatus es = code.dwgOutFields(filer);
    if (es != Acad::eOk) return es;
  }
  filer->writeBool(mDrawBreaklines);
  filer->writeHardPointerId(mStyleId);
  filer->writeBool(mAutoUpdate);
  filer->writeInt32(mBoundaryType);
  filer->writeInt32(mDirectionType);
  filer->writeInt32(mPriorityLink);
  filer->writeBool(mUseDifferentTypeLinks);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsCorridorSurfaceDescription::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  CString name, description;
  AcArray<int> numbers(0, 8), flags(0, 8);
  AcArray<RvCrSelectedCode> codes;
  Adesk::Int32 count = 0;
  in.read(name).read(description);
  rvcrdesc::readIntervals(in, numbers, flags);
  in.count(count, rvscfile::NegativeCount::kRefused);
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    RvCrSelectedCode code;
    in.nested(code.dwgInFields(filer));
    if (in.ok()) codes.append(code);
  }
  bool breaklines = false, autoUpdate = false, differentLinks = false;
  AcDbObjectId style;
  Adesk::Int32 boundary = 0, direction = 0, priority = 0;
  in.read(breaklines).read(style).read(autoUpdate).read(boundary).read(direction).read(priority).read(differentLinks);
  if (!in.ok()) return in.status();
  mName = name;
  mDescription = description;
  mIntervalNumbers = numbers;
  mImplicitStationFlags = flags;
  mCodes = codes;
  mDrawBreaklines = breaklines;
  mStyleId = style;
  mAutoUpdate = autoUpdate;
  mBoundaryType = boundary;
  mDirectionType = direction;
  mPriorityLink = priority;
  mUseDifferentTypeLinks = differentLinks;
  return Acad::eOk;
}
