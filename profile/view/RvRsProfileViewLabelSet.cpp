#include "RvRsProfileViewLabelSet.h"

#include "RvDbProfileView.h"
#include "RvPfFiling.h"
#include "rvdbEntities.h"

RvRsProfileViewLabelSet::LayoutData RvRsProfileViewLabelSet::layout_data;

RvRsProfileViewLabelSet::RvRsProfileViewLabelSet(const RvRsProfileViewLabelSet& other) : RvRsObject() {
  mLabelIds = other.mLabelIds;
}

RvRsProfileViewLabelSet& RvRsProfileViewLabelSet::operator=(const RvRsProfileViewLabelSet& other) {
  if (&other == this) return *this;
  removeAll();
  mLabelIds = other.mLabelIds;
  return *this;
}

RvRsProfileViewLabelSet::~RvRsProfileViewLabelSet() = default;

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

void RvRsProfileViewLabelSet::removeAt(int index) {
  if (index < 0 || index >= mLabelIds.length()) return;
  assertWriteEnabled();
  const AcDbObjectId id = mLabelIds[index];
  rvdbEraseEntity(id);
  // The label's own erase may have taken its id out already; the entry at the index is dropped once.
  if (index < mLabelIds.length() && mLabelIds[index] == id) mLabelIds.removeAt(index);
}

void RvRsProfileViewLabelSet::removeAll() {
  assertWriteEnabled();
  mOld.clear();
  mLabelIds.removeAll();
}

RvDbProfileView* RvRsProfileViewLabelSet::ownerView() const { return RvDbProfileView::cast(ownerDbObject()); }

int RvRsProfileViewLabelSet::countOld() const {
  assertReadEnabled();
  return static_cast<int>(mOld.size());
}

RvRsProfileViewLabel* RvRsProfileViewLabelSet::atOld(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= countOld()) return nullptr;
  return mOld[static_cast<size_t>(index)].get();
}

void RvRsProfileViewLabelSet::append(RvRsProfileViewLabel* record) {
  if (record == nullptr) return;
  assertWriteEnabled();
  record->setOwnerDbObject(ownerDbObject());
  mOld.emplace_back(record);
}

void RvRsProfileViewLabelSet::removeAtOld(int index) {
  if (index < 0 || index >= countOld()) return;
  assertWriteEnabled();
  mOld.erase(mOld.begin() + index);
}

std::vector<std::unique_ptr<RvRsProfileViewLabel>> RvRsProfileViewLabelSet::takeOld() {
  assertWriteEnabled();
  std::vector<std::unique_ptr<RvRsProfileViewLabel>> taken;
  taken.swap(mOld);
  return taken;
}

void RvRsProfileViewLabelSet::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (const auto& record : mOld) record->setOwnerDbObject(owner);
}

void RvRsProfileViewLabelSet::generateLabels(AcGiWorldDraw*, const AcArray<int>&) {
  layout_data.view = ownerDbObject();
}

Acad::ErrorStatus RvRsProfileViewLabelSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(mLabelIds.length());
  for (int i = 0; i < mLabelIds.length(); ++i) filer->writeSoftPointerId(AcDbSoftPointerId(mLabelIds[i]));
  return filer->filerStatus();
}

namespace {

// The legacy records of a version-1 set, each read by its own reader.
Acad::ErrorStatus readLegacyViewLabels(AcDbDwgFiler* filer, Adesk::Int32 n, AcDbObject* owner,
                                       std::vector<std::unique_ptr<RvRsProfileViewLabel>>& records) {
  for (Adesk::Int32 i = 0; i < n; ++i) {
    auto record = std::make_unique<RvRsProfileViewLabel>(owner);
    const Acad::ErrorStatus es = record->dwgInFields(filer);
    if (es != Acad::eOk) return es;
    records.push_back(std::move(record));
  }
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus RvRsProfileViewLabelSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  AcDbObjectIdArray ids;
  std::vector<std::unique_ptr<RvRsProfileViewLabel>> records;
  if (version == kLegacyRecordsVersion || version == kCurrentVersionNumber) {
    Adesk::Int32 n = 0;
    Acad::ErrorStatus es = rvpffile::readCount(filer, n);
    if (es != Acad::eOk) return es;
    if (version == kLegacyRecordsVersion) es = readLegacyViewLabels(filer, n, ownerDbObject(), records);
    for (Adesk::Int32 i = 0; es == Acad::eOk && version == kCurrentVersionNumber && i < n; ++i) {
      AcDbSoftPointerId id;
      if (filer->readSoftPointerId(&id) != Acad::eOk) return rvpffile::readFailure(filer);
      if (!id.isNull()) ids.append(id);
    }
    if (es != Acad::eOk) return es;
  }
  removeAll();
  mLabelIds = ids;
  mOld = std::move(records);
  return filer->filerStatus();
}
