#include "RvDbDataPropertySet.h"

#include <cstdint>

#include "RvDbDataStorage.h"
#include "RvDbStorage.h"
#include "RvFilingChecks.h"
#include "RvRegistryStorage.h"
#include "RvRsDataPropertyKinds.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"
#include "rvstTree.h"
#include "rvutColors.h"
#include "RvStClassRegistration.h"
#include "rxdict.h"

RVST_DEFINE_MEMBERS(RvDbDataPropertySet, rvstClass(u"RvDbStyleObject", u"RVDBDATAPROPERTYSET",
                                                   u"\"RvPresentation|Product Desc: Набор свойств\"", 1))

namespace {
// The last number nextName tries; its name is returned even when taken.
constexpr int kOdLastNameNumber = 99999;
// The class of the semantic registry's storage, made by name: it belongs to the semantic data.
constexpr const ACHAR* kOdSemanticStorageClass = u"RvDbSemanticStorage";

// Whether the object's object-data links name the set; an object that cannot be opened counts as
// naming it, since its links cannot be read now (while a drawing loads, later objects are not read yet).
bool odObjectLinksSet(const AcDbObjectId& objectId, const AcDbObjectId& setId) {
  {
    AcDbObjectPointer<AcDbObject> object(objectId, AcDb::kForRead);
    if (object.openStatus() != Acad::eOk) return true;
  }
  AcDbObjectIdArray sets;
  rvstLabelGetConnectedIdArray(RvDbDataPropertySet::kObjectDataApplication, objectId, sets);
  return sets.contains(setId);
}

AcDbObject* odNewStorageOfRole(bool semantic) {
  if (!semantic) return new RvDbDataStorage();
  AcRxDictionary* classes = acrxClassDictionary;
  AcRxClass* storageClass = classes ? AcRxClass::cast(classes->at(kOdSemanticStorageClass)) : nullptr;
  if (!storageClass) return nullptr;
  AcRxObject* made = storageClass->create();
  AcDbObject* storage = AcDbObject::cast(made);
  if (!storage) delete made;
  return storage;
}
}  // namespace

RvDbDataPropertySet::RvDbDataPropertySet(bool semantic) : mSemantic(semantic) {}

RvDbDataPropertySet::RvDbDataPropertySet(const RvDbDataPropertySet& other, int newIdentity) : RvDbStyleObject() {
  *this = other;
  if (newIdentity == 0) return;
  for (auto& property : mProperties) property->createGUID();
  mStorageId.setNull();
}

RvDbDataPropertySet& RvDbDataPropertySet::operator=(const RvDbDataPropertySet& other) {
  assertWriteEnabled(true, true);
  if (this == &other) return *this;
  RvDbStyleObject::operator=(other);
  assignDefinitions(other);
  mStorageId = other.mStorageId;
  mSemantic = other.mSemantic;
  mNextNumber = other.mNextNumber;
  return *this;
}

RvDbDataPropertySet::~RvDbDataPropertySet() = default;

void RvDbDataPropertySet::assignDefinitions(const RvDbDataPropertySet& other) {
  mProperties.clear();
  for (const auto& property : other.mProperties) {
    std::unique_ptr<RvRsDataProperty> copy(property->clone());
    copy->setOwnerDbObject(this);
    mProperties.push_back(std::move(copy));
  }
}

RvRsDataProperty* RvDbDataPropertySet::createProperty(int kind, const CString& name, RvDbDataPropertySet* set) {
  std::unique_ptr<RvRsDataProperty> property(rvstCreateDataProperty(kind));
  if (!property || name.IsEmpty()) return property.release();
  if (!set) {
    property->setName(name);
    return property.release();
  }
  property->setName(set->nextName(name));
  if (!set->append(property.get())) return nullptr;
  return property.release();
}

int RvDbDataPropertySet::count() const {
  assertReadEnabled();
  return static_cast<int>(mProperties.size());
}

RvRsDataProperty* RvDbDataPropertySet::at(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(mProperties.size())) return nullptr;
  return mProperties[static_cast<size_t>(index)].get();
}

