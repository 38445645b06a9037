#include "RvRsProfileViewLabelSet.h"

#include "RvPfFiling.h"

namespace {
constexpr Adesk::UInt32 kLegacyRecordsVersion = 1;
}  // namespace

int RvRsProfileViewLabelSet::count() const {
  assertReadEnabled();
  return mLabelIds.length();
}

AcDbObjectId RvRsProfileViewLabelSet::at(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= mLabelIds.length()) return AcDbObjectId::kNull;
  return mLabelIds[index];
}

AcDbObjectIdArray RvRsProfileViewLabelSet::getLabelsArray() const {
  assertReadEnabled();
  return mLabelIds;
}

void RvRsProfileViewLabelSet::append(const AcDbObjectId& id) {
  assertWriteEnabled();
  if (!mLabelIds.contains(id)) mLabelIds.append(id);
}

void RvRsProfileViewLabelSet::remove(const AcDbObjectId& id) {
  assertWriteEnabled();
  int index = -1;
  if (mLabelIds.find(id, index)) mLabelIds.removeAt(index);
}

void RvRsProfileViewLabelSet::removeAll() {
  assertWriteEnabled();
  mLabelIds.removeAll();
}

Acad::ErrorStatus RvRsProfileViewLabelSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(mLabelIds.length());
  for (int i = 0; i < mLabelIds.length(); ++i) filer->writeSoftPointerId(AcDbSoftPointerId(mLabelIds[i]));
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsProfileViewLabelSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  AcDbObjectIdArray ids;
  if (version == kLegacyRecordsVersion || version == kCurrentVersionNumber) {
    Adesk::Int32 n = 0;
    const Acad::ErrorStatus es = rvpffile::readCount(filer, n);
    if (es != Acad::eOk) return es;
    // Label records of the oldest layout are read only by the profile labels' converter.
    if (version == kLegacyRecordsVersion && n > 0) return Acad::eNotImplementedYet;
    for (Adesk::Int32 i = 0; i < n; ++i) {
      AcDbSoftPointerId id;
      if (filer->readSoftPointerId(&id) != Acad::eOk) return rvpffile::readFailure(filer);
      if (!id.isNull()) ids.append(id);
    }
  }
  mLabelIds = ids;
  return filer->filerStatus();
}
