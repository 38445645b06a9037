// The vertex record inside the network record.
#include "RvDbNet.h"
#include "RvDbNodeScheme.h"
#include "RvDbVertex.h"
#include "RvNtFiling.h"
#include "dbfiler.h"

namespace {
// The first vertex version holding each group of fields.
constexpr Adesk::Int16 kVertexVersionNodeScheme = 2;
constexpr Adesk::Int16 kVertexVersionNumberingType = 3;
constexpr Adesk::Int16 kVertexVersionDrawNumber = 4;
constexpr Adesk::Int16 kVertexVersionNumberText = 5;
constexpr Adesk::Int16 kVertexVersionActionRadius = 6;
constexpr Adesk::Int16 kVertexVersionColours = 7;
constexpr Adesk::Int16 kVertexVersionPrefix = 8;
constexpr Adesk::Int16 kVertexVersionDepth = 9;
// Network records from this version on hold a version in each vertex record.
constexpr int kNetVersionWithVertexVersion = 6;
}  // namespace

Acad::ErrorStatus RvDbVertex::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeInt16(kCurrentVersion);
  filer->writeDouble(mDepthUnderPipe);
  filer->writeString(mPrefix);
  filer->writeInt16(mColorIndex);
  filer->writeInt16(mInscriptionColorIndex);
  filer->writeDouble(mActionRadius);
  filer->writeString(mVertexNumberString);
  filer->writeBoolean(mDrawVertexNumber);
  filer->writeInt32(mTypeVertexNumber);
  const bool defined = mNodeScheme->isDefined() != 0;
  filer->writeBoolean(defined);
  if (defined) mNodeScheme->dwgOutFields(filer);
  filer->writeBoolean(mVirtualMode);
  filer->writeInt32(mId);
  filer->writeDouble(mZRedTop);
  filer->writeDouble(mZBlackTop);
  filer->writeVector3d(mVectorInscription);
  filer->writeInt32(mVertexNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbVertex::dwgInFields(AcDbDwgFiler* filer) {
  Adesk::Int16 version = 0;
  if ((mOwnerNet == nullptr || mOwnerNet->versionRvDbNet() >= kNetVersionWithVertexVersion) &&
      filer->readInt16(&version) != Acad::eOk) {
    return rvntfile::failure(filer);
  }
  // A newer layout cannot be stepped over: the network record around it could not be read on.
  if (version > kCurrentVersion) return rvntfile::kNewerVersion;
  mVersion = version;
  return readFields(filer, version);
}

Acad::ErrorStatus RvDbVertex::readFields(AcDbDwgFiler* filer, Adesk::Int16 version) {
  if (version >= kVertexVersionDepth) filer->readDouble(&mDepthUnderPipe);
  if (version >= kVertexVersionPrefix) rvntfile::readText(filer, mPrefix);
  if (version >= kVertexVersionColours) {
    filer->readInt16(&mColorIndex);
    filer->readInt16(&mInscriptionColorIndex);
  } else if (version == kVertexVersionActionRadius && mOwnerNet != nullptr) {
    // Records of this version had no colours of their own: they were drawn in the network's colour.
    mColorIndex = mInscriptionColorIndex = static_cast<Adesk::Int16>(mOwnerNet->colorIndex());
  }
  if (version >= kVertexVersionActionRadius) filer->readDouble(&mActionRadius);
  if (version >= kVertexVersionNumberText) rvntfile::readText(filer, mVertexNumberString);
  if (version >= kVertexVersionDrawNumber) rvntfile::readFlag(filer, mDrawVertexNumber);
  if (version >= kVertexVersionNumberingType) {
    Adesk::Int32 type = mTypeVertexNumber;
    if (filer->readInt32(&type) == Acad::eOk) mTypeVertexNumber = static_cast<TypeVertexNumber>(type);
  }
  if (version >= kVertexVersionNodeScheme) {
    bool defined = false;
    rvntfile::readFlag(filer, defined);
    if (defined) {
      if (const Acad::ErrorStatus es = mNodeScheme->dwgInFields(filer); es != Acad::eOk) return es;
    }
  } else if (mOwnerNet != nullptr && mOwnerNet->versionRvDbNet() < kNetVersionWithVertexVersion) {
    // Networks of that age held no node schemes: the scheme reads nothing and takes version 0.
    mNodeScheme->dwgInFields(filer);
  }
  rvntfile::readFlag(filer, mVirtualMode);
  Adesk::Int32 id = mId;
  if (filer->readInt32(&id) == Acad::eOk) setId(id);
  // Elevations are measures of the drawing: a value that is none (NaN, infinity, beyond 1e15) from a
  // file refuses the record.
  filer->readMeasure(&mZRedTop);
  filer->readMeasure(&mZBlackTop);
  filer->readVector3d(&mVectorInscription);
  filer->readInt32(&mVertexNumber);
  return filer->filerStatus();
}
