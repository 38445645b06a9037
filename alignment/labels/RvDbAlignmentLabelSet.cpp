#include "RvDbAlignmentLabelSet.h"

#include <algorithm>

#include "RvAgFiling.h"
#include "RvDbAlignmentLabel.h"
#include "RvDbStyleEntity.h"
#include "RvAgLabelIds.h"
#include "RvAgRegistration.h"
#include "RvAgStyleManager.h"
#include "RvDbTreeNode.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "rxboiler.h"

namespace {
constexpr Adesk::UInt32 kSetVersionFlags = 2;
constexpr Adesk::UInt32 kSetVersionLabelIds = 3;
// Entries of the station label folder that createDefault takes.
constexpr const ACHAR* kStandardStyleName = u"Стандартный";
constexpr const ACHAR* kStartEndStyleName = u"Начало и Конец";
constexpr const ACHAR* kStartEndStyleOldName = u"Начало & Конец";

using GeneratorType = RvRsAlignmentGenerator::GeneratorType;

// A minor-station generator needs a station generator right before it.
bool acceptedAfter(const RvRsAlignmentGenerator* previous, const RvRsAlignmentGenerator& generator) {
  if (generator.generatorType() != RvRsAlignmentGenerator::kStationMinor) return true;
  return previous != nullptr && previous->generatorType() == RvRsAlignmentGenerator::kStation;
}

// The entry of a station label style folder; the null id when the folder or the entry is missing.
AcDbObjectId stationStyleEntry(const ACHAR* name) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return RvAgStyleManager().styleByName(RvAg::kStyleLabelStation, CString(name), db);
}

}  // namespace

RVST_DEFINE_MEMBERS(RvDbAlignmentLabelSet,
                    rvagClass(u"RvDbLabelSet", u"RVDBALIGNMENTLABELSET", u"Набор подписей трасс", RvAg::kSeparatorTabs))

RvDbAlignmentLabelSet::RvDbAlignmentLabelSet() = default;

RvDbAlignmentLabelSet::RvDbAlignmentLabelSet(const RvDbAlignmentLabelSet& other) : RvDbAlignmentLabelSet() {
  *this = other;
}

RvDbAlignmentLabelSet::~RvDbAlignmentLabelSet() = default;

RvDbAlignmentLabelSet& RvDbAlignmentLabelSet::operator=(const RvDbAlignmentLabelSet& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbLabelSet::operator=(other);
  copyGeneratorsAndAliases(other);
  mLabels = other.mLabels;
  std::copy(std::begin(other.mFlags), std::end(other.mFlags), std::begin(mFlags));
  return *this;
}

void RvDbAlignmentLabelSet::load(const RvDbAlignmentLabelSet& other) {
  assertWriteEnabled();
  if (&other == this) return;
  copyGeneratorsAndAliases(other);
}

void RvDbAlignmentLabelSet::copyGeneratorsAndAliases(const RvDbAlignmentLabelSet& other) {
  mGenerators.clear();
  for (const auto& generator : other.mGenerators) {
    auto copy = std::make_unique<RvRsAlignmentGenerator>(*generator);
    if (append(copy.get())) copy.release();
  }
  mAliasNames = other.mAliasNames;
  mAliasProfiles = other.mAliasProfiles;
}

// ---- owner ----

void RvDbAlignmentLabelSet::assertReadEnabled() const {
  if (mOwner != nullptr) {
    mOwner->assertReadEnabled();
    return;
  }
  AcDbObject::assertReadEnabled();
}

void RvDbAlignmentLabelSet::assertWriteEnabled(bool autoUndo, bool recordModified) {
  if (mOwner != nullptr) {
    mOwner->assertWriteEnabled(autoUndo, recordModified);
    return;
  }
  AcDbObject::assertWriteEnabled(autoUndo, recordModified);
}

AcDbObject* RvDbAlignmentLabelSet::ownerDbObject() const {
  return mOwner != nullptr ? mOwner : const_cast<RvDbAlignmentLabelSet*>(this);
}

