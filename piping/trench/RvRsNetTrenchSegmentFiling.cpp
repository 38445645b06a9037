// The filed form of a trench segment, written inside its trench's record.
#include <memory>

#include "RvNtTrenchFiling.h"
#include "RvNtTrenchPolylines.h"
#include "RvNtTrenchValues.h"
#include "RvRsNetTrenchSegment.h"

namespace {

// The most pipe records and plan drawing entities a filed segment may hold.
constexpr Adesk::Int32 kSegmentMostPipes = 1 << 16;
// The limits are 65536 and 1048576. They are handed to readCount, so a count is judged before the
// loop that builds that many objects.
constexpr Adesk::Int32 kSegmentMostDrawingEntities = 1 << 20;

}  // namespace

// The order and type of the writes are the format: readFields must read the same sequence, and a
// new field needs a place in both, in takeFiledFields and in the version handling. The index in
// the group and the highlight colour are not filed. The plain writes are not tested one by one;
// the filer's status is returned at the end.
Acad::ErrorStatus RvRsNetTrenchSegment::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeInt32(mNumber);
  if (const Acad::ErrorStatus es = mStartSectionContour.dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = mEndSectionContour.dwgOutFields(filer); es != Acad::eOk) return es;
  // readFields takes these twenty values back in runs of 5, 1, 6, 1, 6 and 1, split by the kind of
  // check each needs, so moving a value here means moving it there too.
  const double values[] = {mStartElevation,
                           mEndElevation,
                           mLength,
                           mStartHeight,
                           mEndHeight,
                           mGrade,
                           mBottomWidth,
                           mBottomArea,
                           mSandVolume,
                           mFilingUpVolume,
                           mPipesVolume,
                           mTrenchVolume,
                           mDensity,
                           mShortage,
                           mStartSectionArea,
                           mEndSectionArea,
                           mManualDiggingVolume,
                           mMechanizedDiggingVolume,
                           mExcessVolume,
                           mExcessWeight};
  for (double value : values) filer->writeDouble(value);
  filer->writeInt32(mPipePilling);
  filer->writeInt32(mBucketType);
  filer->writeInt32(mBucketVolumeType);
  filer->writeDouble(mBucketVolume);
  filer->writeString(mDescription);
  // The count goes before the records because nothing else marks where the list ends.
  filer->writeInt32(static_cast<Adesk::Int32>(mParams.size()));
  for (const auto& pipe : mParams)
    if (const Acad::ErrorStatus es = pipe->dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt32(static_cast<Adesk::Int32>(mDrawingEntities.size()));
  for (const auto& entity : mDrawingEntities)
    if (const Acad::ErrorStatus es = entity->dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = mColor.dwgOut(filer); es != Acad::eOk) return es;
  return filer->filerStatus();
}

// Everything is read into a temporary segment and taken over only when the whole record has been
// read, so an error halfway leaves this segment as it was. A version of 0 also leaves it unchanged
// and returns the filer's status.
Acad::ErrorStatus RvRsNetTrenchSegment::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvnttrench::readVersion(filer, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version == 0) return filer->filerStatus();
  RvRsNetTrenchSegment read;
  if (const Acad::ErrorStatus es = read.readFields(filer); es != Acad::eOk) return es;
  takeFiledFields(read);
  return Acad::eOk;
}

