#include "RvRsAlignmentGenerator.h"

#include "RvAgFiling.h"
#include "RvAgLabelIds.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbLabelStyle.h"
#include "RvDbMarkerStyle.h"
#include "RvDbStyleEntity.h"

namespace {
// Buckets of the override label table.
constexpr size_t kOverrideLabelBuckets = 1000;
// Stored versions that added fields.
constexpr Adesk::UInt32 kGeneratorVersionProfiles = 2;
constexpr Adesk::UInt32 kGeneratorVersionFlip = 3;
constexpr Adesk::UInt32 kGeneratorVersionKilometre = 4;
constexpr Adesk::UInt32 kGeneratorVersionMarker = 5;
// Lists of this length, stored by version 2 layouts, carried four unused cases.
constexpr Adesk::Int32 kOldStyleCaseCount = 13;

AcDbObjectIdArray nullStyleCases() {
  AcDbObjectIdArray ids;
  for (int i = 0; i < RvRsAlignmentGenerator::kStyleCaseCount; ++i) ids.append(AcDbObjectId::kNull);
  return ids;
}

void writeStyleCases(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids) {
  filer->writeInt32(Adesk::Int32(ids.length()));
  for (int i = 0; i < ids.length(); ++i) filer->writeHardPointerId(ids.at(i));
}

// A style-case list: a negative count counts as none; a list shorter than the nine cases is padded
// with null ids, so that every case can be asked for.
// `cutOldList` drops the four unused cases of a list of thirteen.
Acad::ErrorStatus readStyleCases(AcDbDwgFiler* filer, bool cutOldList, AcDbObjectIdArray& ids) {
  Adesk::Int32 count = 0;
  if (filer->readInt32(&count) != Acad::eOk) return rvagfile::failure(filer);
  AcDbObjectIdArray read;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcDbHardPointerId id;
    if (filer->readHardPointerIdOfKind(&id, RvDbLabelStyle::desc()) != Acad::eOk) return rvagfile::failure(filer);
    read.append(id);
  }
  if (cutOldList && count == kOldStyleCaseCount) read.setLogicalLength(RvRsAlignmentGenerator::kStyleCaseCount);
  while (read.length() < RvRsAlignmentGenerator::kStyleCaseCount) read.append(AcDbObjectId::kNull);
  ids = read;
  return Acad::eOk;
}


}  // namespace

RvRsAlignmentGenerator::RvRsAlignmentGenerator(AcDbObject* owner) : RvRsLabelGenerator(owner) {
  mData.styleIdsHGP = nullStyleCases();
  mData.styleIdsPVI = nullStyleCases();
}

RvRsAlignmentGenerator::RvRsAlignmentGenerator(const RvRsAlignmentGenerator& other) : RvRsAlignmentGenerator(nullptr) {
  *this = other;
}

RvRsAlignmentGenerator::~RvRsAlignmentGenerator() = default;

RvRsAlignmentGenerator& RvRsAlignmentGenerator::operator=(const RvRsAlignmentGenerator& other) {
  if (&other == this) return *this;
  // Everything is copied before the own minor generators go: the other may be one of them.
  Minors copies;
  for (const auto& minor : other.mMinors) copies.push_back(std::make_unique<RvRsAlignmentGenerator>(*minor));
  const Data data = other.mData;
  RvRsLabelGenerator::operator=(other);
  mMinors = std::move(copies);
  for (const auto& minor : mMinors) adoptMinor(*minor);
  mData = data;
  return *this;
}

void RvRsAlignmentGenerator::adoptMinor(RvRsAlignmentGenerator& minor) {
  minor.setOwnerDbObject(ownerDbObject());
  minor.mParentGenerator = this;
}

RvRsAlignmentGenerator::GeneratorType RvRsAlignmentGenerator::generatorType() const {
  assertReadEnabled();
  return static_cast<GeneratorType>(mData.generatorType);
}
void RvRsAlignmentGenerator::setGeneratorType(GeneratorType type) {
  assertWriteEnabled(true, true);
  mData.generatorType = type;
}

CString RvRsAlignmentGenerator::generatorName() const {
  assertReadEnabled();
  switch (mData.generatorType) {
    case kStartEnd: return u"Начало и конец трассы";
    case kStation: return u"Главные пикеты";
    case kStationMinor: return u"     Вспомогательные пикеты";
    case kHGP: return u"Точки геометрии";
    case kPI: return u"Вершины углов";
    case kEquation: return u"Резаные пикеты";
    case kProfileVGP: return u"Профиль - Точки геометрии";
    case kProfilePVI: return u"Профиль - Уклоноуказатели";
    case kProfileExtremum: return u"Профиль - Экстремумы кривых";
    default: return CString();
  }
}

