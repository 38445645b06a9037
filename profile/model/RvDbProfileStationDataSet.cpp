#include "RvDbProfileStationDataSet.h"

#include <utility>

#include "RvPfFiling.h"
#include "dbfiler.h"
#include "RvStClassRegistration.h"

namespace {
// The host's application-name field: module, caption, maker and web address between double quotes.
// This class writes its caption label without the blank ("ProductDesc:").
constexpr const ACHAR* kStationDataSetRegistrationText =
    u"\"RvProfile\t\t\t\t\t\t|ProductDesc:      Набор пикетажных данных для профиля\t\t\t\t\t\t"
    u"|Company:          ВЕСТРА\t\t\t\t\t\t|WEB Address:      https://vestra.example\"";
}  // namespace

RVST_DEFINE_MEMBERS(RvDbProfileStationDataSet,
                    rvstClass(u"RvDbStationDataSet", u"RVDBPROFILESTATIONDATASET", kStationDataSetRegistrationText))

RvDbProfileStationDataSet::RvDbProfileStationDataSet() = default;

RvDbProfileStationDataSet::RvDbProfileStationDataSet(const RvDbProfileStationDataSet& other)
    : RvDbProfileStationDataSet() {
  *this = other;
}

RvDbProfileStationDataSet::~RvDbProfileStationDataSet() = default;

RvDbProfileStationDataSet& RvDbProfileStationDataSet::operator=(const RvDbProfileStationDataSet& other) {
  assertWriteEnabled();
  if (this == &other) return *this;
  RvDbStationDataSet::operator=(other);
  mRecords.clear();
  for (const auto& record : other.mRecords) append(new RvRsProfileStationData(*record));
  return *this;
}

// ---- owner ----

void RvDbProfileStationDataSet::assertReadEnabled() const {
  if (mOwner != nullptr) {
    mOwner->assertReadEnabled();
    return;
  }
  AcDbObject::assertReadEnabled();
}

void RvDbProfileStationDataSet::assertWriteEnabled(bool autoUndo, bool recordModified) {
  if (mOwner != nullptr) {
    mOwner->assertWriteEnabled(autoUndo, recordModified);
    return;
  }
  AcDbObject::assertWriteEnabled(autoUndo, recordModified);
}

AcDbObject* RvDbProfileStationDataSet::ownerDbObject() const {
  return mOwner != nullptr ? mOwner : const_cast<RvDbProfileStationDataSet*>(this);
}

void RvDbProfileStationDataSet::setOwnerDbObject(AcDbObject* owner) {
  mOwner = owner;
  for (const auto& record : mRecords) record->setOwnerDbObject(ownerDbObject());
}

// ---- records ----

int RvDbProfileStationDataSet::count() const {
  assertReadEnabled();
  return static_cast<int>(mRecords.size());
}

RvRsProfileStationData* RvDbProfileStationDataSet::at(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(mRecords.size())) return nullptr;
  return mRecords[static_cast<size_t>(index)].get();
}

RvRsProfileStationData* RvDbProfileStationDataSet::at(const CString& name) const {
  assertReadEnabled();
  for (const auto& record : mRecords) {
    if (record->mName == name) return record.get();
  }
  return nullptr;
}

bool RvDbProfileStationDataSet::isExist(const CString& name) const { return at(name) != nullptr; }

void RvDbProfileStationDataSet::append(RvRsProfileStationData* record) {
  assertWriteEnabled();
  if (record == nullptr) return;
  record->setOwnerDbObject(ownerDbObject());
  mRecords.emplace_back(record);
}

void RvDbProfileStationDataSet::append(const RvDbProfileStationDataSet* other) {
  assertWriteEnabled();
  if (other == nullptr || other == this) return;
  other->assertReadEnabled();
  for (const auto& theirs : other->mRecords) {
    RvRsProfileStationData* mine = at(theirs->mName);
    if (mine == nullptr) {
      append(new RvRsProfileStationData(*theirs));
      continue;
    }
    for (int i = 0; i < theirs->mColumnCount; ++i) {
      if (mine->columnIndex(theirs->mCaptions[i]) >= 0) continue;
      mine->columnAppend(theirs->mCaptions[i], static_cast<RvSt::ValueType>(theirs->mTypes[i]), theirs->mFormats[i]);
    }
  }
}

void RvDbProfileStationDataSet::removeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mRecords.size())) return;
  mRecords.erase(mRecords.begin() + index);
}

void RvDbProfileStationDataSet::removeAll() {
  assertWriteEnabled();
  mRecords.clear();
}

void RvDbProfileStationDataSet::sort() {
  assertWriteEnabled();
  // A full pairwise pass: every record meets every other, the smaller name moving to the front.
  const size_t n = mRecords.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < n; ++j) {
      if (mRecords[i]->mName.Compare(mRecords[j]->mName) < 0) std::swap(mRecords[i], mRecords[j]);
    }
  }
}

void RvDbProfileStationDataSet::clearData() {
  assertWriteEnabled();
  for (const auto& record : mRecords) record->removeAll();
}

void RvDbProfileStationDataSet::createDefault() { assertWriteEnabled(); }

void RvDbProfileStationDataSet::pviInserted(int index) {
  assertWriteEnabled();
  for (const auto& record : mRecords) record->pviInserted(index);
}

void RvDbProfileStationDataSet::pviRemoved(int index, double station) {
  assertWriteEnabled();
  for (const auto& record : mRecords) record->pviRemoved(index, station);
}

// ---- filing ----

Acad::ErrorStatus RvDbProfileStationDataSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbStationDataSet::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(static_cast<Adesk::Int32>(mRecords.size()));
  for (const auto& record : mRecords) {
    const Acad::ErrorStatus recordStatus = record->dwgOutFields(filer);
    if (recordStatus != Acad::eOk) return recordStatus;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileStationDataSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbStationDataSet::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  // Read aside, so that a damaged record leaves the set's records as they were.
  Records records;
  const Acad::ErrorStatus recordsStatus = readRecords(filer, records);
  if (recordsStatus != Acad::eOk) return recordsStatus;
  mRecords.clear();
  for (auto& record : records) append(record.release());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileStationDataSet::readRecords(AcDbDwgFiler* filer, Records& records) const {
  Adesk::Int32 n = 0;
  const Acad::ErrorStatus es = rvpffile::readCount(filer, n);
  if (es != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    auto record = std::make_unique<RvRsProfileStationData>();
    const Acad::ErrorStatus recordStatus = record->dwgInFields(filer);
    if (recordStatus != Acad::eOk) return recordStatus;
    records.push_back(std::move(record));
  }
  return Acad::eOk;
}
