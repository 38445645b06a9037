// Insertion of blocks, texts and multiline texts.
#include "rvdbInsert.h"

#include <memory>

#include "acedads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbmtext.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvutColors.h"

namespace {

constexpr double kInsertPi = 3.141592653589793;

// The rotation as the user sees it: mirrored when the UCS's Z axis points down.
double userRotation(double rotation) {
  resbuf from{}, to{};
  from.restype = to.restype = RTSHORT;
  from.resval.rint = 1;
  to.resval.rint = 0;
  const ads_point up = {0.0, 0.0, 1.0};
  ads_point world = {0.0, 0.0, 1.0};
  if (acedTrans(up, &from, &to, 1, world) != RTNORM) return rotation;
  return world[2] < 0.0 ? kInsertPi - rotation : rotation;
}

AcDbObjectId recordId(AcDbSymbolTable* table, const CString& name) {
  AcDbObjectId id;
  if (table == nullptr) return id;
  if (!name.IsEmpty()) table->getAt(static_cast<const ACHAR*>(name), id);
  table->close();
  return id;
}

AcDbObjectId blockId(AcDbDatabase& db, const CString& name) {
  AcDbBlockTable* table = nullptr;
  return db.getBlockTable(table, AcDb::kForRead) == Acad::eOk ? recordId(table, name) : AcDbObjectId::kNull;
}

AcDbObjectId textStyleId(AcDbDatabase& db, const CString& name) {
  AcDbTextStyleTable* table = nullptr;
  return db.getTextStyleTable(table, AcDb::kForRead) == Acad::eOk ? recordId(table, name) : AcDbObjectId::kNull;
}

// Colour and layer, then into the current space; the null id (and the entity deleted) on refusal.
AcDbObjectId place(std::unique_ptr<AcDbEntity> entity, AcDbDatabase& db, const CString& colour, const CString& layer) {
  if (!colour.IsEmpty()) entity->setColor(rvedStringToColor(colour));
  if (!layer.IsEmpty() && entity->setLayer(static_cast<const ACHAR*>(layer)) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.currentSpaceId(), AcDb::kForWrite);
  if (space.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (space->appendAcDbEntity(id, entity.get()) != Acad::eOk) return AcDbObjectId::kNull;
  entity.release()->close();
  return id;
}

}  // namespace

AcDbObjectId rvdbInsertBlock(const CString& blockName, const AcGePoint3d& point, double rotation,
                             const AcGeScale3d& scale, CString colour, const CString& layer, const CString&) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId block = blockId(*db, blockName);
  if (block.isNull()) return AcDbObjectId::kNull;
  auto ref = std::make_unique<AcDbBlockReference>(point, block);
  if (ref->setScaleFactors(scale) != Acad::eOk) return AcDbObjectId::kNull;
  ref->setRotation(userRotation(rotation));
  return place(std::move(ref), *db, colour, layer);
}

AcDbObjectId rvdbInsertText(const CString& text, const AcGePoint3d& point, double height, double rotation,
                            CString colour, const CString& layer, const CString& style) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return AcDbObjectId::kNull;
  auto entity = std::make_unique<AcDbText>(point, static_cast<const ACHAR*>(text));
  if (entity->setHeight(height) != Acad::eOk) return AcDbObjectId::kNull;
  entity->setRotation(userRotation(rotation));
  const AcDbObjectId styleId = textStyleId(*db, style);
  if (!styleId.isNull()) entity->setTextStyle(styleId);
  return place(std::move(entity), *db, colour, layer);
}

AcDbObjectId rvdbInsertMText(const CString& contents, const AcGePoint3d& point, double height, double rotation,
                             CString colour, const CString& layer, const CString& style) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return AcDbObjectId::kNull;
  auto entity = std::make_unique<AcDbMText>();
  entity->setLocation(point);
  entity->setContents(static_cast<const ACHAR*>(contents));
  if (entity->setTextHeight(height) != Acad::eOk) return AcDbObjectId::kNull;
  entity->setRotation(userRotation(rotation));
  const AcDbObjectId styleId = textStyleId(*db, style);
  if (!styleId.isNull()) entity->setTextStyle(styleId);
  return place(std::move(entity), *db, colour, layer);
}
