#include "RvDbNetworkLabelSet.h"

#include "RvDbNetworkLabel.h"
#include "RvNtFiling.h"
#include "RvNtRegistration.h"
#include "dbfiler.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbNetworkLabelSet,
                    rvntClass(u"RvDbLabelSet", u"RVDBNETWORKLABELSET", u"Набор подписей сети", RvNt::kSeparatorTabs))

RvDbNetworkLabelSet::RvDbNetworkLabelSet() = default;

RvDbNetworkLabelSet::RvDbNetworkLabelSet(const RvDbNetworkLabelSet& other) : RvDbLabelSet(other) {
  mLabels = other.mLabels;
  mReferences = other.mReferences;
}

RvDbNetworkLabelSet& RvDbNetworkLabelSet::operator=(const RvDbNetworkLabelSet& other) {
  assertWriteEnabled();
  if (this == &other) return *this;
  RvDbLabelSet::operator=(other);
  mLabels = other.mLabels;
  mReferences = other.mReferences;
  return *this;
}

RvDbNetworkLabelSet::~RvDbNetworkLabelSet() = default;

void RvDbNetworkLabelSet::assertReadEnabled() const {
  if (mOwner != nullptr) {
    mOwner->assertReadEnabled();
    return;
  }
  AcDbObject::assertReadEnabled();
}

void RvDbNetworkLabelSet::assertWriteEnabled(bool autoUndo, bool recordModified) {
  if (mOwner != nullptr) {
    mOwner->assertWriteEnabled(autoUndo, recordModified);
    return;
  }
  AcDbObject::assertWriteEnabled(autoUndo, recordModified);
}

void RvDbNetworkLabelSet::setOwnerDbObject(AcDbObject* owner) { mOwner = owner; }

AcDbObject* RvDbNetworkLabelSet::ownerDbObject() const {
  return mOwner != nullptr ? mOwner : const_cast<RvDbNetworkLabelSet*>(this);
}

// ---- labels ----

int RvDbNetworkLabelSet::labelCount() const {
  assertReadEnabled();
  return mLabels.length();
}

void RvDbNetworkLabelSet::labelAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  mLabels.append(id);
}

AcDbObjectId RvDbNetworkLabelSet::labelAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mLabels.length() ? mLabels[index] : AcDbObjectId::kNull;
}

void RvDbNetworkLabelSet::labelRemoveAt(int index) {
  assertWriteEnabled();
  if (index >= 0 && index < mLabels.length()) mLabels.removeAt(index);
}

void RvDbNetworkLabelSet::labelRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  mLabels.remove(id);
}

void RvDbNetworkLabelSet::labelRemoveAll() {
  assertWriteEnabled();
  mLabels.removeAll();
}

AcDbObjectIdArray RvDbNetworkLabelSet::getLabelsArray() const {
  assertReadEnabled();
  return mLabels;
}

// ---- references ----

int RvDbNetworkLabelSet::referenceCount() const {
  assertReadEnabled();
  return mReferences.length();
}

void RvDbNetworkLabelSet::referenceAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  mReferences.append(id);
}

AcDbObjectId RvDbNetworkLabelSet::referenceAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mReferences.length() ? mReferences[index] : AcDbObjectId::kNull;
}

void RvDbNetworkLabelSet::referenceRemoveAt(int index) {
  assertWriteEnabled();
  if (index >= 0 && index < mReferences.length()) mReferences.removeAt(index);
}

void RvDbNetworkLabelSet::referenceRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  mReferences.remove(id);
}

void RvDbNetworkLabelSet::referenceRemoveAll() {
  assertWriteEnabled();
  mReferences.removeAll();
}

AcDbObjectIdArray RvDbNetworkLabelSet::getReferencesArray() const {
  assertReadEnabled();
  return mReferences;
}

// ---- filing ----

namespace {
void writeIdList(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids) {
  filer->writeInt32(ids.length());
  for (const AcDbObjectId& id : ids) filer->writeSoftPointerId(id);
}

// A count (a negative one refused) and the ids of network labels (both lists name only labels: those of
// the network and those that refer to it); the list is filled only when it was read whole.
Acad::ErrorStatus readIdList(AcDbDwgFiler* filer, AcDbObjectIdArray& ids) {
  Adesk::Int32 count = 0;
  if (filer->readInt32(&count) != Acad::eOk) return rvntfile::failure(filer);
  if (count < 0) return Acad::eDwgObjectImproperlyRead;
  AcDbObjectIdArray read;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcDbSoftPointerId id;
    if (filer->readSoftPointerIdOfKind(&id, RvDbNetworkLabel::desc()) != Acad::eOk) return rvntfile::failure(filer);
    read.append(id);
  }
  ids = read;
  return Acad::eOk;
}
}  // namespace

Acad::ErrorStatus RvDbNetworkLabelSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbLabelSet::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  writeIdList(filer, mLabels);
  writeIdList(filer, mReferences);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbNetworkLabelSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbLabelSet::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvntfile::failure(filer);
  if (version > kCurrentVersionNumber) return rvntfile::kNewerVersion;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  // Both lists are taken only when both were read.
  AcDbObjectIdArray labels, references;
  if (const Acad::ErrorStatus es = readIdList(filer, labels); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = readIdList(filer, references); es != Acad::eOk) return es;
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  mLabels = labels;
  mReferences = references;
  return Acad::eOk;
}
