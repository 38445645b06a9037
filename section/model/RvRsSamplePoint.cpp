#include "RvRsSamplePoint.h"

#include "RvDbSampleLine.h"
#include "RvScFiling.h"
#include "acgi.h"
#include "rvstNames.h"

namespace {
// The radius of the circle a valid sample point is drawn as.
constexpr double kSamplePointMarkRadius = 1.0;
constexpr int kIgnoreCase = 1;
}  // namespace

RvRsSamplePoint::RvRsSamplePoint(AcDbObject* owner) : RvRsObject(owner) {}

RvRsSamplePoint::RvRsSamplePoint(const RvRsSamplePoint& other) : RvRsObject(nullptr) { *this = other; }

RvRsSamplePoint& RvRsSamplePoint::operator=(const RvRsSamplePoint& other) {
  if (&other == this) return *this;
  // The base's assignment would take the other's owner: a record keeps its own.
  mNumber = other.mNumber;
  mValid = other.mValid;
  mType = other.mType;
  mName = other.mName;
  mStationName = other.mStationName;
  mDescription = other.mDescription;
  mCode = other.mCode;
  mAdditionalCodes = other.mAdditionalCodes;
  mCoordinate = other.mCoordinate;
  mOffset = other.mOffset;
  mElevation = other.mElevation;
  return *this;
}

RvRsSamplePoint::~RvRsSamplePoint() = default;

int RvRsSamplePoint::number() const {
  assertReadEnabled();
  return mNumber;
}
void RvRsSamplePoint::setNumber(int number) {
  assertWriteEnabled();
  mNumber = number;
}
bool RvRsSamplePoint::isValid() const {
  assertReadEnabled();
  return mValid;
}
RvSc::SamplePointType RvRsSamplePoint::type() const {
  assertReadEnabled();
  return mType;
}
CString RvRsSamplePoint::name() const {
  assertReadEnabled();
  return mName;
}
CString RvRsSamplePoint::stationName() const {
  assertReadEnabled();
  return mStationName;
}
CString RvRsSamplePoint::description() const {
  assertReadEnabled();
  return mDescription;
}
void RvRsSamplePoint::setDescription(const CString& text) {
  assertWriteEnabled();
  mDescription = text;
}
CString RvRsSamplePoint::code() const {
  assertReadEnabled();
  return mCode;
}
AcGePoint2d RvRsSamplePoint::coordinate() const {
  assertReadEnabled();
  return mCoordinate;
}
double RvRsSamplePoint::offset() const {
  assertReadEnabled();
  return mOffset;
}
double RvRsSamplePoint::elevation() const {
  assertReadEnabled();
  return mElevation;
}
void RvRsSamplePoint::setElevation(double elevation) {
  assertWriteEnabled();
  mElevation = elevation;
}

AcGePoint3d RvRsSamplePoint::position() const {
  assertReadEnabled();
  return AcGePoint3d(mCoordinate.x, mCoordinate.y, mElevation);
}

RvDbSampleLine* RvRsSamplePoint::ownerSampleLine() const { return RvDbSampleLine::cast(ownerDbObject()); }

bool RvRsSamplePoint::setName(const CString& name) {
  assertWriteEnabled();
  if (const RvDbSampleLine* line = ownerSampleLine()) {
    for (int i = 0; i < line->countSamplePoint(); ++i) {
      const RvRsSamplePoint* other = line->samplePointAt(i);
      if (isStringEqual(other->mStationName, mStationName, kIgnoreCase) &&
          isStringEqual(other->mName, name, kIgnoreCase))
        return false;
    }
  }
  mName = name;
  return true;
}

bool RvRsSamplePoint::setStationName(const CString& name) {
  assertWriteEnabled();
  mStationName = name;
  return true;
}

bool RvRsSamplePoint::setCode(const CString& code) {
  assertWriteEnabled();
  if (isStringEqual(code, mCode, kIgnoreCase)) return true;
  for (int i = 0; i < mAdditionalCodes.length(); ++i)
    if (isStringEqual(code, mAdditionalCodes[i], kIgnoreCase)) return false;
  mCode = code;
  return true;
}

bool RvRsSamplePoint::isCodeExist(const CString& code) const {
  assertReadEnabled();
  if (isStringEqual(code, mCode, kIgnoreCase)) return true;
  for (int i = 0; i < mAdditionalCodes.length(); ++i)
    if (isStringEqual(code, mAdditionalCodes[i], kIgnoreCase)) return true;
  return false;
}

void RvRsSamplePoint::getAdditionalCodes(AcArray<CString>& codes) const {
  assertReadEnabled();
  codes = mAdditionalCodes;
}

void RvRsSamplePoint::setAdditionalCodes(const AcArray<CString>& codes) {
  assertWriteEnabled();
  mAdditionalCodes = codes;
}

void RvRsSamplePoint::setCoordinate(const AcGePoint2d& point) {
  assertWriteEnabled();
  mCoordinate = point;
  if (mType != RvSc::kPointByCoordinate) return;
  if (RvDbSampleLine* line = ownerSampleLine()) line->updateLine();
}

void RvRsSamplePoint::setOffset(double offset) {
  assertWriteEnabled();
  mOffset = offset;
  if (mType != RvSc::kPointByOffset) return;
  if (RvDbSampleLine* line = ownerSampleLine()) line->updateLine();
}

void RvRsSamplePoint::draw(AcGiWorldDraw* worldDraw) const {
  if (worldDraw == nullptr) return;
  worldDraw->geometry().circle(position(), kSamplePointMarkRadius, AcGeVector3d::kZAxis);
}

Acad::ErrorStatus RvRsSamplePoint::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeInt32(mNumber);
  filer->writeBool(mValid);
  filer->writeUInt8(mType);
  filer->writeString(mName.GetString());
  filer->writeString(mStationName.GetString());
  filer->writeString(mDescription.GetString());
  filer->writeBool(mReserved);
  filer->writeString(mCode.GetString());
  filer->writeInt32(mAdditionalCodes.length());
  for (int i = 0; i < mAdditionalCodes.length(); ++i) filer->writeString(mAdditionalCodes[i].GetString());
  filer->writePoint2d(mCoordinate);
  filer->writeDouble(mOffset);
  filer->writeDouble(mElevation);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSamplePoint::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version == 0) return filer->filerStatus();
  RvRsSamplePoint read;
  Adesk::UInt8 type = 0;
  Adesk::Int32 codes = 0;
  in.read(read.mNumber).read(read.mValid).read(type).read(read.mName).read(read.mStationName);
  in.read(read.mDescription).read(read.mReserved).read(read.mCode).count(codes, rvscfile::NegativeCount::kEmpty);
  for (Adesk::Int32 i = 0; in.ok() && i < codes; ++i) {
    CString code;
    if (in.read(code).ok()) read.mAdditionalCodes.append(code);
  }
  in.measure(read.mCoordinate).measure(read.mOffset).measure(read.mElevation);
  if (!in.ok()) return in.status();
  read.mType = static_cast<RvSc::SamplePointType>(type);
  *this = read;
  mReserved = read.mReserved;
  return filer->filerStatus();
}
