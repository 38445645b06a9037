#include "RvDbQuantityDataRegistry.h"

#include "RvDbQuantityStorage.h"
#include "RvFilingChecks.h"
#include "RvRegistryStorage.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbQuantityDataRegistry,
                    rvstClass(u"RvDbStyleObject", u"RVDBQUANTITYDATAREGISTRY",
                              u"\"RvPresentation|Product Desc: Реестр описания материалов\"", 1))

namespace rvquantity_registry {
constexpr const char16_t* kNoCategory = u"<БЕЗ КАТЕГОРИИ>";

// The name followed by " (n)".
CString numberedName(const CString& name, int n) {
  CString numbered;
  numbered.Format(u"%s (%d)", name, n);
  return numbered;
}
}  // namespace rvquantity_registry

RvDbQuantityDataRegistry::RvDbQuantityDataRegistry() = default;

RvDbQuantityDataRegistry::RvDbQuantityDataRegistry(const RvDbQuantityDataRegistry& other) : RvDbQuantityDataRegistry() {
  *this = other;
}

// Definitions are copied with their numbers, names and GUIDs and owned by this registry.
RvDbQuantityDataRegistry& RvDbQuantityDataRegistry::operator=(const RvDbQuantityDataRegistry& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbStyleObject::operator=(other);
  mDefinitions.clear();
  for (const auto& definition : other.mDefinitions) {
    std::unique_ptr<RvRsQuantityDefinition> copy(definition->clone());
    copy->setOwnerDbObject(this);
    mDefinitions.push_back(std::move(copy));
  }
  mStorageId = other.mStorageId;
  mNextNumber = other.mNextNumber;
  mCategoryNames = other.mCategoryNames;
  mCategoryNumbers = other.mCategoryNumbers;
  return *this;
}

RvDbQuantityDataRegistry::~RvDbQuantityDataRegistry() = default;

bool RvDbQuantityDataRegistry::createStorage() {
  assertWriteEnabled(true, true);
  return rvregistry_storage::add(this, std::make_unique<RvDbQuantityStorage>(), mStorageId);
}

bool RvDbQuantityDataRegistry::updateStorage() {
  assertWriteEnabled();
  return rvregistry_storage::update<RvDbQuantityStorage>(
      mStorageId, [this](RvDbQuantityStorage& storage) { storage.updateStorage(this); });
}

Acad::ErrorStatus RvDbQuantityDataRegistry::copyFrom(const AcRxObject* other) {
  const auto adopt = [this] {
    for (auto& definition : mDefinitions) definition->setOwnerDbObject(this);
  };
  return rvregistry_storage::copyWithOwnStorage<RvDbStyleObject>(*this, other, &RvDbQuantityDataRegistry::mStorageId,
                                                                 adopt);
}

bool RvDbQuantityDataRegistry::cleanupAfterDeepClone() {
  return rvregistry_storage::renewAfterClone(*this, mStorageId);
}

Acad::ErrorStatus RvDbQuantityDataRegistry::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  const Acad::ErrorStatus es = RvDbStyleObject::subErase(erasing);
  if (es != Acad::eOk) return es;
  rvregistry_storage::followErase(mStorageId, erasing);
  return Acad::eOk;
}

RvRsQuantityDefinition* RvDbQuantityDataRegistry::createQuantity(const CString& name,
                                                                 RvDbQuantityDataRegistry* registry) {
  auto definition = std::unique_ptr<RvRsQuantityDefinition>(new RvRsQuantityDefinition(name, registry));
  if (!registry || name.IsEmpty()) return definition.release();
  definition->mName = registry->nextName(name);
  if (!registry->append(definition.get())) return nullptr;
  return definition.release();
}

int RvDbQuantityDataRegistry::count() const {
  assertReadEnabled();
  return static_cast<int>(mDefinitions.size());
}

RvRsQuantityDefinition* RvDbQuantityDataRegistry::at(int index) const {
  assertReadEnabled();
  return mDefinitions.at(static_cast<size_t>(index)).get();
}

bool RvDbQuantityDataRegistry::append(RvRsQuantityDefinition* definition) {
  assertWriteEnabled();
  if (!definition || atName(definition->mName)) return false;
  definition->mNumber = mNextNumber++;
  definition->setOwnerDbObject(this);
  mDefinitions.emplace_back(definition);
  return true;
}

RvRsQuantityDefinition* RvDbQuantityDataRegistry::atName(const CString& name) const {
  assertReadEnabled();
  for (const auto& definition : mDefinitions) {
    if (definition->mName.CompareNoCase(name) == 0) return definition.get();
  }
  return nullptr;
}

RvRsQuantityDefinition* RvDbQuantityDataRegistry::atNumber(int number) const {
  assertReadEnabled();
  for (const auto& definition : mDefinitions) {
    if (definition->mNumber == number) return definition.get();
  }
  return nullptr;
}

