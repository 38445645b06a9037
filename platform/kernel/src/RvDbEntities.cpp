#include "RvDbEntities.h"

#include <cstdlib>
#include <vector>

#include "acgi.h"
#include "rvobDxfGroups.h"
#include "rvobFiling.h"

namespace {
constexpr Adesk::UInt16 kEntitiesVersion = 1;
// The group of an entity's byte count.
constexpr int kEntityBytesCount = 92;

// A new, empty entity of the named class; null when the class is not loaded or makes no entity.
std::unique_ptr<AcDbEntity> createEntity(const ACHAR* className) {
  AcRxClass* cls = acrxFindClass(className);
  AcRxObject* made = cls != nullptr ? cls->create() : nullptr;
  std::unique_ptr<AcDbEntity> entity(AcDbEntity::cast(made));
  if (!entity) delete made;
  return entity;
}

Acad::ErrorStatus invalidData(AcDbDxfFiler* filer) {
  return filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid entity data");
}

// Reads one held entity: its class name, its byte count and its bytes.
Acad::ErrorStatus readDxfEntity(AcDbDxfFiler* filer, std::unique_ptr<AcDbEntity>& entity) {
  resbuf rb;
  if (!rvob::readDxfGroup(filer, AcDb::kDxfText, rb)) return filer->filerStatus();
  entity = createEntity(rb.resval.rstring);
  if (!entity) return Acad::eMakeMeProxy;
  std::vector<Adesk::UInt8> bytes;
  if (!rvobDxfInBytes(filer, kEntityBytesCount, bytes)) return filer->filerStatus();
  AcDbBinaryDwgFiler fields(bytes.data(), bytes.size(), AcDb::kFileFiler, filer->database());
  if (entity->dwgInFields(&fields) != Acad::eOk || !fields.atEnd()) return invalidData(filer);
  return Acad::eOk;
}
}  // namespace

ACRX_DXF_DEFINE_MEMBERS(RvDbEntities, RvDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVDBENTITIES, RvKernel)

RvDbEntities::RvDbEntities() = default;
RvDbEntities::~RvDbEntities() = default;

void RvDbEntities::clear() {
  assertWriteEnabled();
  mEntities.clear();
}

Acad::ErrorStatus RvDbEntities::append(AcDbEntity* entity) {
  if (entity == nullptr) return Acad::eNullObjectPointer;
  if (entity->isDatabaseResident()) return Acad::eAlreadyInDb;
  assertWriteEnabled();
  mEntities.emplace_back(entity);
  return Acad::eOk;
}

int RvDbEntities::length() const {
  assertReadEnabled();
  return static_cast<int>(mEntities.size());
}

const AcDbEntity* RvDbEntities::at(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(mEntities.size())) return nullptr;
  return mEntities[index].get();
}

Acad::ErrorStatus RvDbEntities::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::writeVersion(filer, kEntitiesVersion)) != Acad::eOk) return es;
  filer->writeUInt32(static_cast<Adesk::UInt32>(mEntities.size()));
  for (const auto& e : mEntities) {
    filer->writeString(e->isA()->name());
    if ((es = e->dwgOutFields(filer)) != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbEntities::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = rvob::readVersion(filer, kEntitiesVersion)) != Acad::eOk) return es;
  Adesk::UInt32 count = 0;
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  std::vector<std::unique_ptr<AcDbEntity>> read;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    ACHAR* name = nullptr;
    if (filer->readString(&name) != Acad::eOk) return filer->filerStatus();
    std::unique_ptr<AcDbEntity> entity = createEntity(name);
    std::free(name);
    if (!entity) return Acad::eMakeMeProxy;
    if ((es = entity->dwgInFields(filer)) != Acad::eOk) return es;
    read.push_back(std::move(entity));
  }
  mEntities = std::move(read);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbEntities::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = rvob::dxfOutStart(this, filer, u"RvDbEntities", kEntitiesVersion);
  if (es != Acad::eOk) return es;
  filer->writeInt32(AcDb::kDxfInt32, static_cast<Adesk::Int32>(mEntities.size()));
  for (const auto& e : mEntities) {
    AcDbBinaryDwgFiler fields(AcDb::kFileFiler, filer->database());
    if ((es = e->dwgOutFields(&fields)) != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfText, e->isA()->name());
    rvobDxfOutBytes(filer, kEntityBytesCount, fields.data(), fields.size());
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbEntities::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = rvob::dxfInStart(this, filer, u"RvDbEntities", kEntitiesVersion);
  if (es != Acad::eOk) return es;
  resbuf rb;
  if (!rvob::readDxfGroup(filer, AcDb::kDxfInt32, rb)) return filer->filerStatus();
  if (rb.resval.rlong < 0) return invalidData(filer);
  const Adesk::Int32 count = rb.resval.rlong;
  // Entities are read one by one, so that a damaged count ends at the end of the data.
  std::vector<std::unique_ptr<AcDbEntity>> read;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    std::unique_ptr<AcDbEntity> entity;
    if ((es = readDxfEntity(filer, entity)) != Acad::eOk) return es;
    read.push_back(std::move(entity));
  }
  mEntities = std::move(read);
  return filer->filerStatus();
}

Adesk::Boolean RvDbEntities::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  for (const auto& e : mEntities) mode->geometry().draw(e.get());
  return Adesk::kTrue;
}

Acad::ErrorStatus RvDbEntities::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (const auto& e : mEntities) {
    Acad::ErrorStatus es = e->transformBy(xform);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbEntities::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  bool any = false;
  for (const auto& e : mEntities) {
    AcDbExtents part;
    if (e->getGeomExtents(part) != Acad::eOk) continue;
    extents.addExt(part);
    any = true;
  }
  return any ? Acad::eOk : Acad::eInvalidExtents;
}

Acad::ErrorStatus RvDbEntities::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  for (const auto& e : mEntities) {
    AcRxObject* copy = e->clone();
    if (copy != nullptr) entitySet.append(copy);
  }
  return Acad::eOk;
}
