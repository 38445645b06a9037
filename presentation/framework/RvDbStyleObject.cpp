#include "RvDbStyleObject.h"

#include <utility>

#include "RvDbTreeNode.h"
#include "RvFilingChecks.h"
#include "RvStObjectCopies.h"
#include "RvStyledStamps.h"
#include "RvDbCurve.h"
#include "RvDbEntity.h"
#include "RvStClassRegistration.h"
#include "rxdict.h"

RVST_DEFINE_MEMBERS(RvDbStyleObject, rvstBaseClass(u"AcDbObject"))

namespace {
constexpr int kReferenceGrowth = 8;
// The versions whose reference lists may name entities that use another style meanwhile.
constexpr Adesk::UInt32 kFirstListVersion = 37;
constexpr Adesk::UInt32 kLastUncheckedListVersion = 39;
constexpr Adesk::UInt32 kFirstTypeStringVersion = 3;
}  // namespace

RvDbStyleObject::RvDbStyleObject() : mTypeString(u"Базовый объект стиля") {
  mReferences.setGrowLength(kReferenceGrowth);
}

RvDbStyleObject::RvDbStyleObject(const RvDbStyleObject& other) : RvDbStyleObject() { *this = other; }

RvDbStyleObject::~RvDbStyleObject() = default;

CString RvDbStyleObject::name() const {
  assertReadEnabled();
  return mName;
}

void RvDbStyleObject::setName(const CString& name) {
  assertWriteEnabled(true, true);
  if (name == mName) return;
  CString stored = name;
  if (!ownerId().isNull()) {
    RvDbTreeNode* node = nullptr;
    if (acdbOpenObject(node, ownerId(), AcDb::kForWrite) == Acad::eOk) {
      // The entry's key and the name stay equal: a name another entry holds gets the next free one.
      const int entry = node->indexOf(objectId());
      stored = node->uniqueKey(name, entry);
      if (entry >= 0) node->setAtKey(entry, stored);
      node->close();
    }
  }
  mName = stored;
  assertWriteEnabled(true, true);
  mModifier = rvstyled::loginName();
  mModificationDate = rvstyled::now();
}

CString RvDbStyleObject::description() const {
  assertReadEnabled();
  return mDescription;
}

void RvDbStyleObject::setDescription(const CString& description) {
  assertWriteEnabled(true, true);
  mDescription = description;
  mModifier = rvstyled::loginName();
  mModificationDate = rvstyled::now();
}

void RvDbStyleObject::updateCreated(bool byMaker) {
  assertWriteEnabled(true, true);
  mCreator = byMaker ? CString(rvstyled::kMakerName) : rvstyled::loginName();
  mCreationDate = rvstyled::now();
  updateModified(byMaker);
}

void RvDbStyleObject::updateModified(bool byMaker) {
  assertWriteEnabled(true, true);
  mModifier = byMaker ? CString(rvstyled::kMakerName) : rvstyled::loginName();
  mModificationDate = rvstyled::now();
}

void RvDbStyleObject::updateCreatedDefault() { mCreator = rvstyled::kMakerName; }
void RvDbStyleObject::updateModifiedDefault() { mModifier = rvstyled::kMakerName; }
CString RvDbStyleObject::createdName() const {
  assertReadEnabled();
  return mCreator;
}
CString RvDbStyleObject::modifiedName() const {
  assertReadEnabled();
  return mModifier;
}
CString RvDbStyleObject::createdDate() const {
  assertReadEnabled();
  return rvstyled::formatDate(mCreationDate);
}
CString RvDbStyleObject::modifiedDate() const {
  assertReadEnabled();
  return rvstyled::formatDate(mModificationDate);
}
CString RvDbStyleObject::typeString() const {
  assertReadEnabled();
  return mTypeString;
}
void RvDbStyleObject::setTypeString(const CString& typeString) {
  assertWriteEnabled(true, true);
  mTypeString = typeString;
}

void RvDbStyleObject::referenceEntityAppend(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  if (id.isNull() || mReferences.contains(id)) return;
  mReferences.append(id);
}

void RvDbStyleObject::referenceEntityRemove(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mReferences.remove(id);
}

void RvDbStyleObject::referenceEntityRemoveAll() {
  assertWriteEnabled(true, true);
  mReferences.setLogicalLength(0);
}

