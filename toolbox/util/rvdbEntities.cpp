// Entities, blocks and views of the working drawing.
#include "rvdbEntities.h"

#include <memory>
#include <vector>

#include "acedads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbobjptr.h"

namespace {

constexpr ACHAR kPaperSpace[] = u"*Paper_Space";
constexpr int kRedrawNormal = 5100;    // RTNORM
constexpr int kShareDenyWrite = 0x20;  // a drawing read shares the file for reading only

// The model space kept open for write between rvdbOpenDatabase and rvdbCloseDatabase; the toolbox's
// one piece of process-wide drawing state, as its callers expect one open space for a run of appends.
AcDbBlockTableRecord* gKeptModelSpace = nullptr;

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// Opens the space of the working database for write.
Acad::ErrorStatus openSpace(int space, AcDbBlockTableRecord*& record) {
  record = nullptr;
  AcDbDatabase* db = workingDatabase();
  if (db == nullptr) return Acad::eNoDatabase;
  AcDbBlockTable* table = nullptr;
  Acad::ErrorStatus es = db->getBlockTable(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  es = table->getAt(space == kRvdbModelSpace ? ACDB_MODEL_SPACE : kPaperSpace, record, AcDb::kForWrite);
  table->close();
  return es;
}

Acad::ErrorStatus append(AcDbEntity* entity, AcDbObjectId* id, int space) {
  if (entity == nullptr) return Acad::eNullEntityPointer;
  AcDbBlockTableRecord* record = nullptr;
  Acad::ErrorStatus es = openSpace(space, record);
  if (es != Acad::eOk) return es;
  AcDbObjectId newId;
  es = record->appendAcDbEntity(newId, entity);
  record->close();
  if (es == Acad::eOk && id != nullptr) *id = newId;
  return es;
}

// The attributes of a block reference, by id.
std::vector<AcDbObjectId> attributesOf(const AcDbBlockReference& reference) {
  std::vector<AcDbObjectId> ids;
  const std::unique_ptr<AcDbObjectIterator> it(reference.attributeIterator());
  for (it->start(); !it->done(); it->step()) ids.push_back(it->objectId());
  return ids;
}

}  // namespace

Acad::ErrorStatus rvdbAppendEntity(AcDbEntity* entity, int space) { return append(entity, nullptr, space); }

Acad::ErrorStatus rvdbAppendEntityWithID(AcDbEntity* entity, AcDbObjectId& id, int space) {
  return append(entity, &id, space);
}

bool rvdbEraseObject(const AcDbObjectId& id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk) return false;
  obj->erase();
  obj->close();
  return true;
}

bool rvdbEraseEntity(const AcDbObjectId& id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return false;
  const bool erased = entity->erase() == Acad::eOk;
  entity->close();
  return erased;
}

int rvdbUpdateEntity(const AcDbObjectId& id) {
  ads_name name = {0, 0};
  const Acad::ErrorStatus es = acdbGetAdsName(name, id);
  if (es != Acad::eOk) return es;
  return acdbEntUpd(name);
}

void rvdbRedrawEntity(const AcDbObjectId& id, int mode) {
  if (id.isNull()) return;
  ads_name name = {0, 0};
  if (acdbGetAdsName(name, id) == Acad::eOk) acedRedraw(name, mode);
}

AcDbBlockTableRecord* rvdbOpenDatabase() {
  // A second open while one is kept would leave the first open for write for ever: close it first.
  rvdbCloseDatabase();
  AcDbBlockTableRecord* record = nullptr;
  if (openSpace(kRvdbModelSpace, record) != Acad::eOk) return nullptr;
  gKeptModelSpace = record;
  return record;
}

void rvdbCloseDatabase() {
  if (gKeptModelSpace == nullptr) return;
  gKeptModelSpace->close();
  gKeptModelSpace = nullptr;
}

AcDbBlockTableRecord* rvdbGetBlockDefinition(CString name, AcDb::OpenMode mode) {
  AcDbDatabase* db = workingDatabase();
  if (db == nullptr) return nullptr;
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
  AcDbBlockTableRecord* record = nullptr;
  if (table->getAt(static_cast<const ACHAR*>(name), record, mode) != Acad::eOk) record = nullptr;
  table->close();
  return record;
}

