// A label generator of a cross section: its kind and placement, its minor generators, the override
// labels kept for the callers, and its record.
#include "RvRsCrossSectionGenerator.h"

#include "RvDbCrossSection.h"
#include "RvScFiling.h"
#include "dbobjptr.h"

namespace {
// Buckets of the override map, reserved with its first entry: most generators never hold one.
constexpr size_t kScOverrideBuckets = 1000;
}  // namespace

RvRsCrossSectionGenerator::RvRsCrossSectionGenerator(AcDbObject* owner) : RvRsLabelGenerator(owner) {}

RvRsCrossSectionGenerator::RvRsCrossSectionGenerator(const RvRsCrossSectionGenerator& other)
    : RvRsCrossSectionGenerator(nullptr) {
  *this = other;
}

RvRsCrossSectionGenerator::~RvRsCrossSectionGenerator() = default;

RvRsCrossSectionGenerator& RvRsCrossSectionGenerator::operator=(const RvRsCrossSectionGenerator& other) {
  return assignWithMinors(*this, other, &RvRsCrossSectionGenerator::mData, &RvRsCrossSectionGenerator::mMinors,
                          &RvRsCrossSectionGenerator::adoptMinor);
}

void RvRsCrossSectionGenerator::adoptMinor(RvRsCrossSectionGenerator& minor) {
  minor.setOwnerDbObject(ownerDbObject());
  minor.mMajor = this;
}

// ---- fields ----

RvRsCrossSectionGenerator::GeneratorType RvRsCrossSectionGenerator::generatorType() const {
  assertReadEnabled();
  return static_cast<GeneratorType>(mData.generatorType);
}

void RvRsCrossSectionGenerator::setGeneratorType(GeneratorType type) {
  assertWriteEnabled();
  mData.generatorType = type;
}

CString RvRsCrossSectionGenerator::generatorName() const {
  assertReadEnabled();
  switch (mData.generatorType) {
    case kOffsetMajor: return u"Главные смещения";
    case kOffsetMinor: return u"     Вспомогательные смещения";
    case kBreakPoints: return u"Точки перелома сечения";
    case kSegments: return u"Прямые";
    default: return CString();
  }
}

RvRsCrossSectionGenerator::DimensionType RvRsCrossSectionGenerator::dimensionType() const {
  assertReadEnabled();
  return static_cast<DimensionType>(mData.dimensionType);
}

void RvRsCrossSectionGenerator::setDimensionType(DimensionType type) {
  assertWriteEnabled();
  mData.dimensionType = type;
}

double RvRsCrossSectionGenerator::dimensionValue() const {
  assertReadEnabled();
  return mData.dimensionValue;
}

void RvRsCrossSectionGenerator::setDimensionValue(double value) {
  assertWriteEnabled();
  mData.dimensionValue = value;
}

AcDbObjectId RvRsCrossSectionGenerator::section() const {
  assertReadEnabled();
  if (mData.sectionId.isNull()) return mData.sectionId;
  AcDbObjectPointer<RvDbCrossSection> section(mData.sectionId, AcDb::kForRead);
  return section.openStatus() == Acad::eOk ? mData.sectionId : AcDbObjectId::kNull;
}

void RvRsCrossSectionGenerator::setSection(const AcDbObjectId& id) {
  assertWriteEnabled();
  mData.sectionId = id;
}

CString RvRsCrossSectionGenerator::stationDataName() const {
  assertReadEnabled();
  return mData.stationDataName;
}

void RvRsCrossSectionGenerator::setStationDataName(const CString& name) {
  assertWriteEnabled();
  mData.stationDataName = name;
}

// ---- minor generators ----

int RvRsCrossSectionGenerator::minorCount() const {
  assertReadEnabled();
  return static_cast<int>(mMinors.size());
}

RvRsCrossSectionGenerator* RvRsCrossSectionGenerator::minorAt(int index) const {
  assertReadEnabled();
  if (index < 0 || static_cast<size_t>(index) >= mMinors.size()) return nullptr;
  return mMinors[static_cast<size_t>(index)].get();
}