bool RvDbQuantityDataRegistry::isExistByGuid(const CString& guidText) const {
  assertReadEnabled();
  for (const auto& definition : mDefinitions) {
    if (definition->quantityGUIDString().CompareNoCase(guidText) == 0) return true;
  }
  return false;
}

bool RvDbQuantityDataRegistry::getGuidByName(const CString& name, CString& guidText) const {
  const RvRsQuantityDefinition* definition = atName(name);
  if (!definition) return false;
  guidText = definition->quantityGUIDString();
  return true;
}

int RvDbQuantityDataRegistry::numberByName(const CString& name) const {
  const RvRsQuantityDefinition* definition = atName(name);
  return definition ? definition->mNumber : 0;
}

bool RvDbQuantityDataRegistry::moveDefinitionUp(int index) {
  assertWriteEnabled();
  if (index <= 0 || index >= static_cast<int>(mDefinitions.size())) return false;
  std::swap(mDefinitions[static_cast<size_t>(index)], mDefinitions[static_cast<size_t>(index - 1)]);
  return true;
}

bool RvDbQuantityDataRegistry::moveDefinitionDown(int index) {
  assertWriteEnabled();
  if (index < 0 || index + 1 >= static_cast<int>(mDefinitions.size())) return false;
  std::swap(mDefinitions[static_cast<size_t>(index)], mDefinitions[static_cast<size_t>(index + 1)]);
  return true;
}

void RvDbQuantityDataRegistry::removeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mDefinitions.size())) return;
  mDefinitions.erase(mDefinitions.begin() + index);
}

void RvDbQuantityDataRegistry::removeAll() {
  assertWriteEnabled();
  mDefinitions.clear();
}

CString RvDbQuantityDataRegistry::nextName(const CString& name) const {
  if (!isExistByName(name)) return name;
  for (int n = 1; n < kLastTriedNumber; ++n) {
    const CString candidate = rvquantity_registry::numberedName(name, n);
    if (!isExistByName(candidate)) return candidate;
  }
  return rvquantity_registry::numberedName(name, kLastTriedNumber);
}

AcDbObjectId RvDbQuantityDataRegistry::storageId() const {
  assertReadEnabled();
  return mStorageId;
}

// ---- categories ----

int RvDbQuantityDataRegistry::categoryIndexOf(int number) const {
  for (int i = 0; i < mCategoryNumbers.length(); ++i) {
    if (mCategoryNumbers[i] == number) return i;
  }
  return -1;
}

int RvDbQuantityDataRegistry::categoryIndexOf(const CString& name) const {
  for (int i = 0; i < mCategoryNames.length(); ++i) {
    if (mCategoryNames[i] == name) return i;
  }
  return -1;
}

int RvDbQuantityDataRegistry::categoryCount() const {
  assertReadEnabled();
  return mCategoryNames.length();
}

CString RvDbQuantityDataRegistry::categoryNameAt(int index) const {
  assertReadEnabled();
  return mCategoryNames.isValid(index) ? mCategoryNames[index] : CString();
}

int RvDbQuantityDataRegistry::categorySetNameAt(int index, const CString& name) {
  assertWriteEnabled();
  if (name.IsEmpty() || !mCategoryNames.isValid(index) || categoryIndexOf(name) >= 0) return 0;
  mCategoryNames[index] = name;
  return 1;
}

int RvDbQuantityDataRegistry::categoryNumberAt(int index) const {
  assertReadEnabled();
  return mCategoryNumbers.isValid(index) ? mCategoryNumbers[index] : -1;
}

int RvDbQuantityDataRegistry::categoryNumber(const CString& name) const {
  assertReadEnabled();
  const int index = categoryIndexOf(name);
  return index >= 0 ? mCategoryNumbers[index] : -1;
}

CString RvDbQuantityDataRegistry::categoryName(int number) const {
  assertReadEnabled();
  const int index = categoryIndexOf(number);
  return index >= 0 ? mCategoryNames[index] : CString(rvquantity_registry::kNoCategory);
}

int RvDbQuantityDataRegistry::categorySetName(int number, const CString& name) {
  const int index = categoryIndexOf(number);
  return index >= 0 ? categorySetNameAt(index, name) : 0;
}

int RvDbQuantityDataRegistry::isCategoryEmpty(int index) const {
  assertReadEnabled();
  if (!mCategoryNumbers.isValid(index)) return 0;
  for (const auto& definition : mDefinitions) {
    if (definition->mCategory == mCategoryNumbers[index]) return 0;
  }
  return 1;
}

int RvDbQuantityDataRegistry::categoryAppend(const CString& name, int number) {
  assertWriteEnabled();
  if (name.IsEmpty() || categoryIndexOf(name) >= 0 || categoryIndexOf(number) >= 0) return 0;
  if (number == -1) number = nextCategoryNumber();
  mCategoryNumbers.append(number);
  mCategoryNames.append(name);
  return 1;
}

