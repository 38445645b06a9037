#include "RvDbProfileLabelSet.h"

#include <utility>

#include "RvDbTreeNode.h"
#include "RvPfFiling.h"
#include "RvPfLabelSeams.h"
#include "RvPfRegistration.h"
#include "dbapserv.h"
#include "rxboiler.h"

namespace {
// The label style each default generator takes from its folder.
constexpr const ACHAR* kRvpfStandardStyleName = u"Стандартный";

// The entry "Стандартный" of the label style folder of the type in the working drawing; null when the
// folder or the entry is missing.
AcDbObjectId rvpfStandardLabelStyle(int styleType) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const AcDbObjectId folderId = rvpflabel::labelStyleRoot(styleType, db);
  if (folderId.isNull()) return AcDbObjectId::kNull;
  RvDbTreeNode* folder = nullptr;
  if (acdbOpenObject(folder, folderId, AcDb::kForRead) != Acad::eOk || folder == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId style = folder->at(CString(kRvpfStandardStyleName));
  folder->close();
  return style;
}

bool rvpfIsMinorAfterMajor(const RvRsProfileGenerator* previous, const RvRsProfileGenerator& generator) {
  return generator.generatorType() == RvRsProfileGenerator::kStationMinor && previous != nullptr &&
         previous->generatorType() == RvRsProfileGenerator::kStationMajor;
}

}  // namespace

RVST_DEFINE_MEMBERS(RvDbProfileLabelSet, rvpfClass(u"RvDbLabelSet", u"RVDBPROFILELABELSET", u"Набор подписей профиля"))

RvDbProfileLabelSet::RvDbProfileLabelSet() = default;

RvDbProfileLabelSet::RvDbProfileLabelSet(const RvDbProfileLabelSet& other) : RvDbProfileLabelSet() { *this = other; }

RvDbProfileLabelSet::~RvDbProfileLabelSet() = default;

RvDbProfileLabelSet& RvDbProfileLabelSet::operator=(const RvDbProfileLabelSet& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbLabelSet::operator=(other);
  Generators copies;
  for (const auto& generator : other.mGenerators) copies.push_back(std::make_unique<RvRsProfileGenerator>(*generator));
  mGenerators.clear();
  // Every generator is kept, as reading keeps it: a minor the source holds without its major stays.
  for (auto& copy : copies) place(int(mGenerators.size()), std::move(copy));
  return *this;
}

// ---- owner ----

void RvDbProfileLabelSet::assertReadEnabled() const {
  if (mOwner != nullptr) {
    mOwner->assertReadEnabled();
    return;
  }
  AcDbObject::assertReadEnabled();
}

void RvDbProfileLabelSet::assertWriteEnabled(bool autoUndo, bool recordModified) {
  if (mOwner != nullptr) {
    mOwner->assertWriteEnabled(autoUndo, recordModified);
    return;
  }
  AcDbObject::assertWriteEnabled(autoUndo, recordModified);
}

AcDbObject* RvDbProfileLabelSet::ownerDbObject() const {
  return mOwner != nullptr ? mOwner : const_cast<RvDbProfileLabelSet*>(this);
}

void RvDbProfileLabelSet::setOwnerDbObject(AcDbObject* owner) {
  mOwner = owner;
  for (const auto& generator : mGenerators) generator->setOwnerDbObject(ownerDbObject());
}

// ---- generators ----

int RvDbProfileLabelSet::count() const {
  assertReadEnabled();
  return int(mGenerators.size());
}

RvRsProfileGenerator* RvDbProfileLabelSet::at(int index) const {
  assertReadEnabled();
  if (index < 0 || size_t(index) >= mGenerators.size()) return nullptr;
  return mGenerators[size_t(index)].get();
}

RvRsProfileGenerator* RvDbProfileLabelSet::append(RvRsProfileGenerator::GeneratorType type,
                                                  const AcDbObjectId& styleId) {
  auto* generator = new RvRsProfileGenerator(nullptr);
  generator->setGeneratorType(type);
  generator->setStyleId(styleId);
  return append(generator) ? generator : nullptr;
}