void RvRsCrossSectionGenerator::minorAppend(RvRsCrossSectionGenerator* generator) {
  assertWriteEnabled();
  if (generator == nullptr || generator == this) return;
  adoptMinor(*generator);
  mMinors.emplace_back(generator);
}

void RvRsCrossSectionGenerator::minorRemoveAt(int index) {
  assertWriteEnabled();
  if (index < 0 || static_cast<size_t>(index) >= mMinors.size()) return;
  mMinors.erase(mMinors.begin() + index);
}

void RvRsCrossSectionGenerator::setOwnerDbObject(AcDbObject* owner) {
  RvRsLabelGenerator::setOwnerDbObject(owner);
  for (const auto& minor : mMinors) minor->setOwnerDbObject(owner);
}

// ---- override labels ----

void RvRsCrossSectionGenerator::setOverrideLabel(unsigned key, const RvRsProfileLabel& label) {
  assertWriteEnabled();
  if (mOverrideLabels.empty()) mOverrideLabels.reserve(kScOverrideBuckets);
  // Only the label record is kept, without the owner of the caller's copy.
  RvRsProfileLabel copy(label);
  copy.setOwnerDbObject(nullptr);
  mOverrideLabels.insert_or_assign(key, copy);
}

const RvRsProfileLabel* RvRsCrossSectionGenerator::overrideLabel(unsigned key) const {
  assertReadEnabled();
  const auto found = mOverrideLabels.find(key);
  return found == mOverrideLabels.end() ? nullptr : &found->second;
}

void RvRsCrossSectionGenerator::removeAll() {
  assertWriteEnabled();
  mOverrideLabels.clear();
}

void RvRsCrossSectionGenerator::cleanUp() { assertWriteEnabled(); }

// ---- filing ----

Acad::ErrorStatus RvRsCrossSectionGenerator::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvRsLabelGenerator::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeUInt8(mData.generatorType);
  filer->writeSoftPointerId(AcDbSoftPointerId(mData.sectionId));
  filer->writeString(mData.stationDataName);
  filer->writeUInt8(mData.dimensionType);
  filer->writeDouble(mData.dimensionValue);
  filer->writeInt32(static_cast<Adesk::Int32>(mMinors.size()));
  for (const auto& minor : mMinors) {
    if (const Acad::ErrorStatus es = minor->dwgOutFields(filer); es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsCrossSectionGenerator::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return readRecord(filer, 0);
}

Acad::ErrorStatus RvRsCrossSectionGenerator::readRecord(AcDbDwgFiler* filer, int depth) {
  const RvRsLabelGenerator before(*this);
  bool newerVersion = false;
  const Acad::ErrorStatus es = readOwnFields(filer, depth, newerVersion);
  // A refused record keeps the base fields it had; a newer one keeps those it brought, as the base
  // record reader does for itself.
  if (es != Acad::eOk && !newerVersion) RvRsLabelGenerator::operator=(before);
  return es;
}

Acad::ErrorStatus RvRsCrossSectionGenerator::readOwnFields(AcDbDwgFiler* filer, int depth, bool& newerVersion) {
  if (const Acad::ErrorStatus es = RvRsLabelGenerator::dwgInFields(filer); es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk) {
    newerVersion = es == rvscfile::kNewerVersion;
    return es;
  }
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  Data read = mData;
  Adesk::Int32 count = 0;
  in.read(read.generatorType).softId(read.sectionId, RvDbCrossSection::desc()).read(read.stationDataName);
  if (in.ok() && read.generatorType > kSegments) noteKindBeyondRange(filer, read.generatorType);
  in.read(read.dimensionType);
  in.finite(read.dimensionValue).count(count, rvscfile::NegativeCount::kEmpty);
  if (in.ok() && count > 0 && depth >= kMaxMinorDepth) in.refuse();
  Minors minors;
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    auto minor = std::make_unique<RvRsCrossSectionGenerator>(nullptr);
    in.nested(minor->readRecord(filer, depth + 1));
    if (in.ok()) minors.push_back(std::move(minor));
  }
  if (!in.ok()) return in.status();
  mData = read;
  mMinors = std::move(minors);
  for (const auto& minor : mMinors) adoptMinor(*minor);
  return Acad::eOk;
}
