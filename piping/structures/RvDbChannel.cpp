#include "RvDbChannel.h"

#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "RvNtFiling.h"

void RvDbChannel::copyFrom(const RvDbChannel* other) {
  if (other == nullptr) return;
  mOwnerSegment = other->mOwnerSegment;
  mWidth = other->mWidth;
  mHeight = other->mHeight;
  mThickness = other->mThickness;
}

Acad::ErrorStatus RvDbChannel::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeInt16(kCurrentVersion);
  filer->writeInt32(static_cast<Adesk::Int32>(mId));
  filer->writeDouble(mWidth);
  filer->writeDouble(mHeight);
  filer->writeDouble(mThickness);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbChannel::dwgInFields(AcDbDwgFiler* filer) {
  if (mOwnerSegment == nullptr) return filer->filerStatus();
  const RvDbNet* net = mOwnerSegment->ownerNet();
  if (net != nullptr && net->versionRvDbNet() < 6) {
    mVersion = 0;
  } else if (filer->readInt16(&mVersion) != Acad::eOk) {
    return rvntfile::failure(filer);
  }
  // A newer layout cannot be stepped over: the segment record around it could not be read on.
  if (mVersion > kCurrentVersion) return rvntfile::kNewerVersion;
  if (mVersion < 0) return filer->filerStatus();
  Adesk::Int32 id = 0;
  if (filer->readInt32(&id) == Acad::eOk) mId = static_cast<Adesk::UInt32>(id);
  filer->readDouble(&mWidth);
  filer->readDouble(&mHeight);
  filer->readDouble(&mThickness);
  return filer->filerStatus();
}

bool RvDbChannel::draw2d(AcGiWorldDraw*) { return true; }

bool RvDbChannel::draw3d(AcGiWorldDraw*) { return true; }
