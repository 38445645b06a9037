#include "RvRsProjectionSource.h"

#include <memory>
#include <vector>

#include "RvFilingChecks.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "rvstTree.h"

namespace rvprojection {
constexpr int kSourceGrowth = 8;
constexpr int kLastNameNumber = 999999;
constexpr const char16_t* kNoValue = u"<НЕТ ЗНАЧЕНИЯ>";

struct TypeName {
  int code;
  const char16_t* text;
};
constexpr TypeName kTypeNames[] = {
    {1, u"Точка платформы"}, {2, u"Блок платформы"},  {3, u"2D полилиния"}, {4, u"3D полилиния"},
    {5, u"Сплайн"},          {6, u"Геоточка"},        {7, u"Геолиния"},     {8, u"Линия платформы"},
    {9, u"Линия"},           {10, u"Дуга платформы"}, {11, u"Дуга"},        {12, u"Клотоида"},
    {13, u"Сеть"},
};
constexpr const char16_t* kGenericTypeName = u"Проекция";

bool sameName(const CString& a, const CString& b) { return a.CompareNoCase(b.GetString()) == 0; }

// The fields of one source as read, handed over only when the whole record was read.
struct SourceFields {
  CString name, description, material, note, elevationObjectName, objectName;
  Adesk::Int32 objectType = 0, count = 0, elevationType = 0;
  double diameter = 0.0, delta = 0.0;
  AcDbSoftPointerId entityId;
};

bool readSourceFields(AcDbDwgFiler* filer, SourceFields& f) {
  return rvfile::readString(filer, f.name) && rvfile::readString(filer, f.description) &&
         filer->readInt32(&f.objectType) == Acad::eOk && rvfile::readString(filer, f.material) &&
         filer->readDouble(&f.diameter) == Acad::eOk && filer->readInt32(&f.count) == Acad::eOk &&
         rvfile::readString(filer, f.note) && filer->readInt32(&f.elevationType) == Acad::eOk &&
         filer->readDouble(&f.delta) == Acad::eOk && rvfile::readString(filer, f.elevationObjectName) &&
         filer->readSoftPointerIdOfKind(&f.entityId, AcDbEntity::desc()) == Acad::eOk &&
         rvfile::readString(filer, f.objectName);
}
}  // namespace rvprojection

RvRsProjectionSource::RvRsProjectionSource(AcDbObject* owner) : RvRsObject(owner) {}

RvRsProjectionSource::RvRsProjectionSource(const RvRsProjectionSource& other) : RvRsObject(nullptr) { *this = other; }

RvRsProjectionSource::~RvRsProjectionSource() = default;

RvRsProjectionSource& RvRsProjectionSource::operator=(const RvRsProjectionSource& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mName = other.mName;
  mDescription = other.mDescription;
  mObjectType = other.mObjectType;
  mSemanticMaterial = other.mSemanticMaterial;
  mSemanticDiameter = other.mSemanticDiameter;
  mSemanticCount = other.mSemanticCount;
  mSemanticNote = other.mSemanticNote;
  mElevationType = other.mElevationType;
  mElevationDelta = other.mElevationDelta;
  mElevationObjectName = other.mElevationObjectName;
  mProjectionEntityId = other.mProjectionEntityId;
  mObjectName = other.mObjectName;
  return *this;
}

CString RvRsProjectionSource::name() const {
  assertReadEnabled();
  return mName;
}
CString RvRsProjectionSource::description() const {
  assertReadEnabled();
  return mDescription;
}
RvSt::ProjectionObjectType RvRsProjectionSource::objectType() const {
  assertReadEnabled();
  return mObjectType;
}
CString RvRsProjectionSource::semanticMaterial() const {
  assertReadEnabled();
  return mSemanticMaterial;
}
double RvRsProjectionSource::semanticDiameter() const {
  assertReadEnabled();
  return mSemanticDiameter;
}
int RvRsProjectionSource::semanticCount() const {
  assertReadEnabled();
  return mSemanticCount;
}
CString RvRsProjectionSource::semanticNote() const {
  assertReadEnabled();
  return mSemanticNote;
}
RvSt::ProjectionElevationType RvRsProjectionSource::elevationType() const {
  assertReadEnabled();
  return mElevationType;
}
double RvRsProjectionSource::elevationDelta() const {
  assertReadEnabled();
  return mElevationDelta;
}
CString RvRsProjectionSource::elevationObjectName() const {
  assertReadEnabled();
  return mElevationObjectName;
}
AcDbObjectId RvRsProjectionSource::projectionEntityId() const {
  assertReadEnabled();
  return mProjectionEntityId;
}
CString RvRsProjectionSource::objectName() const {
  assertReadEnabled();
  return mObjectName;
}
RvRsProjectionSourceSet* RvRsProjectionSource::ownerSet() const {
  assertReadEnabled();
  return mOwnerSet;
}