int RvDbDataPropertySet::indexByName(const CString& name) const {
  for (size_t i = 0; i < mProperties.size(); ++i)
    if (mProperties[i]->name().CompareNoCase(name.GetString()) == 0) return static_cast<int>(i);
  return -1;
}

RvRsDataProperty* RvDbDataPropertySet::atName(const CString& name) const {
  assertReadEnabled();
  const int index = indexByName(name);
  return index >= 0 ? mProperties[static_cast<size_t>(index)].get() : nullptr;
}

RvRsDataProperty* RvDbDataPropertySet::atNumber(int number) const {
  assertReadEnabled();
  for (const auto& property : mProperties)
    if (property->number() == number) return property.get();
  return nullptr;
}

bool RvDbDataPropertySet::isExistByNumber(int number) const { return atNumber(number) != nullptr; }
bool RvDbDataPropertySet::isExistByName(const CString& name) const { return atName(name) != nullptr; }

bool RvDbDataPropertySet::isExistByGuid(const CString& guidText) const {
  assertReadEnabled();
  for (const auto& property : mProperties)
    if (property->propertyGUIDString().CompareNoCase(guidText.GetString()) == 0) return true;
  return false;
}

bool RvDbDataPropertySet::append(RvRsDataProperty* property) {
  assertWriteEnabled(true, true);
  if (!property || indexByName(property->name()) >= 0) return false;
  property->setNumber(mNextNumber++);
  property->setOwnerDbObject(this);
  mProperties.emplace_back(property);
  return true;
}

bool RvDbDataPropertySet::movePropertyUp(int index) {
  assertWriteEnabled(true, true);
  if (index <= 0 || index >= static_cast<int>(mProperties.size())) return false;
  std::swap(mProperties[static_cast<size_t>(index)], mProperties[static_cast<size_t>(index - 1)]);
  return true;
}

bool RvDbDataPropertySet::movePropertyDown(int index) {
  assertWriteEnabled(true, true);
  if (index < 0 || index + 1 >= static_cast<int>(mProperties.size())) return false;
  std::swap(mProperties[static_cast<size_t>(index)], mProperties[static_cast<size_t>(index + 1)]);
  return true;
}

void RvDbDataPropertySet::removeAt(int index) {
  assertWriteEnabled(true, true);
  if (index < 0 || index >= static_cast<int>(mProperties.size())) return;
  if (mSemantic && mProperties[static_cast<size_t>(index)]->referenceCount() > 0) return;
  mProperties.erase(mProperties.begin() + index);
}

void RvDbDataPropertySet::removeAll() {
  assertWriteEnabled(true, true);
  mProperties.clear();
}

CString RvDbDataPropertySet::nextName(const CString& name) const {
  assertReadEnabled();
  if (indexByName(name) < 0) return name;
  CString candidate;
  for (int i = 1; i <= kOdLastNameNumber; ++i) {
    candidate.Format(u"%s (%d)", name.GetString(), i);
    if (indexByName(candidate) < 0) return candidate;
  }
  return candidate;
}

bool RvDbDataPropertySet::getGuidByName(const CString& name, CString& guidText) const {
  const RvRsDataProperty* property = atName(name);
  if (!property) return false;
  guidText = property->propertyGUIDString();
  return true;
}

bool RvDbDataPropertySet::getGuidByNumber(int number, CString& guidText) const {
  const RvRsDataProperty* property = atNumber(number);
  if (!property) return false;
  guidText = property->propertyGUIDString();
  return true;
}

int RvDbDataPropertySet::numberByName(const CString& name) const {
  const RvRsDataProperty* property = atName(name);
  return property ? property->number() : 0;
}

bool RvDbDataPropertySet::isSemanticRegistry() const {
  assertReadEnabled();
  return mSemantic;
}
AcDbObjectId RvDbDataPropertySet::storageId() const {
  assertReadEnabled();
  return mStorageId;
}
int RvDbDataPropertySet::nextNumber() const {
  assertReadEnabled();
  return mNextNumber;
}