AcDbObjectId RvRsAlignmentGenerator::profile1() const {
  assertReadEnabled();
  return rvaglabel::validStyledEntity(mData.profile1);
}
void RvRsAlignmentGenerator::setProfile1(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mData.profile1 = id;
}
bool RvRsAlignmentGenerator::useAliasProfile1() const {
  assertReadEnabled();
  return mData.useAliasProfile1;
}
void RvRsAlignmentGenerator::setUseAliasProfile1(bool use) {
  assertWriteEnabled(true, true);
  mData.useAliasProfile1 = use;
}
CString RvRsAlignmentGenerator::aliasProfile1() const {
  assertReadEnabled();
  return mData.aliasProfile1;
}
void RvRsAlignmentGenerator::setAliasProfile1(const CString& alias) {
  assertWriteEnabled(true, true);
  mData.aliasProfile1 = alias;
}
AcDbObjectId RvRsAlignmentGenerator::profile2() const {
  assertReadEnabled();
  return rvaglabel::validStyledEntity(mData.profile2);
}
void RvRsAlignmentGenerator::setProfile2(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mData.profile2 = id;
}
bool RvRsAlignmentGenerator::useAliasProfile2() const {
  assertReadEnabled();
  return mData.useAliasProfile2;
}
void RvRsAlignmentGenerator::setUseAliasProfile2(bool use) {
  assertWriteEnabled(true, true);
  mData.useAliasProfile2 = use;
}
CString RvRsAlignmentGenerator::aliasProfile2() const {
  assertReadEnabled();
  return mData.aliasProfile2;
}
void RvRsAlignmentGenerator::setAliasProfile2(const CString& alias) {
  assertWriteEnabled(true, true);
  mData.aliasProfile2 = alias;
}

AcDbObjectId RvRsAlignmentGenerator::aliasProfileWork(bool useAlias, const CString& alias,
                                                      const AcDbObjectId& direct) const {
  if (!useAlias) return rvaglabel::validStyledEntity(direct);
  if (mOwnerLabelSet == nullptr) return AcDbObjectId::kNull;
  const int count = mOwnerLabelSet->aliasCount();
  for (int i = 0; i < count; ++i) {
    if (mOwnerLabelSet->aliasNameAt(i) == alias) return mOwnerLabelSet->aliasProfileAt(i);
  }
  return AcDbObjectId::kNull;
}

AcDbObjectId RvRsAlignmentGenerator::profile1Work() const {
  assertReadEnabled();
  return aliasProfileWork(mData.useAliasProfile1, mData.aliasProfile1, mData.profile1);
}
AcDbObjectId RvRsAlignmentGenerator::profile2Work() const {
  assertReadEnabled();
  return aliasProfileWork(mData.useAliasProfile2, mData.aliasProfile2, mData.profile2);
}

bool RvRsAlignmentGenerator::flipDirectionForHGP() const {
  assertReadEnabled();
  return mData.flipDirectionForHGP;
}
void RvRsAlignmentGenerator::setFlipDirectionForHGP(bool flip) {
  assertWriteEnabled(true, true);
  mData.flipDirectionForHGP = flip;
}
bool RvRsAlignmentGenerator::useStyleCaseHGP() const {
  assertReadEnabled();
  return mData.useStyleCaseHGP;
}
void RvRsAlignmentGenerator::setUseStyleCaseHGP(bool use) {
  assertWriteEnabled(true, true);
  mData.useStyleCaseHGP = use;
}
AcDbObjectIdArray& RvRsAlignmentGenerator::styleIdArrayHGP() {
  assertWriteEnabled(true, true);
  return mData.styleIdsHGP;
}
bool RvRsAlignmentGenerator::useStyleCasePVI() const {
  assertReadEnabled();
  return mData.useStyleCasePVI;
}
void RvRsAlignmentGenerator::setUseStyleCasePVI(bool use) {
  assertWriteEnabled(true, true);
  mData.useStyleCasePVI = use;
}
AcDbObjectIdArray& RvRsAlignmentGenerator::styleIdArrayPVI() {
  assertWriteEnabled(true, true);
  return mData.styleIdsPVI;
}

