// The filed form of a ditch, written inside its trench's record. Version 1 kept neither the bucket
// settings nor the shaft number, which a reload then lost; version 2 adds them after its fields.
#include "RvNtTrenchFiling.h"
#include "RvNtTrenchValues.h"
#include "RvRsNetTrenchDitch.h"

namespace {

constexpr Adesk::UInt32 kDitchBucketVersion = 2;

}  // namespace

Acad::ErrorStatus RvRsNetTrenchDitch::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeInt32(mShaftId);
  filer->writeInt32(mNumber);
  filer->writeString(mNetName);
  filer->writeInt32(mNumber);
  filer->writeString(mShaftMark);
  filer->writeDouble(mShaftDiameter);
  filer->writeDouble(mShaftA);
  filer->writeDouble(mShaftB);
  filer->writePoint3d(mShaftPosition);
  filer->writeVector2d(mDirection);
  const double values[] = {mGrade,      mShaftHeight,    mSandBaseHeight,      mDensity,
                           mWorkZone,   mShortage,       mManualDiggingVolume, mMechanizedDiggingVolume,
                           mBottomArea, mUpArea,         mDitchVolume,         mShaftVolume,
                           mSandVolume, mFilingUpVolume, mExcessVolume,        mExcessWeight,
                           mPerimeter};
  for (double value : values) filer->writeDouble(value);
  filer->writeString(mDescription);
  if (const Acad::ErrorStatus es = mColor.dwgOut(filer); es != Acad::eOk) return es;
  filer->writeInt32(mBucketType);
  filer->writeInt32(mBucketVolumeType);
  filer->writeDouble(mBucketVolume);
  filer->writeInt32(mShaftNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsNetTrenchDitch::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvnttrench::readVersion(filer, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version == 0) return filer->filerStatus();
  RvRsNetTrenchDitch read;
  if (const Acad::ErrorStatus es = read.readFields(filer, version); es != Acad::eOk) return es;
  takeFiledFields(read, version);
  return Acad::eOk;
}

Acad::ErrorStatus RvRsNetTrenchDitch::readFields(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  filer->readInt32(&mShaftId);
  filer->readInt32(&mNumber);
  rvntfile::readText(filer, mNetName);
  // The number is filed twice; the second one counts.
  filer->readInt32(&mNumber);
  rvntfile::readText(filer, mShaftMark);
  filer->readMeasure(&mShaftDiameter);
  filer->readMeasure(&mShaftA);
  filer->readMeasure(&mShaftB);
  filer->readMeasure(&mShaftPosition);
  if (filer->readVector2d(&mDirection) == Acad::eOk) filer->checkValue(rvntfile::isFiniteValue(mDirection));
  // Sizes, areas and volumes measure the drawing; the grade, density and weight need only be numbers.
  filer->readFinite(&mGrade);
  mGrade = rvnttrench::flooredGrade(mGrade);
  filer->readMeasure(&mShaftHeight);
  filer->readMeasure(&mSandBaseHeight);
  filer->readFinite(&mDensity);
  double* const measures[] = {&mWorkZone,   &mShortage,       &mManualDiggingVolume, &mMechanizedDiggingVolume,
                              &mBottomArea, &mUpArea,         &mDitchVolume,         &mShaftVolume,
                              &mSandVolume, &mFilingUpVolume, &mExcessVolume};
  for (double* value : measures) filer->readMeasure(value);
  filer->readFinite(&mExcessWeight);
  filer->readMeasure(&mPerimeter);
  rvntfile::readText(filer, mDescription);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (const Acad::ErrorStatus es = mColor.dwgIn(filer); es != Acad::eOk) return es;
  if (version < kDitchBucketVersion) return filer->filerStatus();
  Adesk::Int32 bucket = mBucketType, volumeClass = mBucketVolumeType;
  filer->readInt32(&bucket);
  filer->readInt32(&volumeClass);
  mBucketType = static_cast<RvDbNetTrench::BucketType>(bucket);
  mBucketVolumeType = static_cast<RvDbNetTrench::BucketVolumeType>(volumeClass);
  filer->readMeasure(&mBucketVolume);
  filer->readInt32(&mShaftNumber);
  return filer->filerStatus();
}

void RvRsNetTrenchDitch::takeFiledFields(const RvRsNetTrenchDitch& read, Adesk::UInt32 version) {
  mShaftId = read.mShaftId;
  mNumber = read.mNumber;
  mNetName = read.mNetName;
  mShaftMark = read.mShaftMark;
  mShaftDiameter = read.mShaftDiameter;
  mShaftA = read.mShaftA;
  mShaftB = read.mShaftB;
  mShaftPosition = read.mShaftPosition;
  mDirection = read.mDirection;
  mGrade = read.mGrade;
  mShaftHeight = read.mShaftHeight;
  mSandBaseHeight = read.mSandBaseHeight;
  mDensity = read.mDensity;
  mWorkZone = read.mWorkZone;
  mShortage = read.mShortage;
  mManualDiggingVolume = read.mManualDiggingVolume;
  mMechanizedDiggingVolume = read.mMechanizedDiggingVolume;
  mBottomArea = read.mBottomArea;
  mUpArea = read.mUpArea;
  mDitchVolume = read.mDitchVolume;
  mShaftVolume = read.mShaftVolume;
  mSandVolume = read.mSandVolume;
  mFilingUpVolume = read.mFilingUpVolume;
  mExcessVolume = read.mExcessVolume;
  mExcessWeight = read.mExcessWeight;
  mPerimeter = read.mPerimeter;
  mDescription = read.mDescription;
  mColor = read.mColor;
  if (version < kDitchBucketVersion) return;
  mBucketType = read.mBucketType;
  mBucketVolumeType = read.mBucketVolumeType;
  mBucketVolume = read.mBucketVolume;
  mShaftNumber = read.mShaftNumber;
}