bool RvRsProjectionSource::setName(const CString& name) {
  assertWriteEnabled();
  if (name.IsEmpty() || rvprojection::sameName(name, mName)) return false;
  if (mOwnerSet && mOwnerSet->contains(name)) return false;
  mName = name;
  return true;
}

void RvRsProjectionSource::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}
void RvRsProjectionSource::setObjectType(RvSt::ProjectionObjectType type) {
  assertWriteEnabled();
  mObjectType = type;
}
void RvRsProjectionSource::setSemanticMaterial(const CString& material) {
  assertWriteEnabled();
  mSemanticMaterial = material;
}
void RvRsProjectionSource::setSemanticDiameter(double diameter) {
  assertWriteEnabled();
  mSemanticDiameter = diameter;
}
void RvRsProjectionSource::setSemanticCount(int count) {
  assertWriteEnabled();
  mSemanticCount = count;
}
void RvRsProjectionSource::setSemanticNote(const CString& note) {
  assertWriteEnabled();
  mSemanticNote = note;
}
void RvRsProjectionSource::setElevationType(RvSt::ProjectionElevationType type) {
  assertWriteEnabled();
  mElevationType = type;
}
void RvRsProjectionSource::setElevationDelta(double delta) {
  assertWriteEnabled();
  mElevationDelta = delta;
}
void RvRsProjectionSource::setElevationObjectName(const CString& name) {
  assertWriteEnabled();
  mElevationObjectName = name;
}
void RvRsProjectionSource::setProjectionEntityId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mProjectionEntityId = id;
}
void RvRsProjectionSource::setObjectName(const CString& name) { mObjectName = name; }
void RvRsProjectionSource::setOwnerSet(RvRsProjectionSourceSet* set) { mOwnerSet = set; }

CString RvRsProjectionSource::objectTypeName() const {
  for (const auto& entry : rvprojection::kTypeNames)
    if (entry.code == static_cast<int>(mObjectType)) return entry.text;
  return rvprojection::kGenericTypeName;
}

CString RvRsProjectionSource::objectLayerName() const {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, mProjectionEntityId, AcDb::kForRead) != Acad::eOk || entity == nullptr)
    return rvprojection::kNoValue;
  const AcDbObjectId layer = entity->layerId();
  entity->close();
  return rvstGetLayerName(layer);
}

Acad::ErrorStatus RvRsProjectionSource::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kVersion);
  filer->writeString(mName.GetString());
  filer->writeString(mDescription.GetString());
  filer->writeInt32(static_cast<Adesk::Int32>(mObjectType));
  filer->writeString(mSemanticMaterial.GetString());
  filer->writeDouble(mSemanticDiameter);
  filer->writeInt32(mSemanticCount);
  filer->writeString(mSemanticNote.GetString());
  filer->writeInt32(static_cast<Adesk::Int32>(mElevationType));
  filer->writeDouble(mElevationDelta);
  filer->writeString(mElevationObjectName.GetString());
  filer->writeSoftPointerId(AcDbSoftPointerId(mProjectionEntityId));
  filer->writeString(mObjectName.GetString());
  return filer->filerStatus();
}

// The fields replace the source's only when the whole record was read.
Acad::ErrorStatus RvRsProjectionSource::dwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kVersion) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  rvprojection::SourceFields f;
  if (!rvprojection::readSourceFields(filer, f)) return rvfile::readFailure(filer);
  mName = f.name;
  mDescription = f.description;
  mObjectType = static_cast<RvSt::ProjectionObjectType>(f.objectType);
  mSemanticMaterial = f.material;
  mSemanticDiameter = f.diameter;
  mSemanticCount = f.count;
  mSemanticNote = f.note;
  mElevationType = static_cast<RvSt::ProjectionElevationType>(f.elevationType);
  mElevationDelta = f.delta;
  mElevationObjectName = f.elevationObjectName;
  mProjectionEntityId = f.entityId;
  mObjectName = f.objectName;
  return filer->filerStatus();
}