AcDbObjectId RvRsAlignmentGenerator::styleCase(const AcDbObjectIdArray& ids, int index) const {
  assertReadEnabled();
  return index < ids.length() ? ids.at(index) : AcDbObjectId::kNull;
}
void RvRsAlignmentGenerator::setStyleCase(AcDbObjectIdArray& ids, int index, const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  while (ids.length() <= index) ids.append(AcDbObjectId::kNull);
  ids[index] = id;
}

bool RvRsAlignmentGenerator::useKilometreStyle() const {
  assertReadEnabled();
  return mData.useKilometreStyle;
}
void RvRsAlignmentGenerator::setUseKilometreStyle(bool use) {
  assertWriteEnabled(true, true);
  mData.useKilometreStyle = use;
}
AcDbObjectId RvRsAlignmentGenerator::kilometreStyle() const {
  assertReadEnabled();
  return mData.kilometreStyle;
}
void RvRsAlignmentGenerator::setKilometreStyle(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mData.kilometreStyle = id;
}
int RvRsAlignmentGenerator::kilometreRatio() const {
  assertReadEnabled();
  return mData.kilometreRatio;
}
void RvRsAlignmentGenerator::setKilometreRatio(int ratio) {
  assertWriteEnabled(true, true);
  mData.kilometreRatio = ratio;
}
AcDbObjectId RvRsAlignmentGenerator::markerStyleId() const {
  assertReadEnabled();
  return mData.markerStyleId;
}
void RvRsAlignmentGenerator::setMarkerStyleId(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mData.markerStyleId = id;
}

int RvRsAlignmentGenerator::minorCount() const {
  assertReadEnabled();
  return int(mMinors.size());
}

void RvRsAlignmentGenerator::minorAppend(RvRsAlignmentGenerator* generator) {
  assertWriteEnabled(true, true);
  if (generator == nullptr) return;
  adoptMinor(*generator);
  mMinors.emplace_back(generator);
}

RvRsAlignmentGenerator* RvRsAlignmentGenerator::minorAt(int index) const {
  assertReadEnabled();
  return mMinors.at(size_t(index)).get();
}

void RvRsAlignmentGenerator::minorRemoveAt(int index) {
  assertWriteEnabled(true, true);
  if (index < 0 || size_t(index) >= mMinors.size()) return;
  mMinors.erase(mMinors.begin() + index);
}

void RvRsAlignmentGenerator::setOwnerDbObject(AcDbObject* owner) {
  RvRsLabelGenerator::setOwnerDbObject(owner);
  for (const auto& minor : mMinors) minor->setOwnerDbObject(owner);
}

void RvRsAlignmentGenerator::setOverrideLabel(unsigned key, const RvRsLabel& label) {
  assertWriteEnabled(true, true);
  // The table gets its buckets with its first label: most generators never hold one.
  if (mOverrideLabels.empty()) mOverrideLabels.reserve(kOverrideLabelBuckets);
  mOverrideLabels.insert_or_assign(key, label);
}

const RvRsLabel* RvRsAlignmentGenerator::overrideLabel(unsigned key) const {
  assertReadEnabled();
  const auto found = mOverrideLabels.find(key);
  return found == mOverrideLabels.end() ? nullptr : &found->second;
}

void RvRsAlignmentGenerator::removeAll() {
  assertWriteEnabled(true, true);
  mOverrideLabels.clear();
}

void RvRsAlignmentGenerator::cleanUp() { assertWriteEnabled(true, true); }

// ---- filing ----

Acad::ErrorStatus RvRsAlignmentGenerator::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  RVAG_FILING_TRY(RvRsLabelGenerator::dwgOutFields(filer));
  RVAG_FILING_TRY(filer->writeUInt32(kCurrentVersionNumber));
  filer->writeUInt8(mData.generatorType);
  filer->writeInt32(Adesk::Int32(mMinors.size()));
  for (const auto& minor : mMinors) RVAG_FILING_TRY(minor->dwgOutFields(filer));
  filer->writeSoftPointerId(mData.profile1);
  filer->writeBool(mData.useAliasProfile1);
  filer->writeString(mData.aliasProfile1);
  filer->writeSoftPointerId(mData.profile2);
  filer->writeBool(mData.useAliasProfile2);
  filer->writeString(mData.aliasProfile2);
  filer->writeBool(mData.flipDirectionForHGP);
  filer->writeBool(mData.useStyleCaseHGP);
  writeStyleCases(filer, mData.styleIdsHGP);
  filer->writeBool(mData.useStyleCasePVI);
  writeStyleCases(filer, mData.styleIdsPVI);
  filer->writeBool(mData.useKilometreStyle);
  filer->writeHardPointerId(mData.kilometreStyle);
  filer->writeInt32(mData.kilometreRatio);
  filer->writeHardPointerId(mData.markerStyleId);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsAlignmentGenerator::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  return readRecord(filer, 0);
}