CString RvDbQuantityDataRegistry::nextCategoryName(const CString& name) const {
  assertReadEnabled();
  if (categoryIndexOf(name) < 0) return name;
  for (int n = 1; n < kLastTriedNumber; ++n) {
    const CString candidate = rvquantity_registry::numberedName(name, n);
    if (categoryIndexOf(candidate) < 0) return candidate;
  }
  return rvquantity_registry::numberedName(name, kLastTriedNumber);
}

int RvDbQuantityDataRegistry::nextCategoryNumber() const {
  assertReadEnabled();
  if (categoryIndexOf(0) < 0) return 0;
  for (int n = 1; n <= kLastTriedNumber; ++n) {
    if (categoryIndexOf(n) < 0) return n;
  }
  return 0;
}

int RvDbQuantityDataRegistry::categoryRemoveAt(int index) {
  assertWriteEnabled();
  if (isCategoryEmpty(index) != 1) return 0;
  mCategoryNumbers.removeAt(index);
  mCategoryNames.removeAt(index);
  return 1;
}

int RvDbQuantityDataRegistry::categoryRemove(int number) {
  const int index = categoryIndexOf(number);
  return index >= 0 ? categoryRemoveAt(index) : 0;
}

int RvDbQuantityDataRegistry::categoryRemove(const CString& name) {
  const int index = categoryIndexOf(name);
  return index >= 0 ? categoryRemoveAt(index) : 0;
}

void RvDbQuantityDataRegistry::categoryRemoveAll() {
  assertWriteEnabled();
  mCategoryNumbers.removeAll();
  mCategoryNames.removeAll();
}

void RvDbQuantityDataRegistry::categorySwap(int first, int second) {
  assertWriteEnabled();
  if (first == second || !mCategoryNames.isValid(first) || !mCategoryNames.isValid(second)) return;
  mCategoryNames.swap(first, second);
  mCategoryNumbers.swap(first, second);
}

// ---- filing ----

Acad::ErrorStatus RvDbQuantityDataRegistry::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(static_cast<Adesk::Int32>(mDefinitions.size()));
  for (const auto& definition : mDefinitions) definition->dwgOutFields(filer);
  filer->writeSoftOwnershipId(AcDbSoftOwnershipId(mStorageId));
  filer->writeInt32(mNextNumber);
  filer->writeInt32(mCategoryNumbers.length());
  for (Adesk::Int32 number : mCategoryNumbers) filer->writeInt32(number);
  filer->writeInt32(mCategoryNames.length());
  for (const CString& name : mCategoryNames) filer->writeString(name.GetString());
  return filer->filerStatus();
}

// A damaged record leaves no definitions and no categories. The two category lists are parallel, so
// lists of different lengths are refused as damaged.
Acad::ErrorStatus RvDbQuantityDataRegistry::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  mDefinitions.clear();
  mCategoryNumbers.removeAll();
  mCategoryNames.removeAll();
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  es = readBody(filer);
  if (es != Acad::eOk) {
    mDefinitions.clear();
    mCategoryNumbers.removeAll();
    mCategoryNames.removeAll();
  }
  return es;
}

Acad::ErrorStatus RvDbQuantityDataRegistry::readBody(AcDbDwgFiler* filer) {
  Adesk::Int32 count = 0;
  Acad::ErrorStatus es = rvfile::readCount(filer, count);
  if (es != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto definition = std::unique_ptr<RvRsQuantityDefinition>(new RvRsQuantityDefinition(CString(), nullptr));
    if ((es = definition->dwgInFields(filer)) != Acad::eOk) return es;
    definition->setOwnerDbObject(this);
    mDefinitions.push_back(std::move(definition));
  }
  AcDbSoftOwnershipId storage;
  if (filer->readSoftOwnershipId(&storage) != Acad::eOk || filer->readInt32(&mNextNumber) != Acad::eOk) {
    return rvfile::readFailure(filer);
  }
  mStorageId = storage;
  Adesk::Int32 numbers = 0;
  if ((es = rvfile::readCount(filer, numbers)) != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < numbers; ++i) {
    Adesk::Int32 number = 0;
    if (filer->readInt32(&number) != Acad::eOk) return rvfile::readFailure(filer);
    mCategoryNumbers.append(number);
  }
  Adesk::Int32 names = 0;
  if ((es = rvfile::readCount(filer, names)) != Acad::eOk) return es;
  if (names != numbers) return Acad::eDwgObjectImproperlyRead;
  for (Adesk::Int32 i = 0; i < names; ++i) {
    CString name;
    if (!rvfile::readString(filer, name)) return rvfile::readFailure(filer);
    mCategoryNames.append(name);
  }
  return filer->filerStatus();
}