void RvDbAlignmentLabelSet::setOwnerDbObject(AcDbObject* owner) {
  mOwner = owner;
  for (const auto& generator : mGenerators) generator->setOwnerDbObject(ownerDbObject());
}

void RvDbAlignmentLabelSet::adopt(RvRsAlignmentGenerator& generator) {
  generator.setOwnerDbObject(ownerDbObject());
  generator.mOwnerLabelSet = this;
}

// ---- generators ----

int RvDbAlignmentLabelSet::count() const {
  assertReadEnabled();
  return int(mGenerators.size());
}

RvRsAlignmentGenerator* RvDbAlignmentLabelSet::at(int index) const {
  assertReadEnabled();
  return mGenerators.at(size_t(index)).get();
}

RvRsAlignmentGenerator* RvDbAlignmentLabelSet::append(GeneratorType type, const AcDbObjectId& styleId) {
  auto generator = std::make_unique<RvRsAlignmentGenerator>(nullptr);
  generator->setGeneratorType(type);
  generator->setStyleId(styleId);
  if (!append(generator.get())) return nullptr;
  return generator.release();
}

bool RvDbAlignmentLabelSet::append(RvRsAlignmentGenerator* generator) {
  return insertAt(int(mGenerators.size()), generator);
}

bool RvDbAlignmentLabelSet::insertAt(int index, RvRsAlignmentGenerator* generator) {
  assertWriteEnabled();
  if (generator == nullptr || index < 0 || size_t(index) > mGenerators.size()) return false;
  RvRsAlignmentGenerator* previous = index > 0 ? mGenerators[size_t(index) - 1].get() : nullptr;
  if (!acceptedAfter(previous, *generator)) return false;
  if (generator->generatorType() == RvRsAlignmentGenerator::kStationMinor) generator->mParentGenerator = previous;
  adopt(*generator);
  mGenerators.emplace(mGenerators.begin() + index, generator);
  return true;
}

void RvDbAlignmentLabelSet::removeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || size_t(index) >= mGenerators.size()) return;
  // No generator keeps a link to a deleted parent.
  eraseGenerator(mGenerators, size_t(index), [](RvRsAlignmentGenerator& generator) -> RvRsAlignmentGenerator*& {
    return generator.mParentGenerator;
  });
}

void RvDbAlignmentLabelSet::removeAll() {
  assertWriteEnabled();
  mGenerators.clear();
}

void RvDbAlignmentLabelSet::sort() {
  assertWriteEnabled();
  sortGenerators(mGenerators, [](const RvRsAlignmentGenerator& generator) { return generator.mData.generatorType; });
}

void RvDbAlignmentLabelSet::createDefault() {
  assertWriteEnabled();
  append(RvRsAlignmentGenerator::kStation, stationStyleEntry(kStandardStyleName));
  AcDbObjectId startEnd = stationStyleEntry(kStartEndStyleName);
  if (startEnd.isNull()) startEnd = stationStyleEntry(kStartEndStyleOldName);
  if (!startEnd.isNull()) append(RvRsAlignmentGenerator::kStartEnd, startEnd);
}

// ---- labels ----

int RvDbAlignmentLabelSet::labelCount() const {
  assertReadEnabled();
  return mLabels.length();
}
void RvDbAlignmentLabelSet::labelAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  mLabels.append(id);
}
AcDbObjectId RvDbAlignmentLabelSet::labelAt(int index) const {
  assertReadEnabled();
  return mLabels.at(index);
}
void RvDbAlignmentLabelSet::labelRemoveAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mLabels.length()) return;
  mLabels.removeAt(index);
}
void RvDbAlignmentLabelSet::labelRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  const int index = mLabels.find(id);
  if (index >= 0) mLabels.removeAt(index);
}
void RvDbAlignmentLabelSet::labelRemoveAll() {
  assertWriteEnabled();
  mLabels.removeAll();
}
AcDbObjectIdArray RvDbAlignmentLabelSet::getLabelsArray() const {
  assertReadEnabled();
  return mLabels;
}

// ---- aliases ----

