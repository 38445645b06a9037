// The label set of cross sections: its owner, the list of generators with the rule that ties a minor
// offset generator to its major one, the order by kind, the default set and the record.
#include "RvDbCrossSectionLabelSet.h"

#include <utility>

#include "RvScEmbedded.h"
#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvScStyleManager.h"
#include "dbapserv.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbCrossSectionLabelSet, rvscClass(u"RvDbLabelSet", u"RvDbCrossSectionLabelSet", u"RvSection",
                                                        u"Набор подписей сечения", RvSc::kSeparatorLongWithoutBlank))

RvDbCrossSectionLabelSet::RvDbCrossSectionLabelSet() = default;

RvDbCrossSectionLabelSet::RvDbCrossSectionLabelSet(const RvDbCrossSectionLabelSet& other) : RvDbCrossSectionLabelSet() {
  *this = other;
}

RvDbCrossSectionLabelSet::~RvDbCrossSectionLabelSet() = default;

RvDbCrossSectionLabelSet& RvDbCrossSectionLabelSet::operator=(const RvDbCrossSectionLabelSet& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbLabelSet::operator=(other);
  Generators copies;
  for (const auto& generator : other.mGenerators)
    copies.push_back(std::make_unique<RvRsCrossSectionGenerator>(*generator));
  mGenerators.clear();
  for (auto& copy : copies) {
    if (append(copy.get())) copy.release();
  }
  return *this;
}

// ---- owner ----

void RvDbCrossSectionLabelSet::assertReadEnabled() const { rvscembed::assertRead(mOwner, *this); }

void RvDbCrossSectionLabelSet::assertWriteEnabled(bool autoUndo, bool recordModified) {
  rvscembed::assertWrite(mOwner, *this, autoUndo, recordModified);
}

AcDbObject* RvDbCrossSectionLabelSet::ownerDbObject() const {
  return mOwner != nullptr ? mOwner : const_cast<RvDbCrossSectionLabelSet*>(this);
}

void RvDbCrossSectionLabelSet::setOwnerDbObject(AcDbObject* owner) {
  mOwner = owner;
  for (const auto& generator : mGenerators) generator->setOwnerDbObject(owner);
}

// ---- generators ----

int RvDbCrossSectionLabelSet::count() const {
  assertReadEnabled();
  return static_cast<int>(mGenerators.size());
}

RvRsCrossSectionGenerator* RvDbCrossSectionLabelSet::at(int index) const {
  assertReadEnabled();
  if (index < 0 || static_cast<size_t>(index) >= mGenerators.size()) return nullptr;
  return mGenerators[static_cast<size_t>(index)].get();
}

RvRsCrossSectionGenerator* RvDbCrossSectionLabelSet::append(RvRsCrossSectionGenerator::GeneratorType type,
                                                            const AcDbObjectId& styleId) {
  auto generator = std::make_unique<RvRsCrossSectionGenerator>(nullptr);
  generator->setGeneratorType(type);
  generator->setStyleId(styleId);
  if (!append(generator.get())) return nullptr;
  return generator.release();
}

RvRsCrossSectionGenerator* RvDbCrossSectionLabelSet::majorBefore(size_t index) const {
  // Minor generators follow their major one in a run; the run is walked back to its head.
  for (size_t i = index; i > 0; --i) {
    RvRsCrossSectionGenerator* previous = mGenerators[i - 1].get();
    if (previous->mData.generatorType == RvRsCrossSectionGenerator::kOffsetMajor) return previous;
    if (previous->mData.generatorType != RvRsCrossSectionGenerator::kOffsetMinor) return nullptr;
  }
  return nullptr;
}

bool RvDbCrossSectionLabelSet::append(RvRsCrossSectionGenerator* generator) {
  assertWriteEnabled();
  if (generator == nullptr) return false;
  if (generator->generatorType() == RvRsCrossSectionGenerator::kOffsetMinor &&
      majorBefore(mGenerators.size()) == nullptr)
    return false;
  place(mGenerators.size(), std::unique_ptr<RvRsCrossSectionGenerator>(generator));
  return true;
}

bool RvDbCrossSectionLabelSet::insertAt(int index, RvRsCrossSectionGenerator* generator) {
  assertWriteEnabled();
  if (generator == nullptr) return false;
  generator->setOwnerDbObject(ownerDbObject());
  if (index < 0 || static_cast<size_t>(index) > mGenerators.size()) return false;
  place(static_cast<size_t>(index), std::unique_ptr<RvRsCrossSectionGenerator>(generator));
  return true;
}

void RvDbCrossSectionLabelSet::place(size_t index, std::unique_ptr<RvRsCrossSectionGenerator> generator) {
  generator->mMajor =
      generator->mData.generatorType == RvRsCrossSectionGenerator::kOffsetMinor ? majorBefore(index) : nullptr;
  generator->setOwnerDbObject(ownerDbObject());
  mGenerators.insert(mGenerators.begin() + static_cast<std::ptrdiff_t>(index), std::move(generator));
}

void RvDbCrossSectionLabelSet::removeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || static_cast<size_t>(index) >= mGenerators.size()) return;
  // No minor generator keeps a link to a destroyed major one.
  eraseGenerator(mGenerators, static_cast<size_t>(index),
                 [](RvRsCrossSectionGenerator& generator) -> RvRsCrossSectionGenerator*& { return generator.mMajor; });
}

void RvDbCrossSectionLabelSet::removeAll() {
  assertWriteEnabled();
  mGenerators.clear();
}

void RvDbCrossSectionLabelSet::sort() {
  assertWriteEnabled();
  sortGenerators(mGenerators, [](const RvRsCrossSectionGenerator& generator) { return generator.mData.generatorType; });
}

void RvDbCrossSectionLabelSet::createDefault() {
  assertWriteEnabled();
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  const std::pair<RvRsCrossSectionGenerator::GeneratorType, RvSc::StyleType> defaults[] = {
      {RvRsCrossSectionGenerator::kBreakPoints, RvSc::kStyleSectionLabelPoint},
      {RvRsCrossSectionGenerator::kSegments, RvSc::kStyleSectionLabelTangent},
  };
  for (const auto& [kind, styleType] : defaults) {
    auto generator = std::make_unique<RvRsCrossSectionGenerator>(ownerDbObject());
    generator->setGeneratorType(kind);
    generator->setStyleId(RvScStyleManager().styleStandard(styleType, database));
    generator->setUseStart(true);
    generator->setStart(0.0);
    generator->setUseEnd(true);
    generator->setEnd(0.0);
    if (append(generator.get())) generator.release();
  }
}

// ---- filing ----

Acad::ErrorStatus RvDbCrossSectionLabelSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbLabelSet::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeInt32(static_cast<Adesk::Int32>(mGenerators.size()));
  for (const auto& generator : mGenerators) {
    if (const Acad::ErrorStatus es = generator->dwgOutFields(filer); es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCrossSectionLabelSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbLabelSet::dwgInFields(filer); es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  Adesk::Int32 count = 0;
  in.count(count, rvscfile::NegativeCount::kEmpty);
  Generators read;
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    auto generator = std::make_unique<RvRsCrossSectionGenerator>(nullptr);
    in.nested(generator->dwgInFields(filer));
    if (in.ok()) read.push_back(std::move(generator));
  }
  if (!in.ok()) return in.status();
  mGenerators.clear();
  for (auto& generator : read) {
    if (append(generator.get())) generator.release();
  }
  return Acad::eOk;
}