bool RvDbDataPropertySet::createStorage() {
  assertWriteEnabled(true, true);
  if (objectId().isNull() || database() == nullptr || !mStorageId.isNull()) return false;
  return rvregistry_storage::add(this, std::unique_ptr<AcDbObject>(odNewStorageOfRole(mSemantic)), mStorageId);
}

bool RvDbDataPropertySet::updateStorage() {
  assertReadEnabled();
  return rvregistry_storage::update<RvDbStorage>(mStorageId,
                                                 [this](RvDbStorage& storage) { storage.updateStorage(this); });
}

Acad::ErrorStatus RvDbDataPropertySet::copyFrom(const AcRxObject* other) {
  // The copy starts with an empty storage of its own; a storage this set had before is its alone
  // and goes, the source's stays with the source.
  const auto adopt = [this] {
    for (auto& property : mProperties) property->setOwnerDbObject(this);
  };
  return rvregistry_storage::copyWithOwnStorage<RvDbStyleObject>(*this, other, &RvDbDataPropertySet::mStorageId, adopt);
}

bool RvDbDataPropertySet::cleanupAfterDeepClone() { return rvregistry_storage::renewAfterClone(*this, mStorageId); }

Acad::ErrorStatus RvDbDataPropertySet::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  const Acad::ErrorStatus es = RvDbStyleObject::subErase(erasing);
  if (es != Acad::eOk) return es;
  if (ownerId().isNull()) return Acad::eOk;
  rvregistry_storage::followErase(mStorageId, erasing);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbDataPropertySet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  filer->writeInt32(static_cast<Adesk::Int32>(mProperties.size()));
  for (const auto& property : mProperties) {
    if ((es = filer->writeUInt8(static_cast<Adesk::UInt8>(property->propertyType()))) != Acad::eOk) return es;
    if ((es = property->dwgOutFields(filer)) != Acad::eOk) return es;
  }
  filer->writeSoftOwnershipId(AcDbSoftOwnershipId(mStorageId));
  filer->writeBool(mSemantic);
  filer->writeInt32(mNextNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbDataPropertySet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) {
    mProperties.clear();
    return filer->filerStatus();
  }
  // Read completely before anything changes, so that a damaged record leaves the set as it was.
  Adesk::Int32 count = 0;
  if ((es = rvfile::readCount(filer, count)) != Acad::eOk) return es;
  std::vector<std::unique_ptr<RvRsDataProperty>> properties;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    Adesk::UInt8 kind = 0;
    if (filer->readUInt8(&kind) != Acad::eOk) return rvfile::readFailure(filer);
    std::unique_ptr<RvRsDataProperty> property(rvstCreateDataProperty(kind));
    if (!property) return Acad::eDwgObjectImproperlyRead;
    if ((es = property->dwgInFields(filer)) != Acad::eOk) return es;
    properties.push_back(std::move(property));
  }
  AcDbSoftOwnershipId storageId;
  bool semantic = false;
  Adesk::Int32 nextNumber = 1;
  if (filer->readSoftOwnershipId(&storageId) != Acad::eOk || filer->readBool(&semantic) != Acad::eOk ||
      filer->readInt32(&nextNumber) != Acad::eOk)
    return rvfile::readFailure(filer);
  // Numbers are never given twice: a damaged counter below a stored number is raised past it.
  for (const auto& property : properties)
    if (property->number() >= nextNumber && property->number() < INT32_MAX) nextNumber = property->number() + 1;
  mProperties = std::move(properties);
  for (auto& property : mProperties) property->setOwnerDbObject(this);
  mStorageId = storageId;
  mSemantic = semantic;
  mNextNumber = nextNumber;
  if (!mSemantic && filer->filerType() != AcDb::kUndoFiler) dropStaleReferences();
  return filer->filerStatus();
}

void RvDbDataPropertySet::dropStaleReferences() {
  assertWriteEnabled(true, true);
  if (objectId().isNull() || mSemantic) return;
  AcDbObjectIdArray references;
  referenceEntityGetArray(references);
  for (int i = 0; i < references.length(); ++i)
    if (!odObjectLinksSet(references[i], objectId())) referenceEntityRemove(references[i]);
}