int RvDbAlignmentLabelSet::aliasIndex(const CString& name) const {
  for (int i = 0; i < mAliasNames.length(); ++i) {
    if (mAliasNames.at(i) == name) return i;
  }
  return -1;
}

int RvDbAlignmentLabelSet::aliasCount() const {
  assertReadEnabled();
  return mAliasNames.length();
}

bool RvDbAlignmentLabelSet::aliasAppend(const CString& name, const AcDbObjectId& profile) {
  assertWriteEnabled();
  if (name.IsEmpty() || aliasIndex(name) >= 0) return false;
  mAliasNames.append(name);
  mAliasProfiles.append(profile);
  return true;
}

CString RvDbAlignmentLabelSet::aliasNameAt(int index) const {
  assertReadEnabled();
  return mAliasNames.at(index);
}

bool RvDbAlignmentLabelSet::aliasSetNameAt(int index, const CString& name) {
  assertWriteEnabled();
  if (index < 0 || index >= mAliasNames.length() || name.IsEmpty() || aliasIndex(name) >= 0) return false;
  mAliasNames[index] = name;
  return true;
}

AcDbObjectId RvDbAlignmentLabelSet::aliasProfileAt(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= mAliasProfiles.length()) return AcDbObjectId::kNull;
  return rvaglabel::validStyledEntity(mAliasProfiles.at(index));
}

AcDbObjectId RvDbAlignmentLabelSet::aliasProfileAt(const CString& name) const {
  assertReadEnabled();
  const int index = aliasIndex(name);
  return index < 0 ? AcDbObjectId::kNull : aliasProfileAt(index);
}

void RvDbAlignmentLabelSet::aliasSetProfileAt(int index, const AcDbObjectId& profile) {
  assertWriteEnabled();
  if (index < 0 || index >= mAliasProfiles.length()) return;
  mAliasProfiles[index] = profile;
}

bool RvDbAlignmentLabelSet::aliasSetProfileAt(const CString& name, const AcDbObjectId& profile) {
  assertWriteEnabled();
  const int index = aliasIndex(name);
  if (index < 0) return false;
  mAliasProfiles[index] = profile;
  return true;
}

void RvDbAlignmentLabelSet::aliasRemoveAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mAliasNames.length()) return;
  mAliasNames.removeAt(index);
  mAliasProfiles.removeAt(index);
}

void RvDbAlignmentLabelSet::aliasRemoveAll() {
  assertWriteEnabled();
  mAliasNames.removeAll();
  mAliasProfiles.removeAll();
}

// ---- flags and old records ----

Adesk::Int32 RvDbAlignmentLabelSet::flag(int index) const {
  assertReadEnabled();
  return index >= 0 && index < kFlagCount ? mFlags[index] : 0;
}

void RvDbAlignmentLabelSet::setFlag(int index, Adesk::Int32 value) {
  assertWriteEnabled();
  if (index >= 0 && index < kFlagCount) mFlags[index] = value;
}

int RvDbAlignmentLabelSet::oldLabelCount() const {
  assertReadEnabled();
  return int(mOldLabels.size());
}

RvRsAlignmentLabel* RvDbAlignmentLabelSet::oldLabelAt(int index) const {
  assertReadEnabled();
  return mOldLabels.at(size_t(index)).get();
}

void RvDbAlignmentLabelSet::oldLabelRemoveAll() {
  assertWriteEnabled();
  mOldLabels.clear();
}

void RvDbAlignmentLabelSet::oldLabelRemoveAt(int index) {
  assertWriteEnabled();
  if (index < 0 || size_t(index) >= mOldLabels.size()) return;
  mOldLabels.erase(mOldLabels.begin() + index);
}

// ---- filing ----