// Expects a freshly constructed segment, because pipe records and drawing entities are appended to
// whatever the lists already hold.
Acad::ErrorStatus RvRsNetTrenchSegment::readFields(AcDbDwgFiler* filer) {
  filer->readInt32(&mNumber);
  if (const Acad::ErrorStatus es = mStartSectionContour.dwgInFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = mEndSectionContour.dwgInFields(filer); es != Acad::eOk) return es;
  // Elevations, lengths, areas and volumes measure the drawing; the grade, density and weight need only
  // be numbers.
  double* const measures[] = {&mStartElevation, &mEndElevation, &mLength, &mStartHeight, &mEndHeight};
  for (double* value : measures) filer->readMeasure(value);
  filer->readFinite(&mGrade);
  // The filed value bypasses setGrade, so the same adjustment is applied here before anything
  // divides by it.
  mGrade = rvnttrench::flooredGrade(mGrade);
  double* const outputs[] = {&mBottomWidth,    &mBottomArea,  &mSandVolume,
                             &mFilingUpVolume, &mPipesVolume, &mTrenchVolume};
  for (double* value : outputs) filer->readMeasure(value);
  filer->readFinite(&mDensity);
  double* const rest[] = {
      &mShortage,    &mStartSectionArea, &mEndSectionArea, &mManualDiggingVolume, &mMechanizedDiggingVolume,
      &mExcessVolume};
  for (double* value : rest) filer->readMeasure(value);
  filer->readFinite(&mExcessWeight);
  // The filer reads into Int32 variables and not into enums, so the three choices pass through
  // locals and are cast afterwards.
  Adesk::Int32 pilling = mPipePilling, bucket = mBucketType, volumeClass = mBucketVolumeType;
  filer->readInt32(&pilling);
  filer->readInt32(&bucket);
  filer->readInt32(&volumeClass);
  mPipePilling = static_cast<PipePillingType>(pilling);
  mBucketType = static_cast<RvDbNetTrench::BucketType>(bucket);
  mBucketVolumeType = static_cast<RvDbNetTrench::BucketVolumeType>(volumeClass);
  filer->readMeasure(&mBucketVolume);
  rvntfile::readText(filer, mDescription);
  // The reads above did not test their results, so the status is checked here before a count from
  // the filer is used to build records.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();

  Adesk::Int32 count = 0;
  if (const Acad::ErrorStatus es = rvnttrench::readCount(filer, kSegmentMostPipes, count); es != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    // The record is held by a smart pointer while it is read, so an early return on error frees it
    // along with the ones already in the list.
    std::unique_ptr<RvRsNetTrenchSegmentParams> pipe(new RvRsNetTrenchSegmentParams());
    if (const Acad::ErrorStatus es = pipe->dwgInFields(filer); es != Acad::eOk) return es;
    mParams.push_back(std::move(pipe));
  }
  if (const Acad::ErrorStatus es = rvnttrench::readCount(filer, kSegmentMostDrawingEntities, count); es != Acad::eOk)
    return es;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    // No class is filed with an entity, only its fields, so each one is read back as an
    // AcDbPolyline. The list can make the round trip only if it holds polylines.
    auto entity = std::make_unique<AcDbPolyline>();
    if (const Acad::ErrorStatus es = entity->dwgInFields(filer); es != Acad::eOk) return es;
    mDrawingEntities.push_back(std::move(entity));
  }
  if (const Acad::ErrorStatus es = mColor.dwgIn(filer); es != Acad::eOk) return es;
  return filer->filerStatus();
}

// Mirrors the fields of readFields: one read there but left out here would be lost with the
// temporary. The values are assigned directly and not through the setters, which would recompute
// the shortage and the work zones over the filed ones.
void RvRsNetTrenchSegment::takeFiledFields(RvRsNetTrenchSegment& read) {
  mNumber = read.mNumber;
  rvnttrench::copyPolyline(read.mStartSectionContour, mStartSectionContour);
  rvnttrench::copyPolyline(read.mEndSectionContour, mEndSectionContour);
  mStartElevation = read.mStartElevation;
  mEndElevation = read.mEndElevation;
  mLength = read.mLength;
  mStartHeight = read.mStartHeight;
  mEndHeight = read.mEndHeight;
  mGrade = read.mGrade;
  mBottomWidth = read.mBottomWidth;
  mBottomArea = read.mBottomArea;
  mSandVolume = read.mSandVolume;
  mFilingUpVolume = read.mFilingUpVolume;
  mPipesVolume = read.mPipesVolume;
  mTrenchVolume = read.mTrenchVolume;
  mDensity = read.mDensity;
  mShortage = read.mShortage;
  mStartSectionArea = read.mStartSectionArea;
  mEndSectionArea = read.mEndSectionArea;
  mManualDiggingVolume = read.mManualDiggingVolume;
  mMechanizedDiggingVolume = read.mMechanizedDiggingVolume;
  mExcessVolume = read.mExcessVolume;
  mExcessWeight = read.mExcessWeight;
  mPipePilling = read.mPipePilling;
  mBucketType = read.mBucketType;
  mBucketVolumeType = read.mBucketVolumeType;
  mBucketVolume = read.mBucketVolume;
  mDescription = read.mDescription;
  // The move deletes the records held before, so pointers obtained earlier from params() are no
  // longer valid. The temporary gives its records up and does not delete them.
  mParams = std::move(read.mParams);
  // The records were read into a temporary that had no owner, so they are given this segment's
  // owner now.
  for (const auto& pipe : mParams) pipe->setOwnerDbObject(ownerDbObject());
  mDrawingEntities = std::move(read.mDrawingEntities);
  mColor = read.mColor;
}
