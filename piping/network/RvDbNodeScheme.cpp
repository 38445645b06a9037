#include "RvDbNodeScheme.h"

#include "RvDbNet.h"
#include "RvNtFiling.h"

RvDbNodeScheme::RvDbNodeScheme(RvDbNet* ownerNet, RvDbVertex* ownerNode) : mOwnerNet(ownerNet), mOwnerNode(ownerNode) {}

int RvDbNodeScheme::copyFrom(const RvDbNodeScheme* other) {
  if (other == nullptr) return 0;
  mScheme = other->mScheme;
  return copyDrawingParam(other);
}

int RvDbNodeScheme::copyDrawingParam(const RvDbNodeScheme* other) {
  if (other == nullptr) return 0;
  mBlockName = other->mBlockName;
  mVectorMainWay = other->mVectorMainWay;
  mOffsetVector = other->mOffsetVector;
  return 1;
}

Acad::ErrorStatus RvDbNodeScheme::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeInt16(kCurrentVersion);
  filer->writeString(mScheme);
  filer->writeString(mBlockName);
  filer->writeVector2d(mVectorMainWay);
  filer->writeVector2d(mOffsetVector);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbNodeScheme::dwgInFields(AcDbDwgFiler* filer) {
  // Networks filed before version 6 hold the scheme without a record of its own.
  if (mOwnerNet != nullptr && mOwnerNet->versionRvDbNet() < 6) {
    mVersion = 0;
    return filer->filerStatus();
  }
  if (filer->readInt16(&mVersion) != Acad::eOk) return rvntfile::failure(filer);
  // A newer layout cannot be stepped over: the vertex record around it could not be read on.
  if (mVersion > kCurrentVersion) return rvntfile::kNewerVersion;
  if (mVersion != kCurrentVersion) return filer->filerStatus();
  rvntfile::readText(filer, mScheme);
  rvntfile::readText(filer, mBlockName);
  filer->readVector2d(&mVectorMainWay);
  filer->readVector2d(&mOffsetVector);
  return filer->filerStatus();
}
