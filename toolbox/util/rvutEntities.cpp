// Entities of the working drawing.
#include "rvutEntities.h"

#include "acedads.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

namespace {

constexpr int kRedrawWholeDrawing = 1;

// The ids of the entities in the drawing's spaces whose layer is `layerId`.
std::vector<AcDbObjectId> entitiesOnLayer(AcDbDatabase& db, const AcDbObjectId& layerId) {
  std::vector<AcDbObjectId> found;
  AcDbBlockTable* blocks = nullptr;
  if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return found;
  const std::vector<AcDbObjectId> blockIds = blocks->recordIds();
  blocks->close();
  for (const AcDbObjectId& blockId : blockIds) {
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk || !block->isLayout()) continue;
    const std::vector<AcDbObjectId> entityIds = block->entityIds();
    block.close();
    for (const AcDbObjectId& entityId : entityIds) {
      AcDbObjectPointer<AcDbEntity> entity(entityId, AcDb::kForRead);
      if (entity.openStatus() == Acad::eOk && entity->layerId() == layerId) found.push_back(entityId);
    }
  }
  return found;
}

}  // namespace

int rvutEraseAllEntitiesByLayer(CString layer) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr || layer.IsEmpty()) return 0;
  AcDbLayerTable* layers = nullptr;
  if (db->getLayerTable(layers, AcDb::kForRead) != Acad::eOk) return 0;
  AcDbObjectId layerId;
  // The table finds the record of exactly this name: no pattern matching.
  const Acad::ErrorStatus es = layers->getAt(layer, layerId);
  layers->close();
  if (es != Acad::eOk) return 0;
  const std::vector<AcDbObjectId> members = entitiesOnLayer(*db, layerId);
  for (const AcDbObjectId& id : members) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity.openStatus() == Acad::eOk) entity->erase();
  }
  acedRedraw(nullptr, kRedrawWholeDrawing);
  return static_cast<int>(members.size());
}