Acad::ErrorStatus RvRsAlignmentGenerator::readRecord(AcDbDwgFiler* filer, int depth) {
  const RvRsLabelGenerator before(*this);
  bool newerVersion = false;
  const Acad::ErrorStatus es = readOwnFields(filer, depth, newerVersion);
  // A refused record keeps the base fields it had, like the members; a record of a newer version
  // keeps the base fields it brought.
  if (es != Acad::eOk && !newerVersion) RvRsLabelGenerator::operator=(before);
  return es;
}

Acad::ErrorStatus RvRsAlignmentGenerator::readOwnFields(AcDbDwgFiler* filer, int depth, bool& newerVersion) {
  RVAG_FILING_TRY(RvRsLabelGenerator::dwgInFields(filer));
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvagfile::failure(filer);
  newerVersion = version > kCurrentVersionNumber;
  if (newerVersion) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  Data read = mData;
  Minors minors;
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readUInt8(&read.generatorType)));
  if (read.generatorType > kProfileExtremum) noteKindBeyondRange(filer, read.generatorType);
  RVAG_FILING_TRY(readMinors(filer, minors, depth));
  if (version >= kGeneratorVersionProfiles) RVAG_FILING_TRY(readLaterFields(filer, version, read));
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  mData = read;
  mMinors = std::move(minors);
  for (const auto& minor : mMinors) adoptMinor(*minor);
  return Acad::eOk;
}

Acad::ErrorStatus RvRsAlignmentGenerator::readMinors(AcDbDwgFiler* filer, Minors& minors, int depth) {
  Adesk::Int32 count = 0;
  RVAG_FILING_TRY(rvagfile::readCount(filer, count));
  if (count > 0 && depth >= RvRsAlignmentGenerator::kMaxMinorDepth) return Acad::eDwgObjectImproperlyRead;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto minor = std::make_unique<RvRsAlignmentGenerator>(nullptr);
    RVAG_FILING_TRY(minor->readRecord(filer, depth + 1));
    minors.push_back(std::move(minor));
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvRsAlignmentGenerator::readLaterFields(AcDbDwgFiler* filer, Adesk::UInt32 version, Data& read) {
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, read.profile1, RvDbStyleEntity::desc()));
  RVAG_FILING_TRY(rvagfile::readFlag(filer, read.useAliasProfile1));
  RVAG_FILING_TRY(rvagfile::readText(filer, read.aliasProfile1));
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, read.profile2, RvDbStyleEntity::desc()));
  RVAG_FILING_TRY(rvagfile::readFlag(filer, read.useAliasProfile2));
  RVAG_FILING_TRY(rvagfile::readText(filer, read.aliasProfile2));
  if (version >= kGeneratorVersionFlip) RVAG_FILING_TRY(rvagfile::readFlag(filer, read.flipDirectionForHGP));
  RVAG_FILING_TRY(rvagfile::readFlag(filer, read.useStyleCaseHGP));
  RVAG_FILING_TRY(readStyleCases(filer, version >= kGeneratorVersionFlip, read.styleIdsHGP));
  RVAG_FILING_TRY(rvagfile::readFlag(filer, read.useStyleCasePVI));
  RVAG_FILING_TRY(readStyleCases(filer, false, read.styleIdsPVI));
  if (version >= kGeneratorVersionKilometre) {
    RVAG_FILING_TRY(rvagfile::readFlag(filer, read.useKilometreStyle));
    RVAG_FILING_TRY(rvagfile::readHardId(filer, read.kilometreStyle, RvDbLabelStyle::desc()));
    RVAG_FILING_TRY(rvagfile::checked(filer, filer->readInt32(&read.kilometreRatio)));
  }
  if (version >= kGeneratorVersionMarker) {
    RVAG_FILING_TRY(rvagfile::readHardId(filer, read.markerStyleId, RvDbMarkerStyle::desc()));
  }
  return Acad::eOk;
}
