#include "RvDbCase.h"

#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "RvNtFiling.h"

RvDbCase::RvDbCase(RvDbSegmentInfo* owner) : mOwnerSegment(owner) {}

void RvDbCase::copyFrom(const RvDbCase* other) {
  if (other == nullptr) return;
  mOwnerSegment = other->mOwnerSegment;
  mStartDist = other->mStartDist;
  mEndDist = other->mEndDist;
  mBulge = other->mBulge;
  mDiameterOuter = other->mDiameterOuter;
  mDiameterInner = other->mDiameterInner;
  mDiameterConditional = other->mDiameterConditional;
  mWallWidth = other->mWallWidth;
  mPipeName = other->mPipeName;
  mTypePipe = other->mTypePipe;
  mPipeGost = other->mPipeGost;
  mTag1 = other->mTag1;
  mTag2 = other->mTag2;
  mTag3 = other->mTag3;
}

void RvDbCase::setDiameterInner(double diameter) {
  mDiameterInner = diameter;
  mDiameterOuter = diameter + 2.0 * mWallWidth;
}

void RvDbCase::setDiameterOuter(double diameter) {
  mDiameterOuter = diameter;
  mDiameterInner = diameter - 2.0 * mWallWidth;
}

void RvDbCase::setWallWidth(double width) {
  mWallWidth = width;
  mDiameterOuter = mDiameterInner + 2.0 * width;
}

Acad::ErrorStatus RvDbCase::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeInt16(kCurrentVersion);
  filer->writeInt32(static_cast<Adesk::Int32>(mId));
  filer->writeDouble(mStartDist);
  filer->writeDouble(mEndDist);
  filer->writeDouble(mBulge);
  filer->writeDouble(mDiameterOuter);
  filer->writeDouble(mDiameterInner);
  filer->writeDouble(mDiameterConditional);
  filer->writeDouble(mWallWidth);
  filer->writeString(mTypePipe);
  filer->writeString(mPipeName);
  filer->writeString(mPipeGost);
  filer->writeString(mTag1);
  filer->writeString(mTag2);
  filer->writeString(mTag3);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCase::dwgInFields(AcDbDwgFiler* filer) {
  const RvDbNet* net = mOwnerSegment != nullptr ? mOwnerSegment->ownerNet() : nullptr;
  if (net != nullptr && net->versionRvDbNet() < 6) {
    mVersion = 0;
    return filer->filerStatus();
  }
  if (filer->readInt16(&mVersion) != Acad::eOk) return rvntfile::failure(filer);
  // A newer layout cannot be stepped over: the segment record around it could not be read on.
  if (mVersion > kCurrentVersion) return rvntfile::kNewerVersion;
  if (mVersion >= 1) {
    Adesk::Int32 id = 0;
    if (filer->readInt32(&id) == Acad::eOk) mId = static_cast<Adesk::UInt32>(id);
    filer->readDouble(&mStartDist);
    filer->readDouble(&mEndDist);
    filer->readDouble(&mBulge);
    filer->readDouble(&mDiameterOuter);
  }
  if (mVersion >= 2) {
    filer->readDouble(&mDiameterInner);
    filer->readDouble(&mDiameterConditional);
    filer->readDouble(&mWallWidth);
    rvntfile::readText(filer, mTypePipe);
    rvntfile::readText(filer, mPipeName);
    rvntfile::readText(filer, mPipeGost);
    rvntfile::readText(filer, mTag1);
    rvntfile::readText(filer, mTag2);
    rvntfile::readText(filer, mTag3);
  }
  return filer->filerStatus();
}