Acad::ErrorStatus rvdbReadBlockFromDrawing(const CString& blockName, const CString& drawingFile, AcDbObjectId& id) {
  id.setNull();
  AcDbDatabase* db = workingDatabase();
  if (db == nullptr) return Acad::eNoDatabase;
  AcDbDatabase side(false, true);
  Acad::ErrorStatus es = side.readDwgFile(static_cast<const ACHAR*>(drawingFile), kShareDenyWrite);
  if (es != Acad::eOk) return es;
  return db->insert(id, static_cast<const ACHAR*>(blockName), &side, true);
}

bool rvdbSetAttributeValue(const AcDbObjectId& blockReference, const CString& tag, const CString& value,
                           AcDbObjectId* attributeId) {
  std::vector<AcDbObjectId> attributes;
  {
    AcDbObjectPointer<AcDbBlockReference> reference(blockReference, AcDb::kForRead);
    if (reference.openStatus() != Acad::eOk) return false;
    attributes = attributesOf(*reference);
  }
  bool set = false;
  for (const AcDbObjectId& id : attributes) {
    AcDbObjectPointer<AcDbAttribute> attribute(id, AcDb::kForWrite);
    if (attribute.openStatus() != Acad::eOk) continue;
    if (std::u16string(attribute->tagConst()) != std::u16string(static_cast<const ACHAR*>(tag))) continue;
    attribute->setTextString(value);
    if (attributeId != nullptr) *attributeId = id;
    set = true;
  }
  return set;
}

void rvutBlockScale(AcDbBlockReference* reference, double factor) {
  if (reference == nullptr) return;
  const AcGePoint3d base = reference->position();
  const AcGeScale3d s = reference->scaleFactors();
  if (reference->setScaleFactors(AcGeScale3d(s.sx * factor, s.sy * factor, s.sz * factor)) != Acad::eOk) return;
  AcGeMatrix3d scaling;
  scaling.setToScaling(factor, base);
  for (const AcDbObjectId& id : attributesOf(*reference)) {
    AcDbObjectPointer<AcDbAttribute> attribute(id, AcDb::kForWrite);
    if (attribute.openStatus() == Acad::eOk) attribute->transformBy(scaling);
  }
}

void rvutBlockScaleByText(AcDbBlockReference* reference, double textHeight) {
  if (reference == nullptr) return;
  const std::vector<AcDbObjectId> attributes = attributesOf(*reference);
  if (attributes.empty()) return;
  double height = 0.0;
  {
    AcDbObjectPointer<AcDbAttribute> first(attributes.front(), AcDb::kForWrite);
    if (first.openStatus() != Acad::eOk) return;
    height = first->height();
  }
  if (!(height > 0.0)) return;
  rvutBlockScale(reference, textHeight / height);
}

AcDbObjectId rvdbGetCurrentLayoutId(bool modelAllowed) {
  AcDbDatabase* db = workingDatabase();
  if (db == nullptr) return AcDbObjectId();
  const AcDbLayoutManager* manager = acdbHostApplicationServices()->layoutManager();
  const ACHAR* name = manager->findActiveLayout(modelAllowed, db);
  if (name == nullptr) return AcDbObjectId();
  return manager->findLayoutNamed(name, db);
}

bool rvdbSetCurrentLayoutId(const AcDbObjectId& layout) {
  if (layout.isNull() || layout == rvdbGetCurrentLayoutId(true)) return true;
  AcDbLayoutManager* manager = acdbHostApplicationServices()->layoutManager();
  if (manager->setCurrentLayoutId(layout) == Acad::eOk) return true;
  return manager->setCurrentLayout(kRvModelLayoutName, workingDatabase()) == Acad::eOk;
}

void rvutZoomWindow() {}

bool rvutIsPlanView(const AcGiCommonDraw* draw) {
  if (draw != nullptr) {
    const AcGiRegenType type = draw->regenType();
    if (type == kAcGiHideOrShadeCommand || type == kAcGiRenderCommand) return false;
  }
  resbuf rb{};
  if (acedGetVar(u"VIEWDIR", &rb) != RTNORM) return false;
  const AcGeVector3d dir(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  if (dir.isZeroLength()) return false;
  return dir.normal().isEqualTo(AcGeVector3d::kZAxis);
}
