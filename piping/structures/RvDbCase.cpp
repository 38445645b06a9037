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
  Adesk::Int16 version = 0;
  if (filer->readInt16(&version) != Acad::eOk) return rvntfile::failure(filer);
  // A newer layout cannot be stepped over: the segment record around it could not be read on.
  if (version > kCurrentVersion) return rvntfile::kNewerVersion;
  // Read into a copy: a damaged record leaves the casing as it was.
  RvDbCase read(*this);
  read.mVersion = version;
  if (version >= 1) {
    Adesk::Int32 id = 0;
    if (filer->readInt32(&id) == Acad::eOk) read.mId = static_cast<Adesk::UInt32>(id);
    filer->readDouble(&read.mStartDist);
    filer->readDouble(&read.mEndDist);
    filer->readDouble(&read.mBulge);
    filer->readDouble(&read.mDiameterOuter);
  }
  if (version >= 2) {
    filer->readDouble(&read.mDiameterInner);
    filer->readDouble(&read.mDiameterConditional);
    filer->readDouble(&read.mWallWidth);
    rvntfile::readText(filer, read.mTypePipe);
    rvntfile::readText(filer, read.mPipeName);
    rvntfile::readText(filer, read.mPipeGost);
    rvntfile::readText(filer, read.mTag1);
    rvntfile::readText(filer, read.mTag2);
    rvntfile::readText(filer, read.mTag3);
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Distances, bulges and diameters beyond any measure are damage: the outline could not be computed.
  for (double value : {read.mStartDist, read.mEndDist, read.mBulge, read.mDiameterOuter, read.mDiameterInner,
                       read.mDiameterConditional, read.mWallWidth})
    if (!rvntfile::isMeasureValue(value)) return Acad::eInvalidInput;
  read.mBulge = rvntfile::straightenedBulge(read.mBulge);
  *this = read;
  return Acad::eOk;
}
