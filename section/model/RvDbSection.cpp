// The older section object: registration, copies, its record lists and its filing.
#include "RvDbSection.h"

#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "rxboiler.h"

namespace {

// Raised only by the conversion while it erases an older section; class-wide, as the conversion erases
// through the host, which calls no operation of this module with a flag.
bool gScOldSectionEraseEnable = false;

template <class Record>
bool rvscAppendOldRecord(std::vector<std::unique_ptr<Record>>& list, Record* record, AcDbObject* owner) {
  if (record == nullptr) return false;
  record->setOwnerDbObject(owner);
  list.emplace_back(record);
  return true;
}

template <class Record>
Record* rvscOldRecordAt(const std::vector<std::unique_ptr<Record>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[size_t(index)].get() : nullptr;
}

template <class Record>
void rvscCopyOldRecords(std::vector<std::unique_ptr<Record>>& to, const std::vector<std::unique_ptr<Record>>& from,
                        AcDbObject* owner) {
  to.clear();
  for (const auto& record : from) {
    auto copy = std::make_unique<Record>(*record);
    copy->setOwnerDbObject(owner);
    to.push_back(std::move(copy));
  }
}

template <class Record>
void rvscWriteOldRecords(AcDbDwgFiler* filer, const std::vector<std::unique_ptr<Record>>& list) {
  filer->writeInt32(static_cast<Adesk::Int32>(list.size()));
  for (const auto& record : list) record->dwgOutFields(filer);
}

// A count and that many records, each read whole; a negative count as none.
template <class Record>
void rvscReadOldRecords(rvscfile::Reader& in, std::vector<std::unique_ptr<Record>>& list) {
  Adesk::Int32 count = 0;
  in.count(count, rvscfile::NegativeCount::kEmpty);
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    auto record = std::make_unique<Record>();
    in.nested(record->dwgInFields(in.filer()));
    if (in.ok()) list.push_back(std::move(record));
  }
}

}  // namespace

RVST_DEFINE_MEMBERS(RvDbSection,
                    rvscClass(u"RvDbStyleEntity", u"RVDBSECTION", u"RvSection", u"Сечение", RvSc::kSeparatorShort))

RvDbSection::RvDbSection() { mStyleSet.setOwnerDbObject(this); }

RvDbSection::RvDbSection(const RvDbSection& other) : RvDbStyleEntity(other) {
  mStyleSet.setOwnerDbObject(this);
  rvscCopyOldRecords(mLists.points, other.mLists.points, this);
  rvscCopyOldRecords(mLists.surfaces, other.mLists.surfaces, this);
  rvscCopyOldRecords(mLists.volumes, other.mLists.volumes, this);
  mStyleSet = other.mStyleSet;
  mFlag = other.mFlag;
  mLinkedId = other.mLinkedId;
}

RvDbSection& RvDbSection::operator=(const RvDbSection& other) {
  if (this == &other) return *this;
  RvDbStyleEntity::operator=(other);
  rvscCopyOldRecords(mLists.points, other.mLists.points, this);
  rvscCopyOldRecords(mLists.surfaces, other.mLists.surfaces, this);
  rvscCopyOldRecords(mLists.volumes, other.mLists.volumes, this);
  mStyleSet = other.mStyleSet;
  mFlag = other.mFlag;
  mLinkedId = other.mLinkedId;
  return *this;
}

RvDbSection::~RvDbSection() = default;

int RvDbSection::pointCount() const {
  assertReadEnabled();
  return static_cast<int>(mLists.points.size());
}

RvRsSectionPoint* RvDbSection::pointAt(int index) const {
  assertReadEnabled();
  return rvscOldRecordAt(mLists.points, index);
}

bool RvDbSection::pointAppend(RvRsSectionPoint* point) {
  assertWriteEnabled();
  return rvscAppendOldRecord(mLists.points, point, this);
}

void RvDbSection::pointRemoveAll() {
  assertWriteEnabled();
  mLists.points.clear();
}

int RvDbSection::surfaceCount() const {
  assertReadEnabled();
  return static_cast<int>(mLists.surfaces.size());
}

RvRsSectionSurface* RvDbSection::surfaceAt(int index) const {
  assertReadEnabled();
  return rvscOldRecordAt(mLists.surfaces, index);
}

bool RvDbSection::surfaceAppend(RvRsSectionSurface* surface) {
  assertWriteEnabled();
  return rvscAppendOldRecord(mLists.surfaces, surface, this);
}

void RvDbSection::surfaceRemoveAll() {
  assertWriteEnabled();
  mLists.surfaces.clear();
}

int RvDbSection::volumeCount() const {
  assertReadEnabled();
  return static_cast<int>(mLists.volumes.size());
}

RvRsSectionVolume* RvDbSection::volumeAt(int index) const {
  assertReadEnabled();
  return rvscOldRecordAt(mLists.volumes, index);
}

bool RvDbSection::volumeAppend(RvRsSectionVolume* volume) {
  assertWriteEnabled();
  return rvscAppendOldRecord(mLists.volumes, volume, this);
}

void RvDbSection::volumeRemoveAll() {
  assertWriteEnabled();
  mLists.volumes.clear();
}

RvDbSectionStyleSet& RvDbSection::styleSet() { return mStyleSet; }

const RvDbSectionStyleSet& RvDbSection::styleSet() const { return mStyleSet; }

bool RvDbSection::flag() const {
  assertReadEnabled();
  return mFlag;
}

void RvDbSection::setFlag(bool flag) {
  assertWriteEnabled();
  mFlag = flag;
}

AcDbObjectId RvDbSection::linkedId() const {
  assertReadEnabled();
  return mLinkedId;
}

void RvDbSection::setLinkedId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mLinkedId = id;
}

bool RvDbSection::eraseEnable() { return gScOldSectionEraseEnable; }

void RvDbSection::setEraseEnable(bool enable) { gScOldSectionEraseEnable = enable; }

void RvDbSection::adoptAll() {
  for (const auto& point : mLists.points) point->setOwnerDbObject(this);
  for (const auto& surface : mLists.surfaces) surface->setOwnerDbObject(this);
  for (const auto& volume : mLists.volumes) volume->setOwnerDbObject(this);
}

Acad::ErrorStatus RvDbSection::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  rvscWriteOldRecords(filer, mLists.points);
  rvscWriteOldRecords(filer, mLists.surfaces);
  rvscWriteOldRecords(filer, mLists.volumes);
  if (const Acad::ErrorStatus es = mStyleSet.dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeBool(mFlag);
  filer->writeHardPointerId(AcDbHardPointerId(mLinkedId));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSection::readLists(AcDbDwgFiler* filer, Lists& lists) {
  rvscfile::Reader in(filer);
  rvscReadOldRecords(in, lists.points);
  rvscReadOldRecords(in, lists.surfaces);
  rvscReadOldRecords(in, lists.volumes);
  return in.status();
}

Acad::ErrorStatus RvDbSection::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer); es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  // Everything is read aside: a damaged record leaves the section as it was.
  Lists lists;
  if (const Acad::ErrorStatus es = readLists(filer, lists); es != Acad::eOk) return es;
  RvDbSectionStyleSet styleSet;
  bool flag = true;
  AcDbObjectId linkedId;
  in.nested(styleSet.dwgInFields(filer)).read(flag).read(linkedId);
  if (!in.ok()) return in.status();
  mLists = std::move(lists);
  adoptAll();
  mStyleSet = styleSet;
  mFlag = flag;
  mLinkedId = linkedId;
  return Acad::eOk;
}