bool RvDbProfileLabelSet::append(RvRsProfileGenerator* generator) {
  assertWriteEnabled();
  std::unique_ptr<RvRsProfileGenerator> owned(generator);
  if (owned == nullptr) return false;
  if (owned->generatorType() == RvRsProfileGenerator::kStationMinor) {
    const RvRsProfileGenerator* last = mGenerators.empty() ? nullptr : mGenerators.back().get();
    if (!rvpfIsMinorAfterMajor(last, *owned)) return false;
  }
  place(int(mGenerators.size()), std::move(owned));
  return true;
}

bool RvDbProfileLabelSet::insertAt(int index, RvRsProfileGenerator* generator) {
  assertWriteEnabled();
  std::unique_ptr<RvRsProfileGenerator> owned(generator);
  if (owned == nullptr || index < 0 || size_t(index) > mGenerators.size()) return false;
  place(index, std::move(owned));
  return true;
}

void RvDbProfileLabelSet::place(int index, std::unique_ptr<RvRsProfileGenerator> generator) {
  const RvRsProfileGenerator* previous = index > 0 ? mGenerators[size_t(index) - 1].get() : nullptr;
  if (rvpfIsMinorAfterMajor(previous, *generator))
    generator->mMajorGenerator = const_cast<RvRsProfileGenerator*>(previous);
  generator->setOwnerDbObject(ownerDbObject());
  mGenerators.insert(mGenerators.begin() + index, std::move(generator));
}

void RvDbProfileLabelSet::removeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || size_t(index) >= mGenerators.size()) return;
  // No minor keeps a link to a destroyed major.
  eraseGenerator(mGenerators, size_t(index),
                 [](RvRsProfileGenerator& generator) -> RvRsProfileGenerator*& { return generator.mMajorGenerator; });
}

void RvDbProfileLabelSet::removeAll() {
  assertWriteEnabled();
  mGenerators.clear();
}

void RvDbProfileLabelSet::sort() {
  assertWriteEnabled();
  sortGenerators(mGenerators, [](const RvRsProfileGenerator& generator) { return generator.mData.generatorType; });
}

void RvDbProfileLabelSet::createDefault() {
  assertWriteEnabled();
  const std::pair<RvRsProfileGenerator::GeneratorType, int> defaults[] = {
      {RvRsProfileGenerator::kPVI, rvpflabel::kStyleLabelPVI},
      {RvRsProfileGenerator::kTangent, rvpflabel::kStyleLabelTangent},
  };
  for (const auto& [type, styleType] : defaults) {
    auto generator = std::make_unique<RvRsProfileGenerator>(ownerDbObject());
    generator->setGeneratorType(type);
    generator->setStyleId(rvpfStandardLabelStyle(styleType));
    generator->setUseStart(true);
    generator->setStart(0.0);
    generator->setUseEnd(true);
    generator->setEnd(0.0);
    append(generator.release());
  }
}

// ---- filing ----

Acad::ErrorStatus RvDbProfileLabelSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbLabelSet::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(Adesk::Int32(mGenerators.size()));
  for (const auto& generator : mGenerators) {
    if (const Acad::ErrorStatus es = generator->dwgOutFields(filer); es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileLabelSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbLabelSet::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  Generators read;
  if (const Acad::ErrorStatus es = readGenerators(filer, read); es != Acad::eOk) return es;
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  mGenerators.clear();
  // Every filed generator is kept; a minor right after a major is linked to it.
  for (auto& generator : read) place(int(mGenerators.size()), std::move(generator));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileLabelSet::readGenerators(AcDbDwgFiler* filer, Generators& generators) const {
  Adesk::Int32 count = 0;
  if (const Acad::ErrorStatus es = rvpffile::readCount(filer, count); es != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto generator = std::make_unique<RvRsProfileGenerator>(nullptr);
    if (const Acad::ErrorStatus es = generator->dwgInFields(filer); es != Acad::eOk) return es;
    generators.push_back(std::move(generator));
  }
  return Acad::eOk;
}