RvRsProjectionSourceSet::RvRsProjectionSourceSet(AcDbObject* owner) : RvRsObject(owner) {
  mSources.setGrowLength(rvprojection::kSourceGrowth);
}

RvRsProjectionSourceSet::RvRsProjectionSourceSet(const RvRsProjectionSourceSet& other)
    : RvRsProjectionSourceSet(nullptr) {
  *this = other;
}

RvRsProjectionSourceSet::~RvRsProjectionSourceSet() { removeAll(); }

RvRsProjectionSourceSet& RvRsProjectionSourceSet::operator=(const RvRsProjectionSourceSet& other) {
  if (&other == this) return *this;
  mName = other.mName;
  mDescription = other.mDescription;
  removeAll();
  for (int i = 0; i < other.mSources.length(); ++i) append(new RvRsProjectionSource(*other.mSources[i]));
  return *this;
}

CString RvRsProjectionSourceSet::name() const {
  assertReadEnabled();
  return mName;
}
CString RvRsProjectionSourceSet::description() const {
  assertReadEnabled();
  return mDescription;
}
void RvRsProjectionSourceSet::setName(const CString& name) {
  assertWriteEnabled();
  mName = name;
}
void RvRsProjectionSourceSet::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}

int RvRsProjectionSourceSet::count() const { return mSources.length(); }

bool RvRsProjectionSourceSet::contains(const CString& name) const {
  if (name.IsEmpty()) return false;
  for (int i = 0; i < mSources.length(); ++i)
    if (rvprojection::sameName(mSources[i]->name(), name)) return true;
  return false;
}

void RvRsProjectionSourceSet::append(RvRsProjectionSource* source) {
  assertWriteEnabled();
  if (source == nullptr) return;
  source->setOwnerDbObject(ownerDbObject());
  source->setOwnerSet(this);
  mSources.append(source);
}

RvRsProjectionSource* RvRsProjectionSourceSet::at(int index) const { return mSources.at(index); }

void RvRsProjectionSourceSet::removeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mSources.length()) return;
  delete mSources[index];
  mSources.removeAt(index);
}

void RvRsProjectionSourceSet::removeAll() {
  for (int i = 0; i < mSources.length(); ++i) delete mSources[i];
  mSources.setLogicalLength(0);
}

CString RvRsProjectionSourceSet::nextName(const CString& base) const {
  if (!contains(base)) return base;
  CString candidate;
  for (int i = 1; i <= rvprojection::kLastNameNumber; ++i) {
    candidate.Format(u"%s (%d)", base.GetString(), i);
    if (!contains(candidate)) return candidate;
  }
  return candidate;
}

void RvRsProjectionSourceSet::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (int i = 0; i < mSources.length(); ++i) mSources[i]->setOwnerDbObject(owner);
}

Acad::ErrorStatus RvRsProjectionSourceSet::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kVersion);
  filer->writeString(mName.GetString());
  filer->writeString(mDescription.GetString());
  filer->writeInt32(static_cast<Adesk::Int32>(mSources.length()));
  for (int i = 0; i < mSources.length(); ++i) {
    const Acad::ErrorStatus es = mSources[i]->dwgOutFields(filer);
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

// The sources are read into a list of their own first: a source that cannot be read, its version
// refused included, refuses the whole set with its status, and the set keeps what it held.
Acad::ErrorStatus RvRsProjectionSourceSet::dwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kVersion) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  CString name, description;
  if (!rvfile::readString(filer, name) || !rvfile::readString(filer, description)) return rvfile::readFailure(filer);
  Adesk::Int32 count = 0;
  Acad::ErrorStatus es = rvfile::readCount(filer, count);
  if (es != Acad::eOk) return es;
  std::vector<std::unique_ptr<RvRsProjectionSource>> loaded;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto source = std::make_unique<RvRsProjectionSource>(nullptr);
    if ((es = source->dwgInFields(filer)) != Acad::eOk) return es;
    loaded.push_back(std::move(source));
  }
  mName = name;
  mDescription = description;
  removeAll();
  for (auto& source : loaded) append(source.release());
  return filer->filerStatus();
}