int RvDbStyleObject::referenceEntityCount() const {
  assertReadEnabled();
  return mReferences.length();
}

void RvDbStyleObject::referenceEntityGetArray(AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  ids = mReferences;
}

int RvDbStyleObject::referenceCount() const {
  assertReadEnabled();
  if (objectId().isNull() || database() == nullptr) return 1;
  AcDbObjectIdArray ids;
  ids.append(objectId());
  AcArray<Adesk::UInt32> counts;
  if (database()->countHardReferences(ids, counts) != Acad::eOk || counts.length() != 1) return 1;
  return static_cast<int>(counts[0]);
}

void RvDbStyleObject::referenceUpdate() const {
  assertReadEnabled();
  for (int i = 0; i < mReferences.length(); ++i) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, mReferences[i], AcDb::kForWrite) != Acad::eOk) continue;
    entity->recordGraphicsModified(true);
    entity->close();
  }
}

bool RvDbStyleObject::cleanupAfterDeepClone() {
  assertWriteEnabled(true, true);
  return true;
}

void RvDbStyleObject::setParentForErase(AcDbObject* parent) {
  mParentForErase = parent;
  mParentForEraseId = parent ? parent->objectId() : AcDbObjectId::kNull;
}

void RvDbStyleObject::resetParentForErase() {
  mParentForErase = nullptr;
  mParentForEraseId.setNull();
}

Acad::ErrorStatus RvDbStyleObject::copyFrom(const AcRxObject* other) {
  // The filing copy takes the whole style; the names and dates are taken again as they are, and the
  // references stay this style's own.
  const AcDbObjectIdArray kept = mReferences;
  return rvstCopyFromOver<AcDbObject>(*this, other, [&](const RvDbStyleObject& source) {
    mName = source.mName;
    mDescription = source.mDescription;
    mCreator = source.mCreator;
    mCreationDate = source.mCreationDate;
    mModifier = source.mModifier;
    mModificationDate = source.mModificationDate;
    mTypeString = source.mTypeString;
    mReferences = kept;
  });
}

RvDbStyleObject& RvDbStyleObject::operator=(const RvDbStyleObject& other) {
  if (isDatabaseResident()) setName(other.mName);
  else mName = other.mName;
  mDescription = other.mDescription;
  mCreator = other.mCreator;
  mCreationDate = other.mCreationDate;
  mModifier = other.mModifier;
  mModificationDate = other.mModificationDate;
  mTypeString = other.mTypeString;
  if (&other != this) mReferences = other.mReferences;
  return *this;
}

RvDbStyleObject::FiledFields RvDbStyleObject::filedFields() const {
  return FiledFields{mName,     mDescription,      mCreator,    mCreationDate,
                     mModifier, mModificationDate, mTypeString, mReferences};
}

void RvDbStyleObject::restoreFiledFields(FiledFields fields) {
  mName = std::move(fields.name);
  mDescription = std::move(fields.description);
  mCreator = std::move(fields.creator);
  mCreationDate = fields.creationDate;
  mModifier = std::move(fields.modifier);
  mModificationDate = fields.modificationDate;
  mTypeString = std::move(fields.typeString);
  mReferences = fields.references;
}

Acad::ErrorStatus RvDbStyleObject::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  const Acad::ErrorStatus es = AcDbObject::subErase(erasing);
  if (es != Acad::eOk) return es;
  if (ownerId().isNull() || mErasingByParent) return Acad::eOk;
  RvDbTreeNode* node = nullptr;
  if (acdbOpenObject(node, ownerId(), AcDb::kForWrite) != Acad::eOk) return Acad::eOk;
  if (erasing) {
    node->remove(objectId());
  } else if (!node->isObjectExist(objectId())) {
    // Back under its name; a name another entry took meanwhile gives the object the next free one,
    // so that neither entry is lost.
    const CString key = node->uniqueKey(mName);
    mName = key;
    node->setAt(key, objectId(), false);
  }
  node->close();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbStyleObject::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersion)) != Acad::eOk) return es;
  filer->writeString(mName.GetString());
  filer->writeString(mDescription.GetString());
  filer->writeString(mCreator.GetString());
  mCreationDate.dwgOut(filer);
  filer->writeString(mModifier.GetString());
  mModificationDate.dwgOut(filer);
  filer->writeString(mTypeString.GetString());
  filer->writeInt32(mReferences.length());
  for (int i = 0; i < mReferences.length(); ++i) filer->writeHardPointerId(AcDbHardPointerId(mReferences[i]));
  return filer->filerStatus();
}