Acad::ErrorStatus RvDbAlignmentLabelSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  RVAG_FILING_TRY(RvDbLabelSet::dwgOutFields(filer));
  RVAG_FILING_TRY(filer->writeUInt32(kCurrentVersionNumber));
  for (Adesk::Int32 flag : mFlags) filer->writeInt32(flag);
  filer->writeInt32(Adesk::Int32(mGenerators.size()));
  for (const auto& generator : mGenerators) RVAG_FILING_TRY(generator->dwgOutFields(filer));
  filer->writeInt32(Adesk::Int32(mLabels.length()));
  for (int i = 0; i < mLabels.length(); ++i) filer->writeSoftPointerId(mLabels.at(i));
  filer->writeInt32(Adesk::Int32(mAliasNames.length()));
  for (int i = 0; i < mAliasNames.length(); ++i) {
    filer->writeString(mAliasNames.at(i));
    filer->writeSoftPointerId(mAliasProfiles.at(i));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbAlignmentLabelSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  RVAG_FILING_TRY(RvDbLabelSet::dwgInFields(filer));
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvagfile::failure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  ReadFields read;
  std::copy(std::begin(mFlags), std::end(mFlags), std::begin(read.flags));
  read.aliasNames = mAliasNames;
  read.aliasProfiles = mAliasProfiles;
  RVAG_FILING_TRY(readFields(filer, version, read));
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  std::copy(std::begin(read.flags), std::end(read.flags), std::begin(mFlags));
  mGenerators.clear();
  for (auto& generator : read.generators) {
    if (append(generator.get())) generator.release();
  }
  mLabels = read.labels;
  mOldLabels = std::move(read.oldLabels);
  for (const auto& label : mOldLabels) label->setOwnerDbObject(ownerDbObject());
  mAliasNames = read.aliasNames;
  mAliasProfiles = read.aliasProfiles;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignmentLabelSet::readFields(AcDbDwgFiler* filer, Adesk::UInt32 version,
                                                    ReadFields& read) const {
  if (version >= kSetVersionFlags) {
    for (Adesk::Int32& flag : read.flags) RVAG_FILING_TRY(rvagfile::checked(filer, filer->readInt32(&flag)));
  }
  RVAG_FILING_TRY(readGenerators(filer, read.generators));
  if (version >= kSetVersionLabelIds) {
    RVAG_FILING_TRY(readLabelIds(filer, read.labels));
  } else {
    RVAG_FILING_TRY(readOldLabels(filer, read.oldLabels));
  }
  if (version >= kSetVersionFlags) RVAG_FILING_TRY(readAliases(filer, read));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignmentLabelSet::readGenerators(AcDbDwgFiler* filer, Generators& generators) const {
  Adesk::Int32 count = 0;
  RVAG_FILING_TRY(rvagfile::readCount(filer, count));
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto generator = std::make_unique<RvRsAlignmentGenerator>(nullptr);
    RVAG_FILING_TRY(generator->dwgInFields(filer));
    generators.push_back(std::move(generator));
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignmentLabelSet::readOldLabels(AcDbDwgFiler* filer, OldLabels& labels) const {
  Adesk::Int32 count = 0;
  RVAG_FILING_TRY(rvagfile::readCount(filer, count));
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto label = std::make_unique<RvRsAlignmentLabel>(nullptr);
    RVAG_FILING_TRY(label->dwgInFields(filer));
    labels.push_back(std::move(label));
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignmentLabelSet::readLabelIds(AcDbDwgFiler* filer, AcDbObjectIdArray& ids) {
  Adesk::Int32 count = 0;
  RVAG_FILING_TRY(rvagfile::readCount(filer, count));
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcDbObjectId id;
    RVAG_FILING_TRY(rvagfile::readSoftId(filer, id, RvDbAlignmentLabel::desc()));
    ids.append(id);
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignmentLabelSet::readAliases(AcDbDwgFiler* filer, ReadFields& read) {
  Adesk::Int32 count = 0;
  RVAG_FILING_TRY(rvagfile::readCount(filer, count));
  read.aliasNames.removeAll();
  read.aliasProfiles.removeAll();
  for (Adesk::Int32 i = 0; i < count; ++i) {
    CString name;
    AcDbObjectId profile;
    RVAG_FILING_TRY(rvagfile::readText(filer, name));
    RVAG_FILING_TRY(rvagfile::readSoftId(filer, profile, RvDbStyleEntity::desc()));
    read.aliasNames.append(name);
    read.aliasProfiles.append(profile);
  }
  return Acad::eOk;
}