namespace {
// Whether an entity named by an old reference list still uses the style: a kernel entity or curve
// whose style id is another object's is no longer one of the style's users. An entity that cannot be
// opened keeps its entry.
bool stillUsesStyle(const AcDbObjectId& entityId, const AcDbObjectId& styleId) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, entityId, AcDb::kForRead) != Acad::eOk) return true;
  bool uses = true;
  if (const RvDbCurve* curve = RvDbCurve::cast(entity)) uses = curve->styleId() == styleId;
  else if (const RvDbEntity* kernel = RvDbEntity::cast(entity)) uses = kernel->styleId() == styleId;
  entity->close();
  return uses;
}

bool isOfClassNamed(const AcDbObject* object, const ACHAR* name) {
  AcRxDictionary* classes = acrxClassDictionary;
  AcRxClass* cls = classes ? AcRxClass::cast(classes->at(name)) : nullptr;
  return cls != nullptr && object->isKindOf(cls);
}

// Data property sets keep entities that do not use them as a style.
bool isDataPropertySet(const AcDbObject* object) { return isOfClassNamed(object, u"RvDbDataPropertySet"); }

// The users of a style name it as their style; those of a data property set or a quantity registry
// are any objects that hold its data, which name the storage, not it.
bool usersNameStyle(const AcDbObject* object) {
  return !isDataPropertySet(object) && !isOfClassNamed(object, u"RvDbQuantityDataRegistry");
}

// Reads one id of the list of users: for a style an entity that names the style (the audit of the
// drawing read sets another to null and says so).
Acad::ErrorStatus readUserId(AcDbDwgFiler* filer, AcDbHardPointerId& id, bool namesStyle) {
  if (!namesStyle) return filer->readHardPointerId(&id);
  return filer->readHardPointerIdOfUser(&id, AcDbEntity::desc());
}
}  // namespace

Acad::ErrorStatus RvDbStyleObject::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = rvfile::probeWholeRecord(this, filer);
  if (es != Acad::eOk) return es;
  es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = rvfile::readVersion(filer, version)) != Acad::eOk) return es;
  if (version == 0) return Acad::eOk;
  CString name, description, creator, modifier, typeString = mTypeString;
  AcDbDate created = mCreationDate, modified = mModificationDate;
  if (!rvfile::readString(filer, name) || !rvfile::readString(filer, description) ||
      !rvfile::readString(filer, creator))
    return rvfile::readFailure(filer);
  if ((es = created.dwgIn(filer)) != Acad::eOk) return es;
  if (!rvfile::readString(filer, modifier)) return rvfile::readFailure(filer);
  if ((es = modified.dwgIn(filer)) != Acad::eOk) return es;
  if (version >= kFirstTypeStringVersion && !rvfile::readString(filer, typeString)) return rvfile::readFailure(filer);
  AcDbObjectIdArray references = mReferences;
  if (version >= kFirstListVersion) {
    Adesk::Int32 count = 0;
    if ((es = rvfile::readCount(filer, count)) != Acad::eOk) return es;
    references.setLogicalLength(0);
    const bool namesStyle = usersNameStyle(this);
    for (Adesk::Int32 i = 0; i < count; ++i) {
      AcDbHardPointerId id;
      if (readUserId(filer, id, namesStyle) != Acad::eOk) return rvfile::readFailure(filer);
      if (!id.isNull()) references.append(id);
    }
  }
  mName = name;
  mDescription = description;
  mCreator = creator;
  mCreationDate = created;
  mModifier = modifier;
  mModificationDate = modified;
  mTypeString = typeString;
  mReferences = references;
  if (version >= kFirstListVersion && version <= kLastUncheckedListVersion && !isDataPropertySet(this)) {
    for (int i = mReferences.length() - 1; i >= 0; --i)
      if (!stillUsesStyle(mReferences[i], objectId())) mReferences.removeAt(i);
  }
  return filer->filerStatus();
}
